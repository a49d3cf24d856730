/*
 * Renders reports to PDF with ReportRenderer::toPdf and checks the result by reading the PDF back.
 * pdfPages gives each page's text, and poppler's pdfinfo and pdftotext -bbox give the page size
 * and word positions. statement builds an account statement with a chosen number of rows. render
 * writes a report into a temporary folder and returns the page texts or the error. Each test
 * asserts one rule: what the first page shows, how long reports page, that values print verbatim,
 * page size and margin, failed saves, unknown fields, and column widths, which
 * columnsFitTheirContent also reads from ReportPages directly.
 */
#include "PdfText.h"

#include "reports/ReportPages.h"
#include "reports/ReportRenderer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Lets Report travel through QTest data columns; QTest::addColumn<Report> and QFETCH(Report, ...)
// need it.
Q_DECLARE_METATYPE(Report)

namespace {

// Holds &, <, > and double quotes, so a renderer that treats values as markup would print it
// wrongly; firstPage expects it exactly as written in the title block.
const QString customer = QStringLiteral("A&B <Oto> \"Parça\"");

// An account statement: a date, a text and two amount columns, the totals
// under the amounts and a free total and a note below.
Report statement(int rowCount)
{
    Report report;
    report.name = QStringLiteral("CariHareketReport");
    report.firmaUnvan = QStringLiteral("DERNOVA OTOMOTİV YEDEK PARÇA A.Ş.");
    report.title = QStringLiteral("Cari Hesap Ekstresi");
    report.header = {{QStringLiteral("Kod :"), QStringLiteral("120.01.0042")},
                     {QStringLiteral("Ünvan :"), customer}};
    report.columns = {
        {.field = "TARIH", .caption = "Tarih", .width = 12, .format = "dd/mm/yyyy"},
        {.field = "ACIKLAMA", .caption = QStringLiteral("Açıklama"), .width = 40},
        {.field = "BORC", .caption = QStringLiteral("Borç"), .width = 15, .rightAligned = true,
         .format = ",0.00;-,0.00"},
        {.field = "ALACAK", .caption = "Alacak", .width = 15, .rightAligned = true, .format = ",0.00;-,0.00"},
    };
    // These names are the fields the columns look up; a column naming a field missing here makes
    // toPdf fail, as unknownFieldIsAnError checks.
    report.rows = RowSet({"TARIH", "ACIKLAMA", "BORC", "ALACAK"});
    for (int i = 1; i <= rowCount; ++i) {
        // The text is numbered with four zero-padded digits, e.g. row 7 gives "Fatura 0007", so
        // longReportsPage can read the numbers back with \d{4}. BORC "1234.5000" with the format
        // ",0.00" is expected to print as "1.234,50".
        report.rows.addRow({QDate(2024, 3, 5), QStringLiteral("Fatura %1").arg(i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("1234.5000"), QVariant()});
    }
    // firstPage and longReportsPage look for the caption and amount of the first total as the
    // single run "Toplam 98.765,43".
    report.totals = {{QStringLiteral("Toplam"), QStringLiteral("98.765,43"), 2},
                     {QString(), QStringLiteral("0,00"), 3},
                     {QStringLiteral("Bakiye :"), QStringLiteral("98.765,43 B")}};
    report.notes = {QStringLiteral("Yalnız doksan sekiz bin yedi yüz altmış beş TL")};
    return report;
}

// When toPdf fails, pages stays -1, text stays empty and error holds the message; otherwise pages
// equals text.size().
struct Rendered {
    int pages = -1;
    QString error;
    QStringList text; // one entry per page
};

Rendered render(const Report &report)
{
    Rendered result;
    // The folder and the PDF in it are deleted when render returns, so the text is extracted
    // before that.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    if (!ReportRenderer::toPdf(report, path, &result.error))
        return result;
    result.text = pdfPages(path);
    result.pages = int(result.text.size());
    return result;
}

// The smallest left edge of the words on the first page, in points, as
// `pdftotext -bbox` reads them.
qreal leftmostWord(const QString &path)
{
    // -l 1 stops after the first page and "-" sends the XHTML to the output; each word element
    // carries its box in points, with xMin as its left edge.
    QXmlStreamReader xml(popplerOutput(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), path,
                                        QStringLiteral("-")}));
    // Starts far beyond any page width so the first word sets it; a page without words returns
    // 1e9, which fails the range check in pageLayout.
    qreal left = 1e9;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("word"))
            left = qMin(left, xml.attributes().value(QLatin1String("xMin")).toDouble());
    }
    return left;
}

} // namespace

class tst_ReportRenderer : public QObject
{
    Q_OBJECT

private slots:
    void firstPage_data();
    void firstPage();
    void longReportsPage_data();
    void longReportsPage();
    void valuesPrintAsWritten_data();
    void valuesPrintAsWritten();
    void pageLayout_data();
    void pageLayout();
    void failedSaveLeavesNoFile_data();
    void failedSaveLeavesNoFile();
    void unknownFieldIsAnError();
    void columnsFitTheirContent_data();
    void columnsFitTheirContent();
};

// Both rows expect the same title block, heads, totals, note and page number, so totals and notes
// print even with no rows; only "rows" also expects a formatted date, row text and amount.
void tst_ReportRenderer::firstPage_data()
{
    QTest::addColumn<Report>("report");
    QTest::addColumn<QStringList>("texts");
    const QStringList titleBlock{QStringLiteral("DERNOVA OTOMOTİV YEDEK PARÇA A.Ş."), QStringLiteral("Cari Hesap Ekstresi"),
                                 QStringLiteral("Kod :"), QStringLiteral("120.01.0042"), customer};
    const QStringList heads{QStringLiteral("Tarih"), QStringLiteral("Açıklama"), QStringLiteral("Borç"),
                            QStringLiteral("Alacak")};
    const QStringList totals{QStringLiteral("Toplam 98.765,43"), QStringLiteral("Bakiye :"),
                             QStringLiteral("98.765,43 B"), QStringLiteral("Yalnız doksan sekiz bin")};
    QTest::newRow("rows") << statement(3)
                          << titleBlock + heads + totals
            + QStringList{QStringLiteral("05.03.2024"), QStringLiteral("Fatura 0003"), QStringLiteral("1.234,50"),
                          QStringLiteral("Sayfa 1 / 1")};
    QTest::newRow("no rows") << statement(0) << titleBlock + heads + totals + QStringList{QStringLiteral("Sayfa 1 / 1")};
}

// The first page carries the firm title, the report title, the title block,
// the heads, the formatted rows, the totals, the notes and the page number.
void tst_ReportRenderer::firstPage()
{
    QFETCH(Report, report);
    QFETCH(QStringList, texts);
    const Rendered rendered = render(report);
    QVERIFY2(rendered.error.isEmpty(), qPrintable(rendered.error));
    // Both data rows fit on one page, which is why "Sayfa 1 / 1" is expected.
    QCOMPARE(rendered.pages, 1);
    // Each string may appear anywhere on the page; order is not checked. The failure message shows
    // the missing string and the whole page.
    for (const QString &text : texts)
        QVERIFY2(rendered.text.first().contains(text), qPrintable(text + u'\n' + rendered.text.first()));
}

void tst_ReportRenderer::longReportsPage_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("minimumPages");
    // minimumPages is a lower bound, not an exact count; the same 500 rows need more pages in
    // landscape, where the page is shorter.
    QTest::newRow("500 rows, portrait") << 500 << false << 5;
    QTest::newRow("500 rows, landscape") << 500 << true << 8;
    QTest::newRow("120 rows, portrait") << 120 << false << 2;
}

// A long report fills page after page: the heads stand on every page, every
// row is printed once and in order, the totals follow the last row, and each
// page is numbered "Sayfa N / M" with the real count.
void tst_ReportRenderer::longReportsPage()
{
    QFETCH(int, rows);
    QFETCH(bool, landscape);
    QFETCH(int, minimumPages);
    Report report = statement(rows);
    report.landscape = landscape;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("uzun.pdf"));
    QString error;
    QVERIFY2(ReportRenderer::toPdf(report, path, &error), qPrintable(error));
    const QStringList pages = pdfPages(path);
    const int count = int(pages.size());
    QVERIFY2(count >= minimumPages, qPrintable(QString::number(count)));

    // Captures the four digits of each row text; globalMatch yields them in their order on the
    // page.
    static const QRegularExpression row(QStringLiteral("Fatura (\\d{4})"));
    // The next row number expected across all pages; it is not reset per page, so a row repeated
    // or dropped at a page break fails the comparison.
    int expected = 1;
    for (int page = 0; page < count; ++page) {
        const QString &text = pages.at(page);
        // M is the real page count, e.g. the second of five pages must show "Sayfa 2 / 5".
        QVERIFY2(text.contains(QStringLiteral("Sayfa %1 / %2").arg(page + 1).arg(count)), qPrintable(text));
        // Comparing with page == 0 checks both sides: the title is on the first page and on no
        // other.
        QCOMPARE(text.contains(QStringLiteral("Cari Hesap Ekstresi")), page == 0);
        QVERIFY2(text.contains(QStringLiteral("Açıklama")) && text.contains(QStringLiteral("Alacak")),
                 qPrintable(QStringLiteral("page %1").arg(page + 1)));
        for (auto match = row.globalMatch(text); match.hasNext(); ++expected)
            QCOMPARE(match.next().captured(1).toInt(), expected);
    }
    // One past the last row after all pages, e.g. 501 for 500 rows, so no row is missing at the
    // end.
    QCOMPARE(expected, rows + 1);
    QVERIFY(pages.last().contains(QStringLiteral("Bakiye :")));
    // On the last page the totals come after the last row's text, e.g. "Fatura 0500" for 500 rows.
    QVERIFY(pages.last().indexOf(QStringLiteral("Toplam 98.765,43"))
            > pages.last().indexOf(QStringLiteral("Fatura %1").arg(rows, 4, 10, QLatin1Char('0'))));
}

void tst_ReportRenderer::valuesPrintAsWritten_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("line"); // the printed line, as a pattern
    // line is a pattern: " +" stands for one or more spaces between cells, and a backslash
    // followed by n stands for a line break.
    QTest::newRow("markup characters") << QVariant(customer) << QStringLiteral("K1 +A&B <Oto> \"Parça\" +5,00");
    QTest::newRow("tag") << QVariant(QStringLiteral("<b>kalın</b> &amp;")) << QStringLiteral("K1 +<b>kalın</b> &amp; +5,00");
    // A null value leaves the name cell empty, so the code is followed directly by the amount.
    QTest::newRow("null") << QVariant() << QStringLiteral("K1 +5,00");
    // The second line of the cell follows the line break and the spaces that lead back to the name
    // column.
    QTest::newRow("line break") << QVariant(QStringLiteral("Birinci satır\nİkinci satır"))
                                << QStringLiteral("K1 +Birinci satır +5,00\\n +İkinci satır");
}

// A value is printed as it is written: markup stays text, null is empty, a
// line break starts a new line in the cell.
void tst_ReportRenderer::valuesPrintAsWritten()
{
    QFETCH(QVariant, value);
    QFETCH(QString, line);
    Report report;
    report.columns = {{.field = "KOD", .caption = "Kod", .width = 10},
                      {.field = "AD", .caption = "Ad", .width = 60},
                      {.field = "TUTAR", .caption = "Tutar", .width = 20, .rightAligned = true, .format = ",0.00"}};
    report.rows = RowSet({"KOD", "AD", "TUTAR"});
    // TUTAR is the integer 5 with the format ",0.00", so every expected line ends in "5,00".
    report.rows.addRow({"K1", value, 5});
    const Rendered rendered = render(report);
    QCOMPARE(rendered.pages, 1);
    const QRegularExpression pattern(QRegularExpression::escape(line)
                                         .replace(QStringLiteral("\\ \\+"), QStringLiteral(" +"))
                                         .replace(QStringLiteral("\\\\n"), QStringLiteral("\\n")));
    QVERIFY2(pattern.match(rendered.text.first()).hasMatch(), qPrintable(rendered.text.first()));
}

void tst_ReportRenderer::pageLayout_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("marginMm");
    QTest::addColumn<QString>("pageSize"); // as pdfinfo reports it
    // Matched against pdfinfo's "Page size:" line; portrait A4 is 595 x 842 points and landscape
    // swaps the two.
    QTest::newRow("portrait, 10 mm") << false << 10 << QStringLiteral("595 x 842 pts (A4)");
    QTest::newRow("landscape, 25 mm") << true << 25 << QStringLiteral("842 x 595 pts (A4)");
}

// A4 in the report's orientation; the text starts at the left margin.
void tst_ReportRenderer::pageLayout()
{
    QFETCH(bool, landscape);
    QFETCH(int, marginMm);
    QFETCH(QString, pageSize);
    Report report = statement(2);
    report.landscape = landscape;
    report.marginMm = marginMm;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sayfa.pdf"));
    QVERIFY(ReportRenderer::toPdf(report, path));
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size: +") + QRegularExpression::escape(pageSize))),
             qPrintable(info));
    // Millimetres to points at 72 points per 25.4 mm: 10 mm is about 28.35 pt and 25 mm about
    // 70.87 pt.
    const qreal margin = marginMm * 72 / 25.4;
    const qreal left = leftmostWord(path);
    // The leftmost word must start at or right of the margin and less than 3 mm (about 8.5 pt)
    // beyond it.
    QVERIFY2(left >= margin && left < margin + 3 * 72 / 25.4, qPrintable(QString::number(left)));
}

void tst_ReportRenderer::failedSaveLeavesNoFile_data()
{
    QTest::addColumn<QString>("target"); // relative to a fresh folder holding the file "dosya.txt"
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("message");
    // Rows: a parent that does not exist, a parent that is a file, an existing non-empty folder as
    // the target, and a folder without write permission; message is the start of the expected
    // error.
    QTest::newRow("missing folder") << "yok/rapor.pdf" << false << QStringLiteral("Klasör bulunamadı");
    QTest::newRow("file as folder") << "dosya.txt/rapor.pdf" << false << QStringLiteral("Klasör bulunamadı");
    QTest::newRow("folder as target") << "klasor" << false << QStringLiteral("Dosya kaydedilemedi");
    QTest::newRow("read-only folder") << "salt/rapor.pdf" << true << QStringLiteral("Bu klasöre dosya yazılamıyor");
}

// A save that cannot be done says why and leaves nothing behind.
void tst_ReportRenderer::failedSaveLeavesNoFile()
{
    QFETCH(QString, target);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QDir root(folder.path());
    // dosya.txt lets a row use a file as a parent folder; klasor with its child alt is the folder
    // given as a target.
    QFile file(root.filePath(QStringLiteral("dosya.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(root.mkpath(QStringLiteral("klasor/alt")));
    if (readOnlyFolder) {
        QVERIFY(root.mkdir(QStringLiteral("salt")));
        // Owner read and execute but no write, so the folder can be listed but nothing can be
        // created in it.
        QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("salt")), QFile::ReadOwner | QFile::ExeOwner));
        // A user who can still create files here, such as root, cannot test this row, so the probe
        // is removed and the row skipped.
        QFile probe(root.filePath(QStringLiteral("salt/deneme")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("the folder stays writable for this user (root)");
        }
    }
    // Lists every entry under the folder recursively, hidden ones too, sorted, so a leftover
    // temporary or partial file anywhere shows as a difference.
    const auto entries = [&folder] {
        QStringList names;
        for (QDirIterator it(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            names << it.next();
        names.sort();
        return names;
    };
    const QStringList before = entries();

    QString error;
    // statement(2) renders without error elsewhere, so only the target path makes this save fail.
    QVERIFY(!ReportRenderer::toPdf(statement(2), root.filePath(target), &error));
    // Only the start is compared; the error may carry more text after it.
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QCOMPARE(entries(), before);
    // The folder given as target is still a folder, neither removed nor replaced by a file.
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("klasor"))).isDir());
}

// A column whose field the rows do not have is a mistake in the report and
// is reported, not printed empty.
void tst_ReportRenderer::unknownFieldIsAnError()
{
    Report report = statement(1);
    // Column 1 is ACIKLAMA; the new name is in no RowSet column.
    report.columns[1].field = QStringLiteral("ACIKLAMAX");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    QString error;
    QVERIFY(!ReportRenderer::toPdf(report, path, &error));
    QVERIFY2(error.contains(QStringLiteral("ACIKLAMAX")), qPrintable(error));
    // Nothing was written, not even a partial PDF.
    QVERIFY(QDir(folder.path()).isEmpty());
}

// An ERP order print: a document number, a short warehouse code and the
// product's text, with width shares that leave the first two columns too
// narrow for their content.
Report orderPrint(const QString &description, bool landscape)
{
    Report report;
    report.name = QStringLiteral("SiparisReport");
    report.landscape = landscape;
    // Width shares 6, 2, 60 and 6 sum to 74, so by share alone DEPO would get only 2/74 of the
    // line; the test expects each column to grow to its longest word.
    report.columns = {{.field = "BELGE_NO", .caption = "Fiş No", .width = 6},
                      {.field = "DEPO", .caption = "Depo", .width = 2},
                      {.field = "ACIKLAMA", .caption = QStringLiteral("Açıklama"), .width = 60},
                      {.field = "TUTAR", .caption = "Tutar", .width = 6, .rightAligned = true,
                       .format = ",0.00;-,0.00"}};
    report.rows = RowSet({"BELGE_NO", "DEPO", "ACIKLAMA", "TUTAR"});
    // The long document number and the amount "1234567.8900", printed as "1.234.567,89", must each
    // stay on one line.
    report.rows.addRow({QStringLiteral("A20250000000001"), QStringLiteral("01"), description,
                        QStringLiteral("1234567.8900")});
    report.rows.addRow({QStringLiteral("A20250000000002"), QStringLiteral("02"), QStringLiteral("Kısa"),
                        QStringLiteral("5")});
    report.totals = {{QStringLiteral("Toplam"), QStringLiteral("1.234.572,89"), 3}};
    return report;
}

void tst_ReportRenderer::columnsFitTheirContent_data()
{
    QTest::addColumn<Report>("report");
    // The sentence repeated four times is far longer than any column can hold, so it has to wrap.
    const QString longText = QStringLiteral("Ön fren balatası takımı, seramik, aşınma uyarı kablosu ile birlikte; ") .repeated(4);
    QTest::newRow("everything fits, portrait") << orderPrint(QStringLiteral("Fren balatası"), false);
    QTest::newRow("long text wraps, portrait") << orderPrint(longText, false);
    QTest::newRow("long text wraps, landscape") << orderPrint(longText, true);
}

// Codes, short heads and amounts never break: each column is at least as wide
// as its longest word, the columns fill the line, and only the long text
// wraps.
void tst_ReportRenderer::columnsFitTheirContent()
{
    QFETCH(Report, report);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("siparis.pdf"));
    QString error;
    QVERIFY2(ReportRenderer::toPdf(report, path, &error), qPrintable(error));
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QString &text = pages.first();
    // Each string must appear unbroken; a column too narrow for it would split it across lines and
    // the search would fail.
    for (const QString &whole : {QStringLiteral("Fiş No"), QStringLiteral("Depo"), QStringLiteral("A20250000000001"),
                                 QStringLiteral("A20250000000002"), QStringLiteral("1.234.567,89"),
                                 QStringLiteral("Toplam 1.234.572,89")})
        QVERIFY2(text.contains(whole), qPrintable(whole + u'\n' + text));
    // All four heads on one line, in order, with only spaces between them, so no head wrapped.
    static const QRegularExpression heads(QStringLiteral("Fiş No +Depo +Açıklama +Tutar"));
    QVERIFY2(heads.match(text).hasMatch(), qPrintable(text));

    // Gives ReportPages a paint device with the page layout that ReportRenderer::pageLayout
    // returns for the report, so the column widths can be read directly.
    QPdfWriter writer(folder.filePath(QStringLiteral("olcu.pdf")));
    writer.setPageLayout(ReportRenderer::pageLayout(report));
    const ReportPages laid(report, &writer, writer.width(), writer.height());
    QVERIFY(laid.error().isEmpty());
    const QList<qreal> widths = laid.columnWidths();
    QCOMPARE(widths.size(), 4);
    qreal sum = 0;
    for (qreal w : widths)
        sum += w;
    // The widths add up to the writer's width within one device unit.
    QVERIFY(qAbs(sum - writer.width()) < 1);
    // The text column takes what the others leave.
    QVERIFY(widths.at(2) > widths.at(0) && widths.at(2) > widths.at(1) && widths.at(2) > widths.at(3));
}

// QTEST_MAIN provides main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_ReportRenderer)
#include "tst_reportrenderer.moc"
