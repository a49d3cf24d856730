#include "common/ui/ChartValueAxis.h"

#include "common/AxisTicks.h"

namespace ChartValueAxis {

QCategoryAxis *create()
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    setLargest(axis, 0);
    return axis;
}

void setLargest(QCategoryAxis *axis, double largest)
{
    if (!axis)
        return;
    const AxisTicks ticks = AxisTicks::round(largest);
    for (const QString &label : axis->categoriesLabels())
        axis->remove(label);
    axis->setStartValue(0);
    axis->setRange(0, ticks.top);
    // The first category ends on 0 itself, so that 0 has its label too.
    for (qsizetype i = 0; i < ticks.values.size(); ++i)
        axis->append(ticks.labels.at(i), ticks.values.at(i));
}

} // namespace ChartValueAxis
