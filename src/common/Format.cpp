/*
 * Formats numbers, dates and variants in a fixed Turkish style, with '.' for thousands and ',' for
 * decimals. A number is first turned into an exact Decimal digit string (from text, an integer,
 * Money's raw units or the fixed form of a double). formatDecimal then picks a pattern section
 * (positive;negative;zero), rounds half away from zero to that section's fraction placeholders and
 * lets Layout write the value token by token. Date patterns are read by formatDateTime in runs of
 * one letter. Format::value sends a QVariant by its type to the date, number or text path.
 */
#include "common/Format.h"

#include "common/Money.h"

#include <QLocale>
#include <QTime>

#include <charconv>
#include <cmath>
#include <optional>

namespace {

// The separators are fixed here and not taken from QLocale, so the output does not depend on the
// system's settings.
constexpr QChar thousandsSeparator = u'.';
constexpr QChar decimalSeparator = u',';
constexpr QChar dateSeparator = u'.';
constexpr QChar timeSeparator = u':';

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A number as decimal digits: exact for every source, of any length.
struct Decimal {
    bool negative = false;
    QString whole;    // no leading zeros; empty for a zero whole part
    QString fraction; // as many digits as known

    // "-0,00" counts as zero, which keeps a minus sign off zero values.
    bool isZero() const
    {
        for (QChar c : whole + fraction) {
            if (c != u'0')
                return false;
        }
        return true;
    }

    void trimWhole()
    {
        qsizetype leading = 0;
        while (leading < whole.size() && whole.at(leading) == u'0')
            ++leading;
        whole.remove(0, leading);
    }

    // Rounds half away from zero to the given count of decimals.
    void round(int decimals)
    {
        // Example: 9.96 to 1 decimal: the next digit is 6, so "9"+"9" is incremented to "100" by
        // the carry, giving whole "10" and fraction "0". A carry out of the top digit prepends a
        // '1'; 0.5 to 0 decimals becomes "1".
        if (fraction.size() <= decimals)
            return;
        const bool up = fraction.at(decimals) >= u'5';
        fraction.truncate(decimals);
        if (!up)
            return;
        QString digits = whole + fraction;
        qsizetype i = digits.size() - 1;
        for (; i >= 0; --i) {
            if (digits.at(i) == u'9') {
                digits[i] = u'0';
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0)
            digits.prepend(u'1');
        whole = digits.left(digits.size() - decimals);
        fraction = digits.right(decimals);
    }

    // Accepts an optional sign, digits and at most one '.' as the point: "1.5", ".5" and "5."
    // pass, while "", ".", "1,5" or an exponent give nullopt.
    static std::optional<Decimal> fromText(QStringView text)
    {
        text = text.trimmed();
        Decimal d;
        if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
            d.negative = text.front() == u'-';
            text = text.mid(1);
        }
        const qsizetype point = text.indexOf(u'.');
        const QStringView whole = point < 0 ? text : text.left(point);
        const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
        if (whole.isEmpty() && fraction.isEmpty())
            return std::nullopt;
        for (QChar c : whole) {
            if (!isDigit(c))
                return std::nullopt;
        }
        for (QChar c : fraction) {
            if (!isDigit(c))
                return std::nullopt;
        }
        d.whole = whole.toString();
        d.fraction = fraction.toString();
        d.trimWhole();
        return d;
    }

    static Decimal fromUnsigned(bool negative, quint64 magnitude, int decimals)
    {
        QString digits = QString::number(magnitude);
        // Pads so that at least one whole digit remains; magnitude 5 with 2 decimals becomes
        // "005", then whole "" and fraction "05".
        if (digits.size() <= decimals)
            digits = QString(decimals - digits.size() + 1, u'0') + digits;
        Decimal d;
        d.negative = negative;
        d.whole = digits.left(digits.size() - decimals);
        d.fraction = digits.right(decimals);
        d.trimWhole();
        return d;
    }

    static Decimal fromInteger(qlonglong value)
    {
        // The negation is done in unsigned arithmetic, so the smallest qlonglong does not
        // overflow.
        const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
        return fromUnsigned(value < 0, magnitude, 0);
    }

    static Decimal fromMoney(const Money &value)
    {
        const qint64 raw = value.raw();
        const quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
        // Money is an integer count of units with Money::decimals fractional digits.
        return fromUnsigned(raw < 0, magnitude, Money::decimals);
    }

    // The decimal the double stands for: its shortest round-trip text.
    static Decimal fromDouble(double value)
    {
        // The fixed form of very large or very small doubles runs to hundreds of characters.
        // Callers pass only finite values, whose output fromText always accepts.
        char buffer[1200];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        return *fromText(QString::fromLatin1(buffer, result.ptr - buffer));
    }
};

QString joinDecimal(const Decimal &d)
{
    // Trailing fraction zeros go, an empty whole part prints as "0" and the minus is only for a
    // non-zero value; whole "" and fraction "50" give "0,5".
    QString fraction = d.fraction;
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString text;
    if (d.negative && !d.isZero())
        text += u'-';
    text += d.whole.isEmpty() ? QStringLiteral("0") : d.whole;
    if (!fraction.isEmpty())
        text += decimalSeparator + fraction;
    return text;
}

// The general format of a double: 15 significant digits, exponent form for
// values from 10^15 and below 0.00001.
QString generalDouble(double value)
{
    // With 14 digits after the point the scientific form holds 15 significant digits; 1234.5 reads
    // as exponent 3 and digits "12345", giving "1234,5". From 10^15 the exponent form "1E15" is
    // used; 0.00001 (exponent -5) is still written as "0,00001".
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    const qsizetype e = text.indexOf(u'e');
    const int exponent = text.mid(e + 1).toInt();
    const bool negative = text.startsWith(u'-');
    QString digits = text.left(e).remove(u'-').remove(u'.');
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    if (exponent >= 15 || exponent < -5) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += decimalSeparator + digits.mid(1);
        return (negative ? QStringLiteral("-") : QString()) + mantissa + u'E' + QString::number(exponent);
    }
    Decimal d;
    d.negative = negative;
    if (exponent >= 0) {
        // Example: 1200 gives digits "12" and exponent 3, padded to "1200".
        if (digits.size() <= exponent)
            digits += QString(exponent + 1 - digits.size(), u'0');
        d.whole = digits.left(exponent + 1);
        d.fraction = digits.mid(exponent + 1);
    } else {
        d.fraction = QString(-exponent - 1, u'0') + digits;
    }
    return joinDecimal(d);
}


// One section of a number pattern, read into its parts.
struct Layout {
    enum Kind { Literal, WholeDigit, Point, FractionDigit };
    struct Token {
        Kind kind;
        QString text;
    };
    QList<Token> tokens;
    // wholeMandatory counts the whole places from the first '0' to the point: "#,#00" has 4 whole
    // placeholders and 2 mandatory ones.
    int wholePlaceholders = 0;
    int fractionPlaceholders = 0;
    // fractionMandatory is the position of the last '0' after the point: "0.0#0" keeps 3 decimals
    // even when they are zero.
    int wholeMandatory = 0;
    int fractionMandatory = 0;
    bool grouping = false;

    explicit Layout(const QString &section)
    {
        bool afterPoint = false;
        int firstWholeZero = -1;
        QChar quote;
        QString literal;
        auto flush = [&] {
            if (!literal.isEmpty())
                tokens.append(Token{Literal, literal});
            literal.clear();
        };
        for (QChar c : section) {
            // Quoted text is copied as a literal, without its quote characters.
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                else
                    literal += c;
            } else if (c == u'\'' || c == u'"') {
                quote = c;
            } else if (c == u'0' || c == u'#') {
                flush();
                if (afterPoint) {
                    ++fractionPlaceholders;
                    if (c == u'0')
                        fractionMandatory = fractionPlaceholders;
                    tokens.append(Token{FractionDigit, {}});
                } else {
                    if (c == u'0' && firstWholeZero < 0)
                        firstWholeZero = wholePlaceholders;
                    ++wholePlaceholders;
                    tokens.append(Token{WholeDigit, {}});
                }
            } else if (c == u'.') {
                // A second '.' is ignored.
                if (!afterPoint) {
                    flush();
                    afterPoint = true;
                    tokens.append(Token{Point, {}});
                }
            } else if (c == u',') {
                // A ',' anywhere turns grouping on and is never printed itself.
                grouping = true;
            } else {
                literal += c;
            }
        }
        flush();
        if (firstWholeZero >= 0)
            wholeMandatory = wholePlaceholders - firstWholeZero;
    }

    bool hasPlaceholders() const { return wholePlaceholders + fractionPlaceholders > 0; }

    // Writes the value, already rounded to fractionPlaceholders decimals.
    QString render(const Decimal &value, bool minus) const
    {
        QString whole = value.whole;
        // Example: "0.00" with 2.5: the whole part stays "2" and the fraction "5" is padded to
        // "50".
        if (whole.size() < wholeMandatory)
            whole.prepend(QString(wholeMandatory - whole.size(), u'0'));
        QString fraction = value.fraction.left(fractionPlaceholders);
        while (fraction.size() > fractionMandatory && fraction.endsWith(u'0'))
            fraction.chop(1);
        while (fraction.size() < fractionMandatory)
            fraction += u'0';

        const int length = int(whole.size());
        QString out;
        bool minusPending = minus;
        // The minus goes before the first digit or comma, not before leading literals, so "'TL '0"
        // with -5 gives "TL -5".
        auto start = [&] {
            if (minusPending) {
                out += u'-';
                minusPending = false;
            }
        };
        auto putWhole = [&](int k) {
            start();
            // A separator goes before digit k when the digits left from k are a multiple of 3; in
            // "1234567" that is before digits 1 and 4.
            if (grouping && k > 0 && (length - k) % 3 == 0)
                out += thousandsSeparator;
            out += whole.at(k);
        };

        int wholeSeen = 0;
        int fractionSeen = 0;
        for (const Token &token : tokens) {
            switch (token.kind) {
            case Literal:
                out += token.text;
                break;
            case WholeDigit: {
                const int j = wholeSeen++;
                // The first whole placeholder writes all the extra leading digits, so a long value
                // is never cut. Later placeholders write one digit each, and positions before the
                // first digit print nothing. "#,##0" with 1234567 gives "1.234", then ".5", "6",
                // "7".
                const int k = length - wholePlaceholders + j;
                for (int i = j == 0 ? 0 : k; i <= k; ++i) {
                    if (i >= 0)
                        putWhole(i);
                }
                break;
            }
            case Point:
                // A pattern without whole placeholders, such as ".00", still writes the whole
                // digits at the point.
                if (wholePlaceholders == 0) {
                    for (int i = 0; i < length; ++i)
                        putWhole(i);
                }
                // The decimal comma is written only when a fraction digit remains, so "0.##" with
                // 5 gives "5".
                if (!fraction.isEmpty()) {
                    start();
                    out += decimalSeparator;
                }
                break;
            case FractionDigit: {
                const int j = fractionSeen++;
                if (j < fraction.size()) {
                    start();
                    out += fraction.at(j);
                }
                break;
            }
            }
        }
        return out;
    }
};

QString formatDecimal(const Decimal &value, const QString &pattern, const std::optional<double> &source)
{
    auto general = [&](const Decimal &d) {
        // Doubles fall back to generalDouble of the original value; other sources join their exact
        // digits.
        return source ? generalDouble(*source) : joinDecimal(d);
    };
    if (pattern.isEmpty())
        return general(value);

    const QStringList sections = Format::sections(pattern);
    const QString positive = sections.at(0);
    const QString negative = sections.size() > 1 ? sections.at(1) : QString();
    const QString zero = sections.size() > 2 ? sections.at(2) : QString();
    // An empty or missing zero section falls back to the positive one.
    const QString zeroSection = zero.isEmpty() ? positive : zero;

    QString section = positive;
    bool minus = false;
    if (value.isZero()) {
        section = zeroSection;
    } else if (value.negative) {
        // With an explicit negative section no minus is added, and the section writes its own sign
        // if it has one; "0;(0)" with -5 gives "(5)".
        section = negative.isEmpty() ? positive : negative;
        minus = negative.isEmpty();
    }
    if (section.isEmpty())
        return general(value);

    Layout layout(section);
    Decimal rounded = value;
    rounded.round(layout.fractionPlaceholders);
    // A value that rounds to zero uses the zero section without a minus, so -0.004 with "0.00"
    // gives "0,00", not "-0,00". When no zero or positive section exists, the text is just "0".
    if (!value.isZero() && rounded.isZero()) {
        if (zeroSection.isEmpty())
            return QStringLiteral("0");
        layout = Layout(zeroSection);
        rounded = Decimal();
        minus = false;
    }
    // A section with no digit placeholders is plain text, so no minus is added to it.
    if (!layout.hasPlaceholders())
        minus = false;
    return layout.render(rounded, minus);
}

const QLocale &turkish()
{
    // The locale is built once and only supplies day and month names.
    static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    return locale;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Pattern letters are case-insensitive and read as runs of one letter. An 'm' run of one or two
// letters right after an hour field means minutes, otherwise month; 'n' is always minutes. In
// "hh:mm" the ':' does not reset that state, so "mm" there is minutes, while in "dd.mm.yyyy" it is
// the month.
QString formatDateTime(const QDate &date, const QTime &time, const QString &pattern)
{
    QString out;
    bool afterHour = false;
    const qsizetype size = pattern.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = pattern.at(i);
        // Quoted text is copied as it stands; an unclosed quote runs to the end of the pattern.
        if (c == u'\'' || c == u'"') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            out += pattern.mid(i + 1, (end < 0 ? size : end) - i - 1);
            i = end < 0 ? size : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype run = 1;
        while (i + run < size && pattern.at(i + run).toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case u'd':
            // "d" and "dd" give the day number, "ddd" and "dddd" the short and long day names, and
            // five or more the whole short date.
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += twoDigits(date.day());
            else if (run == 3)
                out += turkish().dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else if (run == 4)
                out += turkish().dayName(date.dayOfWeek(), QLocale::LongFormat);
            else
                out += formatDateTime(date, time, Format::shortDatePattern);
            afterHour = false;
            break;
        case u'm':
            if (afterHour && run <= 2)
                out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            else if (run == 1)
                out += QString::number(date.month());
            else if (run == 2)
                out += twoDigits(date.month());
            else if (run == 3)
                out += turkish().monthName(date.month(), QLocale::ShortFormat);
            else
                out += turkish().monthName(date.month(), QLocale::LongFormat);
            afterHour = false;
            break;
        case u'y':
            // "y" or "yy" gives the last two digits of the year; three or more give four digits,
            // padded with zeros.
            out += run <= 2 ? twoDigits(date.year() % 100)
                            : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            afterHour = false;
            break;
        case u'h':
            out += run == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
            afterHour = true;
            break;
        case u'n':
            out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            afterHour = false;
            break;
        case u's':
            out += run == 1 ? QString::number(time.second()) : twoDigits(time.second());
            afterHour = false;
            break;
        case u'z':
            // One or two 'z' give the milliseconds unpadded; three or more pad them to 3 digits.
            out += run < 3 ? QString::number(time.msec()) : QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
            afterHour = false;
            break;
        case u't':
            // "t" gives the short time "hh:nn"; "tt" or longer gives the long time pattern.
            out += formatDateTime(date, time, run == 1 ? QStringLiteral("hh:nn") : Format::longTimePattern);
            afterHour = false;
            break;
        case u'c':
            out += formatDateTime(date, time, Format::shortDatePattern);
            // The time is left off when it is exactly midnight.
            if (time != QTime(0, 0))
                out += u' ' + formatDateTime(date, time, Format::longTimePattern);
            afterHour = false;
            break;
        case u'/':
            out += QString(run, dateSeparator);
            break;
        case u':':
            out += QString(run, timeSeparator);
            break;
        default:
            // Any other character is copied as it stands, the whole run at once.
            out += pattern.mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

bool isIntegerType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isNumeric(const QVariant &value)
{
    const int type = value.typeId();
    return isIntegerType(type) || type == QMetaType::Double || type == QMetaType::Float
        || value.metaType() == QMetaType::fromType<Money>();
}

QDateTime isoDateTime(QString text)
{
    text = text.trimmed();
    // "yyyy-MM-dd HH:mm:ss" becomes ISO form when the space at index 10 is replaced by 'T'; a date
    // alone is read as midnight.
    if (text.size() > 10 && text.at(10) == u' ')
        text[10] = u'T';
    QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dateTime.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            dateTime = QDateTime(date, QTime(0, 0));
    }
    return dateTime;
}

QString defaultDateTime(const QDateTime &dateTime)
{
    QString text = Format::date(dateTime, Format::shortDatePattern);
    // The time is added unless it is exactly midnight, so plain dates print without one.
    if (dateTime.time() != QTime(0, 0))
        text += u' ' + Format::date(dateTime, Format::longTimePattern);
    return text;
}

} // namespace

namespace Format {

QString number(double value, const QString &pattern)
{
    // NaN and infinities never reach Decimal::fromDouble, which needs a finite value.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return formatDecimal(Decimal::fromDouble(value), pattern, value);
}

QString number(qlonglong value, const QString &pattern)
{
    return formatDecimal(Decimal::fromInteger(value), pattern, std::nullopt);
}

QString number(const Money &value, const QString &pattern)
{
    return formatDecimal(Decimal::fromMoney(value), pattern, std::nullopt);
}

QString number(const QVariant &value, const QString &pattern)
{
    if (value.isNull())
        return QString();
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float)
        return number(value.toDouble(), pattern);
    // Unsigned 64-bit values go straight to fromUnsigned, since toLongLong could not hold values
    // above the qlonglong maximum.
    if (type == QMetaType::ULongLong || type == QMetaType::ULong) {
        const qulonglong n = value.toULongLong();
        return formatDecimal(Decimal::fromUnsigned(false, n, 0), pattern, std::nullopt);
    }
    if (isIntegerType(type))
        return number(value.toLongLong(), pattern);
    if (value.metaType() == QMetaType::fromType<Money>())
        return number(value.value<Money>(), pattern);
    // Strings and byte arrays that parse as plain decimals (with '.' as the point) are formatted;
    // any other value comes back as its own text.
    const QString text = value.toString();
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        if (const auto d = Decimal::fromText(text))
            return formatDecimal(*d, pattern, std::nullopt);
    }
    return text;
}

QString date(const QDate &date, const QString &pattern)
{
    if (!date.isValid())
        return QString();
    return formatDateTime(date, QTime(0, 0), pattern);
}

QString date(const QDateTime &dateTime, const QString &pattern)
{
    if (!dateTime.isValid())
        return QString();
    return formatDateTime(dateTime.date(), dateTime.time(), pattern);
}

// Splits on ';' outside quotes only; the quote characters stay in the section so that Layout reads
// them later. "0;(0);'-'" gives three sections.
QStringList sections(const QString &pattern)
{
    QStringList parts;
    QString current;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            parts << current;
            current.clear();
            continue;
        }
        current += c;
    }
    parts << current;
    return parts;
}

// A string is checked when it is "E" or "true" in any case, or a non-zero number; other types
// count as checked when they convert to a non-zero double.
bool isChecked(const QVariant &value)
{
    if (value.isNull())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.metaType() == QMetaType::fromType<Money>())
        return !value.value<Money>().isZero();
    if (value.typeId() != QMetaType::QString)
        return value.toDouble() != 0;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool number = false;
    const double n = text.toDouble(&number);
    return number && n != 0;
}

// Any unquoted '0' or '#' makes the pattern a number pattern; "dd.mm.yyyy" and "hh:nn" contain
// none.
bool isNumberPattern(const QString &pattern)
{
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            return true;
        }
    }
    return false;
}

QString value(const QVariant &value, const QString &pattern)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return date(value.toDate(), pattern.isEmpty() ? shortDatePattern : pattern);
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        return pattern.isEmpty() ? defaultDateTime(dateTime) : date(dateTime, pattern);
    }
    case QMetaType::QTime:
        // A bare time is given the date 1899-12-30 to form a valid QDateTime, so any date fields
        // in the pattern write that date.
        return date(QDateTime(QDate(1899, 12, 30), value.toTime()), pattern.isEmpty() ? longTimePattern : pattern);
    case QMetaType::Bool:
        // Booleans print as "True" or "False" whatever the pattern.
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QString: {
        const QString text = value.toString();
        if (pattern.isEmpty())
            return text;
        // A string under a number pattern is read as a decimal; under any other pattern it is read
        // as an ISO date-time. Text that fits neither comes back unchanged.
        if (isNumberPattern(pattern)) {
            if (const auto d = Decimal::fromText(text))
                return formatDecimal(*d, pattern, std::nullopt);
            return text;
        }
        const QDateTime dateTime = isoDateTime(text);
        return dateTime.isValid() ? date(dateTime, pattern) : text;
    }
    default:
        break;
    }
    if (isNumeric(value))
        return number(value, pattern);
    return value.toString();
}

} // namespace Format
