/*
 * Writes an ExcelSheet as a BIFF8 workbook stream with one sheet. A first pass collects each
 * distinct text into a shared string table. The workbook globals, ending with that table, are
 * built in memory and written at CompoundFile::streamOffset. The sheet's records then follow in
 * chunks: sheet row 0 holds the captions and sheet row r + 1 holds data row r.
 * CompoundFile::finish gets the stream's total size last. Progress covers two passes over the
 * rows, and either pass can cancel.
 */
#include "reports/XlsWriter.h"

#include "reports/CompoundFile.h"
#include "reports/ExcelSheet.h"

#include <QHash>
#include <QIODevice>
#include <QStringList>
#include <QtEndian>

#include <cstring>

namespace {

// BIFF8 record types.
enum : quint16 {
    BOF = 0x0809,
    EOF_ = 0x000A,
    CODEPAGE = 0x0042,
    WINDOW1 = 0x003D,
    DATEMODE = 0x0022,
    FONT = 0x0031,
    FORMAT = 0x041E,
    XF = 0x00E0,
    STYLE = 0x0293,
    BOUNDSHEET = 0x0085,
    SST = 0x00FC,
    EXTSST = 0x00FF,
    CONTINUE = 0x003C,
    DIMENSIONS = 0x0200,
    COLINFO = 0x007D,
    LABELSST = 0x00FD,
    NUMBER = 0x0203,
    BOOLERR = 0x0205,
    WINDOW2 = 0x023E,
};

// This is the most data one record carries; the shared string table is split into CONTINUE records
// at this size.
constexpr int maxRecordData = 8224;
constexpr int progressStep = 500;
// The sheet's records are written out each time 64 KiB have gathered, so a large sheet is never
// held in memory whole.
constexpr qint64 flushSize = 1 << 16;
// Report format i (from 1) gets format number 164 + i − 1.
constexpr quint16 firstCustomFormat = 164;
constexpr quint16 defaultCellXf = 15; // after the 15 style XFs Excel expects
constexpr quint16 captionXf = 16;
constexpr quint16 boldFont = 5;       // font 4 does not exist in BIFF

// Little-endian record data.
struct Bytes {
    QByteArray data;

    Bytes &u8(quint8 v)
    {
        data.append(char(v));
        return *this;
    }
    Bytes &u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
        return *this;
    }
    Bytes &u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
        return *this;
    }
    // The double's bits are copied unchanged, then written little-endian.
    Bytes &f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        char b[8];
        qToLittleEndian(bits, b);
        data.append(b, 8);
        return *this;
    }
    // Writes UTF-16 code units, so a character outside the BMP counts as two.
    Bytes &utf16(QStringView text)
    {
        for (QChar c : text)
            u16(c.unicode());
        return *this;
    }
};

// A record is its type and the 16-bit size of its data, both little-endian, followed by the data.
void record(QByteArray &out, quint16 type, const QByteArray &data)
{
    char head[4];
    qToLittleEndian(type, head);
    qToLittleEndian(quint16(data.size()), head + 2);
    out.append(head, 4);
    out.append(data);
}

QByteArray bof(quint16 kind)
{
    return Bytes().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0x41).u32(0x06).data;
}

QByteArray font(bool bold)
{
    const QString name = QStringLiteral("Arial");
    Bytes b;
    b.u16(200).u16(0).u16(0x7FFF).u16(bold ? 700 : 400).u16(0).u8(0).u8(0).u8(0).u8(0);
    // The name length is given in characters, then flags byte 1: the characters follow as UTF-16.
    b.u8(quint8(name.size())).u8(1).utf16(name);
    return b.data;
}

QByteArray xf(quint16 font, quint16 format, bool style)
{
    Bytes b;
    b.u16(font).u16(format);
    b.u16(style ? 0xFFF5 : 0x0001); // locked; a style XF has no parent, a cell XF the Normal style
    b.u8(0x20).u8(0).u8(0);         // general alignment, bottom
    b.u8(style ? 0x00 : quint8(font || format ? 0xFC : 0xF8));
    b.u32(0).u32(0).u16(0x20C0);    // no borders, no pattern, default colours
    return b.data;
}

// The shared string table: SST and CONTINUE records (a string's characters
// may run on into the next record, which then starts with the flags byte
// again), and EXTSST with the position of every dsst-th string.
void sharedStrings(QByteArray &out, const QStringList &strings, quint32 references)
{
    // Sets the strings per EXTSST bucket: at least 8, otherwise about one bucket per 128 strings.
    // For example, 300 strings give 8 per bucket and 5000 give 40.
    const quint16 perBucket = quint16(qMax<qsizetype>(8, strings.size() / 128 + 1));
    Bytes ext;
    ext.u16(perBucket);

    // The SST opens with the total number of string uses and the number of distinct strings.
    QByteArray current = Bytes().u32(references).u32(quint32(strings.size())).data;
    bool first = true;
    const auto flush = [&] {
        record(out, first ? SST : CONTINUE, current);
        first = false;
        current.clear();
    };
    for (qsizetype i = 0; i < strings.size(); ++i) {
        const QString &s = strings.at(i);
        // A string starts a new record when its count, its flags byte and its first character
        // would not all fit. An empty string needs only its 3 header bytes.
        if (current.size() + 3 + (s.isEmpty() ? 0 : 2) > maxRecordData)
            flush();
        if (i % perBucket == 0)
            ext.u32(quint32(out.size() + 4 + current.size())).u16(quint16(4 + current.size())).u16(0);
        current += Bytes().u16(quint16(s.size())).u8(1).data;
        qsizetype done = 0;
        while (done < s.size()) {
            // This is the number of characters that still fit. With 0 or 1 byte left it is 0, and
            // the record is closed.
            qsizetype room = (maxRecordData - current.size()) / 2;
            if (room == 0) {
                flush();
                current.append(char(1)); // the rest is UTF-16 as well
                room = (maxRecordData - 1) / 2;
            }
            const qsizetype take = qMin(room, s.size() - done);
            current += Bytes().utf16(QStringView(s).mid(done, take)).data;
            done += take;
        }
    }
    // Writes the last record, which is the SST itself when every string fit in one record.
    flush();
    record(out, EXTSST, ext.data);
}

quint16 cellXf(int format)
{
    // Format 0 uses the plain cell XF 15, and format i uses XF 16 + i. For example, format 2 gives
    // XF 18, which was written with format number 165.
    return format == 0 ? defaultCellXf : quint16(captionXf + format);
}

} // namespace

namespace XlsWriter {

QString limitError(const ExcelSheet &sheet)
{
    // Row 0 holds the captions, so the data rows plus one must fit.
    if (qint64(sheet.rowCount()) + 1 <= maxRows && sheet.columnCount() <= maxColumns)
        return {};
    return QStringLiteral("Liste Excel 97-2003 (.xls) biçimine sığmıyor: %1 satır ve %2 sütun var, en çok %3 satır "
                          "ve %4 sütun yazılabilir.")
        .arg(sheet.rowCount())
        .arg(sheet.columnCount())
        .arg(maxRows - 1)
        .arg(maxColumns);
}

ExcelResult write(const ExcelSheet &sheet, QIODevice &device, const ExcelProgress &progress)
{
    const QString tooLarge = limitError(sheet);
    if (!tooLarge.isEmpty())
        return ExcelResult::failed(tooLarge);
    const int rows = sheet.rowCount();
    const int columns = sheet.columnCount();
    // Progress runs over 2 × rows steps. The first pass reports r, the second reports rows + r,
    // both every 500 rows, and steps comes at the end. With 1200 rows the calls come at 0, 500,
    // 1000, 1200, 1700, 2200 and 2400.
    const qint64 steps = 2 * qint64(rows);
    const QString writeError = QStringLiteral("Excel dosyası yazılamadı (%1).");

    // First pass: every text, once, in the order of its first use.
    QHash<QString, quint32> stringIndex;
    QStringList strings;
    quint32 references = 0;
    // Returns the index of a known text or appends a new one. references counts every use, repeats
    // included, for the SST header.
    const auto addString = [&](const QString &text) {
        ++references;
        const auto found = stringIndex.constFind(text);
        if (found != stringIndex.constEnd())
            return *found;
        const quint32 index = quint32(strings.size());
        stringIndex.insert(text, index);
        strings << text;
        return index;
    };
    for (const ExcelColumn &c : sheet.columns())
        addString(c.caption.left(maxTextLength));
    for (int r = 0; r < rows; ++r) {
        if (progress && r % progressStep == 0 && !progress(r, steps))
            return ExcelResult::cancelled();
        for (int c = 0; c < columns; ++c) {
            const ExcelCell cell = sheet.cell(r, c);
            if (cell.type == ExcelCell::Type::Text)
                addString(cell.text.left(maxTextLength));
        }
    }

    // The workbook globals.
    QByteArray globals;
    record(globals, BOF, bof(0x0005));
    record(globals, CODEPAGE, Bytes().u16(1200).data); // UTF-16
    record(globals, WINDOW1,
           Bytes().u16(0).u16(0).u16(0x3A98).u16(0x2328).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258).data);
    record(globals, DATEMODE, Bytes().u16(0).data); // days counted from 1900
    // Four regular fonts take indices 0 to 3, so the bold one is index 5 (boldFont).
    for (int i = 0; i < 4; ++i)
        record(globals, FONT, font(false));
    record(globals, FONT, font(true));
    const QStringList &formats = sheet.formats();
    // formats[0] is the default and gets no FORMAT record.
    for (qsizetype i = 1; i < formats.size(); ++i) {
        record(globals, FORMAT,
               Bytes().u16(quint16(firstCustomFormat + i - 1)).u16(quint16(formats.at(i).size())).u8(1)
                   .utf16(formats.at(i)).data);
    }
    // The 15 style XFs come first, then cell XF 15 (plain), XF 16 (bold captions) and one XF per
    // custom format from 17 on, in the order cellXf expects.
    for (int i = 0; i < 15; ++i)
        record(globals, XF, xf(0, 0, true));
    record(globals, XF, xf(0, 0, false));
    record(globals, XF, xf(boldFont, 0, false));
    for (qsizetype i = 1; i < formats.size(); ++i)
        record(globals, XF, xf(0, quint16(firstCustomFormat + i - 1), false));
    record(globals, STYLE, Bytes().u16(0x8000).u8(0).u8(0xFF).data); // Normal
    const QString sheetName = QStringLiteral("Sayfa1");
    // This is where the BOUNDSHEET's 32-bit sheet position lands. It is written as 0 here and
    // patched below with globals.size(), because the sheet's BOF directly follows the globals.
    const qsizetype sheetOffsetAt = globals.size() + 4;
    record(globals, BOUNDSHEET,
           Bytes().u32(0).u8(0).u8(0).u8(quint8(sheetName.size())).u8(1).utf16(sheetName).data);
    sharedStrings(globals, strings, references);
    record(globals, EOF_, {});
    qToLittleEndian(quint32(globals.size()), globals.data() + sheetOffsetAt);

    if (!device.seek(CompoundFile::streamOffset) || device.write(globals) != globals.size())
        return ExcelResult::failed(writeError.arg(device.errorString()));
    // streamSize counts every byte of the stream, for CompoundFile::finish.
    qint64 streamSize = globals.size();

    // The sheet.
    QByteArray out;
    const auto flush = [&] {
        if (device.write(out) != out.size())
            return false;
        streamSize += out.size();
        out.clear();
        return true;
    };
    record(out, BOF, bof(0x0010));
    // The row range runs from 0 up to rows + 1 (the captions plus the data), and the column range
    // from 0 up to columns.
    record(out, DIMENSIONS, Bytes().u32(0).u32(quint32(rows + 1)).u16(0).u16(quint16(columns)).u16(0).data);
    for (int c = 0; c < columns; ++c) {
        const double width = sheet.columns().at(c).width;
        if (width > 0) {
            // The width is in 1/256 of a character, bounded to 1 to 255 characters, so 12.5 gives
            // 3200. A width of 0 or less writes no COLINFO for the column.
            const quint16 units = quint16(qBound(1.0, width, 255.0) * 256);
            record(out, COLINFO, Bytes().u16(quint16(c)).u16(quint16(c)).u16(units).u16(defaultCellXf).u16(0).u16(0).data);
        }
    }
    for (int c = 0; c < columns; ++c) {
        // The caption lookup uses the same cut as the first pass, so it finds the caption's
        // string.
        const quint32 index = stringIndex.value(sheet.columns().at(c).caption.left(maxTextLength));
        record(out, LABELSST, Bytes().u16(0).u16(quint16(c)).u16(captionXf).u32(index).data);
    }
    for (int r = 0; r < rows; ++r) {
        if (progress && r % progressStep == 0 && !progress(rows + r, steps))
            return ExcelResult::cancelled();
        const quint16 row = quint16(r + 1);
        for (int c = 0; c < columns; ++c) {
            const ExcelCell cell = sheet.cell(r, c);
            switch (cell.type) {
            case ExcelCell::Type::Empty:
                break;
            case ExcelCell::Type::Number:
            case ExcelCell::Type::Date:
                // Dates are written as numbers with their column format's XF and are read against
                // the DATEMODE set in the globals.
                record(out, NUMBER, Bytes().u16(row).u16(quint16(c)).u16(cellXf(cell.format)).f64(cell.number).data);
                break;
            case ExcelCell::Type::Boolean:
                record(out, BOOLERR,
                       Bytes().u16(row).u16(quint16(c)).u16(defaultCellXf).u8(cell.number != 0).u8(0).data);
                break;
            case ExcelCell::Type::Text:
                record(out, LABELSST,
                       Bytes().u16(row).u16(quint16(c)).u16(defaultCellXf)
                           .u32(stringIndex.value(cell.text.left(maxTextLength))).data);
                break;
            }
        }
        // Writes the gathered records once they reach flushSize; a short write ends with the
        // device's error string.
        if (out.size() >= flushSize && !flush())
            return ExcelResult::failed(writeError.arg(device.errorString()));
    }
    // Grid lines, headers and zeros shown; the sheet selected.
    record(out, WINDOW2, Bytes().u16(0x06B6).u16(0).u16(0).u32(64).u16(0).u16(0).u32(0).data);
    record(out, EOF_, {});
    if (!flush())
        return ExcelResult::failed(writeError.arg(device.errorString()));
    // The final progress call can still cancel, even though every record has been written.
    if (progress && !progress(steps, steps))
        return ExcelResult::cancelled();
    if (!CompoundFile::finish(device, QStringLiteral("Workbook"), streamSize))
        return ExcelResult::failed(writeError.arg(device.errorString()));
    return ExcelResult::written();
}

} // namespace XlsWriter
