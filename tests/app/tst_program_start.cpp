#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int kWaitMs = 60000; // an upper bound for a slow machine, never a measure

// One run of the program, its stderr read line by line.
class Run
{
public:
    Run(const QString &program, const QProcessEnvironment &env)
    {
        m_process.setProgram(program);
        m_process.setProcessEnvironment(env);
        m_process.setReadChannel(QProcess::StandardError);
        m_process.start();
    }
    ~Run()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }

    // Reads until a line equal to `wanted` arrives; false when the program
    // ends or stays silent first.
    bool waitForLine(const QByteArray &wanted)
    {
        for (;;) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                m_seen << line;
                if (line == wanted)
                    return true;
            }
            if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(kWaitMs)) {
                const QByteArray rest = m_process.readAll();
                for (const QByteArray &line : rest.split('\n'))
                    m_seen << line.trimmed();
                return m_seen.contains(wanted);
            }
        }
    }

    // Waits for the end; the exit code, or -1 when it did not end normally.
    int finish()
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(kWaitMs))
            return -1;
        for (const QByteArray &line : m_process.readAll().split('\n'))
            m_seen << line.trimmed();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    // Asks the program to stop the way the system does.
    int terminate()
    {
        m_process.terminate();
        return finish();
    }

    bool saw(const QByteArray &line) const { return m_seen.contains(line); }
    QByteArray seen() const { return m_seen.join('\n'); }

private:
    QProcess m_process;
    QList<QByteArray> m_seen;
};

} // namespace

class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondStartIsTurnedAway();
    void missingSettingsAreReported();

private:
    QProcessEnvironment environment(bool startSequence, int quitAfterMs) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
};

void TestProgramStart::init()
{
    const QString built = QDir(qEnvironmentVariable("DERNOVA_BIN_DIR")).filePath(QStringLiteral("dernova"));
    QVERIFY2(QFile::exists(built), qPrintable(built));
    // A copy in a fresh folder: an instance of the program that runs elsewhere
    // on this machine is not disturbed, and no earlier run shares its record.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->filePath(QStringLiteral("dernova"));
    QVERIFY(QFile::copy(built, m_program));
    QVERIFY(QFile::setPermissions(m_program, QFile::permissions(built)));
}

QProcessEnvironment TestProgramStart::environment(bool startSequence, int quitAfterMs) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DERNOVA_TEST_MESSAGES_TO_STDERR"), QStringLiteral("1"));
    env.insert(QStringLiteral("DERNOVA_NO_START_SEQUENCE"), startSequence ? QStringLiteral("0") : QStringLiteral("1"));
    env.insert(QStringLiteral("DERNOVA_QUIT_AFTER_MS"), QString::number(quitAfterMs));
    env.insert(QStringLiteral("DERNOVA_CONFIG_DIR"), m_dir->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("DERNOVA_REGISTRY_FILE"), m_dir->filePath(QStringLiteral("registry.ini")));
    QDir(m_dir->path()).mkpath(QStringLiteral("config"));
    return env;
}

void TestProgramStart::secondStartIsTurnedAway()
{
    // The first one ends when told to; the limit only keeps a broken run short.
    const QProcessEnvironment env = environment(false, kWaitMs);
    Run first(m_program, env);
    QVERIFY2(first.waitForLine("dernova: running"), first.seen().constData());

    Run second(m_program, env);
    QCOMPARE(second.finish(), 0);
    QVERIFY2(second.saw("MesajGoster(1): Program zaten çalışıyor"), second.seen().constData());
    QVERIFY(!second.saw("dernova: registered"));
    QVERIFY2(first.waitForLine("dernova: come forward"), first.seen().constData());

    QCOMPARE(first.terminate(), 0);

    // The first one left the record clean.
    Run third(m_program, env);
    QVERIFY2(third.waitForLine("dernova: running"), third.seen().constData());
    QCOMPARE(third.terminate(), 0);
}

void TestProgramStart::missingSettingsAreReported()
{
    Run run(m_program, environment(true, 0));
    QCOMPARE(run.finish(), 0);
    // The sign-in needs the installation values of the settings file; without
    // the file the program says so and ends before any window opens.
    const QByteArray expected = "MesajGoster(1): Ayarlar dosyası bulunamadı: "
        + QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("config/Ayarlar.ini"))).toUtf8();
    QVERIFY2(run.saw(expected), run.seen().constData());
    QVERIFY(!run.saw("dernova: running"));
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_program_start.moc"
