/*
 * An application-wide event filter that turns a plain Enter in a window's focused control, other
 * than a push button, into a Tab sent to that control. The filter is installed on qApp in the
 * constructor and removed in the destructor.
 */
#include "session/ui/EnterMovesFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

EnterMovesFocus::EnterMovesFocus(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("EnterMovesFocus"));
    // An application filter sees key presses before the target control does, whatever control has
    // focus.
    qApp->installEventFilter(this);
}

EnterMovesFocus::~EnterMovesFocus()
{
    // qApp may already be gone when the window is destroyed during shutdown.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool EnterMovesFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Any modifier other than the keypad one lets the key through, e.g. Shift+Enter; the keypad
    // Enter carries KeypadModifier.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // Only the first delivery, to the window's focus control, counts.
    QWidget *focus = m_window->focusWidget();
    if (!focus || watched != focus || focus->window() != m_window)
        return false;
    if (qobject_cast<QPushButton *>(focus))
        return false;
    // The Tab goes to the focused control so focus moves as a real Tab would. Returning true
    // swallows the Enter.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &tab);
    return true;
}
