#pragma once

#include <QString>

// Small conversions the demo loaders share.
namespace DemoValues {

inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// An amount in ten-thousandths as decimal text with four places: 12345 -> "1.2345".
inline QString money(qint64 value)
{
    const bool negative = value < 0;
    const quint64 a = negative ? quint64(-value) : quint64(value);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(a / 10000)
        .arg(a % 10000, 4, 10, QLatin1Char('0'));
}

// value * num / den for non-negative values, rounded half away from zero.
inline qint64 scaled(qint64 value, qint64 num, qint64 den)
{
    return (value * num + den / 2) / den;
}

inline QString digits(quint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace DemoValues
