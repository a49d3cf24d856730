/*
 * Checks IniOku, IniYaz, iniBool and settingsFolder against ini files in a fresh temporary folder.
 * init makes the folder before every test function and every data row and points
 * DERNOVA_CONFIG_DIR at it, so a bare file name such as kFile lands there; cleanup clears the
 * variable and deletes the folder. A read-error handler installed once in initTestCase counts its
 * calls in m_readErrors. init resets that count, so each test can check whether a read was
 * reported as failed.
 */
#include "common/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kFile = QStringLiteral("Ayarlar.ini");

} // namespace

class tst_IniFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void iniBoolValues_data();
    void iniBoolValues();
    void read_data();
    void read();
    void readMissingFile();
    void readError_data();
    void readError();
    void write_data();
    void write();
    void writeThenRead_data();
    void writeThenRead();
    void writeRefused_data();
    void writeRefused();
    void writeIntoUnwritableFolder();
    void absoluteFileName();
    void settingsFolderFromEnvironment();
    void settingsFolderBesideExecutable();

private:
    // This is the full path that IniOku and IniYaz use for kFile while DERNOVA_CONFIG_DIR points
    // at m_dir, which settingsFolderFromEnvironment confirms.
    QString path() const { return QDir(m_dir->path()).filePath(kFile); }
    void putFile(const QByteArray &content) const;
    QByteArray fileContent() const;

    // Held by pointer so each init gets a new folder and cleanup can delete it before the next
    // row.
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_readErrors = 0;
};

void tst_IniFile::initTestCase()
{
    // Installed once, the handler counts every reported read failure for the rest of the run.
    setIniReadErrorHandler([this] { ++m_readErrors; });
}

void tst_IniFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("DERNOVA_CONFIG_DIR", QFile::encodeName(m_dir->path()));
    m_readErrors = 0;
}

void tst_IniFile::cleanup()
{
    qunsetenv("DERNOVA_CONFIG_DIR");
    m_dir.reset();
}

void tst_IniFile::putFile(const QByteArray &content) const
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray tst_IniFile::fileContent() const
{
    QFile file(path());
    // A missing file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_IniFile::iniBoolValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("expected");

    // Any number other than zero is true, fractions included, and 'true' is accepted in any case
    // with surrounding blanks; other words, such as 'evet' and 'nan', are false.
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("other non-zero") << "42" << true;
    QTest::newRow("non-zero fraction") << "0.5" << true;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("TRUE with blanks") << " TRUE " << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("zero fraction") << "0.0" << false;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("word") << "evet" << false;
    QTest::newRow("not a number") << "nan" << false;
}

void tst_IniFile::iniBoolValues()
{
    QFETCH(QString, value);
    QFETCH(bool, expected);
    QCOMPARE(iniBool(value), expected);
}

void tst_IniFile::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // The blanks around '= 2500 ' check trimming: the value read back is 2500.
    const QByteArray settings = "[Connect]\nHost=abc\nPort = 2500 \n\n[Giris]\nlocal=-1\n";
    QTest::newRow("value") << settings << "Connect" << "Host" << "abc";
    QTest::newRow("blanks dropped") << settings << "Connect" << "Port" << "2500";
    QTest::newRow("other section") << settings << "Giris" << "local" << "-1";
    // Section and key names match without regard to case. A key found only in another section, or
    // before any section header, gives the default.
    QTest::newRow("names ignore case") << settings << "CONNECT" << "host" << "abc";
    QTest::newRow("missing key") << settings << "Connect" << "Host_Local" << "default";
    QTest::newRow("key of another section") << settings << "Giris" << "Host" << "default";
    QTest::newRow("missing section") << settings << "Yok" << "Host" << "default";
    QTest::newRow("empty value") << QByteArray("[Giris]\nPass=\n") << "Giris" << "Pass" << "";
    // The value is everything after the first '=' on the line.
    QTest::newRow("value holding '='")
        << QByteArray("[Connect]\nHost=YWJj==\n") << "Connect" << "Host" << "YWJj==";
    QTest::newRow("CR LF lines") << QByteArray("[A]\r\nk=v\r\n") << "A" << "k" << "v";
    // A line starting with ';' is a comment, so the key comes from the next line; when a key
    // repeats, the first one wins.
    QTest::newRow("comment not a key")
        << QByteArray("[A]\n;k=x\nk=v\n") << "A" << "k" << "v";
    QTest::newRow("first of repeated keys")
        << QByteArray("[A]\nk=1\nk=2\n") << "A" << "k" << "1";
    QTest::newRow("key before any section")
        << QByteArray("k=0\n[A]\nx=1\n") << "A" << "k" << "default";
    QTest::newRow("UTF-8 value")
        << QByteArray("[Giris]\nbayi_kodu=\xC5\x9E\xC4\xB0\xC4\x9E\n") << "Giris" << "bayi_kodu"
        << QString::fromUtf8("ŞİĞ");
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF[A]\nk=v\n") << "A" << "k" << "v";
    // The same three letters as the UTF-8 row above, stored in windows-1254 bytes, must read back
    // as the same text.
    QTest::newRow("windows-1254 value")
        << QByteArray("[Giris]\nbayi_kodu=\xDE\xDD\xD0\n") << "Giris" << "bayi_kodu"
        << QString::fromUtf8("ŞİĞ");
    QTest::newRow("empty file") << QByteArray() << "A" << "k" << "default";
}

void tst_IniFile::read()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    putFile(content);
    // Every read row also checks that no read error was reported, so an empty file or an unusual
    // layout does not count as an error.
    QCOMPARE(IniOku(kFile, section, key, QStringLiteral("default")), expected);
    QCOMPARE(m_readErrors, 0);
}

void tst_IniFile::readMissingFile()
{
    // A missing file is not a read error: the default comes back, the handler stays silent, and
    // the read creates no file.
    QCOMPARE(IniOku(kFile, QStringLiteral("Giris"), QStringLiteral("local"),
                    QStringLiteral("False")),
             QStringLiteral("False"));
    QCOMPARE(m_readErrors, 0);
    QVERIFY(!QFile::exists(path()));
}

void tst_IniFile::readError_data()
{
    QTest::addColumn<QString>("damage");

    QTest::newRow("folder in its place") << "folder";
    QTest::newRow("NUL bytes") << "nul";
    QTest::newRow("no read permission") << "permission";
}

void tst_IniFile::readError()
{
    QFETCH(QString, damage);
    if (damage == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(kFile));
    } else if (damage == QLatin1String("nul")) {
        QByteArray damaged("[Connect]\nHost=abc\n");
        damaged.append('\0').append('\0').append("\x01garbage");
        putFile(damaged);
    } else {
        putFile("[Connect]\nHost=abc\n");
        // Leaving only write permission makes opening for read fail for an ordinary user; the
        // probe skips the row when it does not.
        QVERIFY(QFile::setPermissions(path(), QFileDevice::WriteOwner));
        QFile probe(path());
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
    }
    // Unlike a missing file, a damaged one gives an empty string instead of the default, reports
    // exactly one error, and makes the following write fail.
    QCOMPARE(IniOku(kFile, QStringLiteral("Connect"), QStringLiteral("Host"),
                    QStringLiteral("default")),
             QString());
    QCOMPARE(m_readErrors, 1);
    QVERIFY(!IniYaz(kFile, QStringLiteral("Connect"), QStringLiteral("Host"),
                    QStringLiteral("x")));
}

void tst_IniFile::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    const QByteArray settings = "; kurulum\n[Connect]\nHost=abc\nPort=xyz\n\n[Giris]\nlocal=0\n";
    // A new file gets just the section header and the key, with no blank line before them.
    QTest::newRow("new file") << QByteArray() << "Giris" << "local" << "-1"
                              << QByteArray("[Giris]\nlocal=-1\n");
    QTest::newRow("replace value, keep the rest")
        << settings << "Connect" << "Host" << "def"
        << QByteArray("; kurulum\n[Connect]\nHost=def\nPort=xyz\n\n[Giris]\nlocal=0\n");
    // The section and key are matched without regard to case, and the replaced line keeps the
    // spelling already in the file.
    QTest::newRow("replace keeps the file's spelling of the key")
        << settings << "connect" << "HOST" << "def"
        << QByteArray("; kurulum\n[Connect]\nHost=def\nPort=xyz\n\n[Giris]\nlocal=0\n");
    // A new key goes after the last key of its section, before the blank line that ends it; a new
    // section goes at the end, after a blank line.
    QTest::newRow("new key at the end of its section")
        << settings << "Connect" << "Host_Local" << "loc"
        << QByteArray("; kurulum\n[Connect]\nHost=abc\nPort=xyz\nHost_Local=loc\n\n"
                      "[Giris]\nlocal=0\n");
    QTest::newRow("new key in the last section")
        << settings << "Giris" << "PassChk" << "-1"
        << QByteArray("; kurulum\n[Connect]\nHost=abc\nPort=xyz\n\n[Giris]\nlocal=0\n"
                      "PassChk=-1\n");
    QTest::newRow("new section at the end")
        << settings << "Yeni" << "k" << "v"
        << QByteArray("; kurulum\n[Connect]\nHost=abc\nPort=xyz\n\n[Giris]\nlocal=0\n\n"
                      "[Yeni]\nk=v\n");
    QTest::newRow("empty value") << settings << "Giris" << "local" << ""
        << QByteArray("; kurulum\n[Connect]\nHost=abc\nPort=xyz\n\n[Giris]\n"
                      "local=\n");
    // Line ends already in the file are kept when a value is replaced, and values are written as
    // UTF-8.
    QTest::newRow("CR LF kept") << QByteArray("[A]\r\nk=1\r\n") << "A" << "k" << "2"
                                << QByteArray("[A]\r\nk=2\r\n");
    QTest::newRow("Turkish value in UTF-8")
        << QByteArray() << "Giris" << "bayi_kodu" << QString::fromUtf8("Şİ")
        << QByteArray("[Giris]\nbayi_kodu=\xC5\x9E\xC4\xB0\n");
}

void tst_IniFile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    // An empty before means no file is written, so new-file rows start with no file at all in the
    // fresh folder.
    if (!before.isEmpty())
        putFile(before);
    QVERIFY(IniYaz(kFile, section, key, value));
    QCOMPARE(fileContent(), after);
}

void tst_IniFile::writeThenRead_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << "2500";
    // Characters such as '=', ';', '#' and '[' inside a value must survive a write and a read, and
    // writing a second section must not disturb the first.
    QTest::newRow("Base64") << "q83vASNFZ4mrze8BI0VniQ==";
    QTest::newRow("Turkish") << QString::fromUtf8("Ğüşiöç ıİ");
    QTest::newRow("ini characters inside") << "a=b;c#[d]";
}

void tst_IniFile::writeThenRead()
{
    QFETCH(QString, value);
    QVERIFY(IniYaz(kFile, QStringLiteral("Connect"), QStringLiteral("Host"), value));
    QVERIFY(IniYaz(kFile, QStringLiteral("Giris"), QStringLiteral("Terminal"),
                   QStringLiteral("7")));
    QCOMPARE(IniOku(kFile, QStringLiteral("Connect"), QStringLiteral("Host"), QString()), value);
    QCOMPARE(IniOku(kFile, QStringLiteral("Giris"), QStringLiteral("Terminal"), QString()),
             QStringLiteral("7"));
}

void tst_IniFile::writeRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("line break in value") << "A" << "k" << "x\ny";
    QTest::newRow("carriage return in value") << "A" << "k" << "x\ry";
    QTest::newRow("'=' in key") << "A" << "k=1" << "v";
    QTest::newRow("key looks like a section") << "A" << "[k" << "v";
    QTest::newRow("key looks like a comment") << "A" << ";k" << "v";
    QTest::newRow("']' in section") << "A]" << "k" << "v";
    QTest::newRow("empty section") << "" << "k" << "v";
    // A key made only of a blank is refused like an empty one.
    QTest::newRow("empty key") << "A" << " " << "v";
}

// Each refused write must leave the existing file exactly as it was, byte for byte.
void tst_IniFile::writeRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    putFile("[A]\nk=old\n");
    QVERIFY(!IniYaz(kFile, section, key, value));
    QCOMPARE(fileContent(), QByteArray("[A]\nk=old\n"));
}

void tst_IniFile::writeIntoUnwritableFolder()
{
    // A folder below a regular file cannot exist, whoever runs the test.
    const QString blocker = QDir(m_dir->path()).filePath(QStringLiteral("file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("DERNOVA_CONFIG_DIR", QFile::encodeName(blocker + QStringLiteral("/sub")));
    // When the folder cannot be made, the write fails, and a read then returns the default as it
    // does for a missing file.
    QVERIFY(!IniYaz(kFile, QStringLiteral("Giris"), QStringLiteral("local"),
                    QStringLiteral("-1")));
    QCOMPARE(IniOku(kFile, QStringLiteral("Giris"), QStringLiteral("local"),
                    QStringLiteral("False")),
             QStringLiteral("False"));
}

void tst_IniFile::absoluteFileName()
{
    QTemporaryDir other;
    QVERIFY(other.isValid());
    const QString elsewhere = QDir(other.path()).filePath(QStringLiteral("Diger.ini"));
    // An absolute file name is used as is, not placed under the settings folder.
    QVERIFY(IniYaz(elsewhere, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(QFile::exists(elsewhere));
    QVERIFY(!QFile::exists(QDir(m_dir->path()).filePath(QStringLiteral("Diger.ini"))));
    QCOMPARE(IniOku(elsewhere, QStringLiteral("A"), QStringLiteral("k"), QString()),
             QStringLiteral("v"));
}

void tst_IniFile::settingsFolderFromEnvironment()
{
    // settingsFolder returns the variable's path after QDir::cleanPath.
    QCOMPARE(settingsFolder(), QDir::cleanPath(m_dir->path()));
    QVERIFY(IniYaz(kFile, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(QFile::exists(path()));
}

void tst_IniFile::settingsFolderBesideExecutable()
{
    // Without the variable, the folder beside the executable is used when it is writable;
    // otherwise the row is skipped, since this check covers only the writable case.
    qunsetenv("DERNOVA_CONFIG_DIR");
    const QFileInfo appDir(QCoreApplication::applicationDirPath());
    if (!appDir.isWritable())
        QSKIP("the test's own folder is not writable");
    QCOMPARE(settingsFolder(), QCoreApplication::applicationDirPath());
}

// GUILESS creates the QCoreApplication that applicationDirPath needs.
QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_inifile.moc"
