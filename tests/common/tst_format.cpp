/*
 * Checks the Format helpers that turn numbers, money, dates and variants into text with Turkish
 * separators. In the output '.' groups thousands and ',' marks decimals, while in patterns ',' and
 * '.' act as placeholders. Number patterns hold up to three sections split by ';' for positive,
 * negative and zero values, with '0' as a forced digit, '#' as an optional one and quoted text
 * copied as is. Date patterns use letter codes and show '/' as '.'. The value tests check how a
 * QVariant is sent down the number path or the date path.
 */
#include "common/Format.h"
#include "common/Money.h"

#include <QtTest>

#include <limits>

namespace {

QVariant amount(const char *text)
{
    // The result of Money::parse is dereferenced at once, so only texts that parse may be passed
    // here.
    return QVariant::fromValue(*Money::parse(QString::fromLatin1(text)));
}

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

class tst_Format : public QObject
{
    Q_OBJECT

private slots:
    void number_data();
    void number();
    void date_data();
    void date();
    void dateOnly();
    void value_data();
    void value();
};

void tst_Format::number_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    // The first section groups thousands and the second writes the minus itself: -1234.5 takes the
    // second section and gives -1.234,50.
    const QString amountPattern = QStringLiteral(",0.00;-,0.00");
    QTest::newRow("amount grouped") << QVariant(1234567.891) << amountPattern << "1.234.567,89";
    QTest::newRow("amount negative section") << QVariant(-5.0) << amountPattern << "-5,00";
    QTest::newRow("amount negative grouped") << QVariant(-1234.5) << amountPattern << "-1.234,50";
    QTest::newRow("amount zero") << QVariant(0.0) << amountPattern << "0,00";
    QTest::newRow("amount below one") << QVariant(0.5) << amountPattern << "0,50";
    // -0.004 rounds to 0,00 and then takes the positive form, so no -0,00 appears.
    QTest::newRow("negative rounding to zero") << QVariant(-0.004) << amountPattern << "0,00";
    // 2.345 has no exact double, so these two rows check that rounding follows the written decimal
    // digits and goes half away from zero.
    QTest::newRow("double 2.345 read as written") << QVariant(2.345) << amountPattern << "2,35";
    QTest::newRow("double half away negative") << QVariant(-2.345) << amountPattern << "-2,35";

    const QString sumPattern = QStringLiteral("#,###.##");
    // With '#' only, a value that rounds to zero prints nothing at all, and 0.5 prints as ,5 with
    // no whole digit.
    QTest::newRow("sum rounds to zero") << QVariant(0.004) << sumPattern << "";
    QTest::newRow("sum zero") << QVariant(0.0) << sumPattern << "";
    QTest::newRow("sum trailing zero dropped") << QVariant(1234.5) << sumPattern << "1.234,5";
    QTest::newRow("sum whole drops point") << QVariant(1234.0) << sumPattern << "1.234";
    QTest::newRow("sum millions") << QVariant(1234567.891) << sumPattern << "1.234.567,89";
    QTest::newRow("sum below one") << QVariant(0.5) << sumPattern << ",5";
    QTest::newRow("sum negative") << QVariant(-1234.5) << sumPattern << "-1.234,5";

    const QString wholePattern = QStringLiteral(",0.;-,0.");
    QTest::newRow("whole rounds up") << QVariant(1234.6) << wholePattern << "1.235";
    QTest::newRow("whole negative") << QVariant(-1234.6) << wholePattern << "-1.235";
    QTest::newRow("whole below half") << QVariant(0.4) << wholePattern << "0";
    QTest::newRow("whole half away") << QVariant(2.5) << wholePattern << "3";
    QTest::newRow("whole negative half away") << QVariant(-2.5) << wholePattern << "-3";
    QTest::newRow("whole integer") << QVariant(qlonglong(1000000)) << wholePattern << "1.000.000";
    // No positive qlonglong can hold the magnitude of this value, so the row checks that all 19
    // digits still print.
    QTest::newRow("whole smallest integer")
        << QVariant(std::numeric_limits<qlonglong>::min()) << wholePattern << "-9.223.372.036.854.775.808";

    const QString lira = QStringLiteral(",0.00 TL;-,0.00 TL");
    QTest::newRow("lira") << QVariant(1234.5) << lira << "1.234,50 TL";
    QTest::newRow("lira negative half away") << QVariant(-7.125) << lira << "-7,13 TL";
    // 99.999 rounds up to 100,00; the unquoted '€' stays as literal text after the number, as '
    // TL' does above.
    QTest::newRow("euro suffix") << QVariant(99.999) << u8(",0.00 €") << u8("100,00 €");
    QTest::newRow("euro suffix negative") << QVariant(-3) << u8(",0.00 €") << u8("-3,00 €");

    const QString rate = QStringLiteral("##.0000");
    QTest::newRow("rate 36.12345") << QVariant(36.12345) << rate << "36,1235";
    QTest::newRow("rate padded") << QVariant(1.5) << rate << "1,5000";
    QTest::newRow("rate no whole zero") << QVariant(0.5) << rate << ",5000";
    // '##' sets no upper limit: every whole digit is printed.
    QTest::newRow("rate extra whole digits") << QVariant(12345.6) << rate << "12345,6000";

    // Rounding 999999.995 to two places carries into a seventh whole digit, which opens a new
    // thousands group.
    QTest::newRow("sum carries into a new group") << QVariant(999999.995) << QStringLiteral("###,##0.00") << "1.000.000,00";
    QTest::newRow("padded whole") << QVariant(qlonglong(42)) << QStringLiteral("00000") << "00042";
    QTest::newRow("two decimals no grouping") << QVariant(1234.5) << QStringLiteral("0.00") << "1234,50";

    QTest::newRow("money") << amount("1234.5678") << amountPattern << "1.234,57";
    QTest::newRow("money rounding to zero") << amount("-0.004") << amountPattern << "0,00";
    QTest::newRow("money half away") << amount("-2.345") << QStringLiteral("0.00") << "-2,35";
    QTest::newRow("money largest") << amount("922337203685477.5807") << amountPattern << "922.337.203.685.477,58";

    QTest::newRow("numeric text") << QVariant(QStringLiteral("1234.5000")) << amountPattern << "1.234,50";
    QTest::newRow("numeric text negative") << QVariant(QStringLiteral("-0.0100")) << amountPattern << "-0,01";
    // This text has more digits than a double can hold, so the exact whole part and the ,13
    // require it to be formatted as a decimal, rounding the trailing 5 away from zero.
    QTest::newRow("numeric text long")
        << QVariant(QStringLiteral("12345678901234567890.125")) << sumPattern << "12.345.678.901.234.567.890,13";
    // Text that is not a number comes back unchanged, and a null variant gives an empty string.
    QTest::newRow("text kept") << QVariant(QStringLiteral("abc")) << amountPattern << "abc";
    QTest::newRow("null") << QVariant() << amountPattern << "";

    // The third section is used when the value rounds to zero under the first, so 0.001 and -0.001
    // at two places both give the zero text, with any quotes around it dropped.
    QTest::newRow("zero section") << QVariant(0.0) << u8("0.00;-0.00;Sıfır") << u8("Sıfır");
    QTest::newRow("rounded to zero section") << QVariant(0.001) << QStringLiteral("0.00;-0.00;'yok'") << "yok";
    QTest::newRow("negative rounded to zero section") << QVariant(-0.001) << QStringLiteral("0.00;(0.00);yok") << "yok";
    // Parentheses in the negative section take the place of the minus, so -5 prints as (5,00).
    QTest::newRow("parenthesised negative") << QVariant(-5.0) << QStringLiteral("0.00;(0.00)") << "(5,00)";
    // An empty negative section falls back to the positive one with a leading minus.
    QTest::newRow("empty negative section") << QVariant(-5.0) << QStringLiteral("0.00;;zero") << "-5,00";
    // Inside quotes, '#', '0' and ';' are plain text, not placeholders or a section break.
    QTest::newRow("quoted placeholders") << QVariant(5.0) << QStringLiteral("0 '#0;'") << "5 #0;";
    QTest::newRow("double-quoted text") << QVariant(5.0) << QStringLiteral("0 \"adet\"") << "5 adet";
    QTest::newRow("prefix text") << QVariant(qlonglong(123)) << QStringLiteral("'No: '0") << "No: 123";

    // An empty pattern gives the shortest decimal form: 0.1 + 0.2 shows as 0,3 rather than all its
    // binary digits, and very large or very small doubles switch to E notation.
    QTest::newRow("general double") << QVariant(1234.5) << QString() << "1234,5";
    QTest::newRow("general 0.1 + 0.2") << QVariant(0.1 + 0.2) << QString() << "0,3";
    QTest::newRow("general integer") << QVariant(qlonglong(1234567)) << QString() << "1234567";
    QTest::newRow("general money") << amount("12.3400") << QString() << "12,34";
    QTest::newRow("general numeric text") << QVariant(QStringLiteral("-0.5000")) << QString() << "-0,5";
    QTest::newRow("general large double") << QVariant(1e20) << QString() << "1E20";
    QTest::newRow("general tiny double") << QVariant(-1.5e-7) << QString() << "-1,5E-7";
    // An empty positive section also gives the general form.
    QTest::newRow("empty positive section") << QVariant(2.5) << QStringLiteral(";-0") << "2,5";
    // NaN and infinity ignore the pattern and print as NAN and -INF.
    QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << amountPattern << "NAN";
    QTest::newRow("infinite") << QVariant(-std::numeric_limits<double>::infinity()) << amountPattern << "-INF";
}

void tst_Format::number()
{
    QFETCH(QVariant, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);

    // Each row is checked through the overload for its variant's type and then through the
    // QVariant overload, so both paths must agree; text rows reach only the QVariant overload.
    switch (value.typeId()) {
    case QMetaType::Double:
        QCOMPARE(Format::number(value.toDouble(), pattern), text);
        break;
    case QMetaType::LongLong:
        QCOMPARE(Format::number(value.toLongLong(), pattern), text);
        break;
    case QMetaType::Int:
        QCOMPARE(Format::number(value.toInt(), pattern), text);
        break;
    default:
        if (value.metaType() == QMetaType::fromType<Money>())
            QCOMPARE(Format::number(value.value<Money>(), pattern), text);
        break;
    }
    QCOMPARE(Format::number(value, pattern), text);
}

void tst_Format::date_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    // Seconds and milliseconds are non-zero, so every time code has a visible value.
    const QDateTime tuesday(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    QTest::newRow("short date") << tuesday << QStringLiteral("dd/mm/yyyy") << "05.03.2024";
    QTest::newRow("short codes") << tuesday << QStringLiteral("d/m/yy") << "5.3.24";
    QTest::newRow("date and time") << tuesday << QStringLiteral("dd/mm/yyyy hh:nn:ss") << "05.03.2024 14:07:09";
    // 'm' means month except right after an hour code, where it means minutes; 'n' means minutes.
    QTest::newRow("m after h is minutes") << tuesday << QStringLiteral("hh:mm") << "14:07";
    QTest::newRow("upper case codes") << tuesday << QStringLiteral("DD/MM/YYYY HH:NN") << "05.03.2024 14:07";
    QTest::newRow("single digit codes") << QDateTime(QDate(2024, 3, 5), QTime(9, 5, 3))
                                        << QStringLiteral("h:n:s") << "9:5:3";
    // Only '/' is replaced by the date separator; '-' stays as written.
    QTest::newRow("dashes kept") << tuesday << QStringLiteral("yyyy-mm-dd") << "2024-03-05";
    QTest::newRow("milliseconds") << tuesday << QStringLiteral("ss.zzz") << "09.045";
    QTest::newRow("names") << tuesday << QStringLiteral("dddd, d mmmm yyyy") << u8("Salı, 5 Mart 2024");
    QTest::newRow("short names") << tuesday << QStringLiteral("ddd d mmm") << u8("Sal 5 Mar");
    QTest::newRow("quoted text") << tuesday << QStringLiteral("'Tarih: 'dd/mm/yyyy") << "Tarih: 05.03.2024";
    // 'c' prints the date and time but drops the time at midnight. 't' gives hours and minutes,
    // 'tt' adds seconds, and 'ddddd' gives the short date.
    QTest::newRow("c") << tuesday << QStringLiteral("c") << "05.03.2024 14:07:09";
    QTest::newRow("c at midnight") << QDateTime(QDate(2024, 3, 5), QTime(0, 0)) << QStringLiteral("c") << "05.03.2024";
    QTest::newRow("t and tt") << tuesday << QStringLiteral("t|tt") << "14:07|14:07:09";
    QTest::newRow("ddddd") << tuesday << QStringLiteral("ddddd") << "05.03.2024";
    // An invalid QDateTime gives an empty string under this pattern.
    QTest::newRow("invalid") << QDateTime() << QStringLiteral("dd/mm/yyyy") << "";
}

void tst_Format::date()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(Format::date(value, pattern), text);
}

void tst_Format::dateOnly()
{
    QCOMPARE(Format::date(QDate(2024, 12, 31), QStringLiteral("dd/mm/yyyy")), QStringLiteral("31.12.2024"));
    // A QDate is formatted as midnight, so time codes print zeros, and an invalid QDate gives an
    // empty string.
    QCOMPARE(Format::date(QDate(2024, 12, 31), QStringLiteral("dd/mm/yyyy hh:nn")), QStringLiteral("31.12.2024 00:00"));
    QCOMPARE(Format::date(QDate(), QStringLiteral("dd/mm/yyyy")), QString());
}

void tst_Format::value_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    // Without a pattern, a date prints as dd.mm.yyyy, a midnight QDateTime drops its time, and a
    // QTime prints as hh:mm:ss.
    QTest::newRow("date, no pattern") << QVariant(QDate(2024, 3, 5)) << QString() << "05.03.2024";
    QTest::newRow("midnight, no pattern") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))) << QString() << "05.03.2024";
    QTest::newRow("date and time, no pattern")
        << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))) << QString() << "05.03.2024 14:07:09";
    QTest::newRow("date with pattern") << QVariant(QDate(2024, 3, 5)) << QStringLiteral("d mmmm") << "5 Mart";
    QTest::newRow("time, no pattern") << QVariant(QTime(8, 30)) << QString() << "08:30:00";
    // Text in ISO date form is read as a date under a date pattern, and numeric text under a
    // number pattern is read as a number.
    QTest::newRow("ISO date text") << QVariant(QStringLiteral("2024-03-05")) << QStringLiteral("dd/mm/yyyy") << "05.03.2024";
    QTest::newRow("ISO date-time text")
        << QVariant(QStringLiteral("2024-03-05 14:07:09")) << QStringLiteral("dd/mm/yyyy hh:nn") << "05.03.2024 14:07";
    QTest::newRow("numeric text") << QVariant(QStringLiteral("1234.5000")) << QStringLiteral(",0.00;-,0.00") << "1.234,50";
    // Text that fits neither reading stays as written whatever the pattern, and without a pattern
    // digits stay text, keeping their leading zeros.
    QTest::newRow("code under a number pattern")
        << QVariant(QStringLiteral("ABC-123")) << QStringLiteral(",0.00") << "ABC-123";
    QTest::newRow("code under a date pattern")
        << QVariant(QStringLiteral("ABC-123")) << QStringLiteral("dd/mm/yyyy") << "ABC-123";
    QTest::newRow("digits without pattern stay text") << QVariant(QStringLiteral("00123")) << QString() << "00123";
    QTest::newRow("double, no pattern") << QVariant(1234.5) << QString() << "1234,5";
    QTest::newRow("integer with pattern") << QVariant(qlonglong(5)) << QStringLiteral(",0.00") << "5,00";
    QTest::newRow("money") << amount("-1234.5") << QStringLiteral(",0.00 TL;-,0.00 TL") << "-1.234,50 TL";
    QTest::newRow("null") << QVariant() << QStringLiteral(",0.00") << "";
    QTest::newRow("bool") << QVariant(true) << QString() << "True";
}

void tst_Format::value()
{
    QFETCH(QVariant, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(Format::value(value, pattern), text);
}

QTEST_APPLESS_MAIN(tst_Format)
#include "tst_format.moc"
