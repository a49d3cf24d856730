/*
 * Ties the sheet, the two writers and TargetFile together. Each save function first fixes the
 * extension and reports the name it will use. It then builds the ExcelSheet, opens a TargetFile
 * and passes the writer's result to finish, which commits the target only when the writer
 * succeeded.
 */
#include "reports/ExcelExport.h"

#include "reports/ExcelSheet.h"
#include "reports/TargetFile.h"
#include "reports/XlsWriter.h"
#include "reports/XlsxWriter.h"

namespace {

// A cancelled or failed result returns without committing. A commit error turns a written result
// into a failure.
ExcelResult finish(TargetFile &target, ExcelResult result)
{
    if (!result.ok())
        return result;
    const QString error = target.commit();
    return error.isEmpty() ? result : ExcelResult::failed(error);
}

} // namespace

namespace ExcelExport {

QString withExtension(const QString &fileName, const QString &extension)
{
    // The file name starts after the last separator; on Windows a backslash counts as a separator
    // as well.
    qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
#ifdef Q_OS_WIN
    nameStart = qMax(nameStart, fileName.lastIndexOf(u'\\') + 1);
#endif
    const qsizetype point = fileName.lastIndexOf(u'.');
    // Worked example: in "C:/a.b/report" the point (4) lies before the name's start (7), so
    // ".xlsx" is appended. ".profile" also gets the extension appended, and "x/b.txt" becomes
    // "x/b.xlsx".
    if (point > nameStart)
        return fileName.left(point) + extension;
    return fileName + extension;
}

ExcelResult saveGrid(const GridExportData &data, const QString &fileName, const ExcelProgress &progress,
                     QString *written)
{
    const QString name = withExtension(fileName, QStringLiteral(".xlsx"));
    if (written)
        *written = name;
    const ExcelSheet sheet = ExcelSheet::fromGrid(data);
    TargetFile target(name);
    const QString error = target.open();
    if (!error.isEmpty())
        return ExcelResult::failed(error);
    target.file().close(); // the library opens the file by its name
    return finish(target, XlsxWriter::write(sheet, target.path(), progress));
}

ExcelResult saveAllFields(const RowSet &rows, const QString &fileName, const ExcelProgress &progress,
                          QString *written)
{
    const QString name = withExtension(fileName, QStringLiteral(".xls"));
    if (written)
        *written = name;
    const ExcelSheet sheet = ExcelSheet::allFields(rows);
    // The size limit is checked before the target is opened, so a sheet that is too large is
    // refused without creating any file.
    const QString tooLarge = XlsWriter::limitError(sheet);
    if (!tooLarge.isEmpty())
        return ExcelResult::failed(tooLarge);
    TargetFile target(name);
    const QString error = target.open();
    if (!error.isEmpty())
        return ExcelResult::failed(error);
    return finish(target, XlsWriter::write(sheet, target.file(), progress));
}

} // namespace ExcelExport
