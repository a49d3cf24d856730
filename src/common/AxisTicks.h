#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Round steps for a chart's value axis that starts at 0: the step is 1, 2,
// 2.5 or 5 times a power of ten, the smallest of these that reaches the
// largest value in at most `wanted` steps, and the axis ends on the first
// step at or above that value.  The labels are the program's number format
// (",0.##": "70.000", "2,5").  A largest value of 0 or below gives the axis
// 0 ... 1.
struct AxisTicks
{
    double top = 1;
    QList<double> values; // 0, step, 2 x step, ..., top
    QStringList labels;   // one per value

    static AxisTicks round(double largest, int wanted = 5);
};
