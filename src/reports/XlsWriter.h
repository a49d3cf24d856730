#pragma once

#include "reports/ExcelResult.h"

class ExcelSheet;
class QIODevice;

// Writes a sheet as an Excel 97-2003 workbook (.xls): a BIFF8 "Workbook"
// stream inside an OLE2 compound file, one sheet "Sayfa1".  Text goes into
// the shared string table (UTF-16, so every Turkish letter survives) and the
// cells refer to it (LABELSST); numbers are NUMBER records, dates numbers with
// a date format, booleans BOOLERR records; captions are bold in row 1.
//
// The format holds at most 65,536 rows (captions included) and 256 columns;
// a larger sheet is refused before anything is written.
namespace XlsWriter {

inline constexpr int maxRows = 65536;
inline constexpr int maxColumns = 256;
inline constexpr int maxTextLength = 32767; // longer text is cut

// The message for a sheet that does not fit, empty when it does.
QString limitError(const ExcelSheet &sheet);

// Writes to a device open for writing and seeking, from its start.
ExcelResult write(const ExcelSheet &sheet, QIODevice &device, const ExcelProgress &progress = {});

} // namespace XlsWriter
