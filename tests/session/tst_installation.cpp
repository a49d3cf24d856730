/*
 * Writes the GirisTuru and TerminalNo keys of [Kurulum] into a private settings folder as each row
 * says, then reads them back with Installation::read. Rows with an empty error column must read
 * back the trimmed numbers. Other rows must throw a SettingsError whose message starts with the
 * given text, and for [Kurulum] messages the error must also name that section.
 */
#include "SessionTestEnv.h"

#include "config/SettingsError.h"
#include "session/Installation.h"

#include <QtTest>

// The installation values of Ayarlar.ini [Kurulum].
class TstInstallation : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

void TstInstallation::read_data()
{
    QTest::addColumn<QString>("girisTuru"); // "<none>": key missing
    QTest::addColumn<QString>("terminalNo");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("error"); // the start of the message; empty: no error

    const QString none = QStringLiteral("<none>");
    const QString kind = QStringLiteral("Kurulum ayarları eksik: Ayarlar.ini [Kurulum] GirisTuru");
    const QString terminal = QStringLiteral("Kurulum ayarları eksik: Ayarlar.ini [Kurulum] TerminalNo");
    QTest::newRow("customer on 3") << "1" << "3" << 1 << 3 << QString();
    QTest::newRow("salesman on 7, blanks") << " 0 " << " 7" << 0 << 7 << QString();
    // Reading sets no upper limit on TerminalNo: 25 comes back as 25.
    QTest::newRow("terminal above 12") << "1" << "25" << 1 << 25 << QString();
    // With neither key written no Ayarlar.ini is created, so the error is about the missing file
    // rather than a key.
    QTest::newRow("no settings file") << none << none << 0 << 0 << QStringLiteral("Ayarlar dosyası bulunamadı: ");
    QTest::newRow("kind missing") << none << "3" << 0 << 0 << kind;
    QTest::newRow("kind empty") << "" << "3" << 0 << 0 << kind;
    // Only 0 and 1 are accepted for GirisTuru; 2 fails with the same message as a missing key.
    QTest::newRow("kind 2") << "2" << "3" << 0 << 0 << kind;
    QTest::newRow("kind text") << "müşteri" << "3" << 0 << 0 << kind;
    QTest::newRow("terminal missing") << "1" << none << 0 << 0 << terminal;
    // TerminalNo must be positive: 0, -2 and text all fail with the same message.
    QTest::newRow("terminal 0") << "1" << "0" << 0 << 0 << terminal;
    QTest::newRow("terminal negative") << "0" << "-2" << 0 << 0 << terminal;
    QTest::newRow("terminal text") << "0" << "üç" << 0 << 0 << terminal;
}

void TstInstallation::read()
{
    QFETCH(QString, girisTuru);
    QFETCH(QString, terminalNo);
    QFETCH(int, kind);
    QFETCH(int, terminal);
    QFETCH(QString, error);
    // Each row gets a fresh folder, so keys written for one row never reach the next; the
    // destructor also clears the environment variables.
    SessionTestEnv env;
    QVERIFY(env.valid());
    const QString none = QStringLiteral("<none>");
    if (girisTuru != none)
        QVERIFY(SessionTestEnv::set(SettingsKeys::Kurulum, SettingsKeys::GirisTuru, girisTuru));
    if (terminalNo != none)
        QVERIFY(SessionTestEnv::set(SettingsKeys::Kurulum, SettingsKeys::TerminalNo, terminalNo));
    try {
        const Installation installation = Installation::read();
        // Reached only if read did not throw, so a row that expects an error fails here.
        QVERIFY2(error.isEmpty(), "an error was expected");
        QCOMPARE(installation.girisTuru, kind);
        QCOMPARE(installation.terminalNo, terminal);
    } catch (const SettingsError &e) {
        QVERIFY2(!error.isEmpty(), qPrintable(e.message()));
        QVERIFY2(e.message().startsWith(error), qPrintable(e.message()));
        // The section is only checked for messages about [Kurulum] keys, not for the missing-file
        // error.
        if (error.startsWith(QLatin1String("Kurulum")))
            QCOMPARE(e.section(), QStringLiteral("Kurulum"));
    }
}

QTEST_GUILESS_MAIN(TstInstallation)
#include "tst_installation.moc"
