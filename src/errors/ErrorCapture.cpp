/*
 * Sends every reported error through one pipeline on the application thread. handle() moves itself
 * there by queueing to m_context, then runs the hooks in order, each wrapped by runHook so that
 * nothing escapes. handleException and exceptionHandler first turn exception pointers into
 * ErrorInfo. A process-wide terminate handler shares only the log path with the captures, through
 * an atomic pointer.
 */
#include "errors/ErrorCapture.h"

#include "errors/HataKontrol.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <atomic>
#include <cstdlib>

namespace {

// The log file of the terminate handler.  Replaced copies are left alone on
// purpose: another thread may be reading one while it is replaced.
std::atomic<const QString *> terminateLogPath{nullptr};
std::terminate_handler previousTerminate = nullptr;
std::atomic_bool terminateHandlerInstalled{false};

[[noreturn]] void onTerminate()
{
    // Only the first entry writes to the log; a terminate raised while logging, or from a second
    // thread, goes straight on to the previous handler and abort.
    static std::atomic_bool entered{false};
    if (!entered.exchange(true)) {
        // Everything is caught, so the chain to the previous handler and abort is always reached.
        try {
            ErrorInfo info;
            if (std::exception_ptr error = std::current_exception()) {
                info = errorInfoFrom(error);
            } else {
                info.className = QStringLiteral("std::terminate");
                info.message = QStringLiteral("?");
            }
            if (const QString *path = terminateLogPath.load())
                ErrorLog(*path).append(info, QDateTime::currentDateTime());
        } catch (...) {
        }
    }
    if (previousTerminate)
        previousTerminate();
    // Reached when there is no previous handler or when it returns.
    std::abort();
}

template<typename F>
void runHook(const char *name, F &&hook) noexcept
{
    try {
        hook();
    } catch (const std::exception &e) {
        qCritical("error capture: the %s step failed: %s", name, e.what());
    } catch (...) {
        qCritical("error capture: the %s step failed", name);
    }
}

} // namespace

ErrorCapture::ErrorCapture(Hooks hooks, const ErrorLog &log)
    : m_hooks(std::move(hooks))
    , m_log(log)
    , m_context(std::make_unique<QObject>())
{
    // Without an application object, the context stays on the thread that constructed it.
    if (QCoreApplication *app = QCoreApplication::instance())
        m_context->moveToThread(app->thread());
}

ErrorCapture::~ErrorCapture() = default;

void ErrorCapture::handle(ErrorInfo error) noexcept
{
    QCoreApplication *app = QCoreApplication::instance();
    // The lambda holds a copy of the error; it runs on m_context's thread and calls handle again,
    // which then takes the main-thread path.
    if (app && QThread::currentThread() != app->thread()) {
        runHook("hand-over", [&] {
            QMetaObject::invokeMethod(
                m_context.get(), [this, error] { handle(error); }, Qt::QueuedConnection);
        });
        return;
    }

    if (m_hooks.hideBusyWindow)
        runHook("busy window", m_hooks.hideBusyWindow);
    // A window name already set by whoever reported the error is kept.
    if (error.activeWindowName.isEmpty() && m_hooks.activeWindowName)
        runHook("active window", [&] { error.activeWindowName = m_hooks.activeWindowName(); });

    if (HataKontrol(error)) {
        if (m_hooks.checkConnection)
            runHook("connection check", m_hooks.checkConnection);
        return;
    }

    runHook("log", [&] {
        const QDateTime when = m_clock ? m_clock() : QDateTime::currentDateTime();
        // A failed write is only reported through qWarning; the error window is still shown.
        if (!m_log.append(error, when))
            qWarning("error capture: cannot write the log file %s", qPrintable(m_log.path()));
    });
    if (m_hooks.showError)
        runHook("error window", [&] { m_hooks.showError(error); });
}

void ErrorCapture::handleException(std::exception_ptr error, const QString &senderClass) noexcept
{
    ErrorInfo info;
    try {
        // errorInfoFrom may throw while describing; the fallback keeps the sender, so the error is
        // still logged and shown.
        info = errorInfoFrom(error, senderClass);
    } catch (...) {
        info.className = QStringLiteral("unknown");
        info.message = QStringLiteral("?");
        info.senderClass = senderClass;
    }
    handle(std::move(info));
}

QString ErrorCapture::senderName(const QObject *sender)
{
    if (!sender)
        return {};
    QString name = QString::fromLatin1(sender->metaObject()->className());
    if (!sender->objectName().isEmpty())
        name += QStringLiteral(" (") + sender->objectName() + u')';
    return name;
}

std::function<void(std::exception_ptr, QObject *)> ErrorCapture::exceptionHandler()
{
    return [this](std::exception_ptr error, QObject *sender) {
        QString name = senderName(sender);
        // A null sender falls back to the class name of the application object.
        if (name.isEmpty()) {
            if (QCoreApplication *app = QCoreApplication::instance())
                name = QString::fromLatin1(app->metaObject()->className());
        }
        handleException(error, name);
    };
}

void ErrorCapture::installTerminateHandler()
{
    terminateLogPath.store(new QString(m_log.path()));
    // Only the first install swaps the handler; a second swap would store onTerminate as its own
    // previous handler, and it would call itself.
    if (!terminateHandlerInstalled.exchange(true))
        previousTerminate = std::set_terminate(&onTerminate);
}
