/*
 * Tests the Excel export reached through a DataGrid's export action. init installs a default
 * export handler that passes the grid's export data to SaveToExcel. cleanup removes that handler
 * together with the save-dialog hook, so each test starts from the same state and no hook outlives
 * the locals it captures by reference. setSaveDialogExcelHook replaces the save dialog: it returns
 * a path, or an empty string to cancel. whenModal catches message boxes, and readWorkbook reads
 * the file back as JSON whose cells hold the value at index 1 and the number format at index 2.
 */
#include "WorkbookReader.h"

#include "../common/ModalDriver.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "reports/ui/SaveToExcel.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>

namespace {

RowSet products()
{
    // Prices are decimal strings; the workbook is expected to hold them as numbers, e.g. "-5.2500"
    // as -5.25.
    RowSet rows({"stok_kodu", "stok_adi", "LISTE_FIAT", "RENK1"});
    rows.addRow({"A-1", QString::fromUtf8("Fren balatası"), "1234.5000", 1});
    rows.addRow({"A-2", QString::fromUtf8("Yağ filtresi"), "-5.2500", 2});
    return rows;
}

QList<GridColumn> columns()
{
    // RENK1 is hidden, so a grid export leaves it out, while ExportViewToExcel, which gets only
    // the RowSet, writes it.
    return {
        {.name = "grdAramaViewstokkodu", .field = "stok_kodu", .caption = "STOK KODU"},
        {.name = "grdAramaViewRenk1", .field = "RENK1", .caption = "Renk", .visible = false},
        {.name = "grdAramaViewStokAdi", .field = "stok_adi", .caption = QString::fromUtf8("ÜRÜN ADI")},
        {.name = "grdAramaViewListeFiyati", .field = "LISTE_FIAT", .caption = QString::fromUtf8("LİSTE FİYATI"),
         .format = ",0.00;-,0.00"},
    };
}

} // namespace

class tst_SaveToExcel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DataGrid::setDefaultExportHandler([](const GridExportData &data) { SaveToExcel(data); });
    }
    void cleanup()
    {
        DataGrid::setDefaultExportHandler({});
        setSaveDialogExcelHook({});
    }

    void gridEntry_data();
    void gridEntry();
    void progressWindowCancels();
    void ownerDecidesVisibility();
    void exportViewWritesEveryField();
};

void tst_SaveToExcel::gridEntry_data()
{
    QTest::addColumn<QString>("answer"); // the dialog's answer, relative to a fresh folder; "" cancels
    QTest::addColumn<QString>("file");   // the file expected afterwards, "" none
    QTest::addColumn<QString>("message"); // start of the message shown, "" none
    // An .xls answer becomes .xlsx, and a name without an extension gets .xlsx added.
    QTest::newRow("name with .xls") << "liste.xls" << "liste.xlsx" << "";
    QTest::newRow("name without extension") << "liste" << "liste.xlsx" << "";
    QTest::newRow("dialog cancelled") << "" << "" << "";
    // The folder does not exist, so the export shows a message and writes nothing.
    QTest::newRow("missing folder") << "yok/liste.xls" << "" << "Klasör bulunamadı";
}

// "Excel'e Aktar" of a grid without a handler of its own goes through the
// default handler to SaveToExcel: the dialog's name, ".xlsx", the columns the
// grid shows.
void tst_SaveToExcel::gridEntry()
{
    QFETCH(QString, answer);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QTemporaryDir folder;
    int asked = 0;
    // Counts the calls to check that the dialog is asked exactly once per export.
    setSaveDialogExcelHook([&](QWidget *) {
        ++asked;
        return answer.isEmpty() ? QString() : folder.filePath(answer);
    });
    DataGrid grid;
    grid.setColumns(columns());
    grid.setRowSet(products());
    grid.show();
    QVERIFY(grid.exportAction()->isVisible());

    QString shown;
    if (!message.isEmpty()) {
        // The message box is modal and would block trigger; the callback reads its text and closes
        // it.
        whenModal([&](QWidget *modal) {
            if (auto *box = qobject_cast<TfrmUyari *>(modal))
                shown = box->message();
            modal->close();
        });
    }
    grid.exportAction()->trigger();
    QCOMPARE(asked, 1);
    // When no message is expected, shown stays empty and both sides are empty strings.
    QCOMPARE(shown.left(message.size()), message);
    const QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(entries, file.isEmpty() ? QStringList{} : QStringList{file});
    if (file.isEmpty())
        return;

    const QJsonObject book = readWorkbook(folder.filePath(file));
    // A header row plus the two products.
    QCOMPARE(book.value("rows").toInt(), 3);
    const QJsonArray cells = book.value("cells").toArray();
    QStringList captions;
    // Captions of the visible columns in grid order; the hidden RENK1 is absent.
    for (const QJsonValue &cell : cells.at(0).toArray())
        captions << cell.toArray().at(1).toString();
    QCOMPARE(captions, (QStringList{"STOK KODU", QString::fromUtf8("ÜRÜN ADI"), QString::fromUtf8("LİSTE FİYATI")}));
    // cells.at(2) is the second product; its column 2 holds the price as a number, with
    // ",0.00;-,0.00" turned into the workbook format "#,##0.00;-#,##0.00".
    const QJsonArray last = cells.at(2).toArray();
    QCOMPARE(last.at(1).toArray().at(1).toString(), QString::fromUtf8("Yağ filtresi"));
    QCOMPARE(last.at(2).toArray().at(1).toDouble(), -5.25);
    QCOMPARE(last.at(2).toArray().at(2).toString(), QStringLiteral("#,##0.00;-#,##0.00"));
}

// "İptal" in the progress window stops the export: no new file, the file
// of the name as it was.
void tst_SaveToExcel::progressWindowCancels()
{
    QTemporaryDir folder;
    const QString target = folder.filePath("liste.xlsx");
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier export");
    earlier.close();
    // The dialog answers .xls, which the export turns into the name of the existing liste.xlsx.
    setSaveDialogExcelHook([&](QWidget *) { return folder.filePath("liste.xls"); });

    DataGrid grid;
    grid.setColumns(columns());
    RowSet rows = products();
    // 3000 extra rows keep the export busy long enough for its progress window to appear.
    for (int i = 0; i < 3000; ++i)
        rows.addRow({QStringLiteral("B-%1").arg(i), "Buji", "1.0000", i});
    grid.setRowSet(rows);
    bool cancelled = false;
    // The zero-delay timer fires only when events are processed during the export, while the
    // window is up; it finds the window by object name and cancels it.
    QTimer::singleShot(0, this, [&] {
        for (QWidget *w : QApplication::allWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(w);
            if (progress && progress->objectName() == QLatin1String("frmExcelProgress")) {
                progress->cancel();
                cancelled = true;
            }
        }
    });
    grid.exportAction()->trigger();
    QVERIFY(cancelled);
    // Only the earlier file is there, still with its earlier content, so the cancelled export
    // neither overwrote it nor left a temporary file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"liste.xlsx"});
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier export"));
    // No progress window remains after the export returns.
    for (QWidget *w : QApplication::allWidgets())
        QVERIFY(!qobject_cast<QProgressDialog *>(w));
}

// The default handler shows the entry on every new grid; a grid's own
// handler wins over it; the owner may hide the entry (the search grid for
// users who are not staff).
void tst_SaveToExcel::ownerDecidesVisibility()
{
    int own = 0;
    int asked = 0;
    setSaveDialogExcelHook([&](QWidget *) {
        ++asked;
        return QString();
    });
    DataGrid grid;
    grid.setRowSet(products());
    // Visible because init installed a default handler.
    QVERIFY(grid.exportAction()->isVisible());
    grid.exportAction()->setVisible(false);
    QVERIFY(!grid.exportAction()->isVisible());

    grid.setExportHandler([&](const GridExportData &) { ++own; });
    grid.exportAction()->trigger();
    QCOMPARE(own, 1);
    QCOMPARE(asked, 0);
    // Clearing the grid's own handler shows the entry again, though it was hidden before; the next
    // trigger reaches the default handler and asks the dialog once.
    grid.setExportHandler({});
    QVERIFY(grid.exportAction()->isVisible());
    grid.exportAction()->trigger();
    QCOMPARE(own, 1);
    QCOMPARE(asked, 1);

    // Without a default handler, a new grid hides its entry.
    DataGrid::setDefaultExportHandler({});
    DataGrid plain;
    QVERIFY(!plain.exportAction()->isVisible());
}

void tst_SaveToExcel::exportViewWritesEveryField()
{
    QTemporaryDir folder;
    // Given a .xlsx path, ExportViewToExcel writes siparis.xls, as the listing checks.
    QVERIFY(ExportViewToExcel(products(), folder.filePath("siparis.xlsx")));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"siparis.xls"});
    const QJsonObject book = readWorkbook(folder.filePath("siparis.xls"));
    QStringList captions;
    for (const QJsonValue &cell : book.value("cells").toArray().at(0).toArray())
        captions << cell.toArray().at(1).toString();
    // Captions are the RowSet's field names in its order, hidden RENK1 included.
    QCOMPARE(captions, (QStringList{"stok_kodu", "stok_adi", "LISTE_FIAT", "RENK1"}));
    // Row 2, column 3 is RENK1 of the second product, which is 2.
    QCOMPARE(book.value("cells").toArray().at(2).toArray().at(3).toArray().at(1).toDouble(), 2.0);
}

QTEST_MAIN(tst_SaveToExcel)
#include "tst_savetoexcel.moc"
