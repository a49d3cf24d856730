/*
 * An event filter on the whole application turns a wheel event over a grid's data area inside the
 * given window into one single-step move of that grid's vertical scroll bar, then consumes the
 * event.
 */
#include "app/ui/GridWheelFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

GridWheelFilter::GridWheelFilter(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("GridWheelFilter"));
    qApp->installEventFilter(this);
}

GridWheelFilter::~GridWheelFilter()
{
    // During shutdown the application object may already be gone when this is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

void GridWheelFilter::scrollOneStep(QAbstractItemView *grid, int delta)
{
    // Zero counts as down. A delta of 0 or -120 adds a step; 120 removes one.
    grid->verticalScrollBar()->triggerAction(delta <= 0 ? QAbstractSlider::SliderSingleStepAdd
                                                        : QAbstractSlider::SliderSingleStepSub);
}

bool GridWheelFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !m_window)
        return false;
    auto *area = qobject_cast<QWidget *>(watched);
    if (!area)
        return false;
    auto *grid = qobject_cast<QAbstractItemView *>(area->parentWidget());
    // Only the viewport of a QAbstractItemView in this window counts. Headers, scroll bars and
    // other windows pass through.
    if (!grid || grid->viewport() != area || area->window() != m_window)
        return false;
    const QPoint delta = static_cast<QWheelEvent *>(event)->angleDelta();
    // A sideways wheel is no wheel step; the grid scrolls sideways as usual.
    if (delta.y() == 0 && delta.x() != 0)
        return false;
    scrollOneStep(grid, delta.y());
    event->accept();
    return true;
}
