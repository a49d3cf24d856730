#pragma once

#include "reports/ExcelResult.h"

class ExcelSheet;

// Writes a sheet as an Office Open XML workbook (.xlsx) through libxlsxwriter
// in constant-memory mode: each row goes to the file as it is written, so the
// memory used does not grow with the rows.  The sheet is called "Sayfa1";
// captions are bold, numbers and dates native cells in their formats.
namespace XlsxWriter {

inline constexpr int maxRows = 1048576;   // captions included
inline constexpr int maxColumns = 16384;
inline constexpr int maxTextLength = 32767; // longer text is cut

// Writes to the file at path (created or overwritten).  Cancelling or a
// failure leaves whatever the file holds; the caller removes it.
ExcelResult write(const ExcelSheet &sheet, const QString &path, const ExcelProgress &progress = {});

} // namespace XlsxWriter
