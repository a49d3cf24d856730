/*
 * The fold cases pin down fold() itself. The table test checks that the character table has unique
 * sources and only a–z targets. The migration test looks in the PostgreSQL script for the exact
 * translate call built from translateFrom and translateTo. The store tests run af_EngChange on
 * each available backend and compare the result with fold().
 */
#include "TestStore.h"

#include "data/Migrations.h"
#include "lookup/TurkishFold.h"

#include <QFile>
#include <QSet>
#include <QtTest>

// The fold in C++, the SQLite function registered from it and the PostgreSQL
// function of the migration must give the same text for every character the
// table knows and for whole words.
class TestTurkishFold : public QObject
{
    Q_OBJECT

    static QStringList words()
    {
        // The sample inputs cover Turkish letters in both cases, letters outside the table, a
        // surrogate-pair emoji, SQL wildcard characters, a 1000-character string and a null
        // string.
        return {QStringLiteral("ŞİŞLİ"),        QStringLiteral("şişli"),       QStringLiteral("IĞDIR"),
                QStringLiteral("ığdır"),        QStringLiteral("ÇÖPÇÜ Üzüm"),  QStringLiteral("þÞýÝðÐ"),
                QStringLiteral("Âşık Îmân Ûmran"), QStringLiteral("ABC xyz 123"), QStringLiteral("Éé ß ñ"),
                QStringLiteral("😀 emoji"),      QStringLiteral("100% _x_ !"),  QString(1000, u'Ş'),
                QString()};
    }

private slots:
    // Installed once, so the SQLite stores opened by later tests register the fold function on
    // their connections.
    void initTestCase() { TurkishFold::install(); }

    void fold_data();
    void fold();
    void tableMapsToPlainLowerCase();
    void migrationUsesTheTable();
    void storesAgreeWithTheTable_data() { TestStore::addBackends(); }
    void storesAgreeWithTheTable();
    void nullStaysNull_data() { TestStore::addBackends(); }
    void nullStaysNull();
    void everyNewConnectionHasTheFunction();
};

void TestTurkishFold::fold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("capital dotted") << QStringLiteral("ŞİŞLİ") << QStringLiteral("sisli");
    QTest::newRow("small") << QStringLiteral("şişli") << QStringLiteral("sisli");
    QTest::newRow("dotless") << QStringLiteral("IĞDIR ığdır") << QStringLiteral("igdir igdir");
    QTest::newRow("c o u") << QStringLiteral("ÇÖPÇÜ çöpçü") << QStringLiteral("copcu copcu");
    QTest::newRow("erp letters") << QStringLiteral("þÞýÝðÐ") << QStringLiteral("ssiigg");
    QTest::newRow("circumflex") << QStringLiteral("ÂâÎîÛû") << QStringLiteral("aaiiuu");
    QTest::newRow("ascii") << QStringLiteral("ABC xyz 019") << QStringLiteral("abc xyz 019");
    // Characters outside the table, such as accented Latin letters, an emoji and punctuation, pass
    // through unchanged.
    QTest::newRow("others kept") << QStringLiteral("Éß😀%_!'") << QStringLiteral("Éß😀%_!'");
    QTest::newRow("empty") << QString() << QString();
}

void TestTurkishFold::fold()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(TurkishFold::fold(text), folded);
}

void TestTurkishFold::tableMapsToPlainLowerCase()
{
    QSet<char16_t> seen;
    for (const TurkishFold::Pair &p : TurkishFold::table()) {
        // Each source character may appear only once, and every target must be a plain lower-case
        // ASCII letter.
        QVERIFY2(!seen.contains(p.from), "a character appears twice in the fold table");
        seen.insert(p.from);
        QVERIFY(p.to >= u'a' && p.to <= u'z');
    }
    for (char16_t c : {u'Ş', u'ş', u'İ', u'ı', u'Ğ', u'ğ', u'Ç', u'ç', u'Ö', u'ö', u'Ü', u'ü', u'þ', u'Þ', u'Ý', u'ý',
                       u'Ð', u'ð', u'I', u'Z'})
        QVERIFY(seen.contains(c));
    // Both translate strings hold one character for each table entry, so the Nth source character
    // maps to the Nth target.
    QCOMPARE(TurkishFold::translateFrom().size(), TurkishFold::table().size());
    QCOMPARE(TurkishFold::translateTo().size(), TurkishFold::table().size());
}

void TestTurkishFold::migrationUsesTheTable()
{
    QFile script(QStringLiteral(":/db/0006_lookup_views.pg.sql"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(script.readAll());
    // The script must contain the exact call text, built from the same strings as the C++ table,
    // so changing one without the other fails here.
    const QString call = QStringLiteral("translate(metin, '") + TurkishFold::translateFrom() + QStringLiteral("', '")
        + TurkishFold::translateTo() + QStringLiteral("')");
    QVERIFY2(text.contains(call), qPrintable(QStringLiteral("expected: ") + call));
}

void TestTurkishFold::storesAgreeWithTheTable()
{
    DERNOVA_STORE(store);
    Migrations(store.db()).apply();
    QStringList texts = words();
    // Besides the sample words, the whole source string and every table character on its own are
    // run through the database.
    texts << TurkishFold::translateFrom();
    for (const TurkishFold::Pair &p : TurkishFold::table())
        texts << QString(QChar(p.from));
    for (const QString &text : std::as_const(texts)) {
        // Null input is left to nullStaysNull, which checks it separately.
        if (text.isNull())
            continue;
        const QString stored = store.db()
                                   .scalar(QStringLiteral("SELECT af_EngChange(:t, '')"), {{QStringLiteral("t"), text}})
                                   .toString();
        QCOMPARE(stored, TurkishFold::fold(text));
    }
}

void TestTurkishFold::nullStaysNull()
{
    DERNOVA_STORE(store);
    Migrations(store.db()).apply();
    // A NULL argument must come back as NULL, not as an empty string.
    QVERIFY(store.db().scalar(QStringLiteral("SELECT af_EngChange(CAST(NULL AS TEXT), '')")).isNull());
}

void TestTurkishFold::everyNewConnectionHasTheFunction()
{
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    // A second connection opened from the same store must also have the function.
    const std::unique_ptr<Database> second = store.connect();
    QCOMPARE(second->scalar(QStringLiteral("SELECT af_EngChange('ŞİŞLİ', '')")).toString(), QStringLiteral("sisli"));
    // Reopening registers it again.
    QVERIFY(second->reopen());
    QCOMPARE(second->scalar(QStringLiteral("SELECT af_EngChange('IĞDIR', '')")).toString(), QStringLiteral("igdir"));
}

QTEST_GUILESS_MAIN(TestTurkishFold)
#include "tst_turkishfold.moc"
