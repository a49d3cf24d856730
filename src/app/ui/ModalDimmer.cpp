/*
 * Tracks modal top-level windows through an application-wide event filter, calling the begin hook
 * when the first one appears and the end hook when none are left. Showing a modal window adds it
 * to a set, and hiding or destroying it removes it. The set stops a window from being counted
 * twice. Uninstalling while windows are still open fires the end hook once.
 */
#include "app/ui/ModalDimmer.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

ModalDimmer::ModalDimmer(std::function<void()> modalBegin, std::function<void()> modalEnd,
                         QObject *parent)
    : QObject(parent)
    , m_begin(std::move(modalBegin))
    , m_end(std::move(modalEnd))
{
}

ModalDimmer::~ModalDimmer()
{
    if (m_installed && qApp)
        qApp->removeEventFilter(this);
}

void ModalDimmer::install()
{
    if (m_installed)
        return;
    qApp->installEventFilter(this);
    m_installed = true;
}

void ModalDimmer::uninstall()
{
    if (!m_installed)
        return;
    qApp->removeEventFilter(this);
    m_installed = false;
    if (!m_open.isEmpty()) {
        m_open.clear();
        if (m_end)
            m_end();
    }
}

bool ModalDimmer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow()) {
            if (type == QEvent::Show && widget->isModal())
                opened(widget);
            else if (type == QEvent::Hide)
                closed(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalDimmer::opened(QObject *window)
{
    if (m_open.contains(window))
        return;
    m_open.insert(window);
    // A window may be destroyed without its Hide reaching the filter, so the destroyed signal also
    // removes it. The disconnect in closed stops a new connection from piling up each time the
    // same window is shown again.
    connect(window, &QObject::destroyed, this, [this, window] { closed(window); });
    if (m_open.size() == 1 && m_begin)
        m_begin();
}

void ModalDimmer::closed(QObject *window)
{
    // Windows never counted, such as a non-modal one being hidden, are not in the set and return
    // here, so the end hook fires only for tracked windows.
    if (!m_open.remove(window))
        return;
    disconnect(window, &QObject::destroyed, this, nullptr);
    if (m_open.isEmpty() && m_end)
        m_end();
}
