#pragma once

#include "data/RowSet.h"
#include "search/SearchProcedures.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Database;

// What the criteria panel of the search page holds, as plain values: texts as
// typed, the chosen list entries as (value, description).
struct SearchCriteria
{
    QString hizliArama;   // edtHizliArama
    QString tedarikci;    // cmbMarka text
    QString aracMarka;    // cmbAracMarka text (the blank entry is a single space)
    QString aracModel;    // cmbModel text
    QString anaValue;     // chosen cmbAna entry; empty when none or the blank one
    QString anaText;
    QString alt1Value;    // chosen cmbAlt1 entry; empty when none
    QString alt1Text;
    QString alt2Value;    // chosen cmbAlt2 entry; empty when none
    QString alt2Text;
    int durumIndex = -1;  // cmbDurum: -1 none, 0 the blank entry, 1..8 "S1".."S8"
    bool kampanya = false; // chkKmp
    bool yeni = false;     // chkYeni
    bool ldYedek = false;  // chkLDYedek
    QString muadil;       // edtMuadil
    QString tamamlayici;  // edtTamamlayici
    QString orjinalKodu;  // edtOrjinalKodu
    QString grupKodu;     // edtGrupKodu
};

// One slot of the search history.
struct SearchHistorySlot
{
    QString hizliArama;
    bool kampanya = false;
    bool yeni = false;
    int durumIndex = -1;
    QString tedarikci;
    QString aracMarka;
    QString aracModel;
    QString orjinalKodu;
    QString grupKodu;
    bool operator==(const SearchHistorySlot &) const = default;
};

// The user the search runs for.
struct SearchUser
{
    bool plasiyer = false;     // Plasiyermi "E"
    bool aramaYapsin = true;   // the search right of a customer
    QString cariKodu;
    QString plasiyerKodu;
    int terminalNo = 1;
};

// The fixed entries of the stock-status filter cmbDurum.
struct StockStatusEntry
{
    QString value;
    QString description;
    QString code; // the status code whose icon the entry shows; empty for the blank one
};

// The search page's actions without windows: the rights check, the
// minimum-criteria rule, the procedure call, the log row and the history of
// the last 21 searches.
class SearchController
{
public:
    static constexpr int HistorySize = 21;

    struct Hooks
    {
        std::function<SearchUser()> user;
        std::function<void(const QString &text, int kind)> message; // kind 1: attention
        std::function<int()> activeMinutes;
        // Closes the previous result; called only when the search really
        // runs, after the rights and the minimum criteria have passed.
        std::function<void()> closeResult;
    };

    enum class Outcome { NoRight, NoCriteria, Searched };

    struct Result
    {
        Outcome outcome = Outcome::NoCriteria;
        // The first rows, and the feed of the others when there are more.
        RowSet rows;
        std::unique_ptr<RowFeed> rest;
        // Every row the search found (the log's SONUC).
        int total = 0;
    };

    // The rows of the first part.
    static constexpr int FirstRows = Procedures::ListeFirstRows;

    SearchController(Database &db, Hooks hooks);

    static const QList<StockStatusEntry> &stockStatusEntries();

    // vrtkontrol: whether at least one criterion is given.
    static bool hasCriteria(const SearchCriteria &c);
    // The fourteen procedure parameters.
    static SearchParameters parameters(const SearchCriteria &c, const SearchUser &user);
    // KISIT1 of the log row.
    static QString summary(const SearchCriteria &c);
    // The message of an empty result; empty when none is shown.
    static QString notFoundMessage(const SearchCriteria &c);
    static SearchHistorySlot slotOf(const SearchCriteria &c);

    // actBul: checks, searches, logs and pushes the history.  Messages go to
    // the message hook.  Store errors propagate.  The rows are read a part at
    // a time: the result holds the first part and the feed of the rest.
    Result search(const SearchCriteria &c);

    // The procedure of the view: "ap_Liste" (false) or "ap_ListeNew" (true).
    void setCatalogueView(bool on) { m_catalogue = on; }
    bool catalogueView() const { return m_catalogue; }

    // btnOnceki: moves the cursor back (0 wraps to 20) and returns its slot.
    SearchHistorySlot stepBack();
    void resetCursor() { m_cursor = 0; }
    int cursor() const { return m_cursor; }
    const std::array<SearchHistorySlot, HistorySize> &history() const { return m_history; }

private:
    void push(const SearchHistorySlot &slot);

    Database &m_db;
    Hooks m_hooks;
    bool m_catalogue = false;
    std::array<SearchHistorySlot, HistorySize> m_history{};
    int m_cursor = 0;
};
