/*
 * Tests Money, a fixed-point amount whose raw value counts ten-thousandths (1234.5678 has raw
 * 12345678). The tests cover parsing from point, Turkish and typed text; conversion from variants
 * and doubles; output as text and double; arithmetic; both rounding modes; and overflow. Each
 * data-driven slot pairs an X_data table with X. Table amounts are written as text and read
 * through m(). Overflow rows store their operation as a std::function so the exception check can
 * run it.
 */
#include "common/Money.h"

#include <QtTest>

#include <charconv>

#include <functional>
#include <limits>
#include <stdexcept>

using Operation = std::function<void()>;
// Operation and Rounding must be declared as metatypes to serve as QTest column types.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Rounding)

char *toString(const Money &value)
{
    // QTest uses this free toString to print Money values in failure messages and frees the result
    // with delete[], hence the qstrdup copy.
    return qstrdup(value.toString().toLatin1().constData());
}

namespace {

// Turns a table literal into a Money. A literal that does not parse stops the whole run with
// qFatal, because it means the table itself is broken, not the code under test.
Money m(const char *text)
{
    const auto value = Money::parse(QString::fromLatin1(text));
    if (!value)
        qFatal("bad amount in test table: %s", text);
    return *value;
}

// With four decimals these raw limits correspond to 922337203685477.5807 and
// -922337203685477.5808.
const qint64 maxRaw = std::numeric_limits<qint64>::max();
const qint64 minRaw = std::numeric_limits<qint64>::min();

} // namespace

class tst_Money : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseTyped_data();
    void parseTyped();
    void parseTurkish_data();
    void parseTurkish();
    void fromVariant_data();
    void fromVariant();
    void fromDoubleNaN();
    void fromDoubleAsItsShortestText_data();
    void fromDoubleAsItsShortestText();
    void toText_data();
    void toText();
    void addSubtract_data();
    void addSubtract();
    void compare();
    void multiplied_data();
    void multiplied();
    void dividedBy_data();
    void dividedBy();
    void discounted_data();
    void discounted();
    void mulDiv_data();
    void mulDiv();
    void roundTo_data();
    void roundTo();
    void roundToBadCount();
    void chainedDiscounts();
    void repeatedAdditionIsExact();
    void overflow_data();
    void overflow();
};

// Point-notation parsing keeps four decimals, and digits past the fourth round half away from
// zero. Surrounding blanks, a lone sign and missing whole or decimal digits are accepted. Commas,
// exponents, inner blanks, NaN and doubled signs are refused.
void tst_Money::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("raw");

    QTest::newRow("four decimals") << "1234.5678" << true << qint64(12345678);
    QTest::newRow("negative half") << "-0.5" << true << qint64(-5000);
    QTest::newRow("plus sign") << "+12" << true << qint64(120000);
    QTest::newRow("no whole digits") << ".5" << true << qint64(5000);
    QTest::newRow("trailing point") << "5." << true << qint64(50000);
    QTest::newRow("blanks around") << " 7.25 " << true << qint64(72500);
    QTest::newRow("leading zeros") << "00012.5" << true << qint64(125000);
    QTest::newRow("numeric(18,4) widest") << "99999999999999.9999" << true << qint64(999999999999999999);
    // 0.00005 is exactly half a unit, so it rounds away to raw 1; 0.00004999 stays below half and
    // gives 0.
    QTest::newRow("fifth decimal half rounds away") << "0.00005" << true << qint64(1);
    QTest::newRow("negative fifth decimal half") << "-0.00005" << true << qint64(-1);
    QTest::newRow("fifth decimal below half") << "0.00004999" << true << qint64(0);
    QTest::newRow("more decimals round, not cut") << "1.23456" << true << qint64(12346);
    // 9.99995 rounds up to 10.0000, so the carry runs through every digit: raw 100000.
    QTest::newRow("rounding carries") << "9.99995" << true << qint64(100000);
    QTest::newRow("largest") << "922337203685477.5807" << true << maxRaw;
    QTest::newRow("smallest") << "-922337203685477.5808" << true << minRaw;
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("sign only") << "-" << false << qint64(0);
    QTest::newRow("point only") << "." << false << qint64(0);
    QTest::newRow("decimal comma") << "1,5" << false << qint64(0);
    QTest::newRow("two points") << "1.2.3" << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << qint64(0);
    QTest::newRow("exponent") << "1e5" << false << qint64(0);
    QTest::newRow("inner blank") << "1 000" << false << qint64(0);
    QTest::newRow("not a number") << "NaN" << false << qint64(0);
    QTest::newRow("two signs") << "--1" << false << qint64(0);
}

// Raw is compared only for valid rows; the 0 in refused rows is never read.
void tst_Money::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, raw);
    const auto value = Money::parse(text);
    QCOMPARE(value.has_value(), valid);
    if (valid)
        QCOMPARE(value->raw(), raw);
}

// Turkish text uses a comma for decimals and dots between thousands groups. The first group has
// one to three digits and every later group exactly three, so "1.234" reads as 1234, not 1.234.
// Five decimals round as in parse: ,89125 becomes ,8913, giving raw 12345678913.
void tst_Money::parseTurkish_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("raw");

    QTest::newRow("grouped with decimals") << "1.234,56" << true << qint64(12345600);
    QTest::newRow("negative") << "-0,5" << true << qint64(-5000);
    QTest::newRow("ungrouped") << "1234,5" << true << qint64(12345000);
    QTest::newRow("two groups, five decimals") << "1.234.567,89125" << true << qint64(12345678913);
    QTest::newRow("dot groups thousands") << "1.234" << true << qint64(12340000);
    QTest::newRow("whole") << "12" << true << qint64(120000);
    // Each row below breaks the grouping rule: a short or long group, an empty leading group, or
    // more than one comma.
    QTest::newRow("group too short") << "1.23,4" << false << qint64(0);
    QTest::newRow("second group short") << "12.34" << false << qint64(0);
    QTest::newRow("first group too long") << "1234.567" << false << qint64(0);
    QTest::newRow("empty first group") << ".123" << false << qint64(0);
    QTest::newRow("two commas") << "1,2,3" << false << qint64(0);
    QTest::newRow("comma only") << "," << false << qint64(0);
}

void tst_Money::parseTurkish()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, raw);
    const auto value = Money::parseTurkish(text);
    QCOMPARE(value.has_value(), valid);
    if (valid)
        QCOMPARE(value->raw(), raw);
}

// parseTyped takes either the comma form or the point form, reads blank input as zero, and refuses
// letters and amounts too large to hold by returning no value. The "none" sentinel marks refused
// rows.
void tst_Money::parseTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value"); // "none": refused
    QTest::newRow("decimal comma") << "12,5" << "12.5";
    QTest::newRow("grouped") << "1.250,75" << "1250.75";
    QTest::newRow("decimal point") << "12.5" << "12.5";
    QTest::newRow("blank") << "  " << "0";
    QTest::newRow("letters") << "12a" << "none";
    QTest::newRow("too large") << "99999999999999999999" << "none";
}

void tst_Money::parseTyped()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    const auto got = Money::parseTyped(text);
    // Expected values are written in point notation and read through Money::parse, so one table
    // can check both input forms.
    if (value == QLatin1String("none"))
        QVERIFY(!got);
    else
        QCOMPARE(got, Money::parse(value));
}

void tst_Money::fromVariant_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("raw");

    QTest::newRow("numeric text") << QVariant(QStringLiteral("1234.5000")) << true << qint64(12345000);
    QTest::newRow("negative numeric text") << QVariant(QStringLiteral("-0.0100")) << true << qint64(-100);
    QTest::newRow("numeric bytes") << QVariant(QByteArray("42.4200")) << true << qint64(424200);
    QTest::newRow("0.1 + 0.2") << QVariant(0.1 + 0.2) << true << qint64(3000);
    QTest::newRow("double just under 0.3") << QVariant(0.29999999999999998) << true << qint64(3000);
    QTest::newRow("double 2.345") << QVariant(2.345) << true << qint64(23450);
    QTest::newRow("double rounds, not cuts") << QVariant(0.12345) << true << qint64(1235);
    QTest::newRow("double half of last place") << QVariant(1.00005) << true << qint64(10001);
    QTest::newRow("negative double half") << QVariant(-2.00005) << true << qint64(-20001);
    QTest::newRow("double 36.12345") << QVariant(36.12345) << true << qint64(361235);
    QTest::newRow("large double") << QVariant(123456789012.3456) << true << qint64(1234567890123456);
    QTest::newRow("tiny double") << QVariant(1e-300) << true << qint64(0);
    QTest::newRow("longlong") << QVariant(qlonglong(42)) << true << qint64(420000);
    QTest::newRow("int") << QVariant(-3) << true << qint64(-30000);
    QTest::newRow("money") << QVariant::fromValue(m("7.0001")) << true << qint64(70001);
    QTest::newRow("null") << QVariant() << false << qint64(0);
    QTest::newRow("null text") << QVariant(QMetaType(QMetaType::QString)) << false << qint64(0);
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << false << qint64(0);
    QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN()) << false << qint64(0);
    QTest::newRow("date") << QVariant(QDate(2024, 1, 1)) << false << qint64(0);
}

void tst_Money::fromVariant()
{
    QFETCH(QVariant, value);
    QFETCH(bool, valid);
    QFETCH(qint64, raw);
    const auto amount = Money::fromVariant(value);
    QCOMPARE(amount.has_value(), valid);
    if (valid)
        QCOMPARE(amount->raw(), raw);
}

// Called directly, fromDouble throws for NaN, whereas fromVariant only returns no value.
void tst_Money::fromDoubleNaN()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             Money::fromDouble(std::numeric_limits<double>::quiet_NaN()));
}

// A double becomes the amount its shortest decimal text reads as, whether it
// carries four decimals or fewer (read directly) or more, or is too large for
// that (read through the text).
void tst_Money::fromDoubleAsItsShortestText_data()
{
    // The values include exact fifth-decimal ties (0.00005, 0.00015), doubles whose binary value
    // sits just off a tie (2.675, 1.0005), repeating fractions and values near the upper range.
    QTest::addColumn<double>("value");
    for (const double v : {0.0, -0.0, 0.1, 0.2, 0.1 + 0.2, 1234.5678, -1234.5678, 0.0001, -0.0001, 0.00005, 0.00015,
                           -0.00015, 0.00049999, 0.12345, 2.675, 1.0005, 99999999.9999, -99999999.9999, 100000000.0,
                           100000000.00005, 123456789.1234, 1e-9, -1e-9, 0.0009999, 42.0, 1.0 / 3.0, 2.0 / 3.0,
                           9007199254.7409, 9e14 + 0.5})
        QTest::addRow("%.17g", v) << v;
}

void tst_Money::fromDoubleAsItsShortestText()
{
    QFETCH(double, value);
    char buffer[64];
    // to_chars in fixed format without a precision writes the shortest text that reads back as the
    // same double, and uses no exponent, which parse would refuse; that text, parsed, is the
    // expected amount.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QVERIFY(written.ec == std::errc());
    const auto expected = Money::parse(QString::fromLatin1(buffer, written.ptr - buffer));
    QVERIFY(expected);
    QCOMPARE(Money::fromDouble(value).raw(), expected->raw());
}

// toString always prints exactly four decimals, with a leading minus for every negative value,
// including those between -1 and 0.
void tst_Money::toText_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");

    QTest::newRow("four decimals") << qint64(12345678) << "1234.5678" << 1234.5678;
    QTest::newRow("negative below one") << qint64(-5000) << "-0.5000" << -0.5;
    QTest::newRow("smallest unit") << qint64(-1) << "-0.0001" << -0.0001;
    QTest::newRow("zero") << qint64(0) << "0.0000" << 0.0;
    QTest::newRow("largest") << maxRaw << "922337203685477.5807" << 922337203685477.5807;
    QTest::newRow("smallest") << minRaw << "-922337203685477.5808" << -922337203685477.5808;
}

// Checks that text, variant and double output agree, and that parsing the text gives back the same
// raw value.
void tst_Money::toText()
{
    QFETCH(qint64, raw);
    QFETCH(QString, text);
    QFETCH(double, number);
    const Money value = Money::fromRaw(raw);
    QCOMPARE(value.toString(), text);
    QCOMPARE(value.toVariant().typeId(), int(QMetaType::QString));
    QCOMPARE(value.toVariant().toString(), text);
    QCOMPARE(Money::parse(text), value);
    QCOMPARE(value.toDouble(), number);
}

// Sums and differences are exact even at the smallest unit of 0.0001.
void tst_Money::addSubtract_data()
{
    QTest::addColumn<Money>("a");
    QTest::addColumn<Money>("b");
    QTest::addColumn<Money>("sum");
    QTest::addColumn<Money>("difference");

    QTest::newRow("plain") << m("1.5") << m("2.25") << m("3.75") << m("-0.75");
    QTest::newRow("smallest units") << m("0.0001") << m("0.0002") << m("0.0003") << m("-0.0001");
    QTest::newRow("signs") << m("-10") << m("2.5") << m("-7.5") << m("-12.5");
    QTest::newRow("to zero") << m("5.4321") << m("-5.4321") << m("0") << m("10.8642");
}

void tst_Money::addSubtract()
{
    QFETCH(Money, a);
    QFETCH(Money, b);
    QFETCH(Money, sum);
    QFETCH(Money, difference);
    QCOMPARE(a + b, sum);
    QCOMPARE(a - b, difference);
    // Adding and then subtracting b must restore a exactly, since no rounding is involved.
    Money c = a;
    c += b;
    QCOMPARE(c, sum);
    c -= b;
    QCOMPARE(c, a);
    QCOMPARE(-(a - b), b - a);
}

void tst_Money::compare()
{
    // Equality compares raw values, so trailing zeros ("2.50" and "2.5") make no difference.
    QVERIFY(m("1.0001") > m("1"));
    QVERIFY(m("-0.0001") < m("0"));
    QVERIFY(m("2.50") == m("2.5"));
    QVERIFY(m("2.5") != m("2.5001"));
    QVERIFY(m("-3") <= m("-3"));
    QVERIFY(m("0").isZero());
    QVERIFY(m("-0.0001").isNegative());
    QVERIFY(!m("0").isNegative());
    QCOMPARE(m("-4.5").abs(), m("4.5"));
}

void tst_Money::multiplied_data()
{
    QTest::addColumn<Money>("amount");
    QTest::addColumn<Money>("factor");
    QTest::addColumn<Rounding>("rounding");
    QTest::addColumn<Money>("product");

    const auto away = Rounding::HalfAwayFromZero;
    const auto even = Rounding::HalfEven;
    QTest::newRow("quantity") << m("12.5") << m("3") << away << m("37.5");
    QTest::newRow("rate") << m("100") << m("0.18") << away << m("18");
    QTest::newRow("half away") << m("0.3333") << m("0.5") << away << m("0.1667");
    QTest::newRow("half even") << m("0.3333") << m("0.5") << even << m("0.1666");
    QTest::newRow("negative half away") << m("-0.3333") << m("0.5") << away << m("-0.1667");
    QTest::newRow("negative half even") << m("-0.3333") << m("0.5") << even << m("-0.1666");
    QTest::newRow("half even to even up") << m("0.3335") << m("0.5") << even << m("0.1668");
    QTest::newRow("below half") << m("1.0001") << m("1.0001") << away << m("1.0002");
    QTest::newRow("not a tie") << m("0.0007") << m("0.9") << even << m("0.0006");
    QTest::newRow("two negatives") << m("-2") << m("-0.25") << away << m("0.5");
}

void tst_Money::multiplied()
{
    QFETCH(Money, amount);
    QFETCH(Money, factor);
    QFETCH(Rounding, rounding);
    QFETCH(Money, product);
    QCOMPARE(amount.multiplied(factor, rounding), product);
    // Swapping the operands must not change the result.
    QCOMPARE(factor.multiplied(amount, rounding), product);
    // operator* is compared only on rows that use HalfAwayFromZero, since it agrees with
    // multiplied in that mode.
    if (rounding == Rounding::HalfAwayFromZero)
        QCOMPARE(amount * factor, product);
}

void tst_Money::dividedBy_data()
{
    QTest::addColumn<Money>("amount");
    QTest::addColumn<qint64>("divisor");
    QTest::addColumn<Rounding>("rounding");
    QTest::addColumn<Money>("quotient");

    const auto away = Rounding::HalfAwayFromZero;
    const auto even = Rounding::HalfEven;
    QTest::newRow("third") << m("10") << qint64(3) << away << m("3.3333");
    QTest::newRow("two thirds") << m("2") << qint64(3) << away << m("0.6667");
    QTest::newRow("negative two thirds") << m("-2") << qint64(3) << away << m("-0.6667");
    QTest::newRow("negative divisor") << m("1") << qint64(-4) << away << m("-0.25");
    QTest::newRow("half away") << m("0.0001") << qint64(2) << away << m("0.0001");
    QTest::newRow("half even") << m("0.0001") << qint64(2) << even << m("0");
    QTest::newRow("half even up") << m("0.0003") << qint64(2) << even << m("0.0002");
}

void tst_Money::dividedBy()
{
    QFETCH(Money, amount);
    QFETCH(qint64, divisor);
    QFETCH(Rounding, rounding);
    QFETCH(Money, quotient);
    QCOMPARE(amount.dividedBy(divisor, rounding), quotient);
    // Every row also checks that a zero divisor throws domain_error, using the default rounding.
    QVERIFY_THROWS_EXCEPTION(std::domain_error, amount.dividedBy(0));
}

// The rate is a percentage, and the net amount is rounded once: 19.99 less 12.5% is 17.49125,
// which rounds away to 17.4913 and even to 17.4912. A negative rate raises the amount, so 50 less
// -10% is 55.
void tst_Money::discounted_data()
{
    QTest::addColumn<Money>("amount");
    QTest::addColumn<Money>("rate");
    QTest::addColumn<Rounding>("rounding");
    QTest::addColumn<Money>("result");

    const auto away = Rounding::HalfAwayFromZero;
    const auto even = Rounding::HalfEven;
    QTest::newRow("ten percent") << m("100") << m("10") << away << m("90");
    QTest::newRow("no discount") << m("123.4567") << m("0") << away << m("123.4567");
    QTest::newRow("full discount") << m("123.4567") << m("100") << away << m("0");
    QTest::newRow("fractional rate half away") << m("19.99") << m("12.5") << away << m("17.4913");
    QTest::newRow("fractional rate half even") << m("19.99") << m("12.5") << even << m("17.4912");
    QTest::newRow("negative amount") << m("-19.99") << m("12.5") << away << m("-17.4913");
    QTest::newRow("negative rate is a surcharge") << m("50") << m("-10") << away << m("55");
}

void tst_Money::discounted()
{
    QFETCH(Money, amount);
    QFETCH(Money, rate);
    QFETCH(Rounding, rounding);
    QFETCH(Money, result);
    QCOMPARE(amount.discounted(rate, rounding), result);
}

// mulDiv computes a x b / c and rounds once to the given number of decimals. 0.25 x 90 / 100 =
// 0.225 rounds even to 0.22 and away to 0.23; 0.35 x 90 / 100 = 0.315 rounds even to 0.32; 10 / 4
// = 2.5 rounds even to 2 at zero decimals.
void tst_Money::mulDiv_data()
{
    QTest::addColumn<Money>("a");
    QTest::addColumn<Money>("b");
    QTest::addColumn<Money>("c");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<Rounding>("rounding");
    QTest::addColumn<Money>("result");

    const auto away = Rounding::HalfAwayFromZero;
    const auto even = Rounding::HalfEven;
    QTest::newRow("exact") << m("200") << m("90") << m("100") << 2 << even << m("180");
    // 0.0049 x 1.0104 = 0.00495...: one rounding gives 0.00, two would give 0.01.
    QTest::newRow("rounded once") << m("0.0049") << m("1.0104") << m("1") << 2 << away << m("0");
    QTest::newRow("half even down") << m("0.25") << m("90") << m("100") << 2 << even << m("0.22");
    QTest::newRow("half even up") << m("0.35") << m("90") << m("100") << 2 << even << m("0.32");
    QTest::newRow("half away") << m("0.25") << m("90") << m("100") << 2 << away << m("0.23");
    QTest::newRow("negative divisor") << m("1") << m("1") << m("-3") << 4 << away << m("-0.3333");
    QTest::newRow("whole") << m("10") << m("1") << m("4") << 0 << even << m("2");
}

void tst_Money::mulDiv()
{
    QFETCH(Money, a);
    QFETCH(Money, b);
    QFETCH(Money, c);
    QFETCH(int, decimals);
    QFETCH(Rounding, rounding);
    QFETCH(Money, result);
    QCOMPARE(Money::mulDiv(a, b, c, decimals, rounding), result);
    // A default Money is zero (the addition test starts its sum from one), so this divisor makes
    // every row throw domain_error.
    QVERIFY_THROWS_EXCEPTION(std::domain_error, Money::mulDiv(a, b, Money(), decimals, rounding));
}

// Rounding to fewer decimals: 2.345 is a tie at two decimals, giving 2.35 away and 2.34 even,
// while 2.355 goes even to 2.36. 2.3451 lies above half, so it is not a tie. 9.9995 at three
// decimals carries to 10. At four decimals the value is unchanged.
void tst_Money::roundTo_data()
{
    QTest::addColumn<Money>("amount");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<Rounding>("rounding");
    QTest::addColumn<Money>("result");

    const auto away = Rounding::HalfAwayFromZero;
    const auto even = Rounding::HalfEven;
    QTest::newRow("2.345 half away") << m("2.345") << 2 << away << m("2.35");
    QTest::newRow("2.345 half even") << m("2.345") << 2 << even << m("2.34");
    QTest::newRow("-2.345 half away") << m("-2.345") << 2 << away << m("-2.35");
    QTest::newRow("-2.345 half even") << m("-2.345") << 2 << even << m("-2.34");
    QTest::newRow("2.355 half even") << m("2.355") << 2 << even << m("2.36");
    QTest::newRow("above half is no tie") << m("2.3451") << 2 << even << m("2.35");
    QTest::newRow("below half") << m("-2.3449") << 2 << away << m("-2.34");
    QTest::newRow("0.5 to even") << m("0.5") << 0 << even << m("0");
    QTest::newRow("1.5 to even") << m("1.5") << 0 << even << m("2");
    QTest::newRow("2.5 to even") << m("2.5") << 0 << even << m("2");
    QTest::newRow("-0.5 away") << m("-0.5") << 0 << away << m("-1");
    QTest::newRow("carry") << m("9.9995") << 3 << away << m("10");
    QTest::newRow("four decimals unchanged") << m("1.2345") << 4 << even << m("1.2345");
}

void tst_Money::roundTo()
{
    QFETCH(Money, amount);
    QFETCH(int, decimals);
    QFETCH(Rounding, rounding);
    QFETCH(Money, result);
    QCOMPARE(amount.roundTo(decimals, rounding), result);
}

void tst_Money::roundToBadCount()
{
    // -1 and 5 fall outside the zero to four decimals an amount holds, and both throw
    // invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, m("1").roundTo(-1));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, m("1").roundTo(5));
}

void tst_Money::chainedDiscounts()
{
    // 100 x 0.9 = 90 and 90 x 0.95 = 85.5, both exact, so chained products and chained discounts
    // give the same amount.
    QCOMPARE(m("100") * m("0.9") * m("0.95"), m("85.5"));
    QCOMPARE(m("100").discounted(m("10")).discounted(m("5")), m("85.5"));
    // 59.99 less 10, 5 and 3 percent: 53.991, 51.29145 -> 51.2915, 49.752755 -> 49.7528.
    const Money net = m("59.99").discounted(m("10")).discounted(m("5")).discounted(m("3"));
    QCOMPARE(net, m("49.7528"));
    // The one-argument roundTo uses the default rounding: 49.7528 becomes 49.75.
    QCOMPARE(net.roundTo(2), m("49.75"));
}

void tst_Money::repeatedAdditionIsExact()
{
    // fromDouble(0.1) is exactly 0.1000, so 1000 additions reach exactly 100, while the double
    // total accumulates binary error.
    const Money tenth = Money::fromDouble(0.1);
    Money sum;
    double drifting = 0;
    for (int i = 0; i < 1000; ++i) {
        sum += tenth;
        drifting += 0.1;
    }
    QCOMPARE(sum, Money::fromInteger(100));
    QVERIFY(drifting != 100.0); // the double sum drifts; the amount does not
    // Scaling by a whole number works from either side and stays exact.
    QCOMPARE(m("0.0001") * qint64(1000), m("0.1"));
    QCOMPARE(qint64(3) * m("33.3333"), m("99.9999"));
}

void tst_Money::overflow_data()
{
    QTest::addColumn<Operation>("operation");

    // Each lambda captures the limits by value, so the row carries its whole operation and runs
    // only inside the check in overflow().
    const Money max = Money::fromRaw(maxRaw);
    const Money min = Money::fromRaw(minRaw);
    QTest::newRow("add") << Operation([=] { (void)(max + m("0.0001")); });
    QTest::newRow("subtract") << Operation([=] { (void)(min - m("0.0001")); });
    // The smallest raw value has no positive counterpart, since its magnitude is one unit more
    // than maxRaw, so both negating it and taking abs must throw.
    QTest::newRow("negate smallest") << Operation([=] { (void)(-min); });
    QTest::newRow("abs of smallest") << Operation([=] { (void)min.abs(); });
    QTest::newRow("times whole number") << Operation([=] { (void)(max * qint64(2)); });
    QTest::newRow("times amount") << Operation([=] { (void)max.multiplied(m("1.0001")); });
    QTest::newRow("surcharge") << Operation([=] { (void)max.discounted(m("-1")); });
    // Rounding the largest amount to zero decimals rounds up to 922337203685478, which is past the
    // range.
    QTest::newRow("rounding up") << Operation([=] { (void)max.roundTo(0); });
    // 10^15 whole units would need raw 10^19, which exceeds maxRaw (about 9.22 x 10^18); the same
    // limit applies to the double and parse rows.
    QTest::newRow("from integer") << Operation([] { (void)Money::fromInteger(1000000000000000LL); });
    QTest::newRow("from double") << Operation([] { (void)Money::fromDouble(1e15); });
    QTest::newRow("from infinity")
        << Operation([] { (void)Money::fromDouble(std::numeric_limits<double>::infinity()); });
    QTest::newRow("parse long") << Operation([] { (void)Money::parse(u"1000000000000000"); });
    QTest::newRow("parse one past largest") << Operation([] { (void)Money::parse(u"922337203685477.5808"); });
    // The fifth decimal rounds away, lifting .58075 to .5808, which is one unit past the largest
    // value.
    QTest::newRow("parse rounds past largest") << Operation([] { (void)Money::parse(u"922337203685477.58075"); });
    QTest::newRow("variant double") << Operation([] { (void)Money::fromVariant(QVariant(1e300)); });
    QTest::newRow("variant text")
        << Operation([] { (void)Money::fromVariant(QVariant(QStringLiteral("99999999999999999999"))); });
}

void tst_Money::overflow()
{
    QFETCH(Operation, operation);
    // Each row must throw std::overflow_error specifically; any other exception, or none, fails
    // the row.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, operation());
}

// No application object is created here, since these tests show no widgets, unlike the message-box
// test, which uses QTEST_MAIN.
QTEST_APPLESS_MAIN(tst_Money)
#include "tst_money.moc"
