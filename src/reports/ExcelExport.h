#pragma once

#include "common/ui/GridExportData.h"
#include "reports/ExcelResult.h"

class RowSet;

// Saving grids and row sets as workbooks, without any window.  Every row is
// written, hidden or not, selected or not.  The workbook is written to a
// temporary file beside the target and renamed over it at the end, so a
// cancelled or failed export leaves no half-written file and an existing file
// of the name stays as it was.  The messages of failures are for the user.
namespace ExcelExport {

// The name with its extension replaced by the given one (".xlsx"); a name
// without extension gets it added.  Only the file name counts: a point in a
// folder name or at the start of a file name is not an extension.
QString withExtension(const QString &fileName, const QString &extension);

// The columns the grid shows, in their order, as an .xlsx workbook; the name's
// extension becomes ".xlsx".  *written receives the name used.
ExcelResult saveGrid(const GridExportData &data, const QString &fileName, const ExcelProgress &progress = {},
                     QString *written = nullptr);

// Every field of the rows in field order, hidden ones included, each captioned
// with its name, as an Excel 97-2003 (.xls) workbook; the name's extension
// becomes ".xls".  More rows or columns than that format holds are refused.
ExcelResult saveAllFields(const RowSet &rows, const QString &fileName, const ExcelProgress &progress = {},
                          QString *written = nullptr);

} // namespace ExcelExport
