/*
 * Tests the tb_robot word list and how the product search uses it. This covers folding Turkish
 * letters, splitting a text of wrong spellings into words and widening one key with known
 * corrections. It also covers saving, paging and removing entries. The pure helpers run without a
 * store. The storage tests run on each backend after migrate. The search tests fill the catalogue
 * fixture and check that a stored correction finds a product while the log and history keep what
 * was typed.
 */
#include "SearchFixture.h"

#include "search/RobotWords.h"
#include "search/SearchCorrections.h"
#include "search/SearchKey.h"
#include "search/SearchProcedures.h"
#include "search/ui/SearchController.h"

#include <QtTest>

// Needed for the QList<Correction> data column in keys.
Q_DECLARE_METATYPE(SearchCorrections::Correction)

// The word list tb_robot and how the product search uses it.
class TestSearchCorrections : public QObject
{
    Q_OBJECT

private slots:
    void fold_data();
    void fold();
    void wrongWords_data();
    void wrongWords();
    void keys_data();
    void keys();
    void saveFoldsBothColumns_data() { TestStore::addBackends(); }
    void saveFoldsBothColumns();
    void saveRefusesBlankTexts_data();
    void saveRefusesBlankTexts();
    void aWordIsStoredOnce_data() { TestStore::addBackends(); }
    void aWordIsStoredOnce();
    void listInPages_data() { TestStore::addBackends(); }
    void listInPages();
    void correctedSearch_data();
    void correctedSearch();
    void logKeepsTheTypedText_data() { TestStore::addBackends(); }
    void logKeepsTheTypedText();
};

// Folding maps the Turkish letters in these rows, upper or lower case, to ASCII upper case and
// upper-cases everything else. A right and a wrong spelling can therefore fold alike: ŞİŞE and
// SİSE both give SISE.
void TestSearchCorrections::fold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("correct word") << QStringLiteral("ŞİŞE") << QStringLiteral("SISE");
    QTest::newRow("wrong spelling") << QStringLiteral("SİSE") << QStringLiteral("SISE");
    QTest::newRow("every letter of the table") << QStringLiteral("İĞŞıÇÖÜ") << QStringLiteral("IGSICOU");
    QTest::newRow("lower case") << QStringLiteral("çöğüşıi") << QStringLiteral("COGUSII");
    QTest::newRow("others unchanged") << QStringLiteral("ab-1 'x\"") << QStringLiteral("AB-1 'X\"");
}

void TestSearchCorrections::fold()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(RobotWords::fold(text), folded);
}

// Blanks, tabs, commas and semicolons all separate words. Runs of them, and leading or trailing
// ones, give no empty word, and quotes stay part of a word.
void TestSearchCorrections::wrongWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("blank") << QStringLiteral("SISE SSE") << QStringList{"SISE", "SSE"};
    QTest::newRow("comma") << QStringLiteral("SISE,SSE") << QStringList{"SISE", "SSE"};
    QTest::newRow("semicolon") << QStringLiteral("SISE;SSE") << QStringList{"SISE", "SSE"};
    QTest::newRow("mixed and repeated") << QStringLiteral(" SISE ,; SSE;;\tSHE ") << QStringList{"SISE", "SSE", "SHE"};
    QTest::newRow("only separators") << QStringLiteral(" ,; ") << QStringList{};
    QTest::newRow("quotes stay a word") << QStringLiteral("'\" A'B") << QStringList{"'\"", "A'B"};
}

void TestSearchCorrections::wrongWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(RobotWords::wrongWords(text), words);
}

// keys returns the typed key first, then each combination of corrections: blatafiltr gives
// blatafiltr, balatafiltr, blatafiltre, balatafiltre. A wrong spelling that only sits inside the
// correct word already typed adds nothing. A key that correction shortens to x is dropped. Twenty
// corrections yield only MaximumKeys keys.
void TestSearchCorrections::keys_data()
{
    using C = SearchCorrections::Correction;
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<C>>("corrections");
    QTest::addColumn<QStringList>("keys");
    const QList<C> balata{{"balatta", "balata"}};
    QTest::newRow("no wrong spelling") << QString("frenbalata") << balata << QStringList{"frenbalata"};
    QTest::newRow("one") << QString("onbalatta") << balata << QStringList{"onbalatta", "onbalata"};
    QTest::newRow("two combine") << QString("blatafiltr") << QList<C>{{"blata", "balata"}, {"filtr", "filtre"}}
                                 << QStringList{"blatafiltr", "balatafiltr", "blatafiltre", "balatafiltre"};
    QTest::newRow("correct word holds the wrong one") << QString("balata") << QList<C>{{"balat", "balata"}}
                                                      << QStringList{"balata"};
    QTest::newRow("too short after correction") << QString("abcd") << QList<C>{{"abcd", "x"}} << QStringList{"abcd"};
    QList<C> many;
    for (int i = 0; i < 20; ++i)
        many << C{"abc", QStringLiteral("x%1y").arg(i)};
    QStringList capped{"abc"};
    for (int i = 0; i < SearchCorrections::MaximumKeys - 1; ++i)
        capped << QStringLiteral("x%1y").arg(i);
    QTest::newRow("capped") << QString("abc") << many << capped;
}

void TestSearchCorrections::keys()
{
    QFETCH(QString, key);
    QFETCH(QList<SearchCorrections::Correction>, corrections);
    QFETCH(QStringList, keys);
    QCOMPARE(SearchCorrections::keys(key, corrections), keys);
}

// Brings a bare store up to date with Migrations before the word-list tests use tb_robot.
static void migrate(TestStore &store)
{
    Migrations(store.db()).apply();
}

void TestSearchCorrections::saveFoldsBothColumns()
{
    DERNOVA_STORE(store);
    migrate(store);
    // Saved with key 0, the entry gets a positive key. Both columns are stored folded, so a
    // lower-case typed word finds the entry through byWord.
    const std::optional<qint64> key = RobotWords::save(store.db(), 0, QStringLiteral("ŞİŞE"), QStringLiteral("SİSE"));
    QVERIFY(key && *key > 0);
    const RowSet row = RobotWords::byKey(store.db(), *key);
    QCOMPARE(row.rowCount(), 1);
    QCOMPARE(row.value(0, QStringLiteral("d_kelime")).toString(), QStringLiteral("SISE"));
    QCOMPARE(row.value(0, QStringLiteral("y_kelime")).toString(), QStringLiteral("SISE"));
    // The word as typed finds its folded entry.
    QCOMPARE(RobotWords::byWord(store.db(), QStringLiteral("şişe")).value(0, 0).toLongLong(), *key);
}

void TestSearchCorrections::saveRefusesBlankTexts_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("wrong");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        QTest::addRow("%s: no correct word", backend) << b << QString() << QStringLiteral("X");
        QTest::addRow("%s: blank correct word", backend) << b << QStringLiteral("   ") << QStringLiteral("X");
        QTest::addRow("%s: no wrong spelling", backend) << b << QStringLiteral("X") << QString();
        QTest::addRow("%s: blank wrong spelling", backend) << b << QStringLiteral("X") << QStringLiteral(" \t ");
    }
}

// Empty or whitespace-only text on either side makes save return no key and write no row.
void TestSearchCorrections::saveRefusesBlankTexts()
{
    QFETCH(QString, correct);
    QFETCH(QString, wrong);
    DERNOVA_STORE(store);
    migrate(store);
    QVERIFY(!RobotWords::save(store.db(), 0, correct, wrong));
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_robot")).toInt(), 0);
}

// Saving the same correct word again, in another case, returns the first key and replaces the
// wrong spelling. The list then holds one entry, with BLATA.
void TestSearchCorrections::aWordIsStoredOnce()
{
    DERNOVA_STORE(store);
    migrate(store);
    const auto first = RobotWords::save(store.db(), 0, QStringLiteral("BALATA"), QStringLiteral("BALATTA"));
    const auto second = RobotWords::save(store.db(), 0, QStringLiteral("balata"), QStringLiteral("BLATA"));
    QCOMPARE(second, first);
    const RowSet all = RobotWords::page(store.db(), 0);
    QCOMPARE(all.rowCount(), 1);
    QCOMPARE(all.value(0, QStringLiteral("y_kelime")).toString(), QStringLiteral("BLATA"));
    RobotWords::remove(store.db(), *first);
    QVERIFY(RobotWords::page(store.db(), 0).isEmpty());
}

void TestSearchCorrections::listInPages()
{
    DERNOVA_STORE(store);
    migrate(store);
    // Two full pages and 7 more entries, saved from the highest name down, so the read order
    // cannot come from the insert order. Zero-padded names make text order follow the number.
    const int total = RobotWords::PageSize * 2 + 7;
    for (int i = total - 1; i >= 0; --i)
        QVERIFY(RobotWords::save(store.db(), 0, QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("X")));
    QStringList seen;
    for (int offset = 0;; offset += RobotWords::PageSize) {
        const RowSet page = RobotWords::page(store.db(), offset);
        QVERIFY(page.rowCount() <= RobotWords::PageSize);
        for (int r = 0; r < page.rowCount(); ++r)
            seen << page.value(r, QStringLiteral("d_kelime")).toString();
        // A page shorter than PageSize ends the walk; here the last page holds 7 entries.
        if (page.rowCount() < RobotWords::PageSize)
            break;
    }
    QCOMPARE(seen.size(), total);
    QStringList sorted = seen;
    sorted.sort();
    // Together the pages give each entry once, in ascending d_kelime order.
    QCOMPARE(seen, sorted);
}

// Each row stores one correction and types a text, and both ap_Liste and ap_HizliStok must return
// exactly found. A correctly typed word is still found, and a spelling that was not stored finds
// nothing. Typing only quotes finds nothing. Quotes around a stored spelling still let the bare
// word match. A blank correct word is refused by save, so nothing is found.
void TestSearchCorrections::correctedSearch_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    const QStringList brake{"0986452041"};
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        QTest::addRow("%s: blank separated", backend) << b << QString("BALATA") << QString("BALATTA BLATA") << QString("blata") << brake;
        QTest::addRow("%s: comma separated", backend) << b << QString("BALATA") << QString("BALATTA,BLATA") << QString("BLATA") << brake;
        QTest::addRow("%s: semicolon separated", backend) << b << QString("BALATA") << QString("BALATTA;BLATA") << QString("FREN BLATA") << brake;
        QTest::addRow("%s: inside a longer text", backend) << b << QString("BALATA") << QString("BALATTA") << QString("fren balatta") << brake;
        QTest::addRow("%s: Turkish letters", backend) << b << QString("FİLTRESİ") << QString("FLTRESİ") << QString("yağ fltresi") << QStringList{"OC1234"};
        QTest::addRow("%s: typed word still found", backend) << b << QString("BALATA") << QString("BALATTA") << QString("balata") << brake;
        QTest::addRow("%s: unknown wrong spelling", backend) << b << QString("BALATA") << QString("BALATTA") << QString("blata") << QStringList{};
        QTest::addRow("%s: quotes only", backend) << b << QString("BALATA") << QString("'\" ,;") << QString("'\"") << QStringList{};
        QTest::addRow("%s: quotes around a word", backend) << b << QString("BALATA") << QString("'BLATA'") << QString("blata") << brake;
        QTest::addRow("%s: blank correct word", backend) << b << QString("  ") << QString("BLATA") << QString("blata") << QStringList{};
    }
}

void TestSearchCorrections::correctedSearch()
{
    QFETCH(QString, correct);
    QFETCH(QString, wrong);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    DERNOVA_STORE(store);
    SearchFixture::fill(store.db());
    // The returned key is not needed; for a blank correct word, save refuses and no correction
    // exists.
    RobotWords::save(store.db(), 0, correct, wrong);
    SearchParameters p;
    p.METIN = typed;
    p.CARIKOD = SearchFixture::Customer;
    QCOMPARE(SearchFixture::codes(Procedures::ap_Liste(store.db(), p)), found);
    // The quick stock search takes the same typed text with its other two arguments empty and must
    // agree with ap_Liste row for row.
    const RowSet quick = Procedures::ap_HizliStok(store.db(), typed, QString(), QString());
    QStringList quickCodes;
    for (int r = 0; r < quick.rowCount(); ++r)
        quickCodes << quick.value(r, QStringLiteral("STOK_KODU")).toString();
    QCOMPARE(quickCodes, found);
}

// The search uses the stored correction to find the brake part. Yet the log's KISIT1 is the
// summary of the typed criteria, holding FREN BLATA and never BALATA, and history keeps the typed
// text too.
void TestSearchCorrections::logKeepsTheTypedText()
{
    DERNOVA_STORE(store);
    SearchFixture::fill(store.db());
    RobotWords::save(store.db(), 0, QStringLiteral("BALATA"), QStringLiteral("BLATA"));
    SearchController::Hooks h;
    h.user = [] {
        SearchUser u;
        u.cariKodu = SearchFixture::Customer;
        return u;
    };
    SearchController controller(store.db(), h);
    SearchCriteria c;
    c.hizliArama = QStringLiteral("FREN BLATA");
    const SearchController::Result result = controller.search(c);
    QCOMPARE(SearchFixture::codes(result.rows), QStringList{"0986452041"});
    const QString logged = store.db().scalar(QStringLiteral("SELECT KISIT1 FROM TB_ARAMA")).toString();
    QCOMPARE(logged, SearchController::summary(c));
    QVERIFY(logged.contains(QStringLiteral("FREN BLATA")));
    QVERIFY(!logged.contains(QStringLiteral("BALATA")));
    QCOMPARE(controller.history().back().hizliArama, QStringLiteral("FREN BLATA"));
}

QTEST_GUILESS_MAIN(TestSearchCorrections)
#include "tst_searchcorrections.moc"
