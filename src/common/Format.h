#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

class Money;

// Numbers and dates as the program shows them, written with the Turkish
// separators: "." between thousands, "," before decimals, "." between the
// parts of a date, ":" between the parts of a time.
//
// Number patterns follow the classic Delphi FormatFloat rules:
//  - up to three sections separated by ';': positive;negative;zero.  A missing
//    or empty negative section formats negatives with the positive section and
//    a leading '-'; a missing or empty zero section formats zero with the
//    positive section.  A value that rounds to zero counts as zero.
//  - '0' is a digit that is always written, '#' a digit written only when
//    significant; the first '.' is the decimal point; a ',' anywhere turns on
//    thousands grouping.  The value is rounded half away from zero to as many
//    decimals as there are placeholders after the point; decimals written by
//    '#' drop their trailing zeros, and the point goes when no decimal is left.
//    Whole digits beyond the placeholders are written before the first one.
//  - any other character, and text in '...' or "...", is written as it is.
//  - an empty pattern (or empty positive section) writes the general format:
//    all significant digits (15 for a double), no grouping.
//  - scientific notation (E+, E-) is not supported; 'E' is literal text.
// Examples: 1234567.891 with ",0.00;-,0.00" -> "1.234.567,89";
// 0 with "#,###.##" -> ""; 36.12345 with "##.0000" -> "36,1235".
//
// Doubles are read as the decimal they stand for (their shortest round-trip
// text), so 2.345 rounds to "2,35" and 0.1 + 0.2 writes "0,3".
namespace Format {

QString number(double value, const QString &pattern);
QString number(qlonglong value, const QString &pattern);
inline QString number(int value, const QString &pattern) { return number(qlonglong(value), pattern); }
QString number(const Money &value, const QString &pattern);
// Null gives ""; numeric text ("1234.5678", as PostgreSQL delivers NUMERIC)
// is formatted exactly, whatever its length; text that is not a number comes
// back unchanged.
QString number(const QVariant &value, const QString &pattern);

// Date patterns follow the Delphi FormatDateTime codes, case-insensitive:
// d dd ddd dddd (day, two digits, short and long day name), m mm mmm mmmm
// (month; right after an hour code m and mm are minutes), yy yyyy, h hh,
// n nn (minutes), s ss, z zzz (milliseconds), t tt (short and long time),
// ddddd (short date), c (short date and long time), '/' the date separator
// ".", ':' the time separator; text in quotes is literal.
// "dd/mm/yyyy" gives "05.03.2024".  An invalid date gives "".
QString date(const QDate &date, const QString &pattern);
QString date(const QDateTime &dateTime, const QString &pattern);

// The short date "dd/mm/yyyy" and the long time "hh:nn:ss".
inline const QString shortDatePattern = QStringLiteral("dd/mm/yyyy");
inline const QString longTimePattern = QStringLiteral("hh:nn:ss");

// A cell value as shown in grids, labels and reports: null is "", dates and
// times use the date pattern (without one: the short date, followed by the
// long time when the time is not midnight), numbers the number pattern
// (without one: the general format).  Text is formatted as a number when the
// pattern is a number pattern and the text is a number, as a date when the
// pattern is a date pattern and the text an ISO date; other text is kept.
QString value(const QVariant &value, const QString &pattern);

// The pattern split into its sections at each ';' outside quotes (the
// quotes stay in the sections).
QStringList sections(const QString &pattern);

// Whether a value shows as a ticked check box: true, "E" (evet), "true",
// and numbers, amounts and numeric text other than zero; null is not ticked.
bool isChecked(const QVariant &value);

// True when the pattern holds a '0' or '#' digit placeholder outside quotes.
bool isNumberPattern(const QString &pattern);

} // namespace Format
