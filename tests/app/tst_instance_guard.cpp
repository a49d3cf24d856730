/*
 * Tests InstanceGuard, which limits how many copies of a program run from one path and asks a
 * running copy to come forward when a further one starts. sectionName and countsUpToMaximum drive
 * guards inside this process on one path. The other tests start a helper program through Instance
 * and read the status lines it prints. The helper exits with code 3 when it is turned away. Each
 * of those tests copies the helper into a fresh temporary folder, so the record kept for its path
 * starts empty and no earlier run interferes.
 */
#include "app/InstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Each wait returns as soon as output or exit arrives, so a passing run never sits out this bound.
constexpr int kWaitMs = 30000; // an upper bound for a slow machine, never a measure

// One run of the helper program.
class Instance
{
public:
    Instance(const QString &program, const QString &mode)
    {
        m_process.setProgram(program);
        m_process.setArguments({mode});
        // Errors go straight to the test's output, while standard output stays readable for
        // nextLine.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    ~Instance()
    {
        // A helper still running at the end of a test gets its input closed and up to kWaitMs to
        // end before it is killed, so no helper outlives its test.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(kWaitMs))
                m_process.kill();
        }
    }

    // The next line the program prints; empty when it printed none.
    QByteArray nextLine()
    {
        // Waits until a whole line is buffered. If a wait times out or the process ends first, the
        // loop stops and readLine returns whatever is left, which may be empty.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(kWaitMs))
                break;
        }
        return m_process.readLine().trimmed();
    }

    // Ends a registered instance the normal way; its exit code.
    int quit()
    {
        // The helper is told to quit on its input, then the channel is closed and the exit code is
        // collected.
        m_process.write("quit\n");
        m_process.closeWriteChannel();
        return finish();
    }

    // Returns -1 when the process is still running after kWaitMs and -2 when it did not exit
    // normally. Otherwise it returns the helper's own exit code, so neither failure can be
    // mistaken for the expected codes 0 and 3.
    int finish()
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(kWaitMs))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }

private:
    QProcess m_process;
};

} // namespace

class TestInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sectionName_data();
    void sectionName();

    void countsUpToMaximum_data();
    void countsUpToMaximum();

    void secondStartBringsFirstForward();
    void copyInAnotherFolderRuns();
    void staleRecordIsTakenOver();

private:
    // A copy of the helper in a folder of its own.
    QString helperIn(const QTemporaryDir &dir);

    QString m_helper;
};

void TestInstanceGuard::initTestCase()
{
    // The helper is expected next to the test executable. Every later test depends on it, so a
    // missing helper fails here once.
    m_helper = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("instance_guard_helper"));
    QVERIFY2(QFile::exists(m_helper), qPrintable(m_helper));
}

QString TestInstanceGuard::helperIn(const QTemporaryDir &dir)
{
    // Each test starts from a path no earlier run has used.
    const QString copy = dir.filePath(QStringLiteral("instance_guard_helper"));
    // The copy is made only once per folder, and an empty path signals a failed copy, which
    // callers check with isEmpty.
    if (!QFile::exists(copy)) {
        if (!QFile::copy(m_helper, copy))
            return {};
        // The copy takes the original's permissions so that it stays executable.
        QFile::setPermissions(copy, QFile::permissions(m_helper));
    }
    return copy;
}

void TestInstanceGuard::sectionName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // Backslashes are dropped and everything else is kept. A Unix path comes back unchanged,
    // slashes included.
    QTest::newRow("windows path") << QStringLiteral("C:\\Program Files\\Dernova\\dernova.exe")
                                  << QStringLiteral("C:Program FilesDernovadernova.exe");
    QTest::newRow("unix path") << QStringLiteral("/opt/dernova/bin/dernova")
                               << QStringLiteral("/opt/dernova/bin/dernova");
}

void TestInstanceGuard::sectionName()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(InstanceGuard::sectionName(path), expected);
}

void TestInstanceGuard::countsUpToMaximum_data()
{
    QTest::addColumn<int>("maximum");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
}

void TestInstanceGuard::countsUpToMaximum()
{
    QFETCH(int, maximum);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dernova"));

    // Heap guards keep stable addresses while the vector grows, and pop_back destroys exactly the
    // newest one.
    std::vector<std::unique_ptr<InstanceGuard>> running;
    for (int i = 0; i < maximum; ++i) {
        running.push_back(std::make_unique<InstanceGuard>(path));
        // CheckPrevious returns false when this instance may run. Each guard passes a different
        // first argument.
        QVERIFY(!running.back()->CheckPrevious(100 + i, maximum));
        QVERIFY(running.back()->registered());
    }

    // Only the newest running guard is spied on, and it must receive exactly one request.
    QSignalSpy comeForward(running.back().get(), &InstanceGuard::comeForwardRequested);
    InstanceGuard extra(path);
    // One more than maximum is turned away, stays unregistered and makes a running instance come
    // forward.
    QVERIFY(extra.CheckPrevious(200, maximum));
    QVERIFY(!extra.registered());
    QVERIFY(comeForward.wait(kWaitMs));
    QCOMPARE(comeForward.count(), 1);

    // The one that was turned away leaves the count as it was; one that ends
    // makes room for the next.
    extra.release();
    running.pop_back();
    InstanceGuard next(path);
    QVERIFY(!next.CheckPrevious(300, maximum));
    InstanceGuard turnedAway(path);
    QVERIFY(turnedAway.CheckPrevious(400, maximum));
}

void TestInstanceGuard::secondStartBringsFirstForward()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = helperIn(dir);
    QVERIFY(!program.isEmpty());

    Instance first(program, QStringLiteral("run"));
    QCOMPARE(first.nextLine(), QByteArray("REGISTERED"));

    Instance second(program, QStringLiteral("run"));
    QCOMPARE(second.nextLine(), QByteArray("PREVIOUS"));
    // Exit code 3 is how the turned-away helper reports having found a previous instance.
    QCOMPARE(second.finish(), 3);
    // The first instance prints this only after the second has been turned away, so the order of
    // reads matters.
    QCOMPARE(first.nextLine(), QByteArray("COME_FORWARD"));

    QCOMPARE(first.quit(), 0);

    // The first one took itself out of the record at exit.
    Instance third(program, QStringLiteral("run"));
    // A fresh start registers here, which is only possible because quit took the first instance
    // out of the record.
    QCOMPARE(third.nextLine(), QByteArray("REGISTERED"));
    QCOMPARE(third.quit(), 0);
}

void TestInstanceGuard::copyInAnotherFolderRuns()
{
    QTemporaryDir dirA;
    QTemporaryDir dirB;
    QVERIFY(dirA.isValid() && dirB.isValid());
    const QString programA = helperIn(dirA);
    const QString programB = helperIn(dirB);
    QVERIFY(!programA.isEmpty() && !programB.isEmpty());

    Instance first(programA, QStringLiteral("run"));
    QCOMPARE(first.nextLine(), QByteArray("REGISTERED"));
    Instance copy(programB, QStringLiteral("run"));
    // A copy in another folder gets its own record, so both register at once.
    QCOMPARE(copy.nextLine(), QByteArray("REGISTERED"));

    QCOMPARE(copy.quit(), 0);
    QCOMPARE(first.quit(), 0);
}

void TestInstanceGuard::staleRecordIsTakenOver()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = helperIn(dir);
    QVERIFY(!program.isEmpty());

    Instance crashed(program, QStringLiteral("crash"));
    QCOMPARE(crashed.nextLine(), QByteArray("REGISTERED"));
    // The crash mode ends normally with code 0 but leaves its entry in the record.
    QCOMPARE(crashed.finish(), 0);

    // The record still counts the crashed instance, but nobody answers.
    Instance next(program, QStringLiteral("run"));
    // The stale entry gets no answer, so this start registers in its place.
    QCOMPARE(next.nextLine(), QByteArray("REGISTERED"));

    Instance another(program, QStringLiteral("run"));
    // This refusal shows that next now holds the record, and next receives the come-forward
    // request.
    QCOMPARE(another.nextLine(), QByteArray("PREVIOUS"));
    QCOMPARE(another.finish(), 3);
    QCOMPARE(next.nextLine(), QByteArray("COME_FORWARD"));
    QCOMPARE(next.quit(), 0);
}

QTEST_GUILESS_MAIN(TestInstanceGuard)
#include "tst_instance_guard.moc"
