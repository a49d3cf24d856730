#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QWidget;

// The mouse wheel of the main window: over the data area of a grid the wheel
// scrolls that grid by one step (down for a delta of zero or less, up for a
// positive one), whether or not the grid has the focus, and the wheel event
// ends there.  Every other control, and a sideways wheel, gets the usual
// handling.
class GridWheelFilter : public QObject
{
    Q_OBJECT

public:
    // Works for the grids inside `window`; installs itself on the application.
    explicit GridWheelFilter(QWidget *window);
    ~GridWheelFilter() override;

    // Scrolls the grid by one step; see above for the direction.
    static void scrollOneStep(QAbstractItemView *grid, int delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
};
