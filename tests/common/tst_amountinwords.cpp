/*
 * Table-driven checks of two formatting functions. tutarMetni prints a double with a decimal
 * comma, rounding fractions to 15 significant digits while keeping up to 16 whole digits in full.
 * TutarYaziyla spells an amount in upper-case words joined without spaces, choosing the parts by
 * kind: 0 gives lira and kuruş, 1 lira only, 2 kuruş only. NaN, infinity, more than 18 whole
 * digits or an unknown kind give an empty string.
 */
#include "common/AmountInWords.h"

#include <QtTest>

class tst_AmountInWords : public QObject
{
    Q_OBJECT

private slots:
    void amountText_data();
    void amountText();
    void tutarYaziyla_data();
    void tutarYaziyla();
};

void tst_AmountInWords::amountText_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 1000.0 << "1000";
    QTest::newRow("one decimal") << 1001.1 << "1001,1";
    QTest::newRow("three decimals") << 12.345 << "12,345";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("below one") << 0.5 << "0,5";
    // 0.1 + 0.2 is 0.30000000000000004 in binary; rounding to 15 significant digits hides the
    // excess.
    QTest::newRow("binary fraction noise") << 0.1 + 0.2 << "0,3";
    // Ten whole and five fractional digits make fifteen; 12345678 after the comma becomes 12346.
    QTest::newRow("15 significant digits") << 1234567890.12345678 << "1234567890,12346";
    // Whole numbers keep all 16 digits instead of being cut to 15.
    QTest::newRow("16 whole digits in full") << 1234567890123456.0 << "1234567890123456";
    QTest::newRow("negative") << -12.5 << "-12,5";
}

void tst_AmountInWords::amountText()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(tutarMetni(amount), text);
}

void tst_AmountInWords::tutarYaziyla_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("words");

    QTest::newRow("1000 lira") << 1 << 1000.0 << QString::fromUtf8("BİN.TL ");
    QTest::newRow("1001.10 both") << 0 << 1001.10 << QString::fromUtf8("BİNBİR.TL / ON.KR ");
    QTest::newRow("200") << 1 << 200.0 << QString::fromUtf8("İKİYÜZ.TL ");
    QTest::newRow("100") << 1 << 100.0 << QString::fromUtf8("YÜZ.TL ");
    QTest::newRow("12.5 kuruş") << 2 << 12.5 << QString::fromUtf8("ELLİ.KR ");
    // Kuruş come from the first two fractional digits: .345 gives 34, and 12.5 above gives 50.
    QTest::newRow("12.345 kuruş cut, not rounded") << 2 << 12.345 << QString::fromUtf8("OTUZDÖRT.KR ");
    QTest::newRow("12.345 both") << 0 << 12.345 << QString::fromUtf8("ONİKİ.TL / OTUZDÖRT.KR ");
    QTest::newRow("0.07 kuruş") << 2 << 0.07 << QString::fromUtf8("YEDİ.KR ");
    // A zero part yields only its suffix with no words before it.
    QTest::newRow("whole amount has no kuruş words") << 2 << 15.0 << QString::fromUtf8(".KR ");
    QTest::newRow("zero") << 0 << 0.0 << QString::fromUtf8(".TL / .KR ");
    QTest::newRow("zero lira") << 1 << 0.99 << QString::fromUtf8(".TL ");
    QTest::newRow("one") << 1 << 1.0 << QString::fromUtf8("BİR.TL ");
    QTest::newRow("tens word alone") << 1 << 90.0 << QString::fromUtf8("DOKSAN.TL ");
    QTest::newRow("all ones words")
        << 1 << 123456789.0 << QString::fromUtf8("YÜZYİRMİÜÇMİLYONDÖRTYÜZELLİALTIBİNYEDİYÜZSEKSENDOKUZ.TL ");
    QTest::newRow("tens words")
        << 1 << 304070.0 << QString::fromUtf8("ÜÇYÜZDÖRTBİNYETMİŞ.TL ");
    QTest::newRow("one million") << 1 << 1000000.0 << QString::fromUtf8("BİRMİLYON.TL ");
    QTest::newRow("thousands group of one") << 1 << 2001000.0 << QString::fromUtf8("İKİMİLYONBİN.TL ");
    QTest::newRow("one hundred one thousand") << 1 << 101000.0 << QString::fromUtf8("YÜZBİRBİN.TL ");
    QTest::newRow("eleven thousand") << 1 << 11000.0 << QString::fromUtf8("ONBİRBİN.TL ");
    QTest::newRow("one milyar one") << 1 << 1000000001.0 << QString::fromUtf8("BİRMİLYARBİR.TL ");
    QTest::newRow("every group")
        << 1 << 1234567890123456.0
        << QString::fromUtf8("BİRKATRİLYONİKİYÜZOTUZDÖRTTRİLYONBEŞYÜZALTMIŞYEDİMİLYAR"
                             "SEKİZYÜZDOKSANMİLYONYÜZYİRMİÜÇBİNDÖRTYÜZELLİALTI.TL ");
    QTest::newRow("eighteen digits") << 1 << 1e17 << QString::fromUtf8("YÜZKATRİLYON.TL ");
    // The sign is dropped, so -1001.1 reads like 1001.1.
    QTest::newRow("negative as absolute value")
        << 0 << -1001.1 << QString::fromUtf8("BİNBİR.TL / ON.KR ");
    // 1e18 has 19 whole digits, one more than the largest group covers, so the result is empty.
    QTest::newRow("beyond eighteen digits") << 1 << 1e18 << QString();
    QTest::newRow("not a number") << 0 << std::numeric_limits<double>::quiet_NaN() << QString();
    QTest::newRow("infinite") << 0 << std::numeric_limits<double>::infinity() << QString();
    QTest::newRow("unknown kind") << 3 << 5.0 << QString();
}

void tst_AmountInWords::tutarYaziyla()
{
    QFETCH(int, kind);
    QFETCH(double, amount);
    QFETCH(QString, words);
    QCOMPARE(TutarYaziyla(kind, amount), words);
}

QTEST_APPLESS_MAIN(tst_AmountInWords)
#include "tst_amountinwords.moc"
