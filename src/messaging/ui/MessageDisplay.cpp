/*
 * Fetches a message for a source, shows it in a TfrmBildirim and records its closing. The start
 * message runs modally through exec. A timer source stops its timer for the tick and starts it
 * again either at once when nothing is due, or from the finished handler after the record is
 * written. Windows delete themselves on close and are tracked through QPointers, so closed ones
 * read as null.
 */
#include "messaging/ui/MessageDisplay.h"

#include "messaging/ui/TfrmBildirim.h"

#include <QTimer>

#include <exception>

MessageDisplay::MessageDisplay(Database &db, Hooks hooks, QWidget *windowParent, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
    , m_windowParent(windowParent)
{
}

QList<TfrmBildirim *> MessageDisplay::openWindows() const
{
    QList<TfrmBildirim *> open;
    for (const QPointer<TfrmBildirim> &w : m_windows) {
        // Deleted windows read as null and hidden ones are skipped.
        if (w && w->isVisible())
            open << w;
    }
    return open;
}

TfrmBildirim *MessageDisplay::makeWindow(const Messages::Message &message)
{
    auto *window = new TfrmBildirim(message, m_hooks.company ? m_hooks.company() : QString(),
                                    m_hooks.title ? m_hooks.title() : QString(), m_windowParent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    // Drops the pointers nulled by windows already closed and deleted, before the new one is
    // added.
    m_windows.removeAll(nullptr);
    m_windows << window;
    return window;
}

void MessageDisplay::showStartMessage()
{
    const Messages::User user = m_hooks.user ? m_hooks.user() : Messages::User();
    std::optional<Messages::Message> message;
    try {
        message = Messages::fetch(m_db, Messages::Source::Start, user);
    } catch (const std::exception &e) {
        if (m_hooks.message)
            m_hooks.message(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), 1);
        return;
    }
    if (!message)
        return;
    TfrmBildirim *window = makeWindow(*message);
    // The message and the user from the fetch are copied into the handler, so the record uses them
    // even if the hooks return something else later; the null timer means no restart.
    connect(window, &QDialog::finished, this, [this, m = *message, user] { closed(m, user, nullptr); });
    emit windowOpened(window);
    // finished fires inside exec, so the record is written before this returns.
    window->exec();
}

void MessageDisplay::attachTimers(QTimer *periodic, QTimer *repeated)
{
    if (periodic)
        connect(periodic, &QTimer::timeout, this, [this, periodic] { tick(Messages::Source::Periodic, periodic); });
    if (repeated)
        connect(repeated, &QTimer::timeout, this, [this, repeated] { tick(Messages::Source::Repeated, repeated); });
}

void MessageDisplay::tick(Messages::Source source, QTimer *timer)
{
    // Stopped first, so this source cannot tick again while its fetch or window is pending.
    if (timer)
        timer->stop();
    const auto again = [this, timer] {
        // With no running hook, the timer always restarts.
        if (timer && (!m_hooks.running || m_hooks.running()))
            timer->start();
    };
    const Messages::User user = m_hooks.user ? m_hooks.user() : Messages::User();
    std::optional<Messages::Message> message;
    try {
        message = Messages::fetch(m_db, source, user);
    } catch (const std::exception &) {
        // The next tick tries again.
    }
    if (!message) {
        again();
        return;
    }
    TfrmBildirim *window = makeWindow(*message);
    // If the timer is deleted while the window is open, closed receives null and skips the
    // restart.
    QPointer<QTimer> guarded(timer);
    connect(window, &QDialog::finished, this, [this, m = *message, user, guarded] { closed(m, user, guarded); });
    emit windowOpened(window);
    window->show();
}

void MessageDisplay::closed(const Messages::Message &message, const Messages::User &user, QTimer *timer)
{
    try {
        Messages::recordClosed(m_db, message, user);
    } catch (const std::exception &) {
        // A record that cannot be written leaves the message due; it shows again.
    }
    emit messageClosed(message);
    if (timer && (!m_hooks.running || m_hooks.running()))
        timer->start();
}
