/*
 * Table-driven checks of three text helpers. KarakterDegistir replaces every occurrence of one
 * character in place. TurkceKarakterCevir maps Ş, ş, İ, ı, Ğ and ğ to Latin-1 letters and leaves
 * everything else alone. turkishUpper uppercases using the Turkish rules for dotted and dotless i.
 */
#include "common/TextConvert.h"

#include <QtTest>

class tst_TextConvert : public QObject
{
    Q_OBJECT

private slots:
    void karakterDegistir_data();
    void karakterDegistir();
    void turkceKarakterCevir_data();
    void turkceKarakterCevir();
    void turkishUpper_data();
    void turkishUpper();
};

void tst_TextConvert::karakterDegistir_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("from");
    QTest::addColumn<QChar>("to");
    QTest::addColumn<QString>("expected");

    QTest::newRow("decimal comma") << "12,50" << QChar(u',') << QChar(u'.') << "12.50";
    QTest::newRow("every occurrence") << "1,2,3" << QChar(u',') << QChar(u'.') << "1.2.3";
    QTest::newRow("none") << "125" << QChar(u',') << QChar(u'.') << "125";
    QTest::newRow("empty") << QString() << QChar(u',') << QChar(u'.') << QString();
    QTest::newRow("Turkish letter")
        << QString::fromUtf8("şaşı") << QChar(u'ş') << QChar(u's') << QString::fromUtf8("sası");
}

void tst_TextConvert::karakterDegistir()
{
    QFETCH(QString, text);
    QFETCH(QChar, from);
    QFETCH(QChar, to);
    QFETCH(QString, expected);
    // The string is changed in place, so the variable itself is compared afterwards.
    KarakterDegistir(text, from, to);
    QCOMPARE(text, expected);
}

void tst_TextConvert::turkceKarakterCevir_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The expected pairs swap case: uppercase Ş maps to lowercase þ, and lowercase ş maps to
    // uppercase Þ.
    QTest::newRow("Ş") << QString::fromUtf8("Ş") << QString::fromUtf8("þ");
    QTest::newRow("ş") << QString::fromUtf8("ş") << QString::fromUtf8("Þ");
    QTest::newRow("İ") << QString::fromUtf8("İ") << QString::fromUtf8("Ý");
    QTest::newRow("ı") << QString::fromUtf8("ı") << QString::fromUtf8("ý");
    QTest::newRow("Ğ") << QString::fromUtf8("Ğ") << QString::fromUtf8("Ð");
    QTest::newRow("ğ") << QString::fromUtf8("ğ") << QString::fromUtf8("ð");
    // Ü, ö and Ç already exist in Latin-1, and plain I, S and G have no Turkish form, so all of
    // them come through unchanged.
    QTest::newRow("other letters stay")
        << QString::fromUtf8("ÜüÖöÇç Ii Ss Gg") << QString::fromUtf8("ÜüÖöÇç Ii Ss Gg");
    // Traced letter by letter, "DİŞLİ KAYIŞ" becomes D, Ý, þ, L, Ý, then KAY, I, þ, giving "DÝþLÝ
    // KAYIþ".
    QTest::newRow("word") << QString::fromUtf8("DİŞLİ KAYIŞ") << QString::fromUtf8("DÝþLÝ KAYIþ");
    QTest::newRow("empty") << QString() << QString();
}

void tst_TextConvert::turkceKarakterCevir()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TurkceKarakterCevir(text), expected);
}

void tst_TextConvert::turkishUpper_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Lowercase i must become dotted İ, so "filtre" gives "FİLTRE" rather than "FILTRE".
    QTest::newRow("dotted i") << QStringLiteral("filtre") << QStringLiteral("FİLTRE");
    QTest::newRow("dotless ı") << QStringLiteral("ılık") << QStringLiteral("ILIK");
    QTest::newRow("other Turkish letters") << QStringLiteral("şğüöç") << QStringLiteral("ŞĞÜÖÇ");
    QTest::newRow("capitals stay") << QStringLiteral("İI DİŞLİ") << QStringLiteral("İI DİŞLİ");
    // Digits and the hyphen pass through unchanged, and each i and ğ follows the Turkish rules.
    QTest::newRow("mixed") << QStringLiteral("oc-1234 yağ filtresi") << QStringLiteral("OC-1234 YAĞ FİLTRESİ");
    QTest::newRow("empty") << QString() << QString();
}

void tst_TextConvert::turkishUpper()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    QCOMPARE(::turkishUpper(text), expected);
}

QTEST_APPLESS_MAIN(tst_TextConvert)
#include "tst_textconvert.moc"
