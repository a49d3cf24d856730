#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// An exception nobody catches still writes its log line before the program
// aborts.
class tst_TerminateHandler : public QObject
{
    Q_OBJECT

private slots:
    void uncaughtExceptionIsLogged();
};

void tst_TerminateHandler::uncaughtExceptionIsLogged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logPath = dir.filePath(QStringLiteral("probe.log"));

    QProcess probe;
    probe.start(QStringLiteral(DERNOVA_TERMINATE_PROBE), {logPath});
    QVERIFY(probe.waitForStarted());
    QVERIFY(probe.waitForFinished());
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
    // The handler that was there before still runs after ours.
    QVERIFY(probe.readAllStandardError().contains("terminate called after throwing an instance of 'DbError'"));

    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QCOMPARE(text.count(QLatin1Char('\n')), 1);
    QVERIFY2(text.endsWith(QStringLiteral(" :  :  : DbError : Kimsenin yakalamadığı hata\n")), qPrintable(text));
}

QTEST_GUILESS_MAIN(tst_TerminateHandler)
#include "tst_terminatehandler.moc"
