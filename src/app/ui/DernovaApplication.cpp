/*
 * Catches any exception that leaves event delivery in notify and passes it, with the receiving
 * object, to handleException. That calls the handler given to setExceptionHandler when one is set.
 * Otherwise it logs the text from describe and shows it in a message.
 */
#include "app/ui/DernovaApplication.h"

#include "common/ui/TfrmUyari.h"
#include "config/SettingsError.h"
#include "data/DbError.h"

DernovaApplication::DernovaApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

void DernovaApplication::setExceptionHandler(ExceptionHandler handler)
{
    m_handler = std::move(handler);
}

void DernovaApplication::handleException(std::exception_ptr error, QObject *sender)
{
    if (m_handler) {
        m_handler(error, sender);
        return;
    }
    const QString text = describe(error);
    qCritical("%s", qPrintable(text));
    MesajGoster(QStringLiteral("Hata : ") + text, 1);
}

QString DernovaApplication::describe(std::exception_ptr error)
{
    try {
        // Rethrowing recovers the stored exception's type. The program's own error types are
        // caught before std::exception, and any other exception becomes "?".
        std::rethrow_exception(error);
    } catch (const DbError &e) {
        return e.message();
    } catch (const SettingsError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("?");
    }
}

bool DernovaApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleException(std::current_exception(), receiver);
        // False reports the event as not handled, and the event loop goes on.
        return false;
    }
}
