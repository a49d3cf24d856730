/*
 * Checks RegYaz, which stores a named value under a key path in an INI file whose location comes
 * from DERNOVA_REGISTRY_FILE. init gives each case a fresh temporary folder and points the
 * variable at reg.ini inside it, and cleanup undoes both. The expected groups show how the key
 * path is normalised: backslashes and slashes both become "/", empty segments are dropped, and
 * "SOFTWARE" is put in front. Empty names and names containing a separator are refused before any
 * file exists, and a store path that cannot be created makes RegYaz return false.
 */
#include "common/Registry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_Registry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void write_data();
    void write();
    void overwrite();
    void refused_data();
    void refused();
    void unwritableStore();

private:
    QString storePath() const { return QDir(m_dir->path()).filePath(QStringLiteral("reg.ini")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Registry::init()
{
    // A new folder for each case means no case can read a file that another case wrote.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("DERNOVA_REGISTRY_FILE", QFile::encodeName(storePath()));
}

void tst_Registry::cleanup()
{
    qunsetenv("DERNOVA_REGISTRY_FILE");
    // Resetting the QTemporaryDir deletes the folder along with its contents.
    m_dir.reset();
}

void tst_Registry::write_data()
{
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("group");

    // The value name may contain a comma. The key path "\Microsoft\MSSQLServer\Client\ConnectTo"
    // lands in the group SOFTWARE/Microsoft/MSSQLServer/Client/ConnectTo.
    QTest::newRow("client alias")
        << "\\Microsoft\\MSSQLServer\\Client\\ConnectTo" << "db.example.com,2500"
        << "DBMSSOCN,db.example.com,2500" << "SOFTWARE/Microsoft/MSSQLServer/Client/ConnectTo";
    QTest::newRow("slashes, no leading separator")
        << "Dernova/Client" << "Alias" << "x" << "SOFTWARE/Dernova/Client";
    // After C++ unescaping the path is \\Dernova\\Client\, and it still maps to
    // SOFTWARE/Dernova/Client.
    QTest::newRow("doubled separators")
        << "\\\\Dernova\\\\Client\\" << "Alias" << "x" << "SOFTWARE/Dernova/Client";
    QTest::newRow("Turkish value") << "Dernova" << "Ad" << QString::fromUtf8("Şube İğdır")
                                   << "SOFTWARE/Dernova";
    QTest::newRow("empty value") << "Dernova" << "Bos" << QString() << "SOFTWARE/Dernova";
}

void tst_Registry::write()
{
    QFETCH(QString, keyPath);
    QFETCH(QString, valueName);
    QFETCH(QString, value);
    QFETCH(QString, group);
    QVERIFY(RegYaz(keyPath, valueName, value));

    QSettings store(storePath(), QSettings::IniFormat);
    store.beginGroup(group);
    // The group must hold exactly one key, so RegYaz writes nothing besides the requested value.
    QCOMPARE(store.childKeys(), QStringList{valueName});
    QCOMPARE(store.value(valueName).toString(), value);
}

void tst_Registry::overwrite()
{
    QVERIFY(RegYaz(QStringLiteral("Dernova"), QStringLiteral("Alias"), QStringLiteral("old")));
    QVERIFY(RegYaz(QStringLiteral("Dernova"), QStringLiteral("Other"), QStringLiteral("kept")));
    // Writing Alias a second time replaces its value, and the sibling Other written in between
    // must survive.
    QVERIFY(RegYaz(QStringLiteral("Dernova"), QStringLiteral("Alias"), QStringLiteral("new")));
    QSettings store(storePath(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("SOFTWARE/Dernova/Alias")).toString(),
             QStringLiteral("new"));
    QCOMPARE(store.value(QStringLiteral("SOFTWARE/Dernova/Other")).toString(),
             QStringLiteral("kept"));
}

void tst_Registry::refused_data()
{
    QTest::addColumn<QString>("valueName");

    QTest::newRow("empty name") << QString();
    QTest::newRow("backslash in name") << "SERVER\\INSTANCE,2500";
    QTest::newRow("slash in name") << "a/b";
}

void tst_Registry::refused()
{
    QFETCH(QString, valueName);
    QVERIFY(!RegYaz(QStringLiteral("Dernova"), valueName, QStringLiteral("x")));
    // A refused name must not even create the store file.
    QVERIFY(!QFile::exists(storePath()));
}

void tst_Registry::unwritableStore()
{
    // A file below a regular file can never be written, whoever runs the test.
    const QString blocker = QDir(m_dir->path()).filePath(QStringLiteral("file"));
    // An empty regular file is created here so that the path below it cannot be made into a
    // folder.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("DERNOVA_REGISTRY_FILE", QFile::encodeName(blocker + QStringLiteral("/reg.ini")));
    QVERIFY(!RegYaz(QStringLiteral("Dernova"), QStringLiteral("Alias"), QStringLiteral("x")));
}

QTEST_GUILESS_MAIN(tst_Registry)
#include "tst_registry.moc"
