#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <optional>

// How an amount that lies exactly between two results is rounded.  Anything
// that is not exactly half way always goes to the nearer result.
enum class Rounding {
    HalfAwayFromZero, // 2.345 -> 2.35, -2.345 -> -2.35
    HalfEven,         // 2.345 -> 2.34, 2.355 -> 2.36
};

// A fixed-point amount with four decimals, held as a 64-bit count of
// ten-thousandths.  All arithmetic is exact integer arithmetic; a result that
// does not fit throws std::overflow_error.  Doubles only come in through
// fromDouble() and go out through toDouble() for display.
class Money
{
public:
    static constexpr int decimals = 4;
    static constexpr qint64 scale = 10000;

    constexpr Money() noexcept = default;

    static constexpr Money fromRaw(qint64 tenThousandths) noexcept { return Money(tenThousandths); }
    static Money fromInteger(qint64 value);

    // The decimal value the double stands for (its shortest round-trip
    // decimal text) rounded half away from zero to four decimals, so
    // 0.1 + 0.2 gives 0.3 and 2.00005 gives 2.0001.  NaN throws
    // std::invalid_argument, an infinite or too large value std::overflow_error.
    static Money fromDouble(double value);

    // Text with '.' as the decimal point and no grouping: "1234.5678", "-0.5",
    // "+12", ".5", surrounding blanks allowed.  More than four decimals are
    // rounded half away from zero.  Empty for text that is not such a number;
    // a number too large for the type throws std::overflow_error.
    static std::optional<Money> parse(QStringView text);

    // Text written the Turkish way: '.' groups thousands (in groups of three),
    // ',' is the decimal comma: "1.234,56", "-0,5", "1234,5".  Otherwise as parse().
    static std::optional<Money> parseTurkish(QStringView text);

    // A number as a user types it into an amount box: the Turkish way first
    // ("1.250,5", "12,5"), else with a decimal point ("12.5"); an empty or
    // blank box is 0.  Empty for anything else, a value too large for the type
    // included (no exception).
    static std::optional<Money> parseTyped(QStringView text);

    // A value as the stores deliver it: numeric text (PostgreSQL NUMERIC),
    // double (rounded as fromDouble), any integer type, or a Money.  Empty for
    // a null value, NaN and text that is not a number; too large values throw
    // std::overflow_error.
    static std::optional<Money> fromVariant(const QVariant &value);
    // The same, with 0 for a value that is no amount (a null cell).
    static Money orZero(const QVariant &value) { return fromVariant(value).value_or(Money()); }

    constexpr qint64 raw() const noexcept { return m_units; }

    // "1234.5678": '.' as decimal point, always four decimals, no grouping;
    // both stores take it for a NUMERIC parameter.
    QString toString() const;
    QVariant toVariant() const { return toString(); }
    double toDouble() const { return double(m_units) / double(scale); }

    constexpr bool isZero() const noexcept { return m_units == 0; }
    constexpr bool isNegative() const noexcept { return m_units < 0; }

    Money abs() const;
    Money operator-() const;
    Money &operator+=(Money other);
    Money &operator-=(Money other);
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }

    // Product with a rate or quantity, rounded to four decimals.
    Money multiplied(Money factor, Rounding rounding = Rounding::HalfAwayFromZero) const;
    friend Money operator*(Money a, Money b) { return a.multiplied(b); }
    // Product with a whole number: exact.
    Money multiplied(qint64 factor) const;
    friend Money operator*(Money a, qint64 n) { return a.multiplied(n); }
    friend Money operator*(qint64 n, Money a) { return a.multiplied(n); }

    // Quotient by a whole number rounded to four decimals; a divisor of zero
    // throws std::domain_error.
    Money dividedBy(qint64 divisor, Rounding rounding = Rounding::HalfAwayFromZero) const;

    // The amount after a discount of the given percentage:
    // amount x (100 - rate) / 100, rounded to four decimals.
    Money discounted(Money ratePercent, Rounding rounding = Rounding::HalfAwayFromZero) const;

    // a x b / c rounded once to 0 ... 4 decimals; c of zero throws
    // std::domain_error, another decimal count std::invalid_argument.
    static Money mulDiv(Money a, Money b, Money c, int decimalCount, Rounding rounding = Rounding::HalfAwayFromZero);

    // Rounded to 0 ... 4 decimals; another count throws std::invalid_argument.
    Money roundTo(int decimalCount, Rounding rounding = Rounding::HalfAwayFromZero) const;

    friend constexpr bool operator==(Money, Money) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(Money, Money) noexcept = default;

private:
    constexpr explicit Money(qint64 units) noexcept : m_units(units) {}

    qint64 m_units = 0;
};

Q_DECLARE_METATYPE(Money)
