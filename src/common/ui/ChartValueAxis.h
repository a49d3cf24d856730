#pragma once

#include <QtCharts/QCategoryAxis>

// The value axis of the program's bar charts: from 0 to a round top, with a
// label on each round step written in the program's number format
// (AxisTicks), never the raw numbers of the chart's own axis.
namespace ChartValueAxis {

// A new axis, labels on the values, ticked for 0 ... 1 until setLargest().
QCategoryAxis *create();

// Ticks the axis for a largest value: range, steps and labels.
void setLargest(QCategoryAxis *axis, double largest);

} // namespace ChartValueAxis
