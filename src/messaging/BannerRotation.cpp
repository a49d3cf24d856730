/*
 * Implements the rotation state of one advertising area. tick advances and counts changes. loaded
 * and loadFailed reset the state. next and prior move the shown entry by hand without touching the
 * counter.
 */
#include "messaging/BannerRotation.h"

#include <algorithm>

void BannerRotation::setConfiguredLimit(int limit)
{
    m_configuredLimit = std::max(limit, MinimumLimit);
}

BannerRotation::Tick BannerRotation::tick()
{
    if (!m_loaded)
        return Tick::Load;
    if (!m_entries.isEmpty())
        m_current = (m_current + 1) % int(m_entries.size());
    ++m_counter;
    return m_counter >= this->limit() ? Tick::Reload : Tick::Moved;
}

void BannerRotation::loaded(BannerEntries entries)
{
    m_entries = std::move(entries);
    m_loaded = true;
    m_current = 0;
    // The counter restarts at 1, so with a limit of 100 the 99th tick after this load returns
    // Reload. limit() reads m_shortList at tick time, so setting it last is enough.
    m_counter = 1;
    m_shortList = m_entries.size() <= ShortList;
}

void BannerRotation::loadFailed()
{
    m_entries.clear();
    m_loaded = false;
    m_current = 0;
    m_counter = 0;
}

void BannerRotation::next()
{
    if (m_loaded && !m_entries.isEmpty())
        m_current = (m_current + 1) % int(m_entries.size());
}

void BannerRotation::prior()
{
    if (m_loaded && m_current > 0)
        --m_current;
}

const BannerEntry *BannerRotation::current() const
{
    if (!m_loaded || m_entries.isEmpty())
        return nullptr;
    return &m_entries.at(m_current);
}
