/*
 * Tests RememberedSignIn, which reads and writes the remembered sign-in values (password, the
 * Local and PassChk flags, user code, terminal) through a TProperties. Each test gets a fresh
 * ConfigTestEnv, stores the program key and then builds TProperties, so every test starts from an
 * empty store with a key. Passwords are stored enciphered, so neither the plain text nor its
 * MetinKodla form may appear in the file. Values that hold only the MetinKodla form are still
 * read. Without a key, reading yields empty and writing stores nothing. Flags are written as -1 or
 * 0 and read leniently.
 */
#include "ConfigTestEnv.h"

#include "config/RememberedSignIn.h"
#include "config/TProperties.h"

#include <QtTest>
#include <memory>

namespace K = SettingsKeys;

class TstRememberedSignIn : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void passRoundTrip_data();
    void passRoundTrip();
    void passInOldEncodingIsRead();
    void passMissingGivesDefault();
    void emptyPassStoresEmpty();
    void passWithoutProgramKey();
    void flags_data();
    void flags();
    void userCodeAndTerminal();

private:
    std::unique_ptr<ConfigTestEnv> m_env;
    std::unique_ptr<TProperties> m_props;
};

void TstRememberedSignIn::init()
{
    // A new environment per test, so values written by one test never reach the next.
    m_env = std::make_unique<ConfigTestEnv>();
    QVERIFY(m_env->valid());
    // The key is stored before anything is built; passWithoutProgramKey clears it later and sees
    // the result change, so the key is read at each call.
    QVERIFY(ConfigTestEnv::set(K::Program, K::ProgramKey, ConfigTestEnv::programKey()));
    m_props = std::make_unique<TProperties>();
}

void TstRememberedSignIn::cleanup()
{
    m_props.reset();
    m_env.reset();
}

void TstRememberedSignIn::passRoundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QStringLiteral("gizli123");
    QTest::newRow("turkish") << QStringLiteral("Şifre-ğüşİı");
    // Characters with meaning in INI syntax must survive storage unchanged.
    QTest::newRow("ini characters") << QStringLiteral("a=b;c #x [y]");
    // Leading and trailing blanks must be kept.
    QTest::newRow("blanks") << QStringLiteral(" boşluk ");
    // A one-character password gives a short encoded form, which is why the file-wide search below
    // only runs for forms of 8 or more characters.
    QTest::newRow("one character") << QStringLiteral("*");
}

void TstRememberedSignIn::passRoundTrip()
{
    QFETCH(QString, password);
    const RememberedSignIn giris(*m_props);
    QVERIFY(giris.setPass(password));
    QCOMPARE(giris.pass(), password);
    // A second RememberedSignIn must read the value back from the store, not from the first
    // object.
    QCOMPARE(RememberedSignIn(*m_props).pass(), password);

    // Neither the password nor its reversible 6-bit form is in the file.
    const QByteArray text = m_env->fileBytes();
    // Confirms the Pass key was written at all, so the absence checks that follow mean something.
    QVERIFY(text.contains("Pass="));
    QVERIFY(!text.contains(password.toUtf8()));
    // A form of a few characters may turn up inside the random cipher text
    // by chance; the stored value itself must never be it.
    const QString stored = ConfigTestEnv::raw(K::Giris, K::Pass);
    const QString encoded = MetinKodla(password);
    QVERIFY(stored != encoded);
    if (encoded.size() >= 8)
        QVERIFY(!text.contains(encoded.toUtf8()));
    // dec, using the test key, must recover the exact password from the stored text.
    QCOMPARE(ConfigTestEnv::dec(stored), password);
}

void TstRememberedSignIn::passInOldEncodingIsRead()
{
    // Stores only the MetinKodla form, with no cipher, as older data would hold it.
    QVERIFY(ConfigTestEnv::set(K::Giris, K::Pass, MetinKodla(QStringLiteral("eskiŞifre"))));
    QCOMPARE(RememberedSignIn(*m_props).pass(), QStringLiteral("eskiŞifre"));
}

void TstRememberedSignIn::passMissingGivesDefault()
{
    const QString fixed = RememberedSignIn::defaultPass();
    // The default is two characters of the MetinKodla alphabet, and a missing Pass reads back as
    // their decoding, never empty.
    QCOMPARE(fixed.size(), 2);
    for (const QChar c : fixed)
        QVERIFY(metinKodlaAlfabesi().contains(c));
    QCOMPARE(RememberedSignIn(*m_props).pass(), MetinCoz(fixed));
    QVERIFY(!MetinCoz(fixed).isEmpty());
}

void TstRememberedSignIn::emptyPassStoresEmpty()
{
    const RememberedSignIn giris(*m_props);
    QVERIFY(giris.setPass(QStringLiteral("önce")));
    // Clearing the password stores an empty value rather than enciphering an empty string.
    QVERIFY(giris.setPass(QString()));
    QCOMPARE(ConfigTestEnv::raw(K::Giris, K::Pass), QString());
    QCOMPARE(giris.pass(), QString());
}

void TstRememberedSignIn::passWithoutProgramKey()
{
    const RememberedSignIn giris(*m_props);
    QVERIFY(giris.setPass(QStringLiteral("gizli123")));
    // The key is removed after a password was stored enciphered with it.
    QVERIFY(ConfigTestEnv::set(K::Program, K::ProgramKey, QString()));
    // An enciphered value cannot be read without the key, and is not guessed at.
    QCOMPARE(giris.pass(), QString());
    // Nothing is stored readable when it cannot be enciphered.
    QVERIFY(!giris.setPass(QStringLiteral("yeni")));
    QCOMPARE(ConfigTestEnv::raw(K::Giris, K::Pass), QString());
}

void TstRememberedSignIn::flags_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("local on") << QString(K::Local) << true << QStringLiteral("-1");
    QTest::newRow("local off") << QString(K::Local) << false << QStringLiteral("0");
    QTest::newRow("PassChk on") << QString(K::PassChk) << true << QStringLiteral("-1");
    QTest::newRow("PassChk off") << QString(K::PassChk) << false << QStringLiteral("0");
}

void TstRememberedSignIn::flags()
{
    QFETCH(QString, key);
    QFETCH(bool, value);
    QFETCH(QString, stored);
    const RememberedSignIn giris(*m_props);
    // One set of rows drives both flags; the lambda picks the matching getter.
    const bool isLocal = key == QLatin1String(K::Local);
    const auto get = [&] { return isLocal ? giris.local() : giris.passChk(); };

    QCOMPARE(get(), false); // missing
    QVERIFY(isLocal ? giris.setLocal(value) : giris.setPassChk(value));
    // true is written as "-1" and false as "0".
    QCOMPARE(ConfigTestEnv::raw(K::Giris, key), stored);
    QCOMPARE(get(), value);
    // Values written by hand are read leniently.
    QVERIFY(ConfigTestEnv::set(K::Giris, key, value ? QStringLiteral("True") : QStringLiteral("False")));
    QCOMPARE(get(), value);
}

void TstRememberedSignIn::userCodeAndTerminal()
{
    const RememberedSignIn giris(*m_props);
    QCOMPARE(giris.bayiKodu(), QString());
    QVERIFY(giris.setBayiKodu(QStringLiteral("120.01.005")));
    QCOMPARE(giris.bayiKodu(), QStringLiteral("120.01.005"));
    // The user code is stored as plain text.
    QCOMPARE(ConfigTestEnv::raw(K::Giris, K::BayiKodu), QStringLiteral("120.01.005"));
    QVERIFY(giris.setTerminal(17));
    // The terminal is written as decimal text and read back as a string, not as an int.
    QCOMPARE(ConfigTestEnv::raw(K::Giris, K::Terminal), QStringLiteral("17"));
    QCOMPARE(giris.terminal(), QStringLiteral("17"));
}

QTEST_GUILESS_MAIN(TstRememberedSignIn)
#include "tst_rememberedsignin.moc"
