#pragma once

#include "messaging/BannerEntry.h"

// The rotation of one advertising area over its loaded entries, without a
// window or a timer: the entries, the one shown, the change counter and the
// reload limit.
//
// A tick on an area that is not loaded asks for a load.  Otherwise it moves
// to the next entry (the first after the last; an empty area stays empty)
// and counts the change; when the counter reaches the limit the area asks
// to be loaded again, which picks up new and expired entries.  After a load
// the counter is 1 (the first entry shown counts) and the limit is the
// configured one when more than four entries came, else 1000, so a short
// list is not fetched again every few minutes.
class BannerRotation
{
public:
    static constexpr int ShortListLimit = 1000;
    static constexpr int ShortList = 4;
    static constexpr int MinimumLimit = 100;

    enum class Tick {
        Load,   // not loaded: start the loader
        Moved,  // the next entry is current
        Reload, // moved, and the limit is reached: start the loader
    };

    // The limit of the settings (BANNER_TEKRAR), at least MinimumLimit.
    void setConfiguredLimit(int limit);
    int configuredLimit() const { return m_configuredLimit; }

    Tick tick();
    // The loader ended with these entries (possibly none).
    void loaded(BannerEntries entries);
    // The loader failed: the area is not loaded, so the next tick loads.
    void loadFailed();

    // "İleri": the next entry, the first after the last.  "Geri": the
    // previous one, staying on the first.  Nothing when not loaded.
    void next();
    void prior();

    bool isLoaded() const { return m_loaded; }
    int size() const { return int(m_entries.size()); }
    int currentIndex() const { return m_current; }
    // Null when nothing is loaded or the area is empty.
    const BannerEntry *current() const;
    int counter() const { return m_counter; }
    int limit() const { return m_shortList ? ShortListLimit : m_configuredLimit; }

private:
    BannerEntries m_entries;
    bool m_loaded = false;
    int m_current = 0;
    int m_counter = 0;
    int m_configuredLimit = MinimumLimit;
    bool m_shortList = false; // the last load brought at most ShortList entries
};
