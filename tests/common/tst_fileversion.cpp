/*
 * Checks DosyaVersiyonu, which scans a file's bytes for a version stamp made of a fixed prefix
 * followed by four dot-separated numbers. It also checks programVersion, which must equal a
 * compile-time macro and the stamp found in the test executable itself. Each stampedFiles row
 * writes its bytes to one file in the shared temporary folder and compares the version read back.
 * Unreadable paths must yield an empty string.
 */
#include "common/FileVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Put together at run time, so that the stamps of the test files below do not
// appear in this executable.
QByteArray stampPrefix()
{
    return QByteArray("DERNOVA-FILE") + QByteArray("-VERSION:");
}

constexpr qsizetype kMiB = 1 << 20;

} // namespace

class tst_FileVersion : public QObject
{
    Q_OBJECT

private slots:
    void programVersionText();
    void ownExecutable();
    void stampedFiles_data();
    void stampedFiles();
    void unreadable_data();
    void unreadable();

private:
    QTemporaryDir m_dir;
};

void tst_FileVersion::programVersionText()
{
    QCOMPARE(programVersion(), QStringLiteral(DERNOVA_EXPECTED_VERSION));
}

void tst_FileVersion::ownExecutable()
{
    QCOMPARE(DosyaVersiyonu(QCoreApplication::applicationFilePath()), programVersion());
}

void tst_FileVersion::stampedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("version");

    const QByteArray p = stampPrefix();
    const auto filler = [](qsizetype n) { return QByteArray(n, 'x'); };

    QTest::newRow("text without stamp") << QByteArray("just some text\n") << QString();
    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("stamp alone") << p + "9.8.7.6" << "9.8.7.6";
    // The explicit length 12 keeps the NUL and the tail, which the const char* constructor would
    // cut off at the NUL.
    QTest::newRow("stamp with NUL") << filler(100) + p + QByteArray("1.2.3.4\0tail", 12) << "1.2.3.4";
    QTest::newRow("leading zeros") << p + "01.002.0.09" + '\0' << "1.2.0.9";
    QTest::newRow("highest numbers") << p + "65535.65535.65535.65535" << "65535.65535.65535.65535";
    // This row and the ones down to "empty number" set the number rules: exactly four numbers,
    // each of 1 to 5 digits and at most 65535. Anything else makes the stamp count as absent, and
    // leading zeros are dropped from a valid one.
    QTest::newRow("too many digits") << p + "1.2.3.000001" + '\0' << QString();
    QTest::newRow("three numbers") << p + "1.2.3" + '\0' << QString();
    QTest::newRow("five numbers") << p + "1.2.3.4.5" + '\0' << QString();
    QTest::newRow("number too big") << p + "1.2.3.65536" + '\0' << QString();
    QTest::newRow("letter") << p + "1.2.3.a" + '\0' << QString();
    QTest::newRow("empty number") << p + "1..3.4" + '\0' << QString();
    QTest::newRow("prefix only") << p << QString();
    QTest::newRow("first well-formed stamp counts")
        << p + QByteArray("x\0", 2) + p + QByteArray("5.6.7.8\0", 8) + p + "1.1.1.1" << "5.6.7.8";
    QTest::newRow("after the first MiB") << filler(kMiB + 10) + p + "3.1.4.1" << "3.1.4.1";
    // The prefix is 21 bytes and the number with its NUL is 8. So cuts 1 and 10 split the prefix
    // at the 1 MiB mark, 21 puts the mark right after the prefix, 25 splits the number, and 30
    // ends the stamp one byte before the mark.
    for (const qsizetype cut : {1, 10, 21, 25, 30}) {
        QTest::addRow("across the MiB boundary, %d bytes before", int(cut))
            << filler(kMiB - cut) + p + QByteArray("2.7.1.8\0", 8) << "2.7.1.8";
    }
    // A malformed stamp just before the mark must not end the search; the scan has to continue to
    // the good stamp after it.
    QTest::newRow("broken stamp before the boundary, good after")
        << filler(kMiB - 10) + p + "1.2" + '\0' + filler(100) + p + "4.3.2.1" << "4.3.2.1";
}

void tst_FileVersion::stampedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, version);
    QVERIFY(m_dir.isValid());
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("program.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
    file.close();
    QCOMPARE(DosyaVersiyonu(path), version);
}

void tst_FileVersion::unreadable_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("missing file") << QDir(m_dir.path()).filePath(QStringLiteral("yok.exe"));
    QTest::newRow("folder") << m_dir.path();
    QTest::newRow("empty path") << QString();
}

void tst_FileVersion::unreadable()
{
    QFETCH(QString, path);
    QCOMPARE(DosyaVersiyonu(path), QString());
}

// GUILESS creates the QCoreApplication that applicationFilePath needs in ownExecutable.
QTEST_GUILESS_MAIN(tst_FileVersion)
#include "tst_fileversion.moc"
