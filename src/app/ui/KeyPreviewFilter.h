#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

// Key preview of a window: the key strokes meant for any control of the window
// are offered to the window's handlers first.  A handler that returns true
// takes the key stroke; the control then does not see it.
class KeyPreviewFilter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool(QKeyEvent *)>;

    // Installs itself on the application.
    explicit KeyPreviewFilter(QWidget *window);
    ~KeyPreviewFilter() override;

    void addHandler(Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    QList<Handler> m_handlers;
};
