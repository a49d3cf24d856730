/*
 * Qt Test cases for banners and scrolling texts. They check the stored procedures and loaders that
 * read valid entries page by page. They check how a double-click is turned into a search or an
 * address, and the counter that `BannerRotation` uses to decide when to reload. They check how
 * `ScrollingText` times its texts and fetches its list again. They also check that `BannerArea`
 * loads on another thread and recovers when the store is unreachable or locked. Cases whose data
 * function calls `TestStore::addBackends` run once per backend. The others work on in-memory
 * entries without a store.
 */
#include "BannerFixture.h"
#include "TestStore.h"

#include "messaging/BannerArea.h"
#include "messaging/BannerClick.h"
#include "messaging/BannerProcedures.h"
#include "messaging/BannerRotation.h"
#include "messaging/ScrollingText.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <optional>

using namespace BannerFixture;

namespace {

// Ids start at 1 and search texts run T0, T1, …, so tests can read positions from the texts alone.
BannerEntries entries(int count)
{
    BannerEntries out;
    for (int i = 0; i < count; ++i) {
        BannerEntry e;
        e.id = i + 1;
        e.searchText = QStringLiteral("T%1").arg(i);
        out << e;
    }
    return out;
}

// Reduces entries to their search texts so that order can be compared with a single QCOMPARE.
QStringList texts(const BannerEntries &list)
{
    QStringList out;
    for (const BannerEntry &e : list)
        out << e.searchText;
    return out;
}

// Builds the two-column row set (`yazi`, `sure`) that a ScrollingText fetch returns; `sure` is a
// QVariant, so null or odd durations can be supplied.
RowSet scrollingRows(const QList<std::pair<QString, QVariant>> &rows)
{
    RowSet out(QStringList{QStringLiteral("yazi"), QStringLiteral("sure")});
    for (const auto &[text, sure] : rows)
        out.addRow({text, sure});
    return out;
}

} // namespace

class TestBanners : public QObject
{
    Q_OBJECT

private slots:
    void validEntriesPageByPage_data() { TestStore::addBackends(); }
    void validEntriesPageByPage();
    void loaderReadsEveryPage_data();
    void loaderReadsEveryPage();
    void badRowsStillLoad_data() { TestStore::addBackends(); }
    void badRowsStillLoad();
    void scrollingTextsForTheUser_data() { TestStore::addBackends(); }
    void scrollingTextsForTheUser();

    void reloadRule_data();
    void reloadRule();
    void emptyAreaKeepsTicking();
    void navigation();

    void doubleClick_data();
    void doubleClick();

    void textsKeepTheirOwnDuration();
    void listFetchedAgainAfterItsCycles_data();
    void listFetchedAgainAfterItsCycles();
    void failedFetchIsTriedAgain();
    void scrollDelay_data();
    void scrollDelay();

    void areaLoadsInItsOwnThread_data() { TestStore::addBackends(); }
    void areaLoadsInItsOwnThread();
    void lostStoreLoadsAgainAtTheNextTick_data() { TestStore::addBackends(); }
    void lostStoreLoadsAgainAtTheNextTick();
    void storeLostWhileLoading_data() { TestStore::addBackends(); }
    void storeLostWhileLoading();
};

void TestBanners::validEntriesPageByPage()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    addValid(db, QStringLiteral("L"), 23);
    addValid(db, QStringLiteral("R"), 2);
    // Each invalid window goes to both the left place and the footer, under a search text that
    // would stand out if it leaked into a result.
    for (When when : {When::Expired, When::Tomorrow, When::LaterToday}) {
        add(db, row(QStringLiteral("L"), when, QStringLiteral("A"), QStringLiteral("GEÇERSİZ")));
        add(db, row(QString(), when, QStringLiteral("A"), QStringLiteral("GEÇERSİZ")));
    }
    // Ends today: still valid until midnight; among equal orders the older first.
    Row today = row(QStringLiteral("L"), When::EndsToday, QStringLiteral("A"), QStringLiteral("BUGÜN"));
    // SIRA -1 sorts this row before T0 (SIRA 0), which is why it is the first row of page 0 below.
    today.sira = -1;
    add(db, today);
    // An empty `konum` sends this row to TB_FOOTER; it is the only valid footer row.
    Row web = row(QString(), When::Valid, QStringLiteral("W"));
    web.link = QStringLiteral("https://a.test");
    web.picture = jpeg(10, 10);
    web.sira = 5;
    add(db, web);

    // The 23 `addValid` rows plus the ends-today row; the expired and not-yet-started rows are not
    // counted.
    QCOMPARE(Banners::validCount(db, BannerPlace::Left), 24);
    QCOMPARE(Banners::validCount(db, BannerPlace::Right), 2);
    QCOMPARE(Banners::validCount(db, BannerPlace::Footer), 1);

    const RowSet first = Procedures::ap_GetBannerTr(db, QStringLiteral("L"), 0);
    QCOMPARE(first.columns(), (QStringList{QStringLiteral("INCKEYNO"), QStringLiteral("RESIM"), QStringLiteral("ARAMATEXT"),
                                           QStringLiteral("MARKA"), QStringLiteral("LINK"), QStringLiteral("ISLINK")}));
    QCOMPARE(first.rowCount(), 10);
    QCOMPARE(first.value(0, QStringLiteral("ARAMATEXT")).toString(), QStringLiteral("BUGÜN"));
    QCOMPARE(first.value(1, QStringLiteral("ARAMATEXT")).toString(), QStringLiteral("T0"));
    QVERIFY(!QImage::fromData(first.value(1, QStringLiteral("RESIM")).toByteArray()).isNull());
    // The offset counts skipped rows: the order is BUGÜN, T0…T22, so rows 20 to 23 are T19 to T22.
    const RowSet third = Procedures::ap_GetBannerTr(db, QStringLiteral("L"), 20);
    QCOMPARE(texts(Banners::page(db, BannerPlace::Left, 20)),
             (QStringList{QStringLiteral("T19"), QStringLiteral("T20"), QStringLiteral("T21"), QStringLiteral("T22")}));
    QCOMPARE(third.rowCount(), 4);
    // An offset past the last row yields an empty set rather than an error.
    QCOMPARE(Procedures::ap_GetBannerTr(db, QStringLiteral("L"), 30).rowCount(), 0);
    // A position that is neither "L" nor "R" has none; "r" is "R".
    QCOMPARE(Procedures::ap_GetBannerTr(db, QStringLiteral("X"), 0).rowCount(), 0);
    QCOMPARE(Procedures::ap_GetBannerTr(db, QStringLiteral("r"), 0).rowCount(), 2);
    const RowSet footer = Procedures::ap_GetFooterTr(db, 0);
    QCOMPARE(footer.rowCount(), 1);
    QCOMPARE(footer.value(0, QStringLiteral("LINK")).toString(), QStringLiteral("https://a.test"));

    // `loadAll` walks every page, so all 24 rows arrive and T22 (SIRA 22) comes last.
    const BannerEntries all = Banners::loadAll(db, BannerPlace::Left);
    QCOMPARE(all.size(), 24);
    QCOMPARE(all.last().searchText, QStringLiteral("T22"));
}

// Declares its own backend column instead of using `addBackends` because it needs the count as
// well; the counts sit at and around the page boundaries of 10 and 20.
void TestBanners::loaderReadsEveryPage_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("count");
    for (const char *backend : {"sqlite", "postgres"}) {
        for (int count : {0, 1, 10, 11, 20, 21}) {
            QTest::addRow("%s %d", backend, count) << QString::fromLatin1(backend) << count;
        }
    }
}

// One page for up to ten entries, else count / 10 + 1 pages (20 entries:
// three pages, the last one empty): every valid entry arrives once, in order.
void TestBanners::loaderReadsEveryPage()
{
    QFETCH(int, count);
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    addValid(db, QStringLiteral("R"), count);
    // Rows for the other place check that the right-hand loader filters by place.
    addValid(db, QStringLiteral("L"), 3);
    const BannerEntries loaded = Banners::loadAll(db, BannerPlace::Right);
    QStringList expected;
    for (int i = 0; i < count; ++i)
        expected << QStringLiteral("T%1").arg(i);
    QCOMPARE(texts(loaded), expected);
}

// Three rows that are awkward but still readable: bytes that do not decode as a picture, an empty
// picture with an unknown link kind, and a null link kind with a 2000-character link. All have
// SIRA 0, so they come back in insertion order.
void TestBanners::badRowsStillLoad()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    Row broken = row(QStringLiteral("L"));
    broken.picture = QByteArray("\xFF\xD8\xFF\xE0 not a picture", 24);
    broken.searchText = QStringLiteral("KIRIK");
    add(db, broken);
    Row empty = row(QStringLiteral("L"));
    // Empty but not null, so `add` stores an empty blob, and it loads back empty.
    empty.picture = QByteArray("");
    empty.isLink = QStringLiteral("Z");
    add(db, empty);
    Row none = row(QStringLiteral("L"));
    none.isLink = QString();
    none.link = QString(2000, QLatin1Char('x'));
    add(db, none);
    const BannerEntries loaded = Banners::loadAll(db, BannerPlace::Left);
    QCOMPARE(loaded.size(), 3);
    QCOMPARE(loaded.at(0).searchText, QStringLiteral("KIRIK"));
    QVERIFY(QImage::fromData(loaded.at(0).picture).isNull());
    QVERIFY(loaded.at(1).picture.isEmpty());
    QVERIFY(loaded.at(2).picture.isEmpty());
    QCOMPARE(loaded.at(2).link.size(), 2000);
    // Only the first row has a search text together with link kind "A", so it alone becomes a
    // search; the other two come out as no action.
    for (const BannerEntry &e : loaded)
        QCOMPARE(BannerClick::of(e).kind, e.searchText.isEmpty() ? BannerClick::Kind::None : BannerClick::Kind::Search);
}

// Filters scrolling texts by target. With a `cari` code, rows for T and M appear. With a `pla`
// code, rows for T and P appear. A HEDEF_KODU row appears only for its own code. Inactive, expired
// and future rows never appear. SURE values come back as stored, including 0 and -4.
void TestBanners::scrollingTextsForTheUser()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    const QDateTime now = storeNow(db);
    Database::Statement add(db, QStringLiteral(
        "INSERT INTO TB_YURUYENYAZI (YAZI, SURE, HEDEF, HEDEF_KODU, BASLANGIC, BITIS, SIRA, AKTIF) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariant none;
    add.exec({QStringLiteral("Herkese"), 15, QStringLiteral("T"), none, none, none, 1, 1});
    add.exec({QStringLiteral("Müşterilere"), 20, QStringLiteral("M"), none, none, none, 2, 1});
    add.exec({QStringLiteral("Plasiyerlere"), 0, QStringLiteral("P"), none, none, none, 3, 1});
    add.exec({QStringLiteral("Yalnız C2"), -4, QStringLiteral("M"), QStringLiteral("C2"), none, none, 0, 1});
    add.exec({QStringLiteral("Kapalı"), 5, QStringLiteral("T"), none, none, none, 0, 0});
    add.exec({QStringLiteral("Geçmiş"), 5, QStringLiteral("T"), none, none, storeTime(db, now.addDays(-1)), 0, 1});
    add.exec({QStringLiteral("Gelecek"), 5, QStringLiteral("T"), none, storeTime(db, now.addDays(1)), none, 0, 1});

    // Joins each row's text and duration as "text/duration" so order and values are compared
    // together.
    const auto shown = [&](const QString &pla, const QString &cari) {
        const RowSet rows = Procedures::ap_GetYuruyenYazi(db, pla, cari);
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out << rows.value(r, QStringLiteral("yazi")).toString() + QLatin1Char('/')
                       + rows.value(r, QStringLiteral("sure")).toString();
        return out;
    };
    QCOMPARE(shown(QString(), QStringLiteral("C1")), (QStringList{QStringLiteral("Herkese/15"), QStringLiteral("Müşterilere/20")}));
    // The C2-only row has SIRA 0, ahead of the SIRA 1 and 2 rows.
    QCOMPARE(shown(QString(), QStringLiteral("C2")),
             (QStringList{QStringLiteral("Yalnız C2/-4"), QStringLiteral("Herkese/15"), QStringLiteral("Müşterilere/20")}));
    QCOMPARE(shown(QStringLiteral("P01"), QString()), (QStringList{QStringLiteral("Herkese/15"), QStringLiteral("Plasiyerlere/0")}));
    // With neither code given, not even the rows for everybody are returned.
    QCOMPARE(shown(QString(), QString()), QStringList());
}

// With four entries or fewer (including none), the limit is 1000 whatever the setting. From five
// entries on, the configured value is used, except that 20 and 0 are replaced by 100.
// `reloadAtTick` is the limit minus one.
void TestBanners::reloadRule_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("tekrar");
    QTest::addColumn<int>("reloadAtTick");
    // The counter is 1 once loaded (the first entry shown) and one more per
    // change: the load is asked for when it reaches the limit.
    QTest::newRow("3 entries: 1000") << 3 << 150 << 999;
    QTest::newRow("4 entries: 1000") << 4 << 150 << 999;
    QTest::newRow("none: 1000") << 0 << 150 << 999;
    QTest::newRow("5 entries: BANNER_TEKRAR") << 5 << 150 << 149;
    QTest::newRow("BANNER_TEKRAR 20 counts as 100") << 12 << 20 << 99;
    QTest::newRow("BANNER_TEKRAR 0 counts as 100") << 7 << 0 << 99;
}

// Worked case with 5 entries and a limit of 150: loading sets the counter to 1, and 148 Moved
// ticks bring it to 149. The next tick returns Reload and raises it to 150. Loading again resets
// it to 1.
void TestBanners::reloadRule()
{
    QFETCH(int, entries);
    QFETCH(int, tekrar);
    QFETCH(int, reloadAtTick);
    BannerRotation rotation;
    rotation.setConfiguredLimit(tekrar);
    QCOMPARE(rotation.tick(), BannerRotation::Tick::Load);
    rotation.loaded(::entries(entries));
    QCOMPARE(rotation.counter(), 1);
    for (int tick = 1; tick < reloadAtTick; ++tick)
        QCOMPARE(rotation.tick(), BannerRotation::Tick::Moved);
    QCOMPARE(rotation.counter(), reloadAtTick);
    QCOMPARE(rotation.tick(), BannerRotation::Tick::Reload);
    QCOMPARE(rotation.counter(), reloadAtTick + 1);
    // The entries came again: counting starts anew.
    rotation.loaded(::entries(entries));
    QCOMPARE(rotation.counter(), 1);
    QCOMPARE(rotation.tick(), BannerRotation::Tick::Moved);
}

// An empty list still counts as loaded, so ticks keep returning Moved with no current entry
// instead of asking for another load.
void TestBanners::emptyAreaKeepsTicking()
{
    BannerRotation rotation;
    rotation.loaded({});
    QVERIFY(rotation.isLoaded());
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(rotation.tick(), BannerRotation::Tick::Moved);
        QCOMPARE(rotation.current(), nullptr);
    }
    rotation.next();
    rotation.prior();
    QCOMPARE(rotation.current(), nullptr);
    // A failed load leaves the area unloaded: the next tick loads.
    rotation.loadFailed();
    QCOMPARE(rotation.tick(), BannerRotation::Tick::Load);
}

// Before any load, next and prior do nothing. After a load, prior stops at the first entry while
// next wraps from the last to the first.
void TestBanners::navigation()
{
    BannerRotation rotation;
    rotation.next();
    rotation.prior();
    QCOMPARE(rotation.current(), nullptr);
    rotation.loaded(entries(3));
    QCOMPARE(rotation.current()->searchText, QStringLiteral("T0"));
    rotation.prior(); // "Geri" on the first stays
    QCOMPARE(rotation.currentIndex(), 0);
    rotation.next();
    rotation.next();
    QCOMPARE(rotation.current()->searchText, QStringLiteral("T2"));
    rotation.next(); // "İleri" on the last: the first
    QCOMPARE(rotation.current()->searchText, QStringLiteral("T0"));
    // From index 0, two ticks reach index 2 and a third wraps to 0.
    rotation.tick();
    rotation.tick();
    QCOMPARE(rotation.currentIndex(), 2);
    rotation.tick(); // the rotation wraps as well
    QCOMPARE(rotation.currentIndex(), 0);
    // Moving by hand does not count as a change.
    QCOMPARE(rotation.counter(), 4);
}

// The kind is stored as int so the enum can travel through the data table. The rows show the
// rules. The link kind is trimmed but must be exactly "A" or "W", with case kept. A search needs a
// non-blank text or brand, each trimmed. An address needs a non-blank link: a missing scheme
// becomes http, the file and javascript schemes and a quoted command are refused, and spaces and
// double quotes are percent-encoded.
void TestBanners::doubleClick_data()
{
    QTest::addColumn<QString>("isLink");
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected"); // the search "text|brand" or the address

    const int none = int(BannerClick::Kind::None);
    const int search = int(BannerClick::Kind::Search);
    const int open = int(BannerClick::Kind::OpenAddress);
    QTest::newRow("A text") << "A" << "BALATA" << "" << "" << search << "BALATA|";
    QTest::newRow("A brand") << "A" << "" << "MANNOS" << "https://x.test" << search << "|MANNOS";
    QTest::newRow("A both, blanks") << " A " << " FİLTRE " << "KNECHTA " << "" << search << "FİLTRE|KNECHTA";
    QTest::newRow("A empty") << "A" << "" << "" << "https://x.test" << none << "";
    QTest::newRow("A blanks only") << "A" << "   " << " " << "" << none << "";
    QTest::newRow("a lower case") << "a" << "BALATA" << "" << "" << none << "";
    QTest::newRow("other kind") << "X" << "BALATA" << "" << "https://x.test" << none << "";
    QTest::newRow("no kind") << "" << "BALATA" << "" << "https://x.test" << none << "";
    QTest::newRow("AW") << "AW" << "BALATA" << "" << "https://x.test" << none << "";
    QTest::newRow("W https") << "W" << "BALATA" << "" << "https://www.dernova.test/kampanya?id=5" << open
                             << "https://www.dernova.test/kampanya?id=5";
    QTest::newRow("W without scheme") << "W" << "" << "" << "  www.dernova.test  " << open << "http://www.dernova.test";
    QTest::newRow("W quotes and blanks") << "W" << "" << "" << "https://x.test/a b\"c'd" << open
                                         << "https://x.test/a%20b%22c'd";
    QTest::newRow("W empty") << "W" << "BALATA" << "" << "" << none << "";
    QTest::newRow("W file") << "W" << "" << "" << "file:///etc/passwd" << none << "";
    QTest::newRow("W javascript") << "W" << "" << "" << "javascript:alert(1)" << none << "";
    QTest::newRow("W command") << "W" << "" << "" << "\"calc.exe\" /c del" << none << "";
    // 15 + 1985 = 2000 ASCII characters; the expected address is the first 299 of them.
    const QString longLink = QStringLiteral("https://x.test/") + QString(1985, QLatin1Char('a'));
    QTest::newRow("W 2000 characters") << "W" << "" << "" << longLink << open << longLink.left(299);
}

void TestBanners::doubleClick()
{
    QFETCH(QString, isLink);
    QFETCH(QString, searchText);
    QFETCH(QString, brand);
    QFETCH(QString, link);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    BannerEntry e;
    e.isLink = isLink;
    e.searchText = searchText;
    e.brand = brand;
    e.link = link;
    const BannerClick click = BannerClick::of(e);
    QCOMPARE(int(click.kind), kind);
    if (click.kind == BannerClick::Kind::Search)
        QCOMPARE(click.searchText + QLatin1Char('|') + click.brand, expected);
    if (click.kind == BannerClick::Kind::OpenAddress) {
        QCOMPARE(click.address.toString(QUrl::FullyEncoded), expected);
        // Also bounds the decoded display form, which can be longer than the encoded one.
        QVERIFY(click.address.toString().size() <= BannerClick::MaxAddressLength + 7);
    }
}

// One fetch returns five texts. 15 and 3 keep their own seconds (15000 ms, 3000 ms). 0, -3 and
// null fall back to the default. After the fifth text, the list starts over without fetching,
// because three cycles are set.
void TestBanners::textsKeepTheirOwnDuration()
{
    ScrollingText line;
    line.setRepeat(3);
    int fetches = 0;
    const auto fetch = [&] {
        ++fetches;
        return scrollingRows({{QStringLiteral("on beş"), 15}, {QStringLiteral("sıfır"), 0},
                              {QStringLiteral("eksi"), -3}, {QStringLiteral("boş"), QVariant()},
                              {QStringLiteral("üç"), 3}});
    };
    const auto first = line.tick(fetch);
    QVERIFY(first);
    QCOMPARE(first->text, QStringLiteral("on beş"));
    QCOMPARE(first->durationMs, 15000);
    QCOMPARE(line.tick(fetch)->durationMs, ScrollingText::DefaultSeconds * 1000);
    QCOMPARE(line.tick(fetch)->durationMs, ScrollingText::DefaultSeconds * 1000);
    QCOMPARE(line.tick(fetch)->durationMs, ScrollingText::DefaultSeconds * 1000);
    const auto last = line.tick(fetch);
    QCOMPARE(last->text, QStringLiteral("üç"));
    QCOMPARE(last->durationMs, 3000);
    // Round again: the first text, its own duration; no fetch yet.
    const auto again = line.tick(fetch);
    QCOMPARE(again->text, QStringLiteral("on beş"));
    QCOMPARE(again->durationMs, 15000);
    QCOMPARE(fetches, 1);
    // A non-numeric value gets the default, and a huge one is capped at the maximum rather than
    // overflowing.
    QCOMPARE(ScrollingText::durationMs(QStringLiteral("x")), ScrollingText::DefaultSeconds * 1000);
    QCOMPARE(ScrollingText::durationMs(qint64(1) << 40), ScrollingText::MaximumSeconds * 1000);
}

// A fetch comes every repeat × texts ticks. 3 cycles of 2 texts fetch at 1, 7 and 13. A repeat of
// 0 acts as 1. An empty list still uses up one tick per cycle, so 4 cycles fetch every 4 ticks.
void TestBanners::listFetchedAgainAfterItsCycles_data()
{
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("texts");
    QTest::addColumn<QList<int>>("fetchTicks"); // the ticks (from 1) that fetch
    QTest::newRow("3 cycles of 2") << 3 << 2 << QList<int>{1, 7, 13};
    QTest::newRow("1 cycle of 3") << 1 << 3 << QList<int>{1, 4, 7, 10, 13};
    QTest::newRow("0 counts as 1") << 0 << 2 << QList<int>{1, 3, 5, 7, 9, 11, 13};
    QTest::newRow("empty list, 4 cycles") << 4 << 0 << QList<int>{1, 5, 9, 13};
}

void TestBanners::listFetchedAgainAfterItsCycles()
{
    QFETCH(int, repeat);
    QFETCH(int, texts);
    QFETCH(QList<int>, fetchTicks);
    ScrollingText line;
    line.setRepeat(repeat);
    QList<int> fetched;
    int tick = 0;
    // Captures `tick` by reference, so each fetch records the tick it ran on.
    const auto fetch = [&] {
        fetched << tick;
        QList<std::pair<QString, QVariant>> rows;
        for (int i = 0; i < texts; ++i)
            rows.append({QStringLiteral("yazı %1").arg(i), 10});
        return scrollingRows(rows);
    };
    for (tick = 1; tick <= 14; ++tick) {
        const auto show = line.tick(fetch);
        // A tick shows something exactly when the fetched list is non-empty.
        QCOMPARE(bool(show), texts > 0);
    }
    QCOMPARE(fetched, fetchTicks);
}

// An exception thrown by the fetch passes straight out of `tick` and no list is kept, so each
// following tick fetches again until one succeeds.
void TestBanners::failedFetchIsTriedAgain()
{
    ScrollingText line;
    line.setRepeat(5);
    bool fail = true;
    const auto fetch = [&] {
        if (fail)
            throw std::runtime_error("bağlantı yok");
        return scrollingRows({{QStringLiteral("tek"), 15}});
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, line.tick(fetch));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, line.tick(fetch));
    fail = false;
    const auto show = line.tick(fetch);
    QVERIFY(show);
    QCOMPARE(show->text, QStringLiteral("tek"));
    QCOMPARE(line.tag(), 1);
}

// Only the low 16 bits of the value count. (3 << 16) + 40 gives 40, and -1 gives 65535, which
// becomes the maximum. 0 gives the default, and 1 is raised to the minimum.
void TestBanners::scrollDelay_data()
{
    QTest::addColumn<int>("yaziHizi");
    QTest::addColumn<int>("delay");
    QTest::newRow("given") << 50 << 50;
    QTest::newRow("zero") << 0 << int(ScrollingText::DefaultScrollDelayMs);
    QTest::newRow("negative") << -1 << int(ScrollingText::MaximumScrollDelayMs); // low 16 bits: 65535
    QTest::newRow("low word") << (3 << 16) + 40 << 40;
    QTest::newRow("too fast") << 1 << int(ScrollingText::MinimumScrollDelayMs);
}

void TestBanners::scrollDelay()
{
    QFETCH(int, yaziHizi);
    QFETCH(int, delay);
    QCOMPARE(ScrollingText::scrollDelayMs(yaziHizi), delay);
}

// The area is driven by the given timer and gets its settings from the lambda, from which its
// loader opens its own connection. The first tick starts a load that ends with `loadEnded(true)`,
// showing T0. After that, timer ticks move through the entries.
void TestBanners::areaLoadsInItsOwnThread()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    addValid(db, QStringLiteral("L"), 12);
    QTimer timer;
    timer.setInterval(50);
    BannerArea area(BannerPlace::Left, &timer, [&] { return store.settings(); });
    area.setReloadLimitSource([] { return 100; });
    QSignalSpy changed(&area, &BannerArea::currentChanged);
    QSignalSpy ended(&area, &BannerArea::loadEnded);
    timer.start();
    QVERIFY(ended.wait(10000));
    QCOMPARE(ended.first().first().toBool(), true);
    QVERIFY(area.isLoaded());
    QCOMPARE(area.rotation().size(), 12);
    QCOMPARE(area.current()->searchText, QStringLiteral("T0"));
    QVERIFY(timer.isActive());
    // The timer moves it on.
    QTRY_COMPARE(area.rotation().currentIndex(), 2);
    QVERIFY(changed.size() >= 3);
    // Held by a double-click: no change until released.
    area.hold();
    QVERIFY(!timer.isActive());
    const int at = area.rotation().currentIndex();
    QTest::qWait(150);
    QCOMPARE(area.rotation().currentIndex(), at);
    area.release();
    QVERIFY(timer.isActive());
    // Switched off meanwhile (or without an interval): the next load shows
    // its first entry and the timer rests.
    bool on = true;
    area.setRunCondition([&on] { return on; });
    on = false;
    area.setReloadLimitSource([] { return 100; });
    // With a limit of 100, manual ticks raise the counter to 99, and the next tick reaches the
    // limit and starts a reload on the loader thread.
    while (area.rotation().counter() < 99)
        area.tick();
    area.tick();
    QVERIFY(area.isLoading());
    QVERIFY(ended.wait(10000));
    QVERIFY(area.isLoaded());
    // Because the run condition is now false, the finished load shows its first entry and leaves
    // the timer stopped.
    QCOMPARE(area.rotation().currentIndex(), 0);
    QVERIFY(!timer.isActive());
    QCOMPARE(area.errorPrefix(), QStringLiteral("Hata L: "));
    // Areas without a timer or settings source, built only to read their prefix; the footer's
    // prefix has no place letter.
    QCOMPARE(BannerArea(BannerPlace::Right, nullptr, {}).errorPrefix(), QStringLiteral("Hata R: "));
    QCOMPARE(BannerArea(BannerPlace::Footer, nullptr, {}).errorPrefix(), QStringLiteral("Hata : "));
}

// The store goes away: the load fails, the area stays unloaded and its timer
// runs again, so the next tick loads anew once the store is back.
void TestBanners::lostStoreLoadsAgainAtTheNextTick()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    addValid(db, QStringLiteral("R"), 3);
    // Copies the store's settings but points them at a different database name: a suffixed file on
    // SQLite, a suffixed name on PostgreSQL.
    ConnectionSettings lost = store.settings();
    if (lost.backend == Backend::Sqlite)
        lost.database += QStringLiteral(".kayıp");
    else
        lost.database += QStringLiteral("_kayip");
    bool reachable = false;
    QTimer timer;
    timer.setInterval(30);
    // The lambda is read at each load, so setting `reachable` lets the next tick's load reach the
    // real store.
    BannerArea area(BannerPlace::Right, &timer, [&] { return reachable ? store.settings() : lost; });
    QSignalSpy ended(&area, &BannerArea::loadEnded);
    timer.start();
    QVERIFY(ended.wait(10000));
    QCOMPARE(ended.takeFirst().first().toBool(), false);
    QVERIFY(!area.isLoaded());
    QCOMPARE(area.current(), nullptr);
    // After a failure, the timer runs again, so a later tick retries without outside help.
    QVERIFY(timer.isActive());
    // Still lost: the next tick tries again.
    QVERIFY(ended.wait(10000));
    QCOMPARE(ended.takeFirst().first().toBool(), false);
    reachable = true;
    QTRY_VERIFY_WITH_TIMEOUT(area.isLoaded(), 10000);
    QCOMPARE(area.rotation().size(), 3);
    QVERIFY(timer.isActive());
}

// The store goes away while a loader waits in it (PostgreSQL: its server
// connection is ended; SQLite: another program holds the store locked past
// the loader's time limit).  The load fails, the main thread never waited,
// and the next tick loads again once the store is back.
void TestBanners::storeLostWhileLoading()
{
    // The loader's command time limit of 3000 ms lets a blocked SQLite load fail well before the
    // 10-second wait below.
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    addValid(db, QStringLiteral("L"), 4);
    ConnectionSettings loaderSettings = store.settings();
    loaderSettings.commandTimeoutMs = 3000;
    auto holder = store.connect();
    std::optional<Database::Transaction> lock;
    // PostgreSQL: the lock is taken inside an open transaction, so it holds until `lock` is reset.
    if (db.backend() == Backend::Postgres) {
        lock.emplace(*holder);
        holder->executeScript(QStringLiteral("LOCK TABLE TB_BANNER IN ACCESS EXCLUSIVE MODE"));
    } else {
        // Another program's exclusive lock shuts every other connection out.
        db.close();
        holder->executeScript(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        lock.emplace(*holder);
        holder->exec(QStringLiteral("UPDATE TB_BANNER SET SIRA = SIRA"));
    }
    QTimer timer;
    timer.setInterval(20);
    BannerArea area(BannerPlace::Left, &timer, [&] { return loaderSettings; });
    QSignalSpy ended(&area, &BannerArea::loadEnded);
    QElapsedTimer clock;
    clock.start();
    area.tick();
    QVERIFY(area.isLoading());
    // The tick returns within a second while the loader is blocked, which shows that the load runs
    // off the main thread.
    QVERIFY(clock.elapsed() < 1000); // the tick only started the loader
    if (db.backend() == Backend::Postgres) {
        const QString waiting = QStringLiteral(
            "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND application_name LIKE '%banner' "
            "AND wait_event_type = 'Lock'");
        // Waits until the loader really waits on the lock; ending its server process before then
        // would find nothing to end.
        QTRY_VERIFY_WITH_TIMEOUT(!db.query(waiting).isEmpty(), 5000);
        db.query(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
                                "AND application_name LIKE '%banner' AND wait_event_type = 'Lock'"));
    }
    QVERIFY(ended.wait(10000));
    QCOMPARE(ended.first().first().toBool(), false);
    QVERIFY(!area.isLoaded());
    // After the failure, either the timer is running again or the next load has already begun.
    QVERIFY(timer.isActive() || area.isLoading());
    // The transaction refers to `holder`, so it is ended first; dropping both releases the lock so
    // the next load can succeed.
    lock.reset();
    holder.reset();
    QTRY_VERIFY_WITH_TIMEOUT(area.isLoaded(), 15000);
    QCOMPARE(area.rotation().size(), 4);
}

// A core application with an event loop, so the timers, queued signals and QSignalSpy waits work
// without a GUI; the moc include is needed because the Q_OBJECT class is defined in this file.
QTEST_GUILESS_MAIN(TestBanners)
#include "tst_banners.moc"
