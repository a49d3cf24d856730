/*
 * Tests ErrorCapture, which turns an exception or ErrorInfo into a log line through ErrorLog and
 * an error window through injected hooks. Recorder supplies hooks that note each call in order
 * and, at show time, snapshot the log file and the current thread, so tests can check both the
 * order of steps and that the line is written before the window opens. Connection errors take a
 * separate path: no window, no log, only a connection check. The tests also cover a replaceable
 * clock for fixed timestamps, hooks that throw, and handling from another thread, which is carried
 * out later on the application thread.
 */
#include "data/DbError.h"
#include "errors/ErrorCapture.h"
#include "errors/ErrorInfo.h"
#include "errors/ErrorLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <stdexcept>
#include <thread>

namespace probe {
// A class in its own namespace, used to check that the reported class name keeps the namespace
// ("probe::OwnError").
struct OwnError : std::logic_error
{
    using std::logic_error::logic_error;
};
} // namespace probe

namespace {

// Returns an empty list when the file cannot be opened. One trailing newline is removed first, so
// a file of two terminated lines splits into two entries, not three.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// Records what the capture does, in order.
struct Recorder
{
    QStringList steps;
    QList<ErrorInfo> shown;
    // Reading the file inside showError shows whether the line was written before the window
    // opened.
    QStringList logAtShow; // the log file as the error window opens
    QThread *showThread = nullptr;

    // activeWindow is captured by value, so every call to the returned hook reports the same name.
    ErrorCapture::Hooks hooks(const QString &logPath, const QString &activeWindow = QStringLiteral("frmListeMain"))
    {
        ErrorCapture::Hooks h;
        h.hideBusyWindow = [this] { steps << QStringLiteral("hide busy"); };
        h.activeWindowName = [this, activeWindow] {
            steps << QStringLiteral("active window");
            return activeWindow;
        };
        h.checkConnection = [this] { steps << QStringLiteral("check connection"); };
        h.showError = [this, logPath](const ErrorInfo &info) {
            steps << QStringLiteral("show");
            shown << info;
            logAtShow = fileLines(logPath);
            showThread = QThread::currentThread();
        };
        return h;
    }
};

} // namespace

class tst_ErrorCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectionError_data();
    void connectionError();
    void twoErrorsTwoLines();
    void appendsToExistingLog();
    void createsMissingLog();
    void lineIsOneLine();
    void activeWindowGiven();
    void failingHookDoesNotStop();
    void otherThreadHandledOnAppThread();
    void describe_data();
    void describe();
    void exceptionHandlerSender();
    void defaultPath();

private:
    QTemporaryDir m_dir;
};

void tst_ErrorCapture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The expected log dates below, such as "3.05.2024", are written for this default locale: day
    // without a leading zero, month with two digits.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

void tst_ErrorCapture::connectionError_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("socket text in a plain error") << QStringLiteral("text");
    QTest::newRow("data layer, kind connection") << QStringLiteral("kind");
    QTest::newRow("data layer, connection text") << QStringLiteral("db text");
}

void tst_ErrorCapture::connectionError()
{
    QFETCH(QString, kind);
    const QString logPath = m_dir.filePath(QStringLiteral("connection-%1.log").arg(QTest::currentDataTag()));
    Recorder rec;
    ErrorCapture capture(rec.hooks(logPath), ErrorLog(logPath));

    std::exception_ptr error;
    // Three forms that must all count as connection errors: socket text in a plain runtime_error,
    // a DbError of kind Connection, and a Statement DbError whose text names a connection read.
    if (kind == QLatin1String("text"))
        error = std::make_exception_ptr(std::runtime_error("Read error: Socket Error # 10054 Connection reset by peer."));
    else if (kind == QLatin1String("kind"))
        error = std::make_exception_ptr(DbError(DbError::Kind::Connection, QStringLiteral("server closed the connection")));
    else
        error = std::make_exception_ptr(DbError(DbError::Kind::Statement, QStringLiteral("[DBNETLIB][ConnectionRead (recv()).]")));
    capture.handleException(error, QStringLiteral("TfrmListeMain"));

    // A connection error hides the busy window, asks for the active window, then checks the
    // connection; it shows nothing, and no log file is created.
    QCOMPARE(rec.steps, (QStringList{QStringLiteral("hide busy"), QStringLiteral("active window"),
                                     QStringLiteral("check connection")}));
    QVERIFY(rec.shown.isEmpty());
    QVERIFY(!QFile::exists(logPath));
}

void tst_ErrorCapture::twoErrorsTwoLines()
{
    const QString logPath = m_dir.filePath(QStringLiteral("two.log"));
    Recorder rec;
    ErrorCapture capture(rec.hooks(logPath), ErrorLog(logPath));
    QList<QDateTime> times{QDateTime(QDate(2024, 5, 3), QTime(9, 7, 5)),
                           QDateTime(QDate(2024, 11, 21), QTime(17, 42, 59))};
    // Each clock call takes the next time from the list, so exactly one call per handled error is
    // expected.
    capture.setClock([&times] { return times.takeFirst(); });

    ErrorInfo first;
    first.className = QStringLiteral("DbError");
    first.message = QStringLiteral("UNIQUE constraint failed: TB_SEPET.ID");
    first.senderClass = QStringLiteral("QPushButton");
    first.activeWindowName = QStringLiteral("frmSiparisEkle");
    first.dbErrorKind = DbError::Kind::Constraint;
    capture.handle(first);

    // The first line is already in the file when the window opens. The fields are time, window, an
    // empty field, class and message, and the sender class does not appear in the line.
    QCOMPARE(rec.logAtShow, QStringList{QStringLiteral(
                                "3.05.2024 09:07:05 : frmSiparisEkle :  : DbError : UNIQUE constraint failed: TB_SEPET.ID")});

    capture.handleException(std::make_exception_ptr(std::out_of_range("Sıra dışı değer: ğüşıöç")),
                            QStringLiteral("TfrmListeMain"));

    QCOMPARE(fileLines(logPath),
             (QStringList{
                 QStringLiteral("3.05.2024 09:07:05 : frmSiparisEkle :  : DbError : UNIQUE constraint failed: TB_SEPET.ID"),
                 QStringLiteral("21.11.2024 17:42:59 : frmListeMain :  : std::out_of_range : Sıra dışı değer: ğüşıöç"),
             }));
    // The first error already names its window, so "active window" is asked only for the second,
    // which comes from handleException.
    QCOMPARE(rec.steps, (QStringList{QStringLiteral("hide busy"), QStringLiteral("show"), QStringLiteral("hide busy"),
                                     QStringLiteral("active window"), QStringLiteral("show")}));
    QCOMPARE(rec.shown.size(), 2);
    QCOMPARE(rec.shown[0].className, QStringLiteral("DbError"));
    QCOMPARE(rec.shown[0].senderClass, QStringLiteral("QPushButton"));
    QCOMPARE(rec.shown[0].activeWindowName, QStringLiteral("frmSiparisEkle"));
    QCOMPARE(rec.shown[1].className, QStringLiteral("std::out_of_range"));
    QCOMPARE(rec.shown[1].message, QStringLiteral("Sıra dışı değer: ğüşıöç"));
    // The sender given to handleException becomes senderClass, while the window name comes from
    // the hook.
    QCOMPARE(rec.shown[1].senderClass, QStringLiteral("TfrmListeMain"));
    QCOMPARE(rec.shown[1].activeWindowName, QStringLiteral("frmListeMain"));
}

void tst_ErrorCapture::appendsToExistingLog()
{
    const QString logPath = m_dir.filePath(QStringLiteral("existing.log"));
    {
        QFile file(logPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("önceki satır\n");
    }
    // Empty hooks still log, and the new line is appended after the existing one.
    ErrorCapture capture({}, ErrorLog(logPath));
    capture.setClock([] { return QDateTime(QDate(2025, 1, 31), QTime(23, 59, 0)); });
    ErrorInfo info;
    info.className = QStringLiteral("SettingsError");
    info.message = QStringLiteral("Connect/Port");
    capture.handle(info);

    QCOMPARE(fileLines(logPath), (QStringList{QStringLiteral("önceki satır"),
                                              QStringLiteral("31.01.2025 23:59:00 :  :  : SettingsError : Connect/Port")}));
}

void tst_ErrorCapture::createsMissingLog()
{
    // The folders do not exist yet; handle() must create them along with the file.
    const QString logPath = m_dir.filePath(QStringLiteral("new/folder/program.log"));
    QVERIFY(!QFile::exists(logPath));
    ErrorCapture capture({}, ErrorLog(logPath));
    capture.setClock([] { return QDateTime(QDate(2024, 2, 29), QTime(0, 0, 1)); });
    ErrorInfo info;
    info.className = QStringLiteral("E");
    info.message = QStringLiteral("m");
    info.activeWindowName = QStringLiteral("w");
    capture.handle(info);
    QCOMPARE(fileLines(logPath), QStringList{QStringLiteral("29.02.2024 00:00:01 : w :  : E : m")});
}

void tst_ErrorCapture::lineIsOneLine()
{
    ErrorInfo info;
    info.className = QStringLiteral("DbError");
    info.message = QStringLiteral("satır 1\nsatır 2\r\nsatır 3\rson");
    info.activeWindowName = QStringLiteral("frm\nListe");
    // \n, \r\n and a lone \r each become one space, in the message and in the window name alike.
    QCOMPARE(ErrorLog::line(info, QDateTime(QDate(2024, 12, 1), QTime(8, 0, 0))),
             QStringLiteral("1.12.2024 08:00:00 : frm Liste :  : DbError : satır 1 satır 2 satır 3 son"));
}

void tst_ErrorCapture::activeWindowGiven()
{
    const QString logPath = m_dir.filePath(QStringLiteral("given.log"));
    Recorder rec;
    ErrorCapture capture(rec.hooks(logPath), ErrorLog(logPath));
    ErrorInfo info;
    info.className = QStringLiteral("E");
    info.activeWindowName = QStringLiteral("frmSepet");
    capture.handle(info);
    // A window name set in ErrorInfo is used as is, so the active-window hook is not called.
    QCOMPARE(rec.steps, (QStringList{QStringLiteral("hide busy"), QStringLiteral("show")}));
    QCOMPARE(rec.shown.value(0).activeWindowName, QStringLiteral("frmSepet"));
}

void tst_ErrorCapture::failingHookDoesNotStop()
{
    const QString logPath = m_dir.filePath(QStringLiteral("failing.log"));
    Recorder rec;
    ErrorCapture::Hooks hooks = rec.hooks(logPath);
    // The throwing hook records nothing, yet handling goes on to ask for the window, show it and
    // write one log line.
    hooks.hideBusyWindow = [] { throw std::runtime_error("busy window is gone"); };
    ErrorCapture capture(hooks, ErrorLog(logPath));
    ErrorInfo info;
    info.className = QStringLiteral("E");
    info.message = QStringLiteral("m");
    capture.handle(info);
    QCOMPARE(rec.steps, (QStringList{QStringLiteral("active window"), QStringLiteral("show")}));
    QCOMPARE(fileLines(logPath).size(), 1);

    // A failing error window does not leave handle() either.
    hooks.showError = [](const ErrorInfo &) { throw 7; };
    capture.setHooks(hooks);
    capture.handle(info);
    QCOMPARE(fileLines(logPath).size(), 2);
}

void tst_ErrorCapture::otherThreadHandledOnAppThread()
{
    const QString logPath = m_dir.filePath(QStringLiteral("thread.log"));
    Recorder rec;
    ErrorCapture capture(rec.hooks(logPath), ErrorLog(logPath));
    // handleException runs on a worker thread. Nothing happens there: no step and no log file
    // until the application thread processes events.
    std::thread worker([&capture] {
        capture.handleException(std::make_exception_ptr(std::runtime_error("worker")));
    });
    worker.join();
    QVERIFY(rec.steps.isEmpty());
    QVERIFY(!QFile::exists(logPath));

    // Processing events on the application thread runs the queued handling; show runs there and
    // the log gets its line.
    QCoreApplication::processEvents();
    QCOMPARE(rec.shown.size(), 1);
    QCOMPARE(rec.shown[0].message, QStringLiteral("worker"));
    QCOMPARE(rec.showThread, QCoreApplication::instance()->thread());
    QCOMPARE(fileLines(logPath).size(), 1);
}

void tst_ErrorCapture::describe_data()
{
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message");

    QTest::newRow("data layer") << QStringLiteral("db") << QStringLiteral("DbError") << QStringLiteral("İlişki bulunamadı");
    QTest::newRow("runtime error") << QStringLiteral("runtime") << QStringLiteral("std::runtime_error") << QStringLiteral("Çalışma hatası");
    QTest::newRow("own class") << QStringLiteral("own") << QStringLiteral("probe::OwnError") << QStringLiteral("kendi");
    // A thrown int is not an exception class; it is reported with the class "unknown" and the
    // message "?".
    QTest::newRow("not an exception class") << QStringLiteral("int") << QStringLiteral("unknown") << QStringLiteral("?");
}

void tst_ErrorCapture::describe()
{
    QFETCH(QString, thrown);
    QFETCH(QString, className);
    QFETCH(QString, message);

    std::exception_ptr error;
    if (thrown == QLatin1String("db"))
        error = std::make_exception_ptr(DbError(DbError::Kind::Statement, message));
    else if (thrown == QLatin1String("runtime"))
        error = std::make_exception_ptr(std::runtime_error(message.toStdString()));
    else if (thrown == QLatin1String("own"))
        error = std::make_exception_ptr(probe::OwnError(message.toStdString()));
    else
        error = std::make_exception_ptr(42);

    const ErrorInfo info = errorInfoFrom(error, QStringLiteral("QTimer"));
    QCOMPARE(info.className, className);
    QCOMPARE(info.message, message);
    QCOMPARE(info.senderClass, QStringLiteral("QTimer"));
    // dbErrorKind is set only for DbError.
    QCOMPARE(info.dbErrorKind.has_value(), thrown == QLatin1String("db"));
}

void tst_ErrorCapture::exceptionHandlerSender()
{
    const QString logPath = m_dir.filePath(QStringLiteral("handler.log"));
    Recorder rec;
    ErrorCapture capture(rec.hooks(logPath), ErrorLog(logPath));
    const auto handler = capture.exceptionHandler();
    // A null sender is reported as QCoreApplication.
    handler(std::make_exception_ptr(std::runtime_error("from the loop")), nullptr);
    QTimer timer;
    handler(std::make_exception_ptr(std::runtime_error("from a timer")), &timer);
    // The name is set between the calls, so the third report includes it in parentheses after the
    // class and the second does not.
    timer.setObjectName(QStringLiteral("tmrTakipListesi"));
    handler(std::make_exception_ptr(std::runtime_error("from a named timer")), &timer);
    QCOMPARE(rec.shown.size(), 3);
    QCOMPARE(rec.shown[0].senderClass, QStringLiteral("QCoreApplication"));
    QCOMPARE(rec.shown[0].message, QStringLiteral("from the loop"));
    QCOMPARE(rec.shown[1].senderClass, QStringLiteral("QTimer"));
    QCOMPARE(rec.shown[2].senderClass, QStringLiteral("QTimer (tmrTakipListesi)"));
}

void tst_ErrorCapture::defaultPath()
{
    // For this test binary the expected path is the application directory plus
    // "/tst_errorcapture.log".
    QCOMPARE(ErrorLog::defaultPath(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/tst_errorcapture.log"));
}

QTEST_GUILESS_MAIN(tst_ErrorCapture)
#include "tst_errorcapture.moc"
