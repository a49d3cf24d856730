#pragma once

#include "common/ui/GridExportData.h"

#include <QString>

#include <functional>

class QWidget;
class RowSet;

// The main window's operations that save grids as Excel workbooks, for every
// grid of the program.  DataGrid's "Excel'e Aktar" calls SaveToExcel through
// the default export handler the program installs at start.
//
// Failures (a folder that cannot be written, a file open in another program,
// a list too large for the format) are shown with MesajGoster; nothing is left
// behind and an existing file of the name is kept.  Long exports show their
// progress and can be cancelled.

// The save dialog `SaveDialogExcel`: filter "Excel  (*.xls)", no default
// extension.  The chosen name, empty when cancelled.
QString SaveDialogExcel(QWidget *parent = nullptr);
// Replaces the dialog (tests, scripted runs); an empty function restores it.
void setSaveDialogExcelHook(std::function<QString(QWidget *parent)> hook);

// Asks for a name and saves the columns the grid shows, in their order, with
// all rows, as an .xlsx workbook (the name's extension becomes ".xlsx").
// True when a file was written.
bool SaveToExcel(const GridExportData &data, QWidget *parent = nullptr);

// Saves every field of the rows behind a view, hidden ones included, in field
// order and captioned with the field names, as an Excel 97-2003 workbook under
// the given name (its extension becomes ".xls").  The caller asks for the name
// with SaveDialogExcel first.  True when a file was written.
bool ExportViewToExcel(const RowSet &rows, const QString &fileName, QWidget *parent = nullptr);
