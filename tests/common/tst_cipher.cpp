/*
 * Checks the encryption of stored settings. AnahtarTuret derives a 32-byte key from a program key
 * string, SifreKodla encrypts text into Base64 of nonce, cipher text and tag, and SifreCoz
 * reverses it. SifreCoz returns an empty string for a wrong key, any altered byte or malformed
 * input, and SifreKodla returns an empty string for a key that is not 32 bytes. Each encryption of
 * the same text gives different output.
 */
#include "common/Cipher.h"

#include <QtTest>

class tst_Cipher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyDerivation_data();
    void keyDerivation();
    void roundTrip_data();
    void roundTrip();
    void encryptionsDiffer();
    void wrongKey();
    void tampered_data();
    void tampered();
    void malformed_data();
    void malformed();

private:
    QByteArray m_key;
};

void tst_Cipher::initTestCase()
{
    // Derived once and shared by every test below that needs a valid key.
    m_key = AnahtarTuret(QStringLiteral("Program-Anahtarı"));
    QCOMPARE(m_key.size(), 32);
}

void tst_Cipher::keyDerivation_data()
{
    QTest::addColumn<QString>("programKey");
    QTest::addColumn<QByteArray>("key");

    // PBKDF2-HMAC-SHA256 with the program's salt and 20000 rounds, computed outside
    // the program.  Stored settings depend on these staying the same.
    QTest::newRow("Turkish key")
        << QString::fromUtf8("Program-Anahtarı")
        << QByteArray::fromHex("a2916bb910460625075e786998cbd34744f56e91171632f9108f3bf005e2486e");
    QTest::newRow("empty key")
        << QString()
        << QByteArray::fromHex("af92302f3b68dda91631122ad7d56a880d13ac9a9684f582f8e856c38858273d");
}

void tst_Cipher::keyDerivation()
{
    QFETCH(QString, programKey);
    QFETCH(QByteArray, key);
    QCOMPARE(AnahtarTuret(programKey), key);
}

void tst_Cipher::roundTrip_data()
{
    QTest::addColumn<QString>("plain");

    QTest::newRow("empty") << QString();
    QTest::newRow("address") << "db.example.com";
    QTest::newRow("port") << "2500";
    QTest::newRow("Turkish") << QString::fromUtf8("Şirket Veritabanı ĞÜİÖÇ ğüışöç");
    QTest::newRow("long") << QString(1000, QChar(u'x'));
}

void tst_Cipher::roundTrip()
{
    QFETCH(QString, plain);
    const QString stored = SifreKodla(plain, m_key);
    QVERIFY(!stored.isEmpty());
    const auto raw = QByteArray::fromBase64Encoding(stored.toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(raw);
    // Stored bytes are a 12-byte nonce, cipher text as long as the UTF-8 text, and a 16-byte tag;
    // four bytes of text give 32 in all.
    QCOMPARE(raw.decoded.size(), 12 + plain.toUtf8().size() + 16);
    QCOMPARE(SifreCoz(stored, m_key), plain);
}

void tst_Cipher::encryptionsDiffer()
{
    const QString first = SifreKodla(QStringLiteral("2500"), m_key);
    const QString second = SifreKodla(QStringLiteral("2500"), m_key);
    // Both copies still decrypt, so only the nonce differs between them.
    QVERIFY(first != second);
    QCOMPARE(SifreCoz(first, m_key), QStringLiteral("2500"));
    QCOMPARE(SifreCoz(second, m_key), QStringLiteral("2500"));
}

void tst_Cipher::wrongKey()
{
    const QString stored = SifreKodla(QStringLiteral("db.example.com"), m_key);
    QCOMPARE(SifreCoz(stored, AnahtarTuret(QStringLiteral("başka anahtar"))), QString());
    QCOMPARE(SifreCoz(stored, QByteArray()), QString());
    // A 16-byte key is refused at encryption time.
    QCOMPARE(SifreKodla(QStringLiteral("x"), QByteArray(16, 'k')), QString());
}

void tst_Cipher::tampered_data()
{
    QTest::addColumn<int>("position");

    // Layout of the stored bytes: 12 nonce, 14 cipher text, 16 tag.
    QTest::newRow("nonce") << 0;
    QTest::newRow("cipher text") << 12 + 3;
    // Last byte of the tag: 12 + 14 + 15 = 41 in a 42-byte buffer.
    QTest::newRow("tag") << 12 + 14 + 15;
}

void tst_Cipher::tampered()
{
    QFETCH(int, position);
    const QString stored = SifreKodla(QStringLiteral("db.example.com"), m_key);
    QByteArray raw = QByteArray::fromBase64(stored.toLatin1());
    QCOMPARE(raw.size(), 12 + 14 + 16);
    // Flipping a single bit anywhere must make decryption fail.
    raw[position] = char(raw.at(position) ^ 0x01);
    QCOMPARE(SifreCoz(QString::fromLatin1(raw.toBase64()), m_key), QString());
}

void tst_Cipher::malformed_data()
{
    QTest::addColumn<QString>("stored");

    QTest::newRow("empty") << QString();
    QTest::newRow("not Base64") << "%%%%not-base64%%%%";
    // 27 bytes is one short of the 28 that nonce and tag need.
    QTest::newRow("shorter than nonce and tag") << QString::fromLatin1(QByteArray(27, 'a').toBase64());
    QTest::newRow("nonce and tag of zeros") << QString::fromLatin1(QByteArray(28, '\0').toBase64());
}

void tst_Cipher::malformed()
{
    QFETCH(QString, stored);
    QCOMPARE(SifreCoz(stored, m_key), QString());
}

QTEST_APPLESS_MAIN(tst_Cipher)
#include "tst_cipher.moc"
