/*
 * Finds the step by scaling the largest value per wanted step to its power of ten and trying the
 * multipliers in order until the steps reach the value. The values are then the multiples of that
 * step up to the first one that covers the value.
 */
#include "common/AxisTicks.h"

#include "common/Format.h"

#include <cmath>

AxisTicks AxisTicks::round(double largest, int wanted)
{
    AxisTicks t;
    const int steps = wanted < 1 ? 1 : wanted;
    double step = 1;
    if (largest > 0 && std::isfinite(largest)) {
        const double raw = largest / steps;
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
            step = m * power;
            // A hair of tolerance: 70000 / 5 is one step of 14000 in 5.
            if (step * steps >= largest * (1 - 1e-12))
                break;
        }
    }
    // Example: largest 70000 with 5 wanted gives a raw step of 14000, a power of 10000 and a step
    // of 20000, so the count is ceil(3.5) = 4 and the top is 80000. The small subtraction keeps an
    // exact ratio such as 5 from rounding up to 6.
    const int count = largest > 0 && std::isfinite(largest) ? int(std::ceil(largest / step - 1e-9)) : 1;
    for (int i = 0; i <= count; ++i) {
        // Whole multiples, never a sum of steps: 0.1 + 0.2 would creep.
        const double v = step * i;
        t.values << v;
        t.labels << Format::number(v, QStringLiteral(",0.##"));
    }
    t.top = t.values.last();
    return t;
}
