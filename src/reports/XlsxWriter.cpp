/*
 * Exports an ExcelSheet to an .xlsx file with libxlsxwriter. After a size check it creates the
 * workbook in constant-memory mode and registers a bold caption format plus one number format per
 * sheet format. It writes the captions to row 0, then every data row below them in order. The
 * first library error stops all further writing. A cancel from the progress callback, or an error,
 * ends the workbook through abandon, and only a final successful workbook_close counts as written.
 */
#include "reports/XlsxWriter.h"

#include "reports/ExcelSheet.h"

#include <QFile>
#include <QStringEncoder>
#include <QVector>

#include <xlsxwriter.h>

namespace {

// With 500 the caller is asked at rows 0, 500, 1000 and so on, and once more after the last row.
constexpr int progressStep = 500; // rows between two questions to the caller

// Ends the workbook without a result: closing is the library's only way to
// let go of its temporary files as well; the caller removes what it wrote.
void abandon(lxw_workbook *book)
{
    // The close's own error is not looked at, since the result is already cancelled or failed.
    workbook_close(book);
}

QString failure(lxw_error error)
{
    // The library's error text goes in parentheses inside the user message.
    return QStringLiteral("Excel dosyası yazılamadı (%1).").arg(QString::fromUtf8(lxw_strerror(error)));
}

} // namespace

namespace XlsxWriter {

ExcelResult write(const ExcelSheet &sheet, const QString &path, const ExcelProgress &progress)
{
    // The +1 counts the caption row: 1048575 data rows fit and 1048576 are refused, which is why
    // the message quotes maxRows - 1. qint64 keeps the sum from overflowing int.
    if (qint64(sheet.rowCount()) + 1 > maxRows || sheet.columnCount() > maxColumns) {
        return ExcelResult::failed(QStringLiteral("Liste bir Excel sayfasına sığmıyor: en çok %1 satır ve %2 sütun "
                                                  "yazılabilir.")
                                       .arg(maxRows - 1)
                                       .arg(maxColumns));
    }

    lxw_workbook_options options = {};
    // In constant-memory mode rows must be written in increasing order, which the loops keep:
    // captions in row 0, then data rows 1, 2, 3.
    options.constant_memory = LXW_TRUE;
    // encodeName gives the path in the local file-system encoding that the C library expects.
    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook *book = workbook_new_opt(fileName.constData(), &options);
    if (!book)
        return ExcelResult::failed(failure(LXW_ERROR_MEMORY_MALLOC_FAILED));
    lxw_worksheet *ws = workbook_add_worksheet(book, "Sayfa1");

    lxw_format *caption = workbook_add_format(book);
    format_set_bold(caption);
    // Index 0 stays nullptr, so cells with format 0 get the default format. Every other index i
    // gets a format built from sheet.formats().at(i), and cell.format must index into this vector.
    QVector<lxw_format *> formats(sheet.formats().size(), nullptr);
    for (qsizetype i = 1; i < sheet.formats().size(); ++i) {
        formats[i] = workbook_add_format(book);
        format_set_num_format(formats[i], sheet.formats().at(i).toUtf8().constData());
    }

    lxw_error error = LXW_NO_ERROR;
    const int columns = sheet.columnCount();
    // A width is set only when positive; otherwise the column keeps the library's default width.
    for (int c = 0; c < columns && !error; ++c) {
        const ExcelColumn &column = sheet.columns().at(c);
        if (column.width > 0)
            error = worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), column.width, nullptr);
        if (!error)
            error = worksheet_write_string(ws, 0, lxw_col_t(c), column.caption.toUtf8().constData(), caption);
    }

    // One buffer for the UTF-8 text of every cell.
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray text;
    // Encodes into the one shared buffer, sized from requiredSpace plus one byte for the
    // terminating zero. The returned pointer stays valid only until the next call, so each result
    // is passed straight to a single write.
    const auto toUtf8 = [&](QStringView in) {
        text.resize(utf8.requiredSpace(in.size()) + 1);
        char *end = utf8.appendToBuffer(text.data(), in);
        *end = '\0';
        return text.constData();
    };

    const int rows = sheet.rowCount();
    for (int r = 0; r < rows && !error; ++r) {
        // The callback is asked only every progressStep rows. A false answer abandons the workbook
        // before that row is written.
        if (progress && r % progressStep == 0 && !progress(r, rows)) {
            abandon(book);
            return ExcelResult::cancelled();
        }
        // Data row r lands on sheet row r + 1, below the captions.
        const lxw_row_t at = lxw_row_t(r + 1);
        for (int c = 0; c < columns && !error; ++c) {
            const ExcelCell cell = sheet.cell(r, c);
            switch (cell.type) {
            case ExcelCell::Type::Empty:
                break;
            case ExcelCell::Type::Number:
            case ExcelCell::Type::Date:
                error = worksheet_write_number(ws, at, lxw_col_t(c), cell.number, formats.at(cell.format));
                break;
            case ExcelCell::Type::Boolean:
                // Any nonzero number becomes TRUE and zero becomes FALSE.
                error = worksheet_write_boolean(ws, at, lxw_col_t(c), cell.number != 0, nullptr);
                break;
            case ExcelCell::Type::Text:
                // The text is cut to 32767 UTF-16 units before encoding, so a long cell is
                // shortened rather than refused.
                error = worksheet_write_string(ws, at, lxw_col_t(c), toUtf8(QStringView(cell.text).left(maxTextLength)),
                                               nullptr);
                break;
            }
        }
    }
    if (error) {
        abandon(book);
        return ExcelResult::failed(failure(error));
    }
    // A final call with done equal to total reports 100% and lets the caller cancel before the
    // file is finished.
    if (progress && !progress(rows, rows)) {
        abandon(book);
        return ExcelResult::cancelled();
    }
    // Closing is what writes the file out, so its error is also a failure.
    error = workbook_close(book);
    if (error)
        return ExcelResult::failed(failure(error));
    return ExcelResult::written();
}

} // namespace XlsxWriter
