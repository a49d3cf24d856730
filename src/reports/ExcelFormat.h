#pragma once

#include <QString>

// Cell formats of a workbook from the program's own number and date patterns
// (see Format): ",0.00;-,0.00" -> "#,##0.00;-#,##0.00", "dd/mm/yyyy" ->
// "dd\.mm\.yyyy".  Separators are written the way workbooks store them ('.'
// decimal point, ',' grouping); the spreadsheet shows them in the reader's
// own language.
namespace ExcelFormat {

// The default formats of date cells without a date pattern.
inline const QString shortDate = QStringLiteral("dd\\.mm\\.yyyy");
inline const QString dateTime = QStringLiteral("dd\\.mm\\.yyyy hh:mm:ss");

// A number pattern (Format::isNumberPattern) as a workbook number format;
// an empty pattern or empty first section gives "" (the general format).
QString fromNumberPattern(const QString &pattern);
// A date pattern as a workbook date format; "" for an empty pattern.
QString fromDatePattern(const QString &pattern);

} // namespace ExcelFormat
