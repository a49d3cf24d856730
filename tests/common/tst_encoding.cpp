/*
 * Checks MetinKodla and MetinCoz, which turn text into a string drawn from the 64-character
 * alphabet of metinKodlaAlfabesi and back again. Rows give fixed encodings in both directions and
 * round trips over Turkish letters, ini-unsafe characters and every windows-1254 byte. Further
 * rows give encoded strings that hold a character outside the alphabet.
 */
#include "common/Digest.h"
#include "common/Encoding.h"

#include <QSet>
#include <QtTest>

class tst_Encoding : public QObject
{
    Q_OBJECT

private slots:
    void alphabet();
    void knownEncodings_data();
    void knownEncodings();
    void roundTrip_data();
    void roundTrip();
    void decodeStopsAtForeignCharacter_data();
    void decodeStopsAtForeignCharacter();
};

void tst_Encoding::alphabet()
{
    const QString alphabet = metinKodlaAlfabesi();
    // 64 distinct symbols let each encoded character carry 6 bits, and the length rule checked in
    // roundTrip depends on that.
    QCOMPARE(alphabet.size(), 64);
    QSet<QChar> distinct;
    for (const QChar c : alphabet) {
        QVERIFY2(c.isLetterOrNumber() || c == u'-' || c == u'_', qPrintable(QString(c)));
        QVERIFY(c.unicode() < 0x80);
        distinct.insert(c);
    }
    QCOMPARE(distinct.size(), 64);
}

void tst_Encoding::knownEncodings_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("encoded");

    // Computed outside the program from the alphabet and the packing rule.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one byte, two characters") << "a" << "t_";
    QTest::newRow("two bytes, three characters") << "ab" << "taP";
    QTest::newRow("three bytes, four characters") << "abc" << "tafK";
    QTest::newRow("word") << "Dernova" << "vOsTJD3pt_";
    QTest::newRow("Turkish letters as windows-1254")
        << QString::fromUtf8("Şifre-İğı") << "5DCDxDV05Ab3";
    // Two characters, so the length rule gives three encoded characters.
    QTest::newRow("lowest and highest code") << QString(QChar(0)) + QChar(0xFF) << "FQ8";
}

void tst_Encoding::knownEncodings()
{
    QFETCH(QString, plain);
    QFETCH(QString, encoded);
    QCOMPARE(MetinKodla(plain), encoded);
    QCOMPARE(MetinCoz(encoded), plain);
}

void tst_Encoding::roundTrip_data()
{
    QTest::addColumn<QString>("plain");

    QTest::newRow("password") << "Gizli123!";
    QTest::newRow("Turkish") << QString::fromUtf8("ŞşİıĞğÜüÖöÇç");
    QTest::newRow("ini-unsafe characters") << "a=b;c#[d] e";
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(char(b));
    QTest::newRow("every code 0-255") << fromWindows1254(everyByte);
    // Lengths 1 to 7 hit every remainder of the byte count modulo 3 at least twice, so each kind
    // of partial last group is checked.
    for (int n = 1; n <= 7; ++n)
        QTest::addRow("length %d", n) << QString(n, QChar(u'x'));
}

void tst_Encoding::roundTrip()
{
    QFETCH(QString, plain);
    const QString encoded = MetinKodla(plain);
    // Eight bits per byte are packed six per character and rounded up: 1 byte gives (8+5)/6 = 2, 2
    // give 3, 3 give 4, and 7 give 61/6 = 10.
    QCOMPARE(encoded.size(), (plain.size() * 8 + 5) / 6);
    for (const QChar c : encoded)
        QVERIFY(metinKodlaAlfabesi().contains(c));
    QCOMPARE(MetinCoz(encoded), plain);
}

void tst_Encoding::decodeStopsAtForeignCharacter_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("decoded");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("foreign first") << "=tafK" << QString();
    QTest::newRow("after a whole group") << "tafK=taP" << "abc";
    QTest::newRow("blank") << "tafK taP" << "abc";
    QTest::newRow("non-ASCII") << QString::fromUtf8("tafKş") << "abc";
    // Decoding stops at '!', and the lone 't' before it carries only 6 bits, fewer than one byte,
    // so it is dropped rather than padded.
    QTest::newRow("incomplete byte dropped") << "tafKt!" << "abc";
}

void tst_Encoding::decodeStopsAtForeignCharacter()
{
    QFETCH(QString, encoded);
    QFETCH(QString, decoded);
    QCOMPARE(MetinCoz(encoded), decoded);
}

QTEST_APPLESS_MAIN(tst_Encoding)
#include "tst_encoding.moc"
