#include "common/Money.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace {

__extension__ typedef __int128 Wide;

constexpr qint64 maxUnits = std::numeric_limits<qint64>::max();
constexpr qint64 minUnits = std::numeric_limits<qint64>::min();

[[noreturn]] void overflow()
{
    throw std::overflow_error("amount out of range");
}

qint64 narrow(Wide value)
{
    if (value > Wide(maxUnits) || value < Wide(minUnits))
        overflow();
    return qint64(value);
}

// numerator / denominator (denominator > 0) rounded to a whole number.
Wide divideRounded(Wide numerator, Wide denominator, Rounding rounding)
{
    Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    if (remainder == 0)
        return quotient;
    const Wide twice = 2 * (remainder < 0 ? -remainder : remainder);
    bool away = twice > denominator;
    if (twice == denominator)
        away = rounding == Rounding::HalfAwayFromZero || (quotient % 2 != 0);
    if (away)
        quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

// Ten-thousandths of the number with the given digits; further decimals are
// rounded half away from zero.
qint64 unitsFromDigits(QStringView wholeDigits, QStringView fraction, bool negative)
{
    while (wholeDigits.size() > 1 && wholeDigits.front() == u'0')
        wholeDigits = wholeDigits.mid(1);
    if (wholeDigits.size() > 19)
        overflow();
    Wide units = 0;
    for (QChar c : wholeDigits)
        units = units * 10 + (c.unicode() - u'0');
    for (int i = 0; i < Money::decimals; ++i)
        units = units * 10 + (i < fraction.size() ? fraction.at(i).unicode() - u'0' : 0);
    if (fraction.size() > Money::decimals && fraction.at(Money::decimals).unicode() >= u'5')
        units += 1;
    return narrow(negative ? -units : units);
}

bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Splits "[+-]whole[<point>fraction]" with at least one digit; the whole part
// is returned as written (it may hold grouping characters).
struct Parts {
    bool negative = false;
    QStringView whole;
    QStringView fraction;
};

std::optional<Parts> split(QStringView text, QChar point)
{
    text = text.trimmed();
    Parts parts;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        parts.negative = text.front() == u'-';
        text = text.mid(1);
    }
    const qsizetype at = text.indexOf(point);
    parts.whole = at < 0 ? text : text.left(at);
    parts.fraction = at < 0 ? QStringView() : text.mid(at + 1);
    if (parts.whole.isEmpty() && parts.fraction.isEmpty())
        return std::nullopt;
    if (!allDigits(parts.fraction))
        return std::nullopt;
    return parts;
}

} // namespace

Money Money::fromInteger(qint64 value)
{
    return Money(narrow(Wide(value) * scale));
}

Money Money::fromDouble(double value)
{
    if (std::isnan(value))
        throw std::invalid_argument("amount is not a number");
    if (std::isinf(value))
        overflow();
    // The shortest text that reads back as the same double is the decimal
    // value the double was meant to carry.  Fixed notation of any finite
    // double fits: at most 309 whole digits or 1074 decimals, but values
    // beyond 10^19 are rejected before the text is made.
    if (std::fabs(value) >= 1e19)
        overflow();
    // Most doubles carry an amount of at most four decimals: ten-thousandths
    // within a thousandth of a whole number.  Below 10^8 the rounding of the
    // double and of the product stays under 10^-4 units, so that number is
    // exactly what the text below would give, without writing and reading it.
    if (std::fabs(value) < 1e8) {
        const double units = value * 10000.0;
        const double whole = std::nearbyint(units);
        if (std::fabs(units - whole) < 1e-3)
            return Money(qint64(whole));
    }
    char buffer[1200];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        throw std::invalid_argument("amount cannot be written");
    const QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    const auto parsed = parse(text);
    if (!parsed)
        throw std::invalid_argument("amount cannot be read");
    return *parsed;
}

std::optional<Money> Money::parse(QStringView text)
{
    const auto parts = split(text, u'.');
    if (!parts || !allDigits(parts->whole))
        return std::nullopt;
    return Money(unitsFromDigits(parts->whole, parts->fraction, parts->negative));
}

std::optional<Money> Money::parseTurkish(QStringView text)
{
    const auto parts = split(text, u',');
    if (!parts)
        return std::nullopt;
    QString whole;
    const auto groups = parts->whole.split(u'.');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView group = groups.at(i);
        if (!allDigits(group))
            return std::nullopt;
        if (groups.size() > 1) {
            const bool fits = i == 0 ? (group.size() >= 1 && group.size() <= 3) : group.size() == 3;
            if (!fits)
                return std::nullopt;
        }
        whole += group;
    }
    return Money(unitsFromDigits(whole, parts->fraction, parts->negative));
}

std::optional<Money> Money::fromVariant(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (std::isnan(d))
            return std::nullopt;
        return fromDouble(d);
    }
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return fromInteger(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong n = value.toULongLong();
        if (n > qulonglong(maxUnits))
            overflow();
        return fromInteger(qint64(n));
    }
    case QMetaType::QString:
        return parse(value.toString());
    case QMetaType::QByteArray:
        return parse(QString::fromLatin1(value.toByteArray()));
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    return std::nullopt;
}

std::optional<Money> Money::parseTyped(QStringView text)
{
    if (text.trimmed().isEmpty())
        return Money();
    try {
        if (auto m = parseTurkish(text))
            return m;
        return parse(text);
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

QString Money::toString() const
{
    // Written backwards into a buffer: amounts are turned into text for every
    // cell of long account and search results, so this stays allocation-light.
    const Wide units = m_units;
    auto magnitude = static_cast<unsigned long long>(units < 0 ? -units : units);
    char16_t buffer[48];
    char16_t *end = buffer + std::size(buffer);
    char16_t *p = end;
    for (int i = 0; i < decimals; ++i) {
        *--p = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    }
    *--p = u'.';
    do {
        *--p = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (units < 0)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar *>(p), qsizetype(end - p));
}

Money Money::abs() const
{
    return m_units < 0 ? -*this : *this;
}

Money Money::operator-() const
{
    if (m_units == minUnits)
        overflow();
    return Money(-m_units);
}

Money &Money::operator+=(Money other)
{
    qint64 sum;
    if (__builtin_add_overflow(m_units, other.m_units, &sum))
        overflow();
    m_units = sum;
    return *this;
}

Money &Money::operator-=(Money other)
{
    qint64 difference;
    if (__builtin_sub_overflow(m_units, other.m_units, &difference))
        overflow();
    m_units = difference;
    return *this;
}

Money Money::multiplied(Money factor, Rounding rounding) const
{
    return Money(narrow(divideRounded(Wide(m_units) * factor.m_units, scale, rounding)));
}

Money Money::multiplied(qint64 factor) const
{
    return Money(narrow(Wide(m_units) * factor));
}

Money Money::dividedBy(qint64 divisor, Rounding rounding) const
{
    if (divisor == 0)
        throw std::domain_error("amount divided by zero");
    Wide numerator = m_units;
    Wide denominator = divisor;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return Money(narrow(divideRounded(numerator, denominator, rounding)));
}

Money Money::discounted(Money ratePercent, Rounding rounding) const
{
    const Wide remaining = Wide(100) * scale - ratePercent.m_units;
    return Money(narrow(divideRounded(Wide(m_units) * remaining, Wide(100) * scale, rounding)));
}

Money Money::mulDiv(Money a, Money b, Money c, int decimalCount, Rounding rounding)
{
    if (decimalCount < 0 || decimalCount > decimals)
        throw std::invalid_argument("decimal count out of range");
    if (c.m_units == 0)
        throw std::domain_error("amount divided by zero");
    Wide unit = 1;
    for (int i = decimalCount; i < decimals; ++i)
        unit *= 10;
    // a.raw x b.raw is in 1e-8, so dividing by c.raw gives 1e-4 units; one
    // division by c.raw x unit lands on the wanted decimal at once.
    Wide numerator = Wide(a.m_units) * b.m_units;
    Wide denominator = Wide(c.m_units) * unit;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return Money(narrow(divideRounded(numerator, denominator, rounding) * unit));
}

Money Money::roundTo(int decimalCount, Rounding rounding) const
{
    if (decimalCount < 0 || decimalCount > decimals)
        throw std::invalid_argument("decimal count out of range");
    Wide unit = 1;
    for (int i = decimalCount; i < decimals; ++i)
        unit *= 10;
    return Money(narrow(divideRounded(m_units, unit, rounding) * unit));
}
