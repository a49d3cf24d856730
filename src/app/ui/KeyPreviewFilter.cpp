#include "app/ui/KeyPreviewFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreviewFilter::KeyPreviewFilter(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("KeyPreviewFilter"));
    qApp->installEventFilter(this);
}

KeyPreviewFilter::~KeyPreviewFilter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void KeyPreviewFilter::addHandler(Handler handler)
{
    m_handlers.append(std::move(handler));
}

bool KeyPreviewFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_handlers.isEmpty() || !m_window)
        return false;
    // A key stroke goes to the window's focus control first and then up to its
    // parents; only that first delivery is offered to the handlers.
    QWidget *first = m_window->focusWidget() ? m_window->focusWidget() : m_window.data();
    if (watched != first)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    for (const Handler &handler : std::as_const(m_handlers)) {
        if (handler(key))
            return true;
    }
    return false;
}
