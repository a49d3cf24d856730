/*
 * Tests the Excel export from pattern translation down to the written file. ExcelFormat turns
 * number and date patterns into Excel formats, ExcelExport::withExtension picks the file name, and
 * ExcelSheet::fromGrid decides each cell's type and value. saveGrid and saveAllFields then write
 * the shared fixture as xlsx and xls, and readWorkbook reads the file back so every cell's type,
 * value and format can be compared. Further tests cover a cancelled export, unwritable targets and
 * the xls row and column limits, each checking what the folder holds afterwards.
 */
#include "WorkbookReader.h"

#include "common/Money.h"
#include "reports/ExcelExport.h"
#include "reports/ExcelFormat.h"
#include "reports/ExcelSheet.h"
#include "reports/XlsWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// 5000 copies of U+015F followed by "son"; it must come back whole in both formats.
const QString longText = QString(5000, QChar(0x015F)) + QStringLiteral("son"); // 'ş' x 5000: runs over an SST record
// Holds &, double quotes, angle brackets and an apostrophe, all special in XML, which must read
// back unchanged.
const QString markup = QStringLiteral("Tom & \"Jerry\" <b>'</b>");

// Three rows with what the stores deliver: codes, Turkish text, NUMERIC as
// text, integers, doubles, dates, date-times, ISO date text (SQLite), nulls,
// a check-box field, a hidden field, picture bytes.
RowSet fixture()
{
    // The second row is mostly nulls; the third mixes Money, a qlonglong beyond 32 bits, 0.0, a
    // date before the sheet's first date and an integer in the check-box field.
    RowSet rows({"KOD", "ADI", "FIYAT", "MIKTAR", "TUTAR", "TARIH", "ZAMAN", "NOTLAR", "GIZLI", "AKTIF", "KAYIT",
                 "BUYUK", "RESIM"});
    rows.addRow({"0986452041", QString::fromUtf8("Şanzıman yağı İĞÜÖÇ ığüşöç"), "1234.5000", 12, -1500.25,
                 QDate(2024, 3, 5), QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)), markup, "gizli", "E",
                 "2024-03-05", "99999999999999.9999", QByteArray("\x89PNG\r\n", 6)});
    rows.addRow({"A-2", QVariant(), "-0.5000", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                 "H", QVariant(), "-12.0000", QVariant()});
    // Money::fromRaw(-123456789) reads back as -12345.6789: the raw value carries four decimals.
    rows.addRow({"A-3", longText, QVariant::fromValue(Money::fromRaw(-123456789)), qlonglong(2147483647000LL), 0.0,
                 QDate(1899, 12, 31), QDateTime(QDate(2030, 12, 31), QTime(0, 0)), "", "x", 1,
                 "2024-03-05 23:59:58", "5", QVariant()});
    return rows;
}

GridExportData gridFixture()
{
    using K = GridExportColumn::Kind;
    GridExportData data;
    data.rows = fixture();
    // Every column defaults to text kind, visible, width 70 and no pattern.
    const auto col = [](const char *field, const char *caption, const char *format = "", K kind = K::Text,
                        bool visible = true) {
        GridExportColumn c;
        c.field = QString::fromUtf8(field);
        c.caption = QString::fromUtf8(caption);
        c.format = QString::fromUtf8(format);
        c.kind = kind;
        c.visible = visible;
        c.width = 70;
        return c;
    };
    // GİZLİ is invisible and drops out, leaving 13 of these 14 columns; the last column names no
    // field and so gives an empty cell in every row.
    data.columns = {col("KOD", "STOK KODU"),
                    col("ADI", "ÜRÜN ADI"),
                    col("FIYAT", "FİYAT", ",0.00;-,0.00"),
                    col("MIKTAR", "MİKTAR", ",0.;-,0."),
                    col("GIZLI", "GİZLİ", "", K::Text, false),
                    col("TUTAR", "TUTAR", ",0.00 TL;-,0.00 TL"),
                    col("TARIH", "TARİH", "dd/mm/yyyy"),
                    col("ZAMAN", "ZAMAN"),
                    col("KAYIT", "KAYIT", "dd/mm/yyyy"),
                    col("NOTLAR", "NOT"),
                    col("AKTIF", "AKTİF", "", K::CheckBox),
                    col("RESIM", "RESİM", "", K::Picture),
                    col("BUYUK", "BÜYÜK", "#,###.##"),
                    col("", "BOŞ")};
    return data;
}

// One expected cell: the reader's type letter, value and format.
struct Cell {
    QString type;
    QVariant value;
    QString format;
};

// Type letters s, n, d and b stand for text, number, date and boolean; none() has an empty type,
// so the reader must report an empty type and the value is not compared.
Cell s(const QString &text) { return {"s", text, {}}; }
// Number cells default to General, so a number written without a pattern must read back with that
// format.
Cell n(double value, const QString &format = "General") { return {"n", value, format}; }
Cell d(const char *iso, const QString &format) { return {"d", QString::fromLatin1(iso), format}; }
Cell b(bool value) { return {"b", value, {}}; }
Cell none() { return {}; }

// Expected Excel formats of the column patterns; numberFormats and dateFormats test the same
// translations.
const QString money2 = "#,##0.00;-#,##0.00";
const QString count0 = "#,##0;-#,##0";
const QString tl = "#,##0.00\" TL\";-#,##0.00\" TL\"";
const QString day = "dd\\.mm\\.yyyy";
const QString dayTime = "dd\\.mm\\.yyyy hh:mm:ss";

QList<QList<Cell>> gridExpected()
{
    // KAYIT text becomes a date through its dd/mm/yyyy pattern, 31.12.1899 stays text because it
    // lies before the sheet's first date, E and 1 in the check-box column read as true and H as
    // false, and the picture column stays empty.
    return {
        {s("STOK KODU"), s("ÜRÜN ADI"), s("FİYAT"), s("MİKTAR"), s("TUTAR"), s("TARİH"), s("ZAMAN"), s("KAYIT"),
         s("NOT"), s("AKTİF"), s("RESİM"), s("BÜYÜK"), s("BOŞ")},
        {s("0986452041"), s("Şanzıman yağı İĞÜÖÇ ığüşöç"), n(1234.5, money2), n(12, count0), n(-1500.25, tl),
         d("2024-03-05T00:00:00", day), d("2024-03-05T10:20:30", dayTime), d("2024-03-05T00:00:00", day), s(markup),
         b(true), none(), n(QStringLiteral("99999999999999.9999").toDouble(), "#,###.##"), none()},
        {s("A-2"), none(), n(-0.5, money2), none(), none(), none(), none(), none(), none(), b(false), none(),
         n(-12, "#,###.##"), none()},
        {s("A-3"), s(longText), n(-12345.6789, money2), n(2147483647000.0, count0), n(0, tl), s("31.12.1899"),
         d("2030-12-31T00:00:00", day), d("2024-03-05T23:59:58", day), none(), b(true), none(), n(5, "#,###.##"),
         none()},
    };
}

QList<QList<Cell>> fieldsExpected()
{
    // Without column patterns whole-number text stays text ("5"), decimal text becomes a number,
    // AKTIF keeps its raw values, and KAYIT's date-time text gets the date-time format.
    return {
        {s("KOD"), s("ADI"), s("FIYAT"), s("MIKTAR"), s("TUTAR"), s("TARIH"), s("ZAMAN"), s("NOTLAR"), s("GIZLI"),
         s("AKTIF"), s("KAYIT"), s("BUYUK"), s("RESIM")},
        {s("0986452041"), s("Şanzıman yağı İĞÜÖÇ ığüşöç"), n(1234.5), n(12), n(-1500.25), d("2024-03-05T00:00:00", day),
         d("2024-03-05T10:20:30", dayTime), s(markup), s("gizli"), s("E"), d("2024-03-05T00:00:00", day),
         n(QStringLiteral("99999999999999.9999").toDouble()), none()},
        {s("A-2"), none(), n(-0.5), none(), none(), none(), none(), none(), none(), s("H"), none(), n(-12), none()},
        {s("A-3"), s(longText), n(-12345.6789), n(2147483647000.0), n(0), s("31.12.1899"), d("2030-12-31T00:00:00", day),
         none(), s("x"), n(1), d("2024-03-05T23:59:58", dayTime), s("5"), none()},
    };
}

QStringList folderEntries(const QString &folder)
{
    // Hidden and system entries are listed too, so no leftover temporary file escapes the checks.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class tst_ExcelExport : public QObject
{
    Q_OBJECT

private slots:
    void numberFormats_data();
    void numberFormats();
    void dateFormats_data();
    void dateFormats();
    void extension_data();
    void extension();
    void cellOfValue_data();
    void cellOfValue();
    void cellsReadBack_data();
    void cellsReadBack();
    void cancelledExportLeavesNothing_data();
    void cancelledExportLeavesNothing();
    void unwritableTarget_data();
    void unwritableTarget();
    void xlsLimits_data();
    void xlsLimits();
};

void tst_ExcelExport::numberFormats_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("excel");
    // A comma turns into Excel grouping (#,##0), a pattern's literal text is wrapped in quotes, a
    // skipped negative section becomes the positive one with a minus, and an empty pattern stays
    // empty.
    QTest::newRow("amount") << ",0.00;-,0.00" << "#,##0.00;-#,##0.00";
    QTest::newRow("whole") << ",0.;-,0." << "#,##0;-#,##0";
    QTest::newRow("optional decimals") << "#,###.##" << "#,###.##";
    QTest::newRow("currency text") << ",0.00 TL;-,0.00 TL" << "#,##0.00\" TL\";-#,##0.00\" TL\"";
    QTest::newRow("no whole digit") << "##.0000" << "#.0000";
    QTest::newRow("zeros, no grouping") << "000.0" << "000.0";
    QTest::newRow("grouping with more zeros") << "00,000" << "00,000";
    QTest::newRow("empty negative section") << "0.00;;\"yok\"" << "0.00;-0.00;\"yok\"";
    // Quoted one-character text becomes a backslash escape; a double quote inside quoted text
    // closes the quotes, is escaped and reopens them.
    QTest::newRow("quoted prefix") << "'%'0.0" << "\\%0.0";
    QTest::newRow("quote in text") << "0 'a\"b'" << "0\" a\"\\\"\"b\"";
    QTest::newRow("general") << "" << "";
}

void tst_ExcelExport::numberFormats()
{
    QFETCH(QString, pattern);
    QFETCH(QString, excel);
    QCOMPARE(ExcelFormat::fromNumberPattern(pattern), excel);
}

void tst_ExcelExport::dateFormats_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("excel");
    // Slashes become escaped points, nn means minutes, zzz turns into 000, c expands to the full
    // date and time, and upper case is folded.
    QTest::newRow("short date") << "dd/mm/yyyy" << "dd\\.mm\\.yyyy";
    QTest::newRow("date and time") << "dd/mm/yyyy hh:nn:ss" << "dd\\.mm\\.yyyy hh:mm:ss";
    QTest::newRow("upper case, two-digit year") << "DD/MM/YY" << "dd\\.mm\\.yy";
    QTest::newRow("month name") << "d mmmm yyyy dddd" << "d mmmm yyyy dddd";
    QTest::newRow("milliseconds") << "hh:nn:ss.zzz" << "hh:mm:ss.000";
    QTest::newRow("c") << "c" << "dd\\.mm\\.yyyy hh:mm:ss";
    QTest::newRow("quoted text") << "yyyy 'yılı'" << "yyyy\" yılı\"";
}

void tst_ExcelExport::dateFormats()
{
    QFETCH(QString, pattern);
    QFETCH(QString, excel);
    QCOMPARE(ExcelFormat::fromDatePattern(pattern), excel);
}

void tst_ExcelExport::extension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("xlsx");
    QTest::addColumn<QString>("xls");
    // Only the last suffix of the file name is replaced, whatever it is and in any case; a point
    // in a folder name or at the start of the name is no suffix, and a trailing point is dropped.
    QTest::newRow("xls") << "/t/liste.xls" << "/t/liste.xlsx" << "/t/liste.xls";
    QTest::newRow("xlsx") << "/t/liste.xlsx" << "/t/liste.xlsx" << "/t/liste.xls";
    QTest::newRow("none") << "/t/liste" << "/t/liste.xlsx" << "/t/liste.xls";
    QTest::newRow("other") << "/t/liste.txt" << "/t/liste.xlsx" << "/t/liste.xls";
    QTest::newRow("two points") << "/t/rapor.2024.xls" << "/t/rapor.2024.xlsx" << "/t/rapor.2024.xls";
    QTest::newRow("point in folder") << "/t/a.b/liste" << "/t/a.b/liste.xlsx" << "/t/a.b/liste.xls";
    QTest::newRow("leading point") << "/t/.liste" << "/t/.liste.xlsx" << "/t/.liste.xls";
    QTest::newRow("trailing point") << "/t/liste." << "/t/liste.xlsx" << "/t/liste.xls";
    QTest::newRow("upper case") << "/t/LİSTE.XLS" << "/t/LİSTE.xlsx" << "/t/LİSTE.xls";
}

void tst_ExcelExport::extension()
{
    QFETCH(QString, typed);
    QFETCH(QString, xlsx);
    QFETCH(QString, xls);
    QCOMPARE(ExcelExport::withExtension(typed, ".xlsx"), xlsx);
    QCOMPARE(ExcelExport::withExtension(typed, ".xls"), xls);
}

void tst_ExcelExport::cellOfValue_data()
{
    using T = ExcelCell::Type;
    // Text becomes a number when it has a point and no leading zero before another digit, or when
    // the column has a number pattern; a plus sign without a pattern, two points, an exponent or a
    // lone sign keep it text.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    const QString amount = ",0.00;-,0.00";
    QTest::newRow("NUMERIC text") << QVariant("1234.5000") << "" << int(T::Number) << 1234.5 << "";
    QTest::newRow("negative NUMERIC text") << QVariant("-0.5000") << "" << int(T::Number) << -0.5 << "";
    QTest::newRow("code with leading zero") << QVariant("0986452041") << "" << int(T::Text) << 0.0 << "0986452041";
    QTest::newRow("leading zero and point") << QVariant("007.5") << "" << int(T::Text) << 0.0 << "007.5";
    QTest::newRow("whole-number text") << QVariant("12") << "" << int(T::Text) << 0.0 << "12";
    // Spaces around the text are ignored once a number pattern applies.
    QTest::newRow("whole-number text, number pattern") << QVariant(" 12 ") << amount << int(T::Number) << 12.0 << "";
    QTest::newRow("plus sign") << QVariant("+12") << "" << int(T::Text) << 0.0 << "+12";
    QTest::newRow("plus sign, number pattern") << QVariant("+12") << amount << int(T::Number) << 12.0 << "";
    QTest::newRow("no whole digit, number pattern") << QVariant(".5") << amount << int(T::Number) << 0.5 << "";
    QTest::newRow("two points") << QVariant("1.2.3") << amount << int(T::Text) << 0.0 << "1.2.3";
    QTest::newRow("exponent") << QVariant("1e5") << amount << int(T::Text) << 0.0 << "1e5";
    QTest::newRow("sign alone") << QVariant("-") << amount << int(T::Text) << 0.0 << "-";
    QTest::newRow("empty text") << QVariant("") << "" << int(T::Empty) << 0.0 << "";
    QTest::newRow("null") << QVariant() << amount << int(T::Empty) << 0.0 << "";
    // Money::fromRaw(-25) is -0.0025, four decimals in the raw value.
    QTest::newRow("money") << QVariant::fromValue(Money::fromRaw(-25)) << amount << int(T::Number) << -0.0025 << "";
    QTest::newRow("integer") << QVariant(qlonglong(-7)) << amount << int(T::Number) << -7.0 << "";
    QTest::newRow("boolean") << QVariant(true) << "" << int(T::Boolean) << 1.0 << "";
    // Dates count days: 2024-03-05 is 45356, 1900-03-01 is 61 and 18:00 adds 0.75 of a day;
    // 1900-02-28 and earlier come out as dd.mm.yyyy text.
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "" << int(T::Date) << 45356.0 << "";
    QTest::newRow("first day of the sheet") << QVariant(QDate(1900, 3, 1)) << "" << int(T::Date) << 61.0 << "";
    QTest::newRow("before it") << QVariant(QDate(1900, 2, 28)) << "" << int(T::Text) << 0.0 << "28.02.1900";
    QTest::newRow("ISO date-time text") << QVariant("2024-03-05T18:00:00") << "" << int(T::Date) << 45356.75 << "";
    // A date pattern does not force an invalid ISO date; it stays the text it was.
    QTest::newRow("not a date") << QVariant("2024-13-05") << "dd/mm/yyyy" << int(T::Text) << 0.0 << "2024-13-05";
    // Bytes give an empty cell.
    QTest::newRow("bytes") << QVariant(QByteArray("\x89PNG")) << "" << int(T::Empty) << 0.0 << "";
}

void tst_ExcelExport::cellOfValue()
{
    QFETCH(QVariant, value);
    QFETCH(QString, pattern);
    QFETCH(int, type);
    QFETCH(double, number);
    QFETCH(QString, text);
    GridExportData data;
    data.rows = RowSet({"F"});
    data.rows.addRow({value});
    GridExportColumn column;
    column.field = "F";
    column.format = pattern;
    data.columns = {column};
    // cell(0, 0) is the first data cell of the one-column grid; the caption is not counted.
    const ExcelCell cell = ExcelSheet::fromGrid(data).cell(0, 0);
    QCOMPARE(int(cell.type), type);
    QCOMPARE(cell.number, number);
    QCOMPARE(cell.text, text);
}

void tst_ExcelExport::cellsReadBack_data()
{
    QTest::addColumn<bool>("grid");
    QTest::newRow("grid as xlsx") << true;
    QTest::newRow("all fields as xls") << false;
}

void tst_ExcelExport::cellsReadBack()
{
    QFETCH(bool, grid);
    QTemporaryDir folder;
    QString written;
    // The grid is written as xlsx even when xls is typed, all fields as xls; written receives the
    // path actually used.
    const ExcelResult result = grid ? ExcelExport::saveGrid(gridFixture(), folder.filePath("liste.xls"), {}, &written)
                                    : ExcelExport::saveAllFields(fixture(), folder.filePath("liste"), {}, &written);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(written, folder.filePath(grid ? "liste.xlsx" : "liste.xls"));
    // Only the written file may be left in the folder.
    QCOMPARE(folderEntries(folder.path()), QStringList{QFileInfo(written).fileName()});

    const QJsonObject book = readWorkbook(written);
    const QList<QList<Cell>> expected = grid ? gridExpected() : fieldsExpected();
    // rows counts the caption row as well.
    QCOMPARE(book.value("rows").toInt(), expected.size());
    QCOMPARE(book.value("columns").toInt(), expected.at(0).size());
    const QJsonArray rows = book.value("cells").toArray();
    for (int r = 0; r < expected.size(); ++r) {
        const QJsonArray cells = rows.at(r).toArray();
        for (int c = 0; c < expected.at(r).size(); ++c) {
            const Cell &want = expected.at(r).at(c);
            const QJsonArray got = cells.at(c).toArray();
            const QByteArray where = QStringLiteral("row %1, column %2").arg(r + 1).arg(c + 1).toUtf8();
            QVERIFY2(got.at(0).toString() == want.type,
                     where + ": type " + got.at(0).toString().toUtf8() + ", expected " + want.type.toUtf8());
            // Values are compared by their expected type; a format is checked only where one is
            // expected.
            if (want.type == "n")
                QVERIFY2(got.at(1).toDouble() == want.value.toDouble(), where);
            else if (want.type == "b")
                QVERIFY2(got.at(1).toBool() == want.value.toBool(), where);
            else if (!want.type.isEmpty())
                QVERIFY2(got.at(1).toString() == want.value.toString(), where + ": " + got.at(1).toString().toUtf8());
            if (!want.format.isEmpty())
                QVERIFY2(got.at(2).toString() == want.format, where + ": format " + got.at(2).toString().toUtf8());
        }
    }
}

void tst_ExcelExport::cancelledExportLeavesNothing_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("existing");
    QTest::newRow("xlsx, new file") << true << false;
    QTest::newRow("xlsx over a file") << true << true;
    QTest::newRow("xls, new file") << false << false;
    QTest::newRow("xls over a file") << false << true;
}

void tst_ExcelExport::cancelledExportLeavesNothing()
{
    QFETCH(bool, grid);
    QFETCH(bool, existing);
    QTemporaryDir folder;
    const QString target = folder.filePath(grid ? "liste.xlsx" : "liste.xls");
    const QByteArray before("an earlier export");
    if (existing) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    // Counts this process's open descriptors under /proc/self/fd, a Linux path.
    const auto openFiles = [] { return QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size(); };
    const qsizetype filesBefore = openFiles();
    int asked = 0;
    // The callback answers true the first time and false the second, which must cancel; asked
    // staying at 2 shows it is not called again after that.
    const ExcelProgress cancel = [&](qint64, qint64) { return ++asked < 2; };
    const ExcelResult result =
        grid ? ExcelExport::saveGrid(gridFixture(), target, cancel) : ExcelExport::saveAllFields(fixture(), target, cancel);
    QCOMPARE(int(result.status), int(ExcelResult::Status::Cancelled));
    QCOMPARE(asked, 2);
    QCOMPARE(openFiles(), filesBefore); // the library's temporary files closed as well
    // A cancelled export leaves the folder as it was: no new file, and an earlier file with its
    // old content, checked below.
    QCOMPARE(folderEntries(folder.path()), existing ? QStringList{QFileInfo(target).fileName()} : QStringList{});
    if (existing) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

void tst_ExcelExport::unwritableTarget_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QString>("place"); // relative to a fresh folder, or absolute
    QTest::addColumn<QString>("message");
    for (bool grid : {true, false}) {
        const char *kind = grid ? "xlsx" : "xls";
        // A missing folder and a path through the plain file dosya give the same message; /proc is
        // used as an absolute path; klasor.xls(x) names a folder with the matching extension, so
        // withExtension keeps the name.
        QTest::addRow("%s, missing folder", kind) << grid << "yok/liste" << "Klasör bulunamadı";
        QTest::addRow("%s, folder is a file", kind) << grid << "dosya/liste" << "Klasör bulunamadı";
        QTest::addRow("%s, read-only system folder", kind) << grid << "/proc/liste" << "Bu klasöre dosya yazılamıyor";
        QTest::addRow("%s, name of a folder", kind) << grid << (grid ? "klasor.xlsx" : "klasor.xls")
                                                    << "Dosya kaydedilemedi";
    }
}

void tst_ExcelExport::unwritableTarget()
{
    QFETCH(bool, grid);
    QFETCH(QString, place);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // Creates the file dosya and the folder klasor.* that the data rows point at.
    QFile file(folder.filePath("dosya"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(folder.path()).mkdir(grid ? "klasor.xlsx" : "klasor.xls"));
    const QStringList before = folderEntries(folder.path());

    // Absolute places are used as they are, others under the fresh folder.
    const QString target = place.startsWith('/') ? place : folder.filePath(place);
    QString written;
    const ExcelResult result = grid ? ExcelExport::saveGrid(gridFixture(), target, {}, &written)
                                    : ExcelExport::saveAllFields(fixture(), target, {}, &written);
    QCOMPARE(int(result.status), int(ExcelResult::Status::Failed));
    // Only the start of the message is fixed; more may follow it.
    QVERIFY2(result.error.startsWith(message), qPrintable(result.error));
    // No file may exist at the reported path, and the folder keeps exactly its earlier entries.
    QVERIFY(!QFileInfo(written).isFile());
    QCOMPARE(folderEntries(folder.path()), before);
}

void tst_ExcelExport::xlsLimits_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("columnCount");
    QTest::addColumn<bool>("fits");
    // The caption takes a row, so 65,535 data rows fill the 65,536 rows of an xls sheet and one
    // more fails; 256 columns fit and 257 do not.
    QTest::newRow("65,535 rows and the captions") << 65535 << 8 << true;
    QTest::newRow("65,536 rows and the captions") << 65536 << 1 << false;
    QTest::newRow("256 columns") << 3 << 256 << true;
    QTest::newRow("257 columns") << 3 << 257 << false;
}

void tst_ExcelExport::xlsLimits()
{
    QFETCH(int, rowCount);
    QFETCH(int, columnCount);
    QFETCH(bool, fits);
    QStringList names;
    for (int c = 0; c < columnCount; ++c)
        names << QStringLiteral("S%1").arg(c);
    RowSet rows(names);
    rows.reserve(rowCount);
    for (int r = 0; r < rowCount; ++r) {
        RowSet::Row row;
        row << QStringLiteral("satır %1").arg(r); // a text of its own in every row: a large string table
        for (int c = 1; c < columnCount; ++c)
            row << double(r) + c / 100.0;
        rows.addRow(row);
    }
    QTemporaryDir folder;
    const QString target = folder.filePath("liste.xls");
    const ExcelResult result = ExcelExport::saveAllFields(rows, target);
    // A too large sheet fails with a message naming Excel 97-2003 and leaves no file.
    if (!fits) {
        QCOMPARE(int(result.status), int(ExcelResult::Status::Failed));
        QVERIFY2(result.error.contains("Excel 97-2003"), qPrintable(result.error));
        QCOMPARE(folderEntries(folder.path()), QStringList{});
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Reading only the last row keeps the read-back short; cells then holds that one row at index
    // 0.
    const QJsonObject book = readWorkbook(target, true);
    // rows counts the caption row, hence rowCount + 1.
    QCOMPARE(book.value("rows").toInt(), rowCount + 1);
    QCOMPARE(book.value("columns").toInt(), columnCount);
    const QJsonArray last = book.value("cells").toArray().at(0).toArray();
    QCOMPARE(last.at(0).toArray().at(1).toString(), QStringLiteral("satır %1").arg(rowCount - 1));
    // The last cell must read back as rowCount - 1 + (columnCount - 1) / 100.
    QCOMPARE(last.at(columnCount - 1).toArray().at(1).toDouble(), double(rowCount - 1) + (columnCount - 1) / 100.0);
}

// A GUI-less main suffices, as the exports open no window.
QTEST_GUILESS_MAIN(tst_ExcelExport)
#include "tst_excelexport.moc"
