// Times the export of a grid of 100,000 rows x 30 columns (codes and Turkish
// text, amounts as NUMERIC text, integers, dates) to .xlsx through
// ExcelExport::saveGrid, beside libxlsxwriter writing the same cells in
// constant-memory mode from a plain loop over values already in their final
// form.  Prints the wall time and the peak resident memory above the size of
// the process before each export (the peak is reset before each run).
//
//   bench_export [--rows N] [--rounds R] [FOLDER]

#include "common/ui/GridExportData.h"
#include "reports/ExcelExport.h"
#include "reports/ExcelFormat.h"
#include "reports/ExcelSheet.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int textColumns = 10;
constexpr int amountColumns = 8;
constexpr int integerColumns = 6;
constexpr int dateColumns = 6;
// Thirty columns in four consecutive ranges: 0–9 text, 10–17 amounts, 18–23 integers, 24–29 dates;
// makeGrid picks each column's format and values by these bounds.
constexpr int columnCount = textColumns + amountColumns + integerColumns + dateColumns;

// Resident memory in kB from /proc/self/status ("VmRSS", "VmHWM").
long statusKb(const char *key)
{
    // If the file cannot be opened, getline fails at once and the function returns -1.
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ':';
    while (std::getline(status, line)) {
        // rfind at position 0 is a starts-with test; stol skips the spaces after the colon and
        // stops before " kB".
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

// Sets the peak back to the current size (Linux 4.0 and later); false when
// the kernel kept the old peak.
bool resetPeak()
{
    // Writing "5" to clear_refs sets the high-water mark back to the current size; the temporary
    // stream is closed at the end of the statement, before the check reads the status file. A peak
    // within 1024 kB of the resident size counts as reset.
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusKb("VmHWM") <= statusKb("VmRSS") + 1024;
}

struct Run {
    double seconds = 0;
    double peakMb = 0;
};

template <typename F>
Run measure(F &&work)
{
    if (!resetPeak())
        std::fprintf(stderr, "warning: the peak could not be reset; memory figures include earlier peaks\n");
    // Read after the reset, so peakMb is growth above the start, for example VmHWM 250000 kB with
    // before 200000 kB gives 48.8 MB.
    const long before = statusKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    work();
    Run run;
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.peakMb = (statusKb("VmHWM") - before) / 1024.0;
    return run;
}

GridExportData makeGrid(int rows)
{
    // Ten UTF-8 literals with Turkish letters, decoded by fromUtf8 below, so the text cells carry
    // non-ASCII characters.
    const char *words[] = {"Fren balatası", "Yağ filtresi", "Şanzıman yağı", "Buji", "Debriyaj seti",
                           "Ön amortisör", "Silecek süpürgesi", "Hava filtresi", "Polen filtresi", "Rot başı"};
    GridExportData data;
    QStringList names;
    for (int c = 0; c < columnCount; ++c) {
        GridExportColumn column;
        column.field = QStringLiteral("F%1").arg(c);
        column.caption = QStringLiteral("SÜTUN %1").arg(c);
        column.width = 80;
        // Text columns keep an empty format; the other three ranges get an amount, integer or date
        // format.
        if (c >= textColumns && c < textColumns + amountColumns)
            column.format = QStringLiteral(",0.00;-,0.00");
        else if (c >= textColumns + amountColumns && c < textColumns + amountColumns + integerColumns)
            column.format = QStringLiteral(",0.;-,0.");
        else if (c >= textColumns + amountColumns + integerColumns)
            column.format = QStringLiteral("dd/mm/yyyy");
        data.columns << column;
        names << column.field;
    }
    RowSet set(names);
    set.reserve(rows);
    const QDate start(2020, 1, 1);
    for (int r = 0; r < rows; ++r) {
        RowSet::Row row;
        row.reserve(columnCount);
        for (int c = 0; c < textColumns; ++c) {
            // Even text columns hold codes, for c 0 and r 42 the code "0.0000042-3" (r padded to
            // seven digits, then r % 13); odd columns a word from the list plus r % 977.
            row << (c % 2 == 0 ? QStringLiteral("%1.%2-%3").arg(c).arg(r, 7, 10, QLatin1Char('0')).arg(r % 13)
                               : QString::fromUtf8(words[(r + c) % 10]) + QStringLiteral(" %1").arg(r % 977));
        }
        for (int c = 0; c < amountColumns; ++c) {
            // raw lies between -20000000 and 79999999 and is printed with four decimals; for r 1
            // and c 0, raw is -19992081, giving "-1999.2081".
            const qint64 raw = (qint64(r) * 7919 + c * 104729) % 100000000 - 20000000;
            row << QStringLiteral("%1%2.%3")
                       .arg(raw < 0 ? "-" : "")
                       .arg(std::abs(raw) / 10000)
                       .arg(std::abs(raw) % 10000, 4, 10, QLatin1Char('0'));
        }
        for (int c = 0; c < integerColumns; ++c)
            row << qlonglong(r) * (c + 1);
        for (int c = 0; c < dateColumns; ++c)
            row << start.addDays((r + c * 31) % 2000);
        set.addRow(row);
    }
    data.rows = set;
    return data;
}

// The same cells as plain values, with the formats the export gives them.
struct PlainCell {
    // format is an index into Plain::formats, the same index the export gives the cell.
    int type = 0; // 0 empty, 1 number, 2 text
    double number = 0;
    std::string text;
    int format = 0;
};

struct Plain {
    std::vector<std::string> captions;
    // formats[0] stays without a format object in writePlain, so cells with format 0 are written
    // with the default format.
    std::vector<std::string> formats; // [0] general
    std::vector<PlainCell> cells;     // row-major
    int rows = 0;
};

Plain makePlain(const GridExportData &data)
{
    // The values come from the same ExcelSheet conversion the export uses, so the plain loop
    // writes identical cells and formats, and that conversion happens before any timing.
    const ExcelSheet sheet = ExcelSheet::fromGrid(data);
    Plain plain;
    plain.rows = sheet.rowCount();
    for (const ExcelColumn &c : sheet.columns())
        plain.captions.push_back(c.caption.toStdString());
    for (const QString &f : sheet.formats())
        plain.formats.push_back(f.toStdString());
    // Multiplied in size_t, so the reservation cannot overflow int for large row counts.
    plain.cells.reserve(size_t(sheet.rowCount()) * size_t(sheet.columnCount()));
    for (int r = 0; r < sheet.rowCount(); ++r) {
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const ExcelCell cell = sheet.cell(r, c);
            PlainCell p;
            p.format = cell.format;
            if (cell.type == ExcelCell::Type::Text) {
                p.type = 2;
                p.text = cell.text.toStdString();
            } else if (cell.type != ExcelCell::Type::Empty) {
                p.type = 1;
                p.number = cell.number;
            }
            plain.cells.push_back(std::move(p));
        }
    }
    return plain;
}

bool writePlain(const Plain &plain, const std::string &path)
{
    lxw_workbook_options options = {};
    // In constant-memory mode each row is flushed once a later row is begun, so cells must go in
    // row order, as the loop below writes them.
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Sayfa1");
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    std::vector<lxw_format *> formats(plain.formats.size(), nullptr);
    for (size_t i = 1; i < plain.formats.size(); ++i) {
        formats[i] = workbook_add_format(book);
        format_set_num_format(formats[i], plain.formats[i].c_str());
    }
    const int columns = int(plain.captions.size());
    for (int c = 0; c < columns; ++c) {
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), 80 / 7.0, nullptr);
        // The bold captions fill row 0, which is why the data rows are written at r + 1.
        worksheet_write_string(sheet, 0, lxw_col_t(c), plain.captions[size_t(c)].c_str(), bold);
    }
    // i walks plain.cells in the row-major order makePlain filled it in.
    size_t i = 0;
    for (int r = 0; r < plain.rows; ++r) {
        for (int c = 0; c < columns; ++c, ++i) {
            const PlainCell &cell = plain.cells[i];
            if (cell.type == 1)
                worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), cell.number, formats[size_t(cell.format)]);
            else if (cell.type == 2)
                worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), cell.text.c_str(), nullptr);
        }
    }
    // The file is assembled and written when the workbook is closed, so write errors show up only
    // in this result.
    return workbook_close(book) == LXW_NO_ERROR;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // The copy is sorted; with an even count the upper middle value is taken, for example 3 from
    // {1, 2, 3, 4}; rounds is at least 1, so the vector is never empty.
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int rows = 100000;
    int rounds = 3;
    QString folder;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // Any argument that is not an option with a value is taken as the folder, and the last
        // such argument wins; --rows is not clamped, unlike --rounds.
        if (args.at(i) == QLatin1String("--rows") && i + 1 < args.size())
            rows = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = qMax(1, args.at(++i).toInt());
        else
            folder = args.at(i);
    }
    // Made even when a folder is given; the folder it creates is deleted, with anything in it,
    // when main returns.
    QTemporaryDir temporary;
    if (folder.isEmpty())
        folder = temporary.path();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }

    std::printf("Preparing %d rows x %d columns...\n", rows, columnCount);
    std::fflush(stdout);
    const GridExportData grid = makeGrid(rows);
    const Plain plain = makePlain(grid);
    const QString ours = folder + QStringLiteral("/bench-export.xlsx");
    // encodeName gives the path in the file-system encoding, as the C library opens it by bytes.
    const std::string theirs = QFile::encodeName(folder + QStringLiteral("/bench-plain.xlsx")).toStdString();

    std::vector<double> plainSeconds, ourSeconds, plainPeak, ourPeak;
    bool ok = true;
    for (int round = 0; round < rounds; ++round) {
        // Each round times the plain loop first, then the export; ok && keeps an earlier failure.
        const Run p = measure([&] { ok = writePlain(plain, theirs) && ok; });
        const Run o = measure([&] {
            const ExcelResult result = ExcelExport::saveGrid(grid, ours);
            if (!result.ok()) {
                std::fprintf(stderr, "export failed: %s\n", qPrintable(result.error));
                ok = false;
            }
        });
        std::printf("round %d: plain loop %.2f s (+%.1f MB), export %.2f s (+%.1f MB)\n", round + 1, p.seconds,
                    p.peakMb, o.seconds, o.peakMb);
        std::fflush(stdout);
        plainSeconds.push_back(p.seconds);
        ourSeconds.push_back(o.seconds);
        plainPeak.push_back(p.peakMb);
        ourPeak.push_back(o.peakMb);
    }
    if (!ok) {
        std::fprintf(stderr, "a writer failed: no figures\n");
        return 1;
    }
    // The machine may be shared: the fastest round shows each writer with the
    // least interference, the median what a user sees.
    const double ps = median(plainSeconds);
    const double os = median(ourSeconds);
    const double pBest = *std::min_element(plainSeconds.begin(), plainSeconds.end());
    const double oBest = *std::min_element(ourSeconds.begin(), ourSeconds.end());
    // Best plain time over best export time, for example 2.0 s / 2.4 s gives 0.83, printed as 83
    // %, which meets the 80 % target.
    const double speed = pBest / oBest;
    // The worst export round's peak is the one held against the 50 MB target.
    const double peak = *std::max_element(ourPeak.begin(), ourPeak.end());
    std::printf("\n%d rows x %d columns, %d rounds (fastest / median)\n", rows, columnCount, rounds);
    std::printf("  libxlsxwriter plain loop: %6.2f s / %6.2f s   peak above start %6.1f MB   file %.1f MB\n", pBest, ps,
                *std::max_element(plainPeak.begin(), plainPeak.end()),
                QFile(QString::fromStdString(theirs)).size() / 1048576.0);
    std::printf("  ExcelExport::saveGrid:    %6.2f s / %6.2f s   peak above start %6.1f MB   file %.1f MB\n", oBest, os,
                peak, QFile(ours).size() / 1048576.0);
    std::printf("  speed %.0f %% of the plain loop (fastest rounds; medians %.0f %%; target >= 80 %%), "
                "peak %.1f MB (target < 50 MB): %s\n",
                speed * 100, ps / os * 100, peak, speed >= 0.8 && peak < 50 ? "met" : "NOT met");
    return ok ? 0 : 1;
}
