/*
 * Checks SifreOzeti against fixed digest strings, and checks toWindows1254 and fromWindows1254 in
 * both directions. The cases cover a table of Turkish letters and punctuation, all 256 byte
 * values, and characters the code page lacks. Each data function fills rows that QtTest feeds, one
 * at a time, to the matching test function through QFETCH.
 */
#include "common/Digest.h"

#include <QtTest>

class tst_Digest : public QObject
{
    Q_OBJECT

private slots:
    void sifreOzeti_data();
    void sifreOzeti();
    void windows1254_data();
    void windows1254();
    void everyByteRoundTrips();
    void outsideCodePage();
};

void tst_Digest::sifreOzeti_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");

    QTest::newRow("empty") << QString() << "D41D8CD98F00B204E9800998ECF8427E";
    QTest::newRow("abc") << "abc" << "900150983CD24FB0D6963F7D28E17F72";
    // Expected values from iconv -t cp1254 | md5sum.
    QTest::newRow("ş") << QString::fromUtf8("ş") << "403AE091D3BE6ACF1181148527F1E0AE";
    QTest::newRow("ı") << QString::fromUtf8("ı") << "DA564F38413A243E30E8C8C07FCCC5D8";
    QTest::newRow("Turkish phrase")
        << QString::fromUtf8("Şifre İğüöçı") << "8D84EFC6192B83FA4930A2CC841D5A8C";
}

void tst_Digest::sifreOzeti()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    // QCOMPARE on QString is case-sensitive, so the digest must come back in upper-case
    // hexadecimal, exactly as the rows list it.
    QCOMPARE(SifreOzeti(text), digest);
}

void tst_Digest::windows1254_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII") << "Az09~" << QByteArray("Az09~");
    QTest::newRow("Ğ İ Ş") << QString::fromUtf8("ĞİŞ") << QByteArray("\xD0\xDD\xDE");
    QTest::newRow("ğ ı ş") << QString::fromUtf8("ğış") << QByteArray("\xF0\xFD\xFE");
    QTest::newRow("Ü Ö Ç ü ö ç")
        << QString::fromUtf8("ÜÖÇüöç") << QByteArray("\xDC\xD6\xC7\xFC\xF6\xE7");
    QTest::newRow("€ Ÿ") << QString::fromUtf8("€Ÿ") << QByteArray("\x80\x9F");
    QTest::newRow("quotes and dashes")
        << QString::fromUtf8("‘’“”–—") << QByteArray("\x91\x92\x93\x94\x96\x97");
    QTest::newRow("no-break space, ÿ") << QString::fromUtf8("\u00A0ÿ") << QByteArray("\xA0\xFF");
}

void tst_Digest::windows1254()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1254(text), bytes);
    QCOMPARE(fromWindows1254(bytes), text);
}

void tst_Digest::everyByteRoundTrips()
{
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(char(b));
    // Decoding all 256 bytes must give exactly one character per byte, and encoding those
    // characters must give the same bytes back, so no byte value is lost or merged with another.
    const QString text = fromWindows1254(everyByte);
    QCOMPARE(text.size(), 256);
    QCOMPARE(toWindows1254(text), everyByte);
}

// Each character outside the code page becomes a single '?'. The expected literal is split after
// \x80 because the hex escape would otherwise also take the following b as a digit.
void tst_Digest::outsideCodePage()
{
    // Ð, Ý, Þ (0xD0, 0xDD, 0xDE in Latin-1) are not in windows-1254.
    QCOMPARE(toWindows1254(QString::fromUtf8("aÐÝÞ€b")), QByteArray("a???\x80" "b"));
}

QTEST_APPLESS_MAIN(tst_Digest)
#include "tst_digest.moc"
