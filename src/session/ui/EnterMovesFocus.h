#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Key preview of a dialog that makes Enter move to the next control: an Enter
// meant for any control of the dialog except a push button becomes a Tab.  A
// focused push button keeps its Enter and is pressed by it.
class EnterMovesFocus : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the application; it goes with `window`.
    explicit EnterMovesFocus(QWidget *window);
    ~EnterMovesFocus() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
};
