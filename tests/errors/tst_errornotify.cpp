// Errors thrown inside the event loop reach the error capture through the
// application object's notify().

#include "app/ui/DernovaApplication.h"
#include "data/DbError.h"
#include "errors/ErrorCapture.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// Custom event type in the user range. Thrower::event throws when it gets one, so posting it tests
// the event-handler path rather than a slot call.
const QEvent::Type FailingEvent = QEvent::Type(QEvent::User + 17);

// Receiver whose slots and event handler throw inside the event loop. calmCalls counts runs of
// calm, so a test can show that queued work after a throw still executes.
class Thrower : public QObject
{
    Q_OBJECT

public:
    int calmCalls = 0;

public slots:
    // Throws a DbError of a non-connection kind. The capture is expected to show and log it.
    void failData() { throw DbError(DbError::Kind::Constraint, QStringLiteral("Kuyruktan gelen hata")); }
    // The message text contains a connection-error pattern, so the capture routes it to
    // checkConnection instead of showError.
    void failConnection() { throw std::runtime_error("recv failed: Socket Error # 10053"); }
    void calm() { ++calmCalls; }

signals:
    void fire();

protected:
    // Only FailingEvent throws. Every other event goes to QObject::event, which is also where
    // queued slot invocations get delivered, so failData and calm still run.
    bool event(QEvent *e) override
    {
        if (e->type() == FailingEvent)
            throw std::runtime_error("Olay işlenirken hata");
        return QObject::event(e);
    }
};

} // namespace

class tst_ErrorNotify : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void queuedSlot();
    void queuedSignal();
    void postedEvent();
    void connectionErrorFromSlot();
    void buttonSlot();

private:
    int logLineCount() const;

    QTemporaryDir m_dir;
    QString m_logPath;
    QList<ErrorInfo> m_shown;
    int m_connectionChecks = 0;
    std::unique_ptr<ErrorCapture> m_capture;
};

// Counts newline characters, one per log line. It returns 0 when the log file does not exist yet.
int tst_ErrorNotify::logLineCount() const
{
    QFile file(m_logPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

void tst_ErrorNotify::init()
{
    // Each test function gets its own log file, named after it, in the shared temporary directory.
    // Line counts never include lines from an earlier test.
    m_logPath = m_dir.filePath(QStringLiteral("%1.log").arg(QTest::currentTestFunction()));
    m_shown.clear();
    m_connectionChecks = 0;
    ErrorCapture::Hooks hooks;
    // The hooks record what the capture asks for instead of showing a window or checking a real
    // connection.
    hooks.checkConnection = [this] { ++m_connectionChecks; };
    hooks.showError = [this](const ErrorInfo &info) { m_shown << info; };
    m_capture = std::make_unique<ErrorCapture>(hooks, ErrorLog(m_logPath));
    // The cast relies on main creating a DernovaApplication as qApp.
    static_cast<DernovaApplication *>(qApp)->setExceptionHandler(m_capture->exceptionHandler());
}

void tst_ErrorNotify::cleanup()
{
    // The handler is removed from the application before the capture it came from is destroyed.
    // This is the reverse of the order in init.
    static_cast<DernovaApplication *>(qApp)->setExceptionHandler({});
    m_capture.reset();
}

void tst_ErrorNotify::queuedSlot()
{
    Thrower thrower;
    // Both calls are queued, so nothing runs until sendPostedEvents. That is why m_shown is still
    // empty just after.
    QVERIFY(QMetaObject::invokeMethod(&thrower, "failData", Qt::QueuedConnection));
    QVERIFY(QMetaObject::invokeMethod(&thrower, "calm", Qt::QueuedConnection));
    QVERIFY(m_shown.isEmpty());

    QCoreApplication::sendPostedEvents();

    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown[0].className, QStringLiteral("DbError"));
    QCOMPARE(m_shown[0].message, QStringLiteral("Kuyruktan gelen hata"));
    // The object whose event raised the error, not the application.
    QCOMPARE(m_shown[0].senderClass, QString::fromLatin1(thrower.metaObject()->className()));
    QCOMPARE(logLineCount(), 1);
    // The loop goes on with the next event.
    QCOMPARE(thrower.calmCalls, 1);
}

void tst_ErrorNotify::queuedSignal()
{
    Thrower thrower;
    // Each emit queues its own failing call. Two throws must give two shown errors and two log
    // lines, not just the first.
    connect(&thrower, &Thrower::fire, &thrower, &Thrower::failData, Qt::QueuedConnection);
    emit thrower.fire();
    emit thrower.fire();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(logLineCount(), 2);
}

void tst_ErrorNotify::postedEvent()
{
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(FailingEvent));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_shown.size(), 1);
    // A throw from event() itself is reported with the standard exception's class name.
    QCOMPARE(m_shown[0].className, QStringLiteral("std::runtime_error"));
    QCOMPARE(m_shown[0].message, QStringLiteral("Olay işlenirken hata"));
    QCOMPARE(logLineCount(), 1);
}

void tst_ErrorNotify::connectionErrorFromSlot()
{
    Thrower thrower;
    QVERIFY(QMetaObject::invokeMethod(&thrower, "failConnection", Qt::QueuedConnection));
    QCoreApplication::sendPostedEvents();
    // A connection error only triggers the connection check. Nothing is shown, and the log file is
    // never created.
    QCOMPARE(m_connectionChecks, 1);
    QVERIFY(m_shown.isEmpty());
    QVERIFY(!QFile::exists(m_logPath));
}

void tst_ErrorNotify::buttonSlot()
{
    Thrower thrower;
    QPushButton button(QStringLiteral("Bul"));
    button.setObjectName(QStringLiteral("btnBul"));
    // A direct connection fired by a synthetic click. The reported sender is the button's class
    // followed by its object name in parentheses.
    connect(&button, &QPushButton::clicked, &thrower, &Thrower::failData);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown[0].message, QStringLiteral("Kuyruktan gelen hata"));
    QCOMPARE(m_shown[0].senderClass, QStringLiteral("QPushButton (btnBul)"));
}

int main(int argc, char *argv[])
{
    // Must be a DernovaApplication, because init and cleanup cast qApp to it.
    DernovaApplication app(argc, argv);
    tst_ErrorNotify test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errornotify.moc"
