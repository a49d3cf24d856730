/*
 * Builds the sheet model that both workbook writers read and classifies each value when it is
 * asked for. fromGrid and allFields fill the column list and register formats through addFormat,
 * which keeps one entry per distinct format so that indices stay stable. cell() reads one row-set
 * value and maps it, by column kind and value type, to an empty, boolean, number, date or text
 * cell. serial() turns dates into day numbers, and textNumber and isoDateTime recognise numbers
 * and dates held as text.
 */
#include "reports/ExcelSheet.h"

#include "common/Format.h"
#include "common/Money.h"
#include "reports/ExcelFormat.h"

#include <QDateTime>

#include <charconv>
#include <cmath>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A number written as text.  Strict: only as the stores write NUMERIC
// values ("1234.5000", "-0.5": digits, a point and digits, no leading zero
// before other digits).  Loose: any plain number, optional sign, digits with
// at most one point, blanks around it.
bool textNumber(QStringView text, bool loose, double *number)
{
    if (loose)
        text = text.trimmed();
    // Each accepted character takes one byte, and text of 64 characters or more is refused before
    // anything is copied.
    char digits[64];
    if (text.isEmpty() || text.size() >= qsizetype(sizeof digits))
        return false;
    qsizetype n = 0;
    qsizetype i = 0;
    // A '+' is accepted only in loose mode and is dropped rather than copied, since
    // std::from_chars does not accept it.
    if (text.at(0) == u'-')
        digits[n++] = '-', ++i;
    else if (loose && text.at(0) == u'+')
        ++i;
    const qsizetype wholeStart = i;
    while (i < text.size() && isDigit(text.at(i)))
        digits[n++] = char(text.at(i++).unicode());
    const qsizetype whole = i - wholeStart;
    qsizetype decimals = -1;
    if (i < text.size() && text.at(i) == u'.') {
        digits[n++] = '.';
        ++i;
        decimals = 0;
        while (i < text.size() && isDigit(text.at(i)))
            digits[n++] = char(text.at(i++).unicode()), ++decimals;
    }
    // Any other character, such as a comma, an exponent, a letter or an inner blank, refuses the
    // text.
    if (i != text.size())
        return false;
    // Strict mode examples: "1234.5000" and "0.5" pass, while "0986452041" (no point), "1234." (no
    // decimals), ".5" and "00.5" fail. Loose mode accepts ".5" and "007", but not "-" alone.
    if (loose ? whole + qMax<qsizetype>(decimals, 0) == 0
              : whole == 0 || decimals <= 0 || (whole > 1 && text.at(wholeStart) == u'0'))
        return false;
    // A value out of range for double makes from_chars report an error, so the text is not taken
    // as a number.
    const auto [end, error] = std::from_chars(digits, digits + n, *number);
    return error == std::errc() && end == digits + n;
}

// "2024-03-05", "2024-03-05 10:20:30", "2024-03-05T10:20:30.123".
bool isoDateTime(const QString &text, QDate *date, QTime *time)
{
    // The dashes at offsets 4 and 7 limit this to year-first dates.
    if (text.size() < 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return false;
    *date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date->isValid())
        return false;
    *time = QTime();
    // The time was reset just above, so a date-only text returns an invalid time.
    if (text.size() == 10)
        return true;
    // A time follows a blank or a 'T'; milliseconds are optional.
    if (text.at(10) != u' ' && text.at(10) != u'T')
        return false;
    *time = QTime::fromString(text.mid(11), Qt::ISODateWithMs);
    return time->isValid();
}

} // namespace

double ExcelSheet::serial(const QDate &date, const QTime &time)
{
    // Example: 1900-03-01 gives 61 and 2024-03-05 at 12:00 gives its day number plus 0.5. A result
    // of 0 marks an invalid date, one before March 1900, or a year after 9999.
    static const QDate epoch(1899, 12, 30);
    static const QDate first(1900, 3, 1); // Excel counts a 29 February 1900 that never was
    if (!date.isValid() || date < first || date.year() > 9999)
        return 0;
    double day = double(epoch.daysTo(date));
    if (time.isValid())
        day += time.msecsSinceStartOfDay() / 86400000.0;
    return day;
}

int ExcelSheet::addFormat(const QString &format)
{
    // Index 0 is always the general format, since m_formats starts with one empty string.
    if (format.isEmpty())
        return 0;
    // Equal formats share one index, so two columns with ",0.00" write one format.
    const qsizetype at = m_formats.indexOf(format);
    if (at >= 0)
        return int(at);
    m_formats << format;
    return int(m_formats.size() - 1);
}

ExcelSheet ExcelSheet::fromGrid(const GridExportData &data)
{
    ExcelSheet sheet;
    sheet.m_rows = data.rows;
    // In a fresh sheet the two defaults get indices 1 and 2, which leaves a column dateFormat of 0
    // free to mean "use the default".
    sheet.m_dateFormat = sheet.addFormat(ExcelFormat::shortDate);
    sheet.m_dateTimeFormat = sheet.addFormat(ExcelFormat::dateTime);
    for (const GridExportColumn &c : data.columns) {
        if (!c.visible)
            continue;
        ExcelColumn column;
        column.caption = c.caption;
        // A field the rows lack gives whatever columnIndex returns; an empty field gives -1, which
        // leaves the column empty.
        column.field = c.field.isEmpty() ? -1 : data.rows.columnIndex(c.field);
        column.kind = c.kind == GridExportColumn::Kind::CheckBox  ? ExcelColumn::Kind::CheckBox
                      : c.kind == GridExportColumn::Kind::Picture ? ExcelColumn::Kind::Picture
                                                                  : ExcelColumn::Kind::Value;
        // Every non-empty format that is not a number pattern is treated as a date pattern.
        if (Format::isNumberPattern(c.format)) {
            column.numberPattern = true;
            column.numberFormat = sheet.addFormat(ExcelFormat::fromNumberPattern(c.format));
        } else if (!c.format.isEmpty()) {
            column.dateFormat = sheet.addFormat(ExcelFormat::fromDatePattern(c.format));
        }
        // Grid pixels to characters of the default font.
        column.width = c.width > 0 ? c.width / 7.0 : 0;
        sheet.m_columns << column;
    }
    return sheet;
}

ExcelSheet ExcelSheet::allFields(const RowSet &rows)
{
    ExcelSheet sheet;
    sheet.m_rows = rows;
    sheet.m_dateFormat = sheet.addFormat(ExcelFormat::shortDate);
    sheet.m_dateTimeFormat = sheet.addFormat(ExcelFormat::dateTime);
    for (int i = 0; i < rows.columnCount(); ++i) {
        ExcelColumn column;
        column.caption = rows.columns().at(i);
        // These columns have no pattern and no format, so text is parsed strictly and numbers use
        // the general format.
        column.field = i;
        sheet.m_columns << column;
    }
    return sheet;
}

ExcelCell ExcelSheet::cell(int row, int column) const
{
    ExcelCell cell;
    const ExcelColumn &c = m_columns.at(column);
    // Picture columns and columns without a field stay empty without reading the value.
    if (c.field < 0 || c.kind == ExcelColumn::Kind::Picture)
        return cell;
    const QVariant value = m_rows.value(row, c.field);
    if (value.isNull())
        return cell;
    // Every non-null value of a check-box column is decided by Format::isChecked.
    if (c.kind == ExcelColumn::Kind::CheckBox) {
        cell.type = ExcelCell::Type::Boolean;
        cell.number = Format::isChecked(value) ? 1 : 0;
        return cell;
    }

    QDate date;
    QTime time;
    switch (value.typeId()) {
    case QMetaType::Bool:
        cell.type = ExcelCell::Type::Boolean;
        cell.number = value.toBool() ? 1 : 0;
        return cell;
    // The stores' own types read directly; the rest through conversion.
    case QMetaType::Int:
        cell.number = value.value<int>();
        break;
    case QMetaType::LongLong:
        cell.number = double(value.value<qlonglong>());
        break;
    case QMetaType::Double:
        cell.number = value.value<double>();
        break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
        cell.number = value.toDouble();
        break;
    case QMetaType::QDate:
        date = value.value<QDate>();
        if (!date.isValid())
            return cell;
        break;
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.value<QDateTime>();
        date = dateTime.date();
        time = dateTime.time();
        if (!date.isValid())
            return cell;
        break;
    }
    case QMetaType::QString: {
        // The string is read from inside the variant without converting it.
        const QString &text = *static_cast<const QString *>(value.constData());
        if (text.isEmpty())
            return cell;
        // A column with a number pattern parses text loosely. Numbers are tried before ISO dates,
        // and text that is neither keeps its original form.
        if (textNumber(text, c.numberPattern, &cell.number)) {
            // a number
        } else if (!isoDateTime(text, &date, &time)) {
            cell.type = ExcelCell::Type::Text;
            cell.text = text;
            return cell;
        }
        break;
    }
    case QMetaType::QByteArray:
        return cell; // picture and other binary fields stay empty
    default:
        if (value.metaType() == QMetaType::fromType<Money>()) {
            cell.number = value.value<Money>().toDouble();
            break;
        }
        cell.type = ExcelCell::Type::Text;
        cell.text = Format::value(value, QString());
        if (cell.text.isEmpty())
            cell.type = ExcelCell::Type::Empty;
        return cell;
    }

    if (date.isValid()) {
        cell.number = serial(date, time);
        // Example: a 1899-01-01 value becomes text formatted the way the grid writes it.
        if (cell.number < 1) {
            // Before the sheet's first day: the date as the grid writes it.
            cell.type = ExcelCell::Type::Text;
            cell.text = Format::value(time.isValid() ? QVariant(QDateTime(date, time)) : QVariant(date), QString());
            return cell;
        }
        cell.type = ExcelCell::Type::Date;
        // A time of exactly midnight counts as a date only, so a QDateTime at 00:00 uses the date
        // default.
        const bool withTime = time.isValid() && time != QTime(0, 0);
        // A column's own date format wins whenever it is non-zero.
        cell.format = c.dateFormat ? c.dateFormat : withTime ? m_dateTimeFormat : m_dateFormat;
        return cell;
    }
    // A NaN or infinite number leaves the cell empty.
    if (!std::isfinite(cell.number))
        return cell;
    cell.type = ExcelCell::Type::Number;
    // Columns without a number pattern carry index 0, the general format.
    cell.format = c.numberFormat;
    return cell;
}
