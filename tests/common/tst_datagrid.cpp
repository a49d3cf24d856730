/*
 * Exercises DataGrid through Qt Test. DataGrid is a table view whose model is a GridModel, reached
 * through gridModel(). Each private slot builds a grid from column definitions and a RowSet, then
 * checks one of these: model roles, painted pixels, emitted signals, footer totals, saved widths
 * or a linked detail grid. Most tests set columns, styles and rules before setRowSet, so the first
 * reads already see them. Pixel checks call show() first, which waits for the window to be exposed
 * and clears the selection so highlight colour cannot cover a sampled cell.
 */
#include "common/ui/DataGrid.h"
#include "common/ui/GridModel.h"
#include "common/ui/ListFill.h"
#include "data/RowSetModel.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

// QtTest prints a Money through this overload when a QCOMPARE fails and frees the result with
// delete[]. The buffer must therefore come from qstrdup rather than point into the temporary
// QByteArray, which dies at the end of the statement.
char *toString(const Money &value)
{
    return qstrdup(value.toString().toLatin1().constData());
}

namespace {

using Editor = GridColumn::Editor;
using FooterKind = GridColumn::FooterKind;

// Shared by the row-style tests. firstColour and nextColour are the alternating row backgrounds
// given through setGridStyle. The other two are what the rule in rowStyleRule paints for campaign
// rows and for colour class 2.
const QColor campaignColour(198, 255, 198);
const QColor class2Colour(255, 200, 0);
const QColor firstColour(255, 255, 255);
const QColor nextColour(255, 255, 164);

// Rows of a product search: code, name, price (as PostgreSQL delivers NUMERIC),
// stock status, campaign kind, colour class, active flag.
RowSet products()
{
    RowSet rows({QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"), QStringLiteral("LISTE_FIAT"),
                 QStringLiteral("stok_durum"), QStringLiteral("KAMPANYA"), QStringLiteral("RENK1"),
                 QStringLiteral("AKTIF")});
    // LISTE_FIAT mixes numeric text, a negative double, a null and an integer, and AKTIF mixes
    // text flags with integers. Formatting, check states and sorting are thus tested against
    // several value types in one column.
    rows.addRow({QStringLiteral("A-1"), QString::fromUtf8("Fren balatası"), QStringLiteral("1234567.8910"),
                 QStringLiteral("1VAR"), 0, 0, QStringLiteral("E")});
    rows.addRow({QStringLiteral("A-2"), QString::fromUtf8("Yağ filtresi"), -5.0, QStringLiteral("5YOK"), 1, 0,
                 QStringLiteral("H")});
    // A-3 has a null price and colour class 2. formattedText expects empty text for it, and
    // rowStyleRule expects class2Colour.
    rows.addRow({QStringLiteral("A-3"), QStringLiteral("Buji"), QVariant(), QStringLiteral("2KRT"), 1, 2, 1});
    rows.addRow({QStringLiteral("A-4"), QString::fromUtf8("Şanzıman yağı"), qlonglong(12), QStringLiteral("1VAR"),
                 0, 3, 0});
    return rows;
}

QList<GridColumn> productColumns()
{
    // Five columns at indexes 0 to 4: the fourth is hidden and the fifth has no field. Several
    // tests reach these by position, for example columns[2] for the price, so changing the order
    // breaks them.
    return {
        {.name = QStringLiteral("grdAramaViewstokkodu"), .field = QStringLiteral("stok_kodu"),
         .caption = QStringLiteral("STOK KODU"), .width = 90},
        {.name = QStringLiteral("grdAramaViewStokAdi"), .field = QStringLiteral("stok_adi"),
         .caption = QString::fromUtf8("ÜRÜN ADI"), .width = 160},
        {.name = QStringLiteral("grdAramaViewListeFiyati"), .field = QStringLiteral("LISTE_FIAT"),
         .caption = QString::fromUtf8("LİSTE FİYATI"), .width = 110, .format = QStringLiteral(",0.00;-,0.00")},
        {.name = QStringLiteral("grdAramaViewRenk1"), .field = QStringLiteral("RENK1"),
         .caption = QStringLiteral("Renk"), .width = 50, .visible = false},
        {.name = QStringLiteral("grdAramaViewKampanyaFiyati"), .caption = QStringLiteral("KAMPANYA FIYATI"),
         .width = 70, .format = QStringLiteral(",0.00;-,0.00")},
    };
}

// A square in a single colour, used as an icon or picture so that one sampled pixel tells which
// one was drawn.
QPixmap solid(const QColor &colour, int size = 16)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return pixmap;
}

// A shown grid of the given rows, nothing selected, painted once.
void show(DataGrid &grid)
{
    // A fixed size, so several rows and all columns have room on screen.
    grid.resize(640, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Clearing selection and current index keeps highlight colour off the pixels the tests sample.
    // Tests that need a current row set it afterwards.
    grid.selectionModel()->clear();
    grid.setCurrentIndex(QModelIndex());
}

QColor pixelAt(DataGrid &grid, const QPoint &point)
{
    // Grabs the viewport as rendered now, so colour checks see what the delegate painted, not only
    // what the model's roles say.
    return grid.viewport()->grab().toImage().pixelColor(point);
}

} // namespace

// Each private slot is one test case. A slot ending in _data fills the table of rows for the slot
// of the same name.
class tst_DataGrid : public QObject
{
    Q_OBJECT

private slots:
    void columnsInOrder();
    void hiddenColumnsStayInExport();
    void exportEntryCallsHandler();
    void formattedText_data();
    void formattedText();
    void iconColumn();
    void checkBoxColumn();
    void pictureColumn();
    void hintsAskedOnDemand();
    void rowStyleRule_data();
    void rowStyleRule();
    void rowStyleDrawn();
    void failingRuleKeepsDefaultLook();
    void gridStyle();
    void footerSumIsExact_data();
    void footerSumIsExact();
    void footerAverageAndCount();
    void footerLine();
    void doubleClickEmitsRow();
    void enterEmitsCurrentRow();
    void widthsRestore();
    void widthsInSettings();
    void newRowsKeepColumns();
    void captionAndVisibility();
    void fixedRowHeight();
    void manyRowsAreReadOnDemand();
    void captionClickSorts_data();
    void captionClickSorts();
    void columnsBuiltAtRunTime_data();
    void columnsBuiltAtRunTime();
    void listsFilledFromData();
    void captionsStayReadable();
    void detailFollowsTheCurrentRow_data();
    void detailFollowsTheCurrentRow();
    void detailLinkEnds();
};

namespace {

RowSet masterRows()
{
    // Order keys are integers in the order 7, 3, 9, so an ascending sort moves order 3 to the top.
    RowSet rows({QStringLiteral("siparis_no"), QStringLiteral("tarih")});
    rows.addRow({qlonglong(7), QStringLiteral("01.06.2025")});
    rows.addRow({qlonglong(3), QStringLiteral("02.06.2025")});
    rows.addRow({qlonglong(9), QStringLiteral("03.06.2025")});
    return rows;
}

// Keys as text on one side and numbers on the other, as two statements may
// hand them back.
RowSet detailRows()
{
    // Lines of orders 3 and 7 interleave, and the detail grid must keep them in this order when
    // filtering. No line belongs to order 9.
    RowSet rows({QStringLiteral("SIPARIS_NO"), QStringLiteral("stok_kodu")});
    rows.addRow({QStringLiteral("3"), QStringLiteral("B-1")});
    rows.addRow({QStringLiteral("7"), QStringLiteral("A-1")});
    rows.addRow({QStringLiteral("3"), QStringLiteral("B-2")});
    rows.addRow({QStringLiteral("7"), QStringLiteral("A-2")});
    rows.addRow({QStringLiteral("3"), QStringLiteral("B-3")});
    return rows;
}

// Reads stok_kodu from the grid's own row set, so for a detail grid it lists the lines currently
// shown.
QStringList codes(const DataGrid &grid)
{
    QStringList out;
    for (int r = 0; r < grid.rowSet().rowCount(); ++r)
        out << grid.rowSet().value(r, QStringLiteral("stok_kodu")).toString();
    return out;
}

} // namespace

void tst_DataGrid::detailFollowsTheCurrentRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("lines");
    // Row 0 is order 7, with lines A-1 and A-2. Row 1 is order 3, with its three lines in their
    // detailRows order. Row 2 is order 9, which has none. -1 leaves no current row, and the detail
    // must then be empty.
    QTest::newRow("first") << 0 << QStringList{"A-1", "A-2"};
    QTest::newRow("second, in their order") << 1 << QStringList{"B-1", "B-2", "B-3"};
    QTest::newRow("an order without lines") << 2 << QStringList();
    QTest::newRow("no current row") << -1 << QStringList();
}

void tst_DataGrid::detailFollowsTheCurrentRow()
{
    QFETCH(int, row);
    QFETCH(QStringList, lines);
    DataGrid master;
    DataGrid detail;
    master.setColumns({{.name = QStringLiteral("colNo"), .field = QStringLiteral("siparis_no"),
                        .caption = QStringLiteral("Siparis No")}});
    detail.setColumns({{.name = QStringLiteral("colKod"), .field = QStringLiteral("stok_kodu"),
                        .caption = QStringLiteral("Stok Kodu")}});
    // The master field siparis_no links to the detail field SIPARIS_NO. The names differ in case
    // and the key values differ in type, integer against text. The expected lines show they still
    // match, for example 7 against "7".
    master.setDetailGrid(&detail, QStringLiteral("siparis_no"), QStringLiteral("SIPARIS_NO"));
    QCOMPARE(master.detailGrid(), &detail);
    // Master rows go in before the full detail set. Right after setDetailRows the detail must
    // already show the first master row's lines.
    master.setRowSet(masterRows());
    master.setDetailRows(detailRows());
    // New master rows bring their first row forward with its lines.
    QCOMPARE(master.currentRow(), 0);
    QCOMPARE(codes(detail), (QStringList{"A-1", "A-2"}));
    // Filtering replaces the detail's rows but keeps its single column.
    QCOMPARE(detail.columns().size(), 1);

    master.setCurrentRow(row);
    QCOMPARE(codes(detail), lines);
    // detailRowsOf(row) must give the same lines the detail grid shows, including an empty set for
    // row -1.
    QCOMPARE(codes(detail), [&] {
        QStringList out;
        const RowSet of = master.detailRowsOf(row);
        for (int r = 0; r < of.rowCount(); ++r)
            out << of.value(r, QStringLiteral("stok_kodu")).toString();
        return out;
    }());

    // Sorting the master keeps each order with its own lines.
    master.setSortable(true);
    // Ascending by siparis_no gives 3, 7, 9. If lines followed the row index instead of the key,
    // row 0 would still show A-1 and A-2.
    master.sortByColumn(0, Qt::AscendingOrder);
    master.setCurrentRow(0); // order 3 now
    QCOMPARE(codes(detail), (QStringList{"B-1", "B-2", "B-3"}));
}

void tst_DataGrid::detailLinkEnds()
{
    DataGrid master;
    DataGrid detail;
    master.setColumns({{.name = QStringLiteral("colNo"), .field = QStringLiteral("siparis_no"),
                        .caption = QStringLiteral("Siparis No")}});
    master.setDetailGrid(&detail, QStringLiteral("siparis_no"), QStringLiteral("SIPARIS_NO"));
    master.setRowSet(masterRows());
    master.setDetailRows(detailRows());
    QCOMPARE(codes(detail), (QStringList{"A-1", "A-2"}));
    // Passing nullptr unlinks the grids. Afterwards, moving the master row leaves the detail as it
    // was, still showing order 7's lines.
    master.setDetailGrid(nullptr, {}, {});
    QCOMPARE(master.detailGrid(), nullptr);
    master.setCurrentRow(1);
    QCOMPARE(codes(detail), (QStringList{"A-1", "A-2"}));
    // Empty master rows leave the detail empty.
    master.setDetailGrid(&detail, QStringLiteral("siparis_no"), QStringLiteral("SIPARIS_NO"));
    // Once relinked, an empty RowSet leaves no current row (-1), and the detail is cleared rather
    // than keeping its old lines.
    master.setRowSet(RowSet());
    QCOMPARE(master.currentRow(), -1);
    QVERIFY(detail.rowSet().isEmpty());
}

void tst_DataGrid::captionsStayReadable()
{
    DataGrid grid;
    grid.setColumns({{.name = QStringLiteral("colDepo"), .field = QStringLiteral("d"), .caption = QStringLiteral("M"),
                      .width = 12},
                     {.name = QStringLiteral("colGenis"), .field = QStringLiteral("g"), .caption = QStringLiteral("A"),
                      .width = 400}});
    // keepCaptionsReadable widens a column to fit its caption. It is checked at once and again
    // after a caption change, so the rule keeps applying to later captions.
    grid.keepCaptionsReadable();
    const int narrow = grid.columnWidth(0);
    QVERIFY(narrow >= 12);
    grid.setColumnCaption(QStringLiteral("colDepo"), QStringLiteral("MERKEZ DEPO STOK DURUMU"));
    QVERIFY(grid.columnWidth(0) > narrow);
    // Measured with the grid's own font metrics: the whole caption text must fit in the column.
    QVERIFY(grid.columnWidth(0) >= grid.fontMetrics().horizontalAdvance(QStringLiteral("MERKEZ DEPO STOK DURUMU")));
    QCOMPARE(grid.columnWidth(1), 400); // wide enough already
}

void tst_DataGrid::columnsBuiltAtRunTime_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("footer");
    // The values 10.25, 5 and 0.25 give a sum of 15.50, an average of 15.50 / 3 = 5.1666… shown as
    // 5,17, and a count of 3 shown as 3,00 through the same amount format. Kind 2 is refused, and
    // MIKTAR has no column, so both return false and leave the footer text empty. The lower-case
    // field in the average row is still accepted.
    QTest::newRow("sum") << 1 << "TUTAR" << true << "Toplam 15,50";
    QTest::newRow("average") << 3 << "tutar" << true << "Toplam 5,17";
    QTest::newRow("count") << 4 << "TUTAR" << true << "Toplam 3,00";
    QTest::newRow("unknown kind") << 2 << "TUTAR" << false << "";
    QTest::newRow("field without a column") << 1 << "MIKTAR" << false << "";
}

// Columns and footer totals added at run time, as windows do whose columns
// come from data.
void tst_DataGrid::columnsBuiltAtRunTime()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(bool, added);
    QFETCH(QString, footer);
    RowSet rows({QStringLiteral("CARI_KOD"), QStringLiteral("TUTAR"), QStringLiteral("MIKTAR")});
    rows.addRow({QStringLiteral("120.01.001"), QStringLiteral("10.2500"), 1});
    rows.addRow({QStringLiteral("120.01.002"), QStringLiteral("5.0000"), 2});
    rows.addRow({QStringLiteral("120.01.003"), QStringLiteral("0.2500"), 3});
    DataGrid grid;
    // addDataColumn takes caption, field and width, then optionally editor and format. The second
    // column's format turns "10.2500" into "10,25".
    grid.addDataColumn(QStringLiteral("Cari Kod"), QStringLiteral("CARI_KOD"), 90);
    grid.addDataColumn(QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 80, Editor::Text, QStringLiteral(",0.00;-,0.00"));
    grid.setRowSet(rows);
    QCOMPARE(grid.model()->columnCount(), 2);
    QCOMPARE(grid.columnIndex(QStringLiteral("TUTAR")), 1);
    QCOMPARE(grid.columnWidth(1), 80);
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tutar"));
    // Captions of columns added this way are centred.
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(grid.model()->index(0, 1).data().toString(), QStringLiteral("10,25"));

    // addFooterTotal reports whether a footer was set. footerText is then asked with TUTAR, the
    // field the column was added with.
    QCOMPARE(grid.addFooterTotal(field, QStringLiteral("Toplam"), kind, QStringLiteral(",0.00;-,0.00")), added);
    QCOMPARE(grid.footerText(QStringLiteral("TUTAR")), footer);
    // Adding a footer must not add a column.
    QCOMPARE(grid.model()->columnCount(), 2);
}

void tst_DataGrid::listsFilledFromData()
{
    QComboBox box;
    box.addItem(QStringLiteral("eski"));
    // fillList replaces what the box held: the earlier item is gone and two remain.
    fillList(&box, {QStringLiteral("Ocak"), QStringLiteral("Şubat")});
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(1), QStringLiteral("Şubat"));

    RowSet rows({QStringLiteral("KOD"), QStringLiteral("ACIKLAMA")});
    rows.addRow({QStringLiteral("01"), QStringLiteral("FREN")});
    rows.addRow({QStringLiteral("02"), QStringLiteral("FİLTRE")});
    // fillValueList shows the second column as item text and stores the first as item data, again
    // replacing the existing items.
    fillValueList(&box, rows);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(0), QStringLiteral("FREN"));
    QCOMPARE(box.itemData(1).toString(), QStringLiteral("02"));
    // With true, the rows are appended to the two items already there, giving four.
    fillValueList(&box, rows, true);
    QCOMPARE(box.count(), 4);
    // A row set with no rows adds nothing in append mode.
    fillValueList(&box, RowSet({QStringLiteral("KOD")}), true);
    QCOMPARE(box.count(), 4);
}

void tst_DataGrid::columnsInOrder()
{
    DataGrid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(products());

    QAbstractItemModel *model = grid.model();
    // Five columns although the row set has seven fields. Only defined columns appear, in their
    // defined order.
    QCOMPARE(model->columnCount(), 5);
    QCOMPARE(model->rowCount(), 4);
    const QStringList captions{QStringLiteral("STOK KODU"), QString::fromUtf8("ÜRÜN ADI"),
                               QString::fromUtf8("LİSTE FİYATI"), QStringLiteral("Renk"),
                               QStringLiteral("KAMPANYA FIYATI")};
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(model->headerData(i, Qt::Horizontal).toString(), captions.at(i));
    QCOMPARE(grid.columnIndex(QStringLiteral("grdAramaViewListeFiyati")), 2);
    // Column names match without regard to case, and an unknown name gives -1.
    QCOMPARE(grid.columnIndex(QStringLiteral("GRDARAMAVIEWSTOKKODU")), 0);
    QCOMPARE(grid.columnIndex(QStringLiteral("grdYok")), -1);
    QCOMPARE(grid.columnWidth(1), 160);
    QCOMPARE(model->index(1, 1).data().toString(), QString::fromUtf8("Yağ filtresi"));
    // A column without a field of the row set is there, empty.
    QCOMPARE(model->index(0, 4).data().toString(), QString());
    // A column without a field is not hidden because of that.
    QVERIFY(!grid.isColumnHidden(4));
}

void tst_DataGrid::hiddenColumnsStayInExport()
{
    DataGrid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(products());

    // Renk1 is hidden in the view, yet its raw value is still in the model: row 2 holds colour
    // class 2.
    QVERIFY(grid.isColumnHidden(3));
    QVERIFY(!grid.isColumnVisible(QStringLiteral("grdAramaViewRenk1")));
    QCOMPARE(grid.model()->index(2, 3).data(GridModel::RawValueRole).toInt(), 2);

    // exportData lists every column, hidden ones included, with name, caption, field, visibility,
    // width and format, together with the full row set.
    const GridExportData data = grid.exportData();
    QCOMPARE(data.columns.size(), 5);
    const GridExportColumn &hidden = data.columns.at(3);
    QCOMPARE(hidden.name, QStringLiteral("grdAramaViewRenk1"));
    QCOMPARE(hidden.caption, QStringLiteral("Renk"));
    QCOMPARE(hidden.field, QStringLiteral("RENK1"));
    QCOMPARE(hidden.visible, false);
    QCOMPARE(hidden.width, 50);
    QCOMPARE(data.columns.at(2).format, QStringLiteral(",0.00;-,0.00"));
    QCOMPARE(data.columns.at(2).visible, true);
    QCOMPARE(data.columns.at(4).field, QString()); // not bound to the row set
    QCOMPARE(data.rows.rowCount(), 4);
    // Row 3 is A-4, with RENK1 equal to 3.
    QCOMPARE(data.rows.value(3, QStringLiteral("RENK1")).toInt(), 3);
}

void tst_DataGrid::exportEntryCallsHandler()
{
    DataGrid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(products());
    // The context-menu entry exists from the start but stays hidden until an export handler is
    // set.
    QAction *entry = grid.exportAction();
    QCOMPARE(entry->text(), QStringLiteral("Excel'e Aktar"));
    QVERIFY(grid.contextMenu()->actions().contains(entry));
    QVERIFY(!entry->isVisible());

    int calls = 0;
    GridExportData received;
    grid.setExportHandler([&](const GridExportData &data) {
        ++calls;
        received = data;
    });
    QVERIFY(entry->isVisible());
    // Triggering calls the handler once with the same content exportData gives: five columns and
    // four rows.
    entry->trigger();
    QCOMPARE(calls, 1);
    QCOMPARE(received.columns.size(), 5);
    QCOMPARE(received.columns.at(0).caption, QStringLiteral("STOK KODU"));
    QCOMPARE(received.rows.rowCount(), 4);
    QCOMPARE(received.rows.value(0, QStringLiteral("stok_kodu")).toString(), QStringLiteral("A-1"));
}

void tst_DataGrid::formattedText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("raw");

    // In row 0, "1234567.8910" with ",0.00;-,0.00" is shown with two decimals and grouping, giving
    // 1.234.567,89. Row 2's null shows as empty text rather than 0,00, and the integer 12 shows as
    // 12,00. The raw role hands back each value with its type unchanged.
    QTest::newRow("numeric text") << 0 << "1.234.567,89" << QVariant(QStringLiteral("1234567.8910"));
    QTest::newRow("negative double") << 1 << "-5,00" << QVariant(-5.0);
    QTest::newRow("null") << 2 << "" << QVariant();
    QTest::newRow("integer") << 3 << "12,00" << QVariant(qlonglong(12));
}

void tst_DataGrid::formattedText()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QVariant, raw);
    DataGrid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(products());

    const QModelIndex cell = grid.model()->index(row, 2);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), text);
    QCOMPARE(cell.data(GridModel::RawValueRole), raw);
    // Columns with a number format are right-aligned, while the text column 0 is left-aligned.
    QCOMPARE(Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt()), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(Qt::Alignment(grid.model()->index(row, 0).data(Qt::TextAlignmentRole).toInt()),
             Qt::AlignLeft | Qt::AlignVCenter);
}

void tst_DataGrid::iconColumn()
{
    const QColor available(0, 160, 0);
    const QColor missing(200, 0, 0);
    QStringList asked;
    DataGrid grid;
    grid.setColumns({
        {.name = QStringLiteral("grdAramaViewstokkodu"), .field = QStringLiteral("stok_kodu"),
         .caption = QStringLiteral("STOK KODU"), .width = 80},
        {.name = QStringLiteral("grdAramaViewStokDurumu"), .field = QStringLiteral("stok_durum"),
         .caption = QStringLiteral("DURUM"), .width = 60, .editor = Editor::Icon,
         .icon = [&](const QVariant &value) {
             // Records each value asked for. This shows the callback gets the raw field value and
             // is still called while drawing.
             asked << value.toString();
             if (value.toString() == QLatin1String("1VAR"))
                 return QIcon(solid(available));
             if (value.toString() == QLatin1String("5YOK"))
                 return QIcon(solid(missing));
             return QIcon();
         }},
    });
    grid.setRowSet(products());

    // Row 1 is A-2 with 5YOK, so its icon has the missing colour, and the cell shows no text
    // beside it.
    const QModelIndex cell = grid.model()->index(1, 1);
    const QIcon icon = cell.data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(16, 16).toImage().pixelColor(8, 8), missing);
    QCOMPARE(asked.last(), QStringLiteral("5YOK"));
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), QString());
    QVERIFY(!grid.model()->index(2, 1).data(Qt::DecorationRole).isValid()); // "2KRT": no icon

    // The delegate draws the icon in the middle of the cell.
    show(grid);
    // Row 0 is 1VAR. Sampling the cell centre checks that the delegate draws the icon there.
    const QRect rect = grid.visualRect(grid.model()->index(0, 1));
    QCOMPARE(pixelAt(grid, rect.center()), available);
    QVERIFY(asked.contains(QStringLiteral("1VAR")));
}

void tst_DataGrid::checkBoxColumn()
{
    DataGrid grid;
    grid.setColumns({{.name = QStringLiteral("grdAktif"), .field = QStringLiteral("AKTIF"),
                      .caption = QStringLiteral("Aktif"), .editor = Editor::CheckBox}});
    grid.setRowSet(products());

    // AKTIF holds "E", "H", 1 and 0. The grid reads "E" and 1 as checked, "H" and 0 as unchecked,
    // and shows no text.
    const QList<Qt::CheckState> expected{Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked};
    for (int row = 0; row < expected.size(); ++row) {
        const QModelIndex cell = grid.model()->index(row, 0);
        QCOMPARE(Qt::CheckState(cell.data(Qt::CheckStateRole).toInt()), expected.at(row));
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), QString());
    }
    // The check box is display only: the cell is not user-checkable.
    QVERIFY(!(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsUserCheckable));
}

void tst_DataGrid::pictureColumn()
{
    // Encodes a 200 by 200 blue square as PNG bytes, the form in which a picture column receives
    // it from the row set.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    solid(QColor(0, 0, 255), 200).toImage().save(&buffer, "PNG");

    RowSet rows({QStringLiteral("STOK_IMG")});
    rows.addRow({png});
    DataGrid grid;
    grid.setColumns({{.name = QStringLiteral("grdResim"), .field = QStringLiteral("STOK_IMG"),
                      .caption = QStringLiteral("Resim"), .width = 120, .editor = Editor::Picture}});
    // A 60-pixel row is smaller than the 200-pixel image, so the picture has to be scaled down to
    // be seen whole.
    grid.setFixedRowHeight(60);
    grid.setRowSet(rows);
    // A picture cell has no display text.
    QCOMPARE(grid.model()->index(0, 0).data().toString(), QString());

    show(grid);
    const QRect rect = grid.visualRect(grid.model()->index(0, 0));
    // Scaled into the cell: the middle and a point near the top are the picture's.
    QCOMPARE(pixelAt(grid, rect.center()), QColor(0, 0, 255));
    QCOMPARE(pixelAt(grid, QPoint(rect.center().x(), rect.top() + 3)), QColor(0, 0, 255));
}

void tst_DataGrid::hintsAskedOnDemand()
{
    int asked = 0;
    DataGrid grid;
    QList<GridColumn> columns = productColumns();
    // The hint rule gets the whole row set and the row index. For row 3 it returns an empty
    // string, which must give no tooltip at all.
    columns[0].hint = [&](const RowSet &rows, int row) {
        ++asked;
        return row == 3 ? QString() : QStringLiteral("Stok: ") + rows.value(row, QStringLiteral("stok_kodu")).toString();
    };
    columns[0].headerHint = QStringLiteral("Stok kodu");
    grid.setColumns(columns);
    grid.setRowSet(products());
    // Nothing is asked while the rows load. Hints are asked for only when a tooltip is read, one
    // call per read.
    QCOMPARE(asked, 0);

    QCOMPARE(grid.model()->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Stok: A-2"));
    QCOMPARE(asked, 1);
    QVERIFY(!grid.model()->index(3, 0).data(Qt::ToolTipRole).isValid());
    // Column 1 has no hint rule, so it gives no tooltip.
    QVERIFY(!grid.model()->index(1, 1).data(Qt::ToolTipRole).isValid());
    // headerHint becomes the tooltip of the column caption.
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Stok kodu"));
}

void tst_DataGrid::rowStyleRule_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("bold");

    // Row 0 matches nothing and takes the first alternating colour. Row 1 has KAMPANYA 1: campaign
    // colour and bold. Row 2 has KAMPANYA 1 and RENK1 2; the rule's later assignment wins the
    // background and bold stays. Row 3 has RENK1 3, which the rule leaves uncoloured, so this odd
    // row falls back to nextColour.
    QTest::newRow("plain first row") << 0 << firstColour << false;
    QTest::newRow("campaign") << 1 << campaignColour << true;
    QTest::newRow("campaign and class 2: class wins") << 2 << class2Colour << true;
    QTest::newRow("class 3 without colour: next row colour") << 3 << nextColour << false;
}

void tst_DataGrid::rowStyleRule()
{
    QFETCH(int, row);
    QFETCH(QColor, background);
    QFETCH(bool, bold);

    int calls = 0;
    DataGrid grid;
    grid.setColumns(productColumns());
    // The grid style fills the background wherever the rule leaves it unset.
    grid.setGridStyle({.firstRowColor = firstColour, .nextRowColor = nextColour});
    grid.setRowStyleRule([&](const RowSet &rows, int r) {
        ++calls;
        CellStyle look;
        if (rows.value(r, QStringLiteral("KAMPANYA")).toInt() > 0) {
            look.background = campaignColour;
            look.bold = true;
        }
        if (rows.value(r, QStringLiteral("RENK1")).toInt() == 2)
            look.background = class2Colour;
        return look;
    });
    grid.setRowSet(products());

    // Six reads over three columns must share a single rule call, so the style is kept per row
    // rather than asked again per cell and role.
    for (int column = 0; column < 3; ++column) {
        const QModelIndex cell = grid.model()->index(row, column);
        QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().color(), background);
        QCOMPARE(cell.data(Qt::FontRole).value<QFont>().bold(), bold);
    }
    QCOMPARE(calls, 1); // asked once for the row, not once per cell
}

void tst_DataGrid::rowStyleDrawn()
{
    DataGrid grid;
    QList<GridColumn> columns = productColumns();
    // Balance-like cell rule over the row rule, and a fixed column colour.
    columns[2].cellStyle = [](const RowSet &rows, int row) {
        CellStyle look;
        if (rows.value(row, QStringLiteral("LISTE_FIAT")).toDouble() < 0) {
            look.background = QColor(255, 91, 91);
            look.foreground = Qt::white;
        }
        return look;
    };
    // Column 1 gets a fixed background through its style, which shows only where no row or cell
    // rule sets one.
    columns[1].style.background = QColor(255, 169, 83);
    grid.setColumns(columns);
    grid.setRowStyleRule([](const RowSet &rows, int row) {
        CellStyle look;
        if (rows.value(row, QStringLiteral("KAMPANYA")).toInt() > 0)
            look.background = campaignColour;
        return look;
    });
    grid.setRowSet(products());

    GridModel *model = grid.gridModel();
    // Precedence: cell rule, then row rule, then column colour. Row 1 has price -5.0, so its price
    // cell takes the red and white look, and the foreground also reaches ForegroundRole.
    QCOMPARE(model->cellStyle(1, 0).background, campaignColour);
    QCOMPARE(model->cellStyle(1, 1).background, campaignColour); // row rule over column colour
    QCOMPARE(model->cellStyle(0, 1).background, QColor(255, 169, 83));
    QCOMPARE(model->cellStyle(1, 2).background, QColor(255, 91, 91)); // cell rule over row rule
    QCOMPARE(model->cellStyle(1, 2).foreground, QColor(Qt::white));
    QCOMPARE(model->index(1, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));

    show(grid);
    const QRect campaign = grid.visualRect(model->index(1, 0));
    // Sampled near the right edge, away from the left-aligned code text.
    QCOMPARE(pixelAt(grid, QPoint(campaign.right() - 3, campaign.center().y())), campaignColour);
    const QRect negative = grid.visualRect(model->index(1, 2));
    // The price is right-aligned, so the sample is taken near the left edge instead.
    QCOMPARE(pixelAt(grid, QPoint(negative.left() + 3, negative.center().y())), QColor(255, 91, 91));
}

void tst_DataGrid::failingRuleKeepsDefaultLook()
{
    DataGrid grid;
    QList<GridColumn> columns = productColumns();
    // Both rules throw, and the grid must fall back to the look it would have without them.
    columns[0].cellStyle = [](const RowSet &, int) -> CellStyle { throw std::runtime_error("drawing failed"); };
    grid.setColumns(columns);
    grid.setGridStyle({.firstRowColor = firstColour, .nextRowColor = nextColour});
    grid.setRowStyleRule([](const RowSet &, int) -> CellStyle { throw std::runtime_error("style failed"); });
    grid.setRowSet(products());
    // Row 1 still gets the alternating nextColour. No font is given, so the cell keeps the default
    // font.
    QCOMPARE(grid.model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), nextColour);
    QVERIFY(!grid.model()->index(1, 0).data(Qt::FontRole).isValid());
}

void tst_DataGrid::gridStyle()
{
    GridStyle style;
    style.firstRowColor = firstColour;
    style.nextRowColor = nextColour;
    style.selectionColor = QColor(36, 36, 36);
    style.selectionTextColor = QColor(255, 255, 255);
    style.headerTextColor = QColor(10, 20, 30);
    style.focusColor = QColor(255, 0, 255);

    DataGrid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(products());
    // The style is applied after the rows are loaded, so it must also reach rows already there.
    grid.setGridStyle(style);

    QCOMPARE(grid.model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), firstColour);
    QCOMPARE(grid.model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), nextColour);
    QCOMPARE(grid.model()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(), firstColour);
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
             QColor(10, 20, 30));
    // Both the active and inactive palette groups are set, so selection looks the same with or
    // without focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(grid.palette().color(group, QPalette::Highlight), QColor(36, 36, 36));
        QCOMPARE(grid.palette().color(group, QPalette::HighlightedText), QColor(255, 255, 255));
    }

    // A selected row is drawn in the selection colour.
    show(grid);
    // Row 1 becomes current after showing. The sample near the right edge avoids the cell text.
    grid.setCurrentRow(1);
    QCOMPARE(grid.currentRow(), 1);
    const QRect rect = grid.visualRect(grid.model()->index(1, 1));
    QCOMPARE(pixelAt(grid, QPoint(rect.right() - 3, rect.center().y())), QColor(36, 36, 36));
}

void tst_DataGrid::footerSumIsExact_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Money>("sum");
    QTest::addColumn<QString>("text");

    // Each case adds 1000 values plus one null. Adding 0.1 as a double 1000 times drifts from 100,
    // so an exact 100 shows the values are summed as Money; the #,###.## footer format drops
    // trailing zeros. 12345678901.2345 × 1000 = 12345678901234.5. 0.0001 × 1000 = 0.1, shown as ,1
    // because # writes no leading zero.
    QTest::newRow("1000 x 0.1 as double") << QVariant(0.1) << Money::fromInteger(100) << "Toplam 100";
    QTest::newRow("1000 x large numeric text")
        << QVariant(QStringLiteral("12345678901.2345")) << *Money::parse(u"12345678901234.5")
        << "Toplam 12.345.678.901.234,5";
    QTest::newRow("1000 x 0.0001") << QVariant(QStringLiteral("0.0001")) << *Money::parse(u"0.1") << "Toplam ,1";
}

void tst_DataGrid::footerSumIsExact()
{
    QFETCH(QVariant, value);
    QFETCH(Money, sum);
    QFETCH(QString, text);

    RowSet rows({QStringLiteral("TUTAR")});
    for (int i = 0; i < 1000; ++i)
        rows.addRow({value});
    rows.addRow({QVariant()}); // null values are left out
    DataGrid grid;
    grid.setColumns({{.name = QStringLiteral("grdTutar"), .field = QStringLiteral("TUTAR"),
                      .caption = QStringLiteral("Tutar"), .format = QStringLiteral(",0.00;-,0.00"),
                      .footer = FooterKind::Sum, .footerFormat = QStringLiteral("#,###.##"),
                      .footerLabel = QStringLiteral("Toplam")}});
    grid.setRowSet(rows);

    // footerValue gives the exact Money total, and footerText adds the label and applies the
    // footer format.
    QCOMPARE(grid.footerValue(QStringLiteral("grdTutar")), std::optional<Money>(sum));
    QCOMPARE(grid.footerText(QStringLiteral("grdTutar")), text);
}

void tst_DataGrid::footerAverageAndCount()
{
    // genel_toplam holds "1.0000", 2.0, 4 and a null. The average skips the null: (1 + 2 + 4) / 3
    // = 2.3333 to four decimals, shown as 2,33. siparis_no has one null among four rows, so Count
    // gives 3, and counting genel_toplam also gives 3.
    RowSet rows({QStringLiteral("siparis_no"), QStringLiteral("genel_toplam")});
    rows.addRow({QStringLiteral("S1"), QStringLiteral("1.0000")});
    rows.addRow({QStringLiteral("S2"), 2.0});
    rows.addRow({QVariant(), qlonglong(4)});
    rows.addRow({QStringLiteral("S4"), QVariant()});
    DataGrid grid;
    grid.setColumns({
        {.name = QStringLiteral("colNo"), .field = QStringLiteral("siparis_no"), .caption = QStringLiteral("No"),
         .footer = FooterKind::Count},
        {.name = QStringLiteral("colOrtalama"), .field = QStringLiteral("genel_toplam"),
         .caption = QStringLiteral("Tutar"), .footer = FooterKind::Average, .footerFormat = QStringLiteral("###,##0.00")},
        {.name = QStringLiteral("colAdet"), .field = QStringLiteral("genel_toplam"), .caption = QStringLiteral("Adet"),
         .footer = FooterKind::Count},
        {.name = QStringLiteral("colYok"), .field = QStringLiteral("stok_kodu"), .caption = QStringLiteral("Yok")},
    });
    grid.setRowSet(rows);

    // Count comes back as a Money too, and its text has no decimals because the column sets no
    // footer format.
    QCOMPARE(grid.footerValue(QStringLiteral("colNo")), std::optional<Money>(Money::fromInteger(3)));
    QCOMPARE(grid.footerText(QStringLiteral("colNo")), QStringLiteral("3"));
    QCOMPARE(grid.footerValue(QStringLiteral("colOrtalama")), Money::parse(u"2.3333"));
    QCOMPARE(grid.footerText(QStringLiteral("colOrtalama")), QStringLiteral("2,33"));
    QCOMPARE(grid.footerValue(QStringLiteral("colAdet")), std::optional<Money>(Money::fromInteger(3)));
    // colYok has no footer and its field is absent from the row set, so it has no footer value.
    QVERIFY(!grid.footerValue(QStringLiteral("colYok")).has_value());

    // New rows, new totals.
    RowSet more({QStringLiteral("siparis_no"), QStringLiteral("genel_toplam")});
    more.addRow({QStringLiteral("S9"), QStringLiteral("10")});
    // Replacing the rows recomputes every footer from the new set, here a single row of 10.
    grid.setRowSet(more);
    QCOMPARE(grid.footerValue(QStringLiteral("colOrtalama")), std::optional<Money>(Money::fromInteger(10)));
    QCOMPARE(grid.footerValue(QStringLiteral("colNo")), std::optional<Money>(Money::fromInteger(1)));
}

void tst_DataGrid::footerLine()
{
    DataGrid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(products());
    show(grid);
    // With no column asking for a total, the footer line stays hidden.
    QVERIFY(grid.footer()->isHidden());

    QList<GridColumn> columns = productColumns();
    columns[2].footer = FooterKind::Sum;
    // Setting columns again with a Sum on the price column shows the footer. processEvents lets
    // the layout place it before its geometry is read.
    grid.setColumns(columns);
    QApplication::processEvents();
    QVERIFY(grid.footer()->isVisible());
    const QRect rows = grid.viewport()->geometry();
    const QRect footer = grid.footer()->geometry();
    // The footer sits directly under the rows area, spans the same width and stays inside the
    // grid.
    QCOMPARE(footer.top(), rows.bottom() + 1);
    QCOMPARE(footer.left(), rows.left());
    QCOMPARE(footer.width(), rows.width());
    QVERIFY(footer.bottom() < grid.height());
    // The sum of 1234567.8910, -5.0 and 12, with the null skipped, is 1234574.8910. With no footer
    // format it shows as 1234574,891.
    QCOMPARE(grid.footerText(QStringLiteral("grdAramaViewListeFiyati")), QStringLiteral("1234574,891"));
}

void tst_DataGrid::doubleClickEmitsRow()
{
    DataGrid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(products());
    show(grid);
    QSignalSpy spy(&grid, &DataGrid::rowDoubleClicked);

    // The single click first makes row 2 current. The double-click then emits once, with row 2 and
    // column 1.
    const QPoint point = grid.visualRect(grid.model()->index(2, 1)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    QCOMPARE(grid.currentRow(), 2);
}

void tst_DataGrid::enterEmitsCurrentRow()
{
    DataGrid grid;
    grid.setColumns(productColumns());
    show(grid);
    QSignalSpy spy(&grid, &DataGrid::rowEntered);

    // Return with no rows emits nothing.
    QTest::keyClick(&grid, Qt::Key_Return); // no rows: nothing happens
    QCOMPARE(spy.count(), 0);

    grid.setRowSet(products());
    grid.setCurrentRow(3);
    // Keypad Enter is sent directly so its modifier is kept. It is accepted and emits current row
    // 3, and plain Return does the same.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(&grid, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(grid.currentRow(), 3); // the key does not move the current row
}

void tst_DataGrid::widthsRestore()
{
    DataGrid first;
    first.setColumns(productColumns());
    first.setRowSet(products());
    first.setColumnWidth(0, 133);
    first.setColumnWidth(2, 77);
    // Widths are saved as name=width text, so they are matched by column name later rather than by
    // position.
    const QByteArray state = first.saveColumnWidths();
    QVERIFY(state.contains("grdAramaViewstokkodu=133"));
    QVERIFY(state.contains("grdAramaViewRenk1=50")); // hidden columns keep theirs

    DataGrid second;
    QList<GridColumn> columns = productColumns();
    columns.removeAt(1); // a column that went away since the widths were saved
    second.setColumns(columns);
    // Because restoring goes by name, with column 1 gone the price column's 77 lands at index 1.
    // Renk1, now at index 2, stays hidden, and the last column keeps its saved 70.
    QVERIFY(second.restoreColumnWidths(state));
    QCOMPARE(second.columnWidth(0), 133);
    QCOMPARE(second.columnWidth(1), 77);
    QVERIFY(second.isColumnHidden(2));
    QCOMPARE(second.columnWidth(3), 70);
    // An empty or unreadable state returns false and changes no width, as the next check confirms.
    QVERIFY(!second.restoreColumnWidths(QByteArray()));
    QVERIFY(!second.restoreColumnWidths("garbage"));
    QCOMPARE(second.columnWidth(0), 133);
}

void tst_DataGrid::widthsInSettings()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("grid.ini"));
    {
        DataGrid grid;
        grid.setColumns(productColumns());
        grid.setColumnWidth(1, 222);
        QSettings settings(file, QSettings::IniFormat);
        grid.saveColumnWidths(settings, QStringLiteral("Grids/grdAramaView"));
    }
    QSettings settings(file, QSettings::IniFormat);
    DataGrid grid;
    grid.setColumns(productColumns());
    QVERIFY(grid.restoreColumnWidths(settings, QStringLiteral("Grids/grdAramaView")));
    QCOMPARE(grid.columnWidth(1), 222);
    // Widths that were not changed come back as defined, here 90.
    QCOMPARE(grid.columnWidth(0), 90);
    // A group with nothing saved returns false.
    QVERIFY(!grid.restoreColumnWidths(settings, QStringLiteral("Grids/none")));
}

void tst_DataGrid::newRowsKeepColumns()
{
    DataGrid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(products());
    grid.setColumnWidth(1, 201);
    grid.setColumnVisible(QStringLiteral("grdAramaViewStokAdi"), false);

    RowSet rows = products();
    // The A-5 row carries only its code.
    rows.addRow({QStringLiteral("A-5")});
    // New rows keep the user-hidden column hidden and keep the defined-hidden Renk1 hidden. The
    // width set while a column was visible also stays.
    grid.setRowSet(rows);
    QCOMPARE(grid.model()->rowCount(), 5);
    QVERIFY(grid.isColumnHidden(1));
    QVERIFY(grid.isColumnHidden(3));
    grid.setColumnVisible(QStringLiteral("grdAramaViewStokAdi"), true);
    QCOMPARE(grid.columnWidth(1), 201);

    // A shared row-set model drives the grid as well.
    RowSetModel shared;
    // The grid now follows a shared RowSetModel, so calling setRowSet on that model updates the
    // grid, with the column definitions and Renk1's hidden state kept.
    grid.setRowSetModel(&shared);
    QCOMPARE(grid.model()->rowCount(), 0);
    shared.setRowSet(products());
    QCOMPARE(grid.model()->rowCount(), 4);
    QCOMPARE(grid.model()->index(3, 0).data().toString(), QStringLiteral("A-4"));
    QVERIFY(grid.isColumnHidden(3));
}

void tst_DataGrid::captionAndVisibility()
{
    DataGrid grid;
    grid.setColumns(productColumns());
    grid.setRowSet(products());
    // The spy is created after the rows are set, so it counts only the caption change: one
    // headerDataChanged.
    QSignalSpy headerSpy(grid.model(), &QAbstractItemModel::headerDataChanged);

    grid.setColumnCaption(QStringLiteral("grdAramaViewListeFiyati"), QStringLiteral("FİYAT"));
    QCOMPARE(grid.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("FİYAT"));
    QCOMPARE(headerSpy.count(), 1);
    QCOMPARE(grid.exportData().columns.at(2).caption, QStringLiteral("FİYAT"));

    grid.setColumnVisible(QStringLiteral("grdAramaViewRenk1"), true);
    QVERIFY(!grid.isColumnHidden(3));
    // Shown again, Renk1 takes the width its definition gives, 50.
    QCOMPARE(grid.columnWidth(3), 50);
    grid.setColumnVisible(QStringLiteral("grdAramaViewstokkodu"), false);
    QVERIFY(grid.isColumnHidden(0));
    QVERIFY(!grid.exportData().columns.at(0).visible);
    QVERIFY(grid.exportData().columns.at(3).visible);
}

void tst_DataGrid::fixedRowHeight()
{
    DataGrid grid;
    grid.setColumns(productColumns());
    // The row height is set before the rows arrive. The vertical header switches to Fixed, and
    // each of the four rows gets 27.
    grid.setFixedRowHeight(27);
    grid.setRowSet(products());
    QCOMPARE(grid.fixedRowHeight(), 27);
    QCOMPARE(grid.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(grid.rowHeight(row), 27);
    grid.setHeaderHeight(35);
    QCOMPARE(grid.horizontalHeader()->height(), 35);
}

void tst_DataGrid::manyRowsAreReadOnDemand()
{
    RowSet rows({QStringLiteral("stok_kodu"), QStringLiteral("stok_durum"), QStringLiteral("LISTE_FIAT")});
    // 10000 rows whose icon and row-style callbacks count their own calls.
    rows.reserve(10000);
    for (int i = 0; i < 10000; ++i)
        rows.addRow({QStringLiteral("K%1").arg(i), QStringLiteral("1VAR"), 0.1});
    int icons = 0;
    int styles = 0;
    const QIcon icon(solid(Qt::green));
    DataGrid grid;
    grid.setColumns({
        {.name = QStringLiteral("colKod"), .field = QStringLiteral("stok_kodu"), .caption = QStringLiteral("Kod")},
        {.name = QStringLiteral("colDurum"), .field = QStringLiteral("stok_durum"), .caption = QStringLiteral("Durum"),
         .editor = Editor::Icon, .icon = [&](const QVariant &) { ++icons; return icon; }},
        {.name = QStringLiteral("colFiyat"), .field = QStringLiteral("LISTE_FIAT"), .caption = QStringLiteral("Fiyat"),
         .format = QStringLiteral(",0.00;-,0.00"), .footer = FooterKind::Sum},
    });
    grid.setRowStyleRule([&](const RowSet &, int) { ++styles; return CellStyle(); });
    grid.setRowSet(rows);
    show(grid);
    // grab forces a paint, so the counts reflect what drawing asked for.
    grid.viewport()->grab();

    // Upper bound on the rows one viewport can show, plus two partly visible. An icon may be asked
    // a few times per row, hence the factor 10, while the row rule is asked about once per drawn
    // row. The footer still covers all rows: 10000 × 0.1 = 1000.
    const int visibleRows = grid.viewport()->height() / grid.fixedRowHeight() + 2;
    QVERIFY(icons > 0);
    QVERIFY2(icons <= 10 * visibleRows, qPrintable(QString::number(icons)));
    QVERIFY2(styles <= visibleRows + 2, qPrintable(QString::number(styles)));
    QCOMPARE(grid.footerValue(QStringLiteral("colFiyat")), std::optional<Money>(Money::fromInteger(1000)));
}

void tst_DataGrid::captionClickSorts_data()
{
    QTest::addColumn<bool>("sortable");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("codes"); // in their order after one click
    // One ascending click orders by value type. Names sort as text, Buji, Fren, Şanzıman, Yağ.
    // Prices put the null first, then -5, 12 and 1234567.891. Money puts the null first, then -10,
    // 50 and 70. Dates go earliest first: A-2, A-4, A-3, A-1. Without sorting, a click leaves the
    // load order.
    QTest::newRow("text") << true << 1 << QStringList{"A-3", "A-1", "A-4", "A-2"};
    QTest::newRow("amount text, double and integer by value") << true << 2 << QStringList{"A-3", "A-2", "A-4", "A-1"};
    QTest::newRow("money") << true << 3 << QStringList{"A-3", "A-4", "A-1", "A-2"};
    QTest::newRow("date") << true << 4 << QStringList{"A-2", "A-4", "A-3", "A-1"};
    QTest::newRow("not sortable") << false << 1 << QStringList{"A-1", "A-2", "A-3", "A-4"};
}

void tst_DataGrid::captionClickSorts()
{
    QFETCH(bool, sortable);
    QFETCH(int, column);
    QFETCH(QStringList, codes);
    RowSet rows = products();
    RowSet more({QStringLiteral("stok_kodu"), QStringLiteral("TUTAR"), QStringLiteral("TARIH")});
    // Money values built from raw units, with a null in row 2, paired by row with four dates.
    const QList<QVariant> amounts{QVariant::fromValue(Money::fromRaw(50)), QVariant::fromValue(Money::fromRaw(70)),
                                  QVariant(), QVariant::fromValue(Money::fromRaw(-10))};
    const QList<QDate> dates{QDate(2026, 1, 5), QDate(2025, 12, 31), QDate(2026, 1, 2), QDate(2026, 1, 1)};
    RowSet table({QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"), QStringLiteral("LISTE_FIAT"),
                  QStringLiteral("TUTAR"), QStringLiteral("TARIH")});
    for (int r = 0; r < 4; ++r)
        table.addRow({rows.value(r, 0), rows.value(r, 1), rows.value(r, 2), amounts.at(r), dates.at(r)});
    DataGrid grid;
    grid.setSortable(sortable);
    grid.setColumns({{.name = QStringLiteral("kod"), .field = QStringLiteral("stok_kodu")},
                     {.name = QStringLiteral("adi"), .field = QStringLiteral("stok_adi")},
                     {.name = QStringLiteral("fiyat"), .field = QStringLiteral("LISTE_FIAT")},
                     {.name = QStringLiteral("tutar"), .field = QStringLiteral("TUTAR")},
                     {.name = QStringLiteral("tarih"), .field = QStringLiteral("TARIH"), .format = QStringLiteral("dd/mm/yyyy")}});
    grid.setRowSet(table);
    show(grid);
    // Row 1 (A-2) is made current before the click, to check that the current row follows A-2
    // after sorting.
    grid.setCurrentRow(1);
    const QHeaderView *header = grid.horizontalHeader();
    // Clicks just inside the left end of the chosen section, halfway down the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    // The test accepts either direction for the first click. If the indicator shows descending,
    // the expected list is reversed.
    if (sortable && header->sortIndicatorOrder() == Qt::DescendingOrder)
        std::reverse(codes.begin(), codes.end());
    QStringList shown;
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        shown << grid.model()->index(r, 0).data().toString();
    QCOMPARE(shown, codes);
    // The current row stays on its product; values keep their types.
    QCOMPARE(grid.rowSet().value(grid.currentRow(), QStringLiteral("stok_kodu")).toString(), QStringLiteral("A-2"));
    // The grid's row set is read by displayed index, so sorting reorders the row set itself. Its
    // values keep their types: text for the price and Money for the amount.
    const int a1 = int(shown.indexOf(QStringLiteral("A-1")));
    QCOMPARE(grid.rowSet().value(a1, QStringLiteral("LISTE_FIAT")), QVariant(QStringLiteral("1234567.8910")));
    QCOMPARE(grid.rowSet().value(a1, QStringLiteral("TUTAR")).metaType(), QMetaType::fromType<Money>());
    // New rows come in their own order.
    grid.setRowSet(table);
    QCOMPARE(grid.model()->index(0, 0).data().toString(), QStringLiteral("A-1"));
    // When the grid is sortable, loading new rows clears the sort indicator to -1.
    QCOMPARE(header->sortIndicatorSection(), sortable ? -1 : header->sortIndicatorSection());
}

// QTEST_MAIN creates the application object the widget tests need and runs every slot. The moc
// include supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(tst_DataGrid)
#include "tst_datagrid.moc"
