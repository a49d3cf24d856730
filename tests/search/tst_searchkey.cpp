/*
 * Table-driven tests of SearchKey's three pure functions. normalise turns text into a search key,
 * forProduct builds the index keys of one product from its code, name, maker code and OEM codes,
 * and prefixEnd gives the end of a prefix range. No database is involved; each slot reads one row
 * of its _data table and compares the result with the expected strings.
 */
#include "search/SearchKey.h"

#include <QtTest>

class TestSearchKey : public QObject
{
    Q_OBJECT

private slots:
    void normalise_data();
    void normalise();
    void productKeys_data();
    void productKeys();
    void prefixEnd_data();
    void prefixEnd();
};

// The rows pin the folding rules. Text goes to lower case and Turkish letters become plain ASCII.
// Blanks, punctuation, quotes, wildcards and emoji are removed, while other letters are only
// lowered.
void TestSearchKey::normalise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");

    QTest::newRow("plain code") << QStringLiteral("0986452041") << QStringLiteral("0986452041");
    QTest::newRow("spaced code") << QStringLiteral("0 986 452 041") << QStringLiteral("0986452041");
    QTest::newRow("dashed code") << QStringLiteral("0986-452041") << QStringLiteral("0986452041");
    QTest::newRow("dots and slash") << QStringLiteral("09.8645/2041") << QStringLiteral("0986452041");
    QTest::newRow("upper case") << QStringLiteral("FREN BALATASI") << QStringLiteral("frenbalatasi");
    // Both dotted and dotless capitals fold: 'İ' and 'I' both give 'i'.
    QTest::newRow("Turkish upper") << QStringLiteral("İĞŞÇÖÜI") << QStringLiteral("igscoui");
    QTest::newRow("Turkish lower") << QStringLiteral("ığşçöüi") << QStringLiteral("igscoui");
    // These Latin-1 letters fold in pairs: Þ/þ to s, Ý/ý to i, Ð/ð to g.
    QTest::newRow("ERP stand-ins") << QStringLiteral("ÞþÝýÐð") << QStringLiteral("ssiigg");
    QTest::newRow("other letters lower") << QStringLiteral("ÉLAN") << QStringLiteral("élan");
    // An 'i' followed by a combining dot above becomes one plain 'i'; the mark is dropped.
    QTest::newRow("i with combining dot") << QStringLiteral("i\u0307STANBUL") << QStringLiteral("istanbul");
    // Quotes, the LIKE wildcards '%' and '_', backslash and double quote leave nothing behind.
    QTest::newRow("quotes and wildcards") << QStringLiteral("'%_\\\"") << QString();
    QTest::newRow("blanks") << QStringLiteral("  \t ") << QString();
    QTest::newRow("emoji only") << QStringLiteral("🚗😀") << QString();
    QTest::newRow("emoji inside") << QStringLiteral("A🚗B") << QStringLiteral("ab");
    // A letter outside the BMP is lowered as a whole surrogate pair (𐐀 to 𐐨), not dropped like
    // emoji.
    QTest::newRow("letter outside the BMP") << QStringLiteral("x𐐀y") << QStringLiteral("x𐐨y");
    QTest::newRow("empty") << QString() << QString();
}

void TestSearchKey::normalise()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(SearchKey::normalise(text), key);
}

void TestSearchKey::productKeys_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("oem");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("codeKey");
    QTest::addColumn<QString>("makerKey");

    // The maker code folds to the same key as the stock code, so the text holds it once. makerKey
    // still carries it.
    QTest::newRow("maker code equal to the stock code is not repeated")
        << QStringLiteral("0986452041") << QStringLiteral("FREN BALATASI") << QStringLiteral("0 986 452 041")
        << QString() << QStringLiteral("frenbalatasi|0986452041") << QStringLiteral("0986452041")
        << QStringLiteral("0986452041");
    // OEM text splits at commas and semicolons, and blanks and dashes inside a piece are removed.
    // In this row the pieces come out longest first: 7, 7, 3, 3, then 2 characters.
    QTest::newRow("OEM codes are pieces of their own")
        << QStringLiteral("AB-1") << QStringLiteral("ABS") << QString() << QStringLiteral("1 234 567, 7-654-321;99")
        << QStringLiteral("1234567|7654321|ab1|abs|99") << QStringLiteral("ab1") << QString();
    // 'oc12' already sits inside 'yagfiltresioc12', so the text keeps only the longer piece. The
    // code and maker keys are unaffected.
    QTest::newRow("a piece inside a longer one is dropped")
        << QStringLiteral("OC12") << QStringLiteral("YAĞ FİLTRESİ OC12") << QStringLiteral("OC 12")
        << QString() << QStringLiteral("yagfiltresioc12") << QStringLiteral("oc12") << QStringLiteral("oc12");
    // The name '--' and the OEM text ' , ' normalise to nothing, so only the code piece remains.
    QTest::newRow("empty pieces are left out")
        << QStringLiteral("X9") << QStringLiteral("--") << QString() << QStringLiteral(" , ")
        << QStringLiteral("x9") << QStringLiteral("x9") << QString();
}

void TestSearchKey::productKeys()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, maker);
    QFETCH(QString, oem);
    const SearchKey::ProductKeys keys = SearchKey::forProduct(code, name, maker, oem);
    QTEST(keys.text, "text");
    QTEST(keys.code, "codeKey");
    QTEST(keys.maker, "makerKey");
}

// The end is the prefix with its last character raised by one code point: '9' to ':', 'z' to '{'.
// It serves as an exclusive upper bound for a prefix range.
void TestSearchKey::prefixEnd_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("end");
    QTest::newRow("letter") << QStringLiteral("ab") << QStringLiteral("ac");
    QTest::newRow("digit") << QStringLiteral("09") << QStringLiteral("0:");
    QTest::newRow("z") << QStringLiteral("z") << QStringLiteral("{");
    // Outside the BMP the whole code point is raised (𐐨 to 𐐩), not just its low surrogate.
    QTest::newRow("outside the BMP") << QStringLiteral("a𐐨") << QStringLiteral("a𐐩");
    QTest::newRow("empty") << QString() << QString();
}

void TestSearchKey::prefixEnd()
{
    QFETCH(QString, prefix);
    QFETCH(QString, end);
    QCOMPARE(SearchKey::prefixEnd(prefix), end);
    // A non-empty prefix must sort before its end, and so must any extension of it; 'zzz' stands
    // for a long one.
    if (!prefix.isEmpty()) {
        QVERIFY(prefix < end);
        QVERIFY(prefix + QStringLiteral("zzz") < end);
    }
}

QTEST_GUILESS_MAIN(TestSearchKey)
#include "tst_searchkey.moc"
