/*
 * Translates the program's number and date patterns into workbook format codes. Number patterns
 * are split with Format::sections, and numberSection rebuilds each section from its placeholders.
 * literal() quotes or escapes the text around them. Date patterns are scanned in runs of one
 * letter, and the text between codes is collected and flushed through literal() before each code
 * is written.
 */
#include "reports/ExcelFormat.h"

#include "common/Format.h"

#include <QStringList>

namespace {

// Literal text in a format: a sign, bracket or blank as it is, other single
// punctuation escaped, anything longer in quotes (a quote itself escaped).
QString literal(const QString &text)
{
    if (text.isEmpty())
        return {};
    // These characters are written bare, as in "-#,##0"; other single punctuation such as "%"
    // becomes "\%".
    if (text.size() == 1 && QStringLiteral("-+() :$").contains(text.at(0)))
        return text;
    if (text.size() == 1 && !text.at(0).isLetterOrNumber())
        return u'\\' + text;
    // Longer text is quoted, and an embedded quote closes the run and is escaped: a"b becomes
    // "a"\""b".
    QString out;
    bool open = false;
    for (QChar c : text) {
        if (c == u'"') {
            if (open)
                out += u'"';
            open = false;
            out += QStringLiteral("\\\"");
            continue;
        }
        if (!open)
            out += u'"';
        open = true;
        out += c;
    }
    if (open)
        out += u'"';
    return out;
}

// One section of a number pattern: literal text before and after the
// digits, the '0' placeholders of the whole part, grouping, and the decimal
// placeholders as they stand.
QString numberSection(const QString &section)
{
    QString prefix;
    QString suffix;
    QString decimals;
    int wholeZeros = 0;
    bool grouping = false;
    bool point = false;
    bool digits = false;
    QChar quote;
    for (QChar c : section) {
        // Text before the first placeholder is the prefix and everything after it the suffix.
        QString &text = digits ? suffix : prefix;
        // Quoted text, in either ' or ", is taken literally without its quotes.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                text += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            // Decimal placeholders are kept as they stand, while only the '0's of the whole part
            // are counted; a '#' there just marks digits.
            if (point)
                decimals += c;
            else if (c == u'0')
                ++wholeZeros;
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else if (c == u',') {
            // A ',' anywhere outside quotes turns on grouping.
            grouping = true;
        } else {
            text += c;
        }
    }
    // A section without placeholders is pure text.
    if (!digits)
        return literal(prefix + suffix);
    QString whole;
    // Worked example: ",0" has 1 zero, giving "###0" and then "#,##0". Five zeros give "00000" and
    // then "00,000".
    if (grouping) {
        whole = QString(qMax(0, 4 - wholeZeros), u'#') + QString(wholeZeros, u'0');
        whole.insert(whole.size() - 3, u',');
    } else {
        whole = wholeZeros > 0 ? QString(wholeZeros, u'0') : QStringLiteral("#");
    }
    QString out = literal(prefix) + whole;
    if (!decimals.isEmpty())
        out += u'.' + decimals;
    return out + literal(suffix);
}

} // namespace

namespace ExcelFormat {

QString fromNumberPattern(const QString &pattern)
{
    const QStringList parts = Format::sections(pattern);
    if (parts.at(0).isEmpty())
        return {};
    const QString positive = numberSection(parts.at(0));
    const QString negativeSource = parts.size() > 1 ? parts.at(1) : QString();
    const QString zeroSource = parts.size() > 2 ? parts.at(2) : QString();
    // An empty section of a workbook format shows nothing; the program writes
    // the positive section there (with a '-' for negatives).
    if (negativeSource.isEmpty() && zeroSource.isEmpty())
        return positive;
    // Example: ",0.00;-,0.00" turns into "#,##0.00;-#,##0.00". A pattern with only a zero section
    // gets "-" plus the positive section as its negative section.
    QString out = positive + u';' + (negativeSource.isEmpty() ? u'-' + positive : numberSection(negativeSource));
    if (!zeroSource.isEmpty())
        out += u';' + numberSection(zeroSource);
    return out;
}

QString fromDatePattern(const QString &pattern)
{
    QString out;
    QString text; // literal text waiting to be written
    const auto code = [&](const QString &c) {
        out += literal(text);
        text.clear();
        out += c;
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        // Quoted text joins the pending literal; an unclosed quote runs to the end of the pattern.
        if (c == u'\'' || c == u'"') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            text += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        // Letters are matched case-insensitively and a whole run is handled at once, so "yyyy" is
        // one token.
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case 'd':
            // Example: "dd" stays "dd", five d's give the short date default and six or more the
            // long date with the weekday.
            code(run >= 6   ? QStringLiteral("d mmmm yyyy dddd")
                 : run == 5 ? shortDate
                            : QString(run, u'd'));
            break;
        case 'm':
            code(QString(qMin<qsizetype>(run, 4), u'm'));
            break;
        case 'n':
            // In the program's patterns 'n' marks minutes, which workbooks write as 'm' or "mm".
            code(QString(qMin<qsizetype>(run, 2), u'm'));
            break;
        case 'y':
            // "y" and "yy" give a two-digit year; three or more y's give four digits.
            code(run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"));
            break;
        case 'h':
            code(QString(qMin<qsizetype>(run, 2), u'h'));
            break;
        case 's':
            code(QString(qMin<qsizetype>(run, 2), u's'));
            break;
        // Example: "ss.zzz" becomes "ss.000". A 'z' that does not directly follow seconds and a
        // lone point becomes a bare "000".
        case 'z':
            // Milliseconds only exist as the decimals of the seconds.
            if (out.endsWith(u's') && text == u".") {
                text.clear();
                out += QStringLiteral(".000");
            } else {
                code(QStringLiteral("000"));
            }
            break;
        // "t" gives hours and minutes; "tt" adds seconds.
        case 't':
            code(run >= 2 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
            break;
        case 'c':
            code(dateTime);
            break;
        // Each slash becomes a literal point, so "dd/mm" gives "dd\.mm".
        case '/':
            text += QString(run, u'.');
            break;
        case ':':
            code(QString(run, u':'));
            break;
        // Any other character is collected as literal text.
        default:
            text += pattern.mid(i, run);
            break;
        }
        i += run;
    }
    // Text after the last code is flushed here.
    out += literal(text);
    return out;
}

} // namespace ExcelFormat
