#pragma once

#include "errors/ErrorInfo.h"
#include "errors/ErrorLog.h"

#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QObject;

// The application-wide error handler.  For each error that reaches it:
//   1. hides the busy window and notes the name of the active window;
//   2. a lost connection (HataKontrol) runs the connection check (which reopens
//      the store or ends the program) and stops there: nothing is logged or
//      shown;
//   3. any other error is appended to the log file;
//   4. and shown (the error window).
// What the steps do outside this library comes in as hooks; a missing hook is
// skipped.  Errors are handled on the thread of the application object: an
// error handed in from another thread is passed there and handled on the next
// turn of its event loop.  Nothing thrown by a hook leaves handle().
class ErrorCapture
{
public:
    struct Hooks
    {
        std::function<void()> hideBusyWindow;
        std::function<QString()> activeWindowName;
        std::function<void()> checkConnection;
        std::function<void(const ErrorInfo &)> showError;
    };

    explicit ErrorCapture(Hooks hooks = {}, const ErrorLog &log = ErrorLog());
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture &) = delete;
    ErrorCapture &operator=(const ErrorCapture &) = delete;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    const Hooks &hooks() const { return m_hooks; }
    void setLog(const ErrorLog &log) { m_log = log; }
    const ErrorLog &log() const { return m_log; }
    // The time written to the log; the current local time unless set.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    void handle(ErrorInfo error) noexcept;
    // Describes the exception (errorInfoFrom) and handles it.
    void handleException(std::exception_ptr error, const QString &senderClass = QString()) noexcept;

    // A handler for DernovaApplication::setExceptionHandler (and anything else
    // that hands over exceptions): the sender is described by senderName();
    // without one the application object stands for it.
    std::function<void(std::exception_ptr, QObject *sender)> exceptionHandler();

    // "Hatayı Gönderen" of an object: its class name, followed by its object
    // name in parentheses when it has one (e.g. "QPushButton (btnBul)").
    static QString senderName(const QObject *sender);

    // Last resort: an exception nobody catches (std::terminate) still gets its
    // log line in this capture's log file before the program aborts through the
    // terminate handler that was installed before.  Installing again moves the
    // log file to this capture's.
    void installTerminateHandler();

private:
    Hooks m_hooks;
    ErrorLog m_log;
    std::function<QDateTime()> m_clock;
    // Lives in the application object's thread; errors from other threads are
    // queued to it, and dropped when the capture is gone.
    std::unique_ptr<QObject> m_context;
};
