/*
 * Turns the search panel's criteria into a product search. It checks the user's right and that at
 * least one criterion is set, maps the criteria to SearchParameters, and runs ap_ListeFeed. It
 * then takes the first FirstRows rows and keeps the feed for the rest. Each search that reaches
 * the feed is logged through SearchLog and, unless it is a muadil search, pushed into a fixed-size
 * history that stepBack walks backwards. The UI is reached only through the optional Hooks
 * callbacks, each checked before use.
 */
#include "search/ui/SearchController.h"

#include "search/SearchLog.h"
#include "search/StockStatus.h"

SearchController::SearchController(Database &db, Hooks hooks)
    : m_db(db)
    , m_hooks(std::move(hooks))
{
}

const QList<StockStatusEntry> &SearchController::stockStatusEntries()
{
    // The list index is the criteria's durumIndex. Index 0 is a blank entry with an empty value,
    // and S1 to S8 map to the same codes as StockStatus::codeForFilter.
    static const QList<StockStatusEntry> entries = {
        {QStringLiteral(" "), QString(), QString()},
        {QStringLiteral("S1"), QStringLiteral("Var"), StockStatus::Var},
        {QStringLiteral("S2"), QStringLiteral("Kritik"), StockStatus::Kritik},
        {QStringLiteral("S3"), QStringLiteral("Tedarik Sürecinde"), StockStatus::Yolda},
        {QStringLiteral("S4"), QStringLiteral("Sipariş İle"), StockStatus::SiparisIle},
        {QStringLiteral("S5"), QStringLiteral("Yok"), StockStatus::Yok},
        {QStringLiteral("S6"), QStringLiteral("Arayınız"), StockStatus::Arayiniz},
        {QStringLiteral("S7"), QStringLiteral("Mal Kabul Aşamasında"), StockStatus::MalKabul},
        {QStringLiteral("S8"), QStringLiteral("Fabrikada var"), StockStatus::Fabrikada},
    };
    return entries;
}

bool SearchController::hasCriteria(const SearchCriteria &c)
{
    for (const QString *text : {&c.hizliArama, &c.anaText, &c.alt1Text, &c.alt2Text, &c.tedarikci, &c.aracModel,
                                &c.grupKodu, &c.orjinalKodu, &c.aracMarka, &c.muadil, &c.tamamlayici}) {
        if (!text->isEmpty())
            return true;
    }
    // Any durumIndex of 0 or more counts as a criterion, including the blank entry at 0.
    return c.durumIndex >= 0 || c.kampanya || c.yeni || c.ldYedek;
}

SearchParameters SearchController::parameters(const SearchCriteria &c, const SearchUser &user)
{
    SearchParameters p;
    p.METIN = c.hizliArama;
    p.MARKA = c.tedarikci;
    p.CARIKOD = user.cariKodu;
    // A main group value gets a trailing '%', so '12' becomes '12%'; an empty value stays empty.
    p.ANAGRUP = c.anaValue.isEmpty() ? QString() : c.anaValue + QLatin1Char('%');
    p.ALTGRUP1 = c.alt1Value;
    p.ALTGRUP2 = c.alt2Value;
    p.ARACMARKA = c.aracMarka;
    p.ARACMODEL = c.aracModel;
    p.MUADIL = c.muadil;
    p.TAMAMLAYICI = c.tamamlayici;
    const auto &entries = stockStatusEntries();
    // An out-of-range index gives an empty filter, and index 0 gives the blank entry's empty value
    // as well.
    p.STOKDURUM = (c.durumIndex >= 0 && c.durumIndex < entries.size()) ? entries.at(c.durumIndex).value : QString();
    p.KMP = c.kampanya;
    p.YENI = c.yeni;
    p.ISPLASIYER = user.plasiyer;
    return p;
}

QString SearchController::summary(const SearchCriteria &c)
{
    SearchLog::Criteria s;
    s.hizliArama = c.hizliArama;
    s.aracMarka = c.aracMarka;
    s.aracModel = c.aracModel;
    const auto &entries = stockStatusEntries();
    // Starts at 1 so the blank entry adds no stock status text to the log summary.
    if (c.durumIndex > 0 && c.durumIndex < entries.size())
        s.stokDurumu = entries.at(c.durumIndex).description;
    s.tedarikci = c.tedarikci;
    s.anaGrup = c.anaText;
    s.altGrup1 = c.alt1Text;
    s.altGrup2 = c.alt2Text;
    s.kampanya = c.kampanya;
    s.yeni = c.yeni;
    s.muadil = c.muadil;
    s.orjinalKodu = c.orjinalKodu;
    s.grupKodu = c.grupKodu;
    return SearchLog::summary(s);
}

QString SearchController::notFoundMessage(const SearchCriteria &c)
{
    QString text;
    if (!c.tedarikci.isEmpty())
        text += c.tedarikci + QStringLiteral(" Markalı ");
    if (c.kampanya)
        text += QStringLiteral(" Kampanyalı ");
    if (c.yeni)
        text += QStringLiteral(" Yeni ");
    if (!c.hizliArama.isEmpty())
        text += QLatin1Char(' ') + c.hizliArama + QStringLiteral(" aramalı ");
    // The closing phrase is added only when something was appended. With no supplier, campaign,
    // new or quick-search text, the message stays empty and search shows nothing.
    if (!text.isEmpty())
        text += QStringLiteral(" ürün bulunamadı.. ");
    return text;
}

SearchHistorySlot SearchController::slotOf(const SearchCriteria &c)
{
    SearchHistorySlot s;
    s.hizliArama = c.hizliArama;
    s.kampanya = c.kampanya;
    s.yeni = c.yeni;
    s.durumIndex = c.durumIndex;
    s.tedarikci = c.tedarikci;
    s.aracMarka = c.aracMarka;
    s.aracModel = c.aracModel;
    s.orjinalKodu = c.orjinalKodu;
    s.grupKodu = c.grupKodu;
    return s;
}

SearchController::Result SearchController::search(const SearchCriteria &c)
{
    Result result;
    // Without a user hook, the right check below sees a default-constructed SearchUser.
    const SearchUser user = m_hooks.user ? m_hooks.user() : SearchUser();
    if (!user.plasiyer && !user.aramaYapsin) {
        if (m_hooks.message)
            m_hooks.message(QStringLiteral("Arama yapma yetkiniz bulunmamaktadır"), 1);
        result.outcome = Outcome::NoRight;
        return result;
    }
    // The cursor resets on every search the user may run, even one stopped for missing criteria,
    // so the next stepBack goes to slot HistorySize - 1, the newest.
    m_cursor = 0;
    if (!hasCriteria(c)) {
        if (m_hooks.message)
            m_hooks.message(QStringLiteral("En az bir kriter seçmelisiniz..."), 1);
        result.outcome = Outcome::NoCriteria;
        return result;
    }
    // The previous result is closed only once the search will actually run.
    if (m_hooks.closeResult)
        m_hooks.closeResult();
    const SearchParameters p = parameters(c, user);
    std::unique_ptr<RowFeed> feed = Procedures::ap_ListeFeed(m_db, p, m_catalogue);
    // total is read before next, so it counts every row, not only the FirstRows returned. The feed
    // is kept in rest only when rows remain.
    result.total = feed->remaining();
    result.rows = feed->next(FirstRows);
    if (!feed->atEnd())
        result.rest = std::move(feed);
    result.outcome = Outcome::Searched;
    if (result.total == 0 && m_hooks.message) {
        const QString text = notFoundMessage(c);
        if (!text.isEmpty())
            m_hooks.message(text, 1);
    }
    // Logged for every search that reaches the feed, including those with no rows. aktifSure is 0
    // when there is no activeMinutes hook.
    SearchLog::Entry entry;
    entry.kullId = SearchLog::userId(user.plasiyer, user.cariKodu, user.plasiyerKodu);
    entry.terminalNo = user.terminalNo;
    entry.kisit1 = summary(c);
    entry.sonuc = result.total;
    entry.aktifSure = m_hooks.activeMinutes ? m_hooks.activeMinutes() : 0;
    SearchLog::insert(m_db, entry);
    // Searches with a muadil value are logged but not added to the history.
    if (c.muadil.isEmpty())
        push(slotOf(c));
    return result;
}

void SearchController::push(const SearchHistorySlot &slot)
{
    // Shifts every slot one place toward the front and drops slot 0, so the newest slot is always
    // at HistorySize - 1.
    for (int i = 0; i + 1 < HistorySize; ++i)
        m_history[size_t(i)] = m_history[size_t(i + 1)];
    m_history[HistorySize - 1] = slot;
}

SearchHistorySlot SearchController::stepBack()
{
    // Wraps from 0 to the last slot. If HistorySize were 5, calls after a search would give slots
    // 4, 3, 2, 1, 0, then 4 again.
    m_cursor = m_cursor == 0 ? HistorySize - 1 : m_cursor - 1;
    return m_history[size_t(m_cursor)];
}
