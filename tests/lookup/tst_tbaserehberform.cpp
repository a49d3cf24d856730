/*
 * Tests the lookup dialog against a SQLite store that LookupFixture fills once. Every lookup kind
 * must build a form that matches its RehberKind description, filter boxes must sit at fixed
 * positions, and Enter, the buttons and the grid must drive searching and choosing. Forms search
 * through searcher(), which passes each query to RehberSearch on the shared store, so results come
 * from real SQL; one test swaps in a counting searcher instead. The last two tests go through
 * RehberCreate, which runs the dialog modally, and act on it from a whenModal callback that must
 * leave the dialog closed.
 */
#include "../common/ModalDriver.h"
#include "LookupFixture.h"
#include "TestStore.h"

#include "common/ui/DataGrid.h"
#include "lookup/TurkishFold.h"
#include "lookup/ui/RehberCreate.h"
#include "lookup/ui/TBaseRehberForm.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

// Lets TRehberListType be a data column of buildsTheKind_data.
Q_DECLARE_METATYPE(TRehberListType)

class TestTBaseRehberForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestStore> m_store;

    Database &db() { return m_store->db(); }
    // Returns a callable bound to this test object, so each search runs against whatever store
    // m_store holds when the search happens.
    TBaseRehberForm::Searcher searcher()
    {
        return [this](const RehberQuery &q) { return RehberSearch::search(db(), q); };
    }

    // Centre of the row's first cell in viewport coordinates, which is the point that mouse clicks
    // on the grid need.
    static QPoint rowCentre(DataGrid *grid, int row)
    {
        return grid->visualRect(grid->model()->index(row, 0)).center();
    }

    // Types the text key by key (QTest::keyClicks knows only ASCII keys).
    static void type(QWidget *w, const QString &text)
    {
        // Each character goes out as its own click with Key_unknown and the character as the event
        // text, so letters such as ş still reach the line edit as typed input.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Shows the form and waits until it has the focus.
    static void showActive(QWidget *w)
    {
        // Focus checks only hold once the window is active, so showing is followed by activation
        // and a wait.
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { m_store.reset(); }

    void buildsTheKind_data();
    void buildsTheKind();
    void filterBoxesArePlacedAndNamed();
    void focusGoesToTheFocusBox();
    void enterInABoxSearches();
    void enterInTheGridChooses();
    void nothingHappensWithoutRows();
    void cancelReturnsEmpty();
    void restrictionReachesTheSearch();
    void amountsAndDatesInTurkishForm();
    void exportEntry();
    void rehberCreateReturnsTheDoubleClickedRow();
    void rehberCreateCancelled();
};

void TestTBaseRehberForm::initTestCase()
{
    // The fold is installed before the store connects, so the SQLite connection has the folding
    // function that searches with Turkish letters use.
    TurkishFold::install();
    m_store = std::make_unique<TestStore>(QStringLiteral("sqlite"));
    QVERIFY(m_store->available());
    LookupFixture::fill(db());
}

void TestTBaseRehberForm::buildsTheKind_data()
{
    QTest::addColumn<TRehberListType>("type");
    // Row names join source, return field and dialog width, so each kind's row can be told apart
    // in the test output.
    for (const RehberKind &k : rehberKinds())
        QTest::newRow(qPrintable(k.source + u'/' + k.returnField + u'/' + QString::number(k.dialogWidth)))
            << k.type;
}

void TestTBaseRehberForm::buildsTheKind()
{
    QFETCH(TRehberListType, type);
    const RehberKind &kind = rehberKind(type);
    const auto form = buildRehberForm(type, {}, searcher());
    QCOMPARE(form->windowTitle(), kind.caption);
    QCOMPARE(form->width(), kind.dialogWidth);
    // Only a lower bound is checked for the height, while the width must equal the kind's
    // dialogWidth exactly.
    QVERIFY(form->height() >= TBaseRehberForm::DesignHeight);
    QCOMPARE(form->returnField(), kind.returnField);
    QCOMPARE(form->focusControlName(), kind.focusField);
    QVERIFY(form->returnValue().isEmpty());
    QCOMPARE(form->filterBoxes().size(), kind.columns.size());
    const QList<GridColumn> &columns = form->grid()->columns();
    QCOMPARE(columns.size(), kind.columns.size());
    for (int i = 0; i < columns.size(); ++i) {
        QCOMPARE(columns.at(i).field, kind.columns.at(i).field);
        QCOMPARE(columns.at(i).caption, kind.columns.at(i).caption);
        QCOMPARE(columns.at(i).format, kind.columns.at(i).format);
        QCOMPARE(form->grid()->columnWidth(i), kind.columns.at(i).width);
        // Each filter box is named after its column's field, the same name that later tests pass
        // to filterBox().
        QCOMPARE(form->filterBoxes().at(i)->objectName(), kind.columns.at(i).field);
    }
    // Every box fits on the form.
    showActive(form.get());
    // The bottom edge of the last box, mapped into form coordinates, must not pass the form's
    // height, so no box is cut off.
    const QLineEdit *last = form->filterBoxes().last();
    QVERIFY(last->mapTo(form.get(), QPoint(0, last->height())).y() <= form->height());
}

void TestTBaseRehberForm::filterBoxesArePlacedAndNamed()
{
    TBaseRehberForm form(TRehberListType::rbCari, searcher());
    form.TextEditCreate(QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 120);
    form.TextEditCreate(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200);
    form.TextEditCreate(QStringLiteral("tel1"), QStringLiteral("Telefon"), 80);

    // A form created directly keeps its design size; the three TextEditCreate calls do not resize
    // it.
    QCOMPARE(form.size(), QSize(TBaseRehberForm::DesignWidth, TBaseRehberForm::DesignHeight));
    const QWidget *panel = form.findChild<QWidget *>(QStringLiteral("pnlFilters"));
    QVERIFY(panel);
    QCOMPARE(panel->width(), TBaseRehberForm::PanelWidth);
    QPushButton *bul = form.findChild<QPushButton *>(QStringLiteral("btnSearch"));
    QCOMPARE(bul->text(), QStringLiteral("Bul"));
    QVERIFY(bul->isDefault());
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("btnOk"))->text(), QStringLiteral("Tamam"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("İptal"));
    QCOMPARE(form.grid()->objectName(), QStringLiteral("grdRehber"));

    const QStringList fields = {QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), QStringLiteral("tel1")};
    const QStringList captions = {QStringLiteral("Cari Kodu"), QStringLiteral("Cari İsim"), QStringLiteral("Telefon")};
    for (int n = 0; n < fields.size(); ++n) {
        const QLabel *label = form.findChild<QLabel *>(QStringLiteral("Label") + fields.at(n));
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), panel);
        // Each label and box pair steps down 44 pixels: label n sits at y = n*44+40 and its box at
        // n*44+58. For the third pair (n = 2) that puts the label at 128 and the box at 146.
        QCOMPARE(label->geometry(), QRect(1, n * 44 + 40, 175, 22));
        // Captions get two leading spaces and are drawn in white on a grey strip.
        QCOMPARE(label->text(), QStringLiteral("  ") + captions.at(n));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(128, 128, 128));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
        const QLineEdit *box = form.findChild<QLineEdit *>(fields.at(n));
        QVERIFY(box);
        QCOMPARE(box->geometry(), QRect(2, n * 44 + 58, 173, 25));
        QVERIFY(box->text().isEmpty());
    }
}

void TestTBaseRehberForm::focusGoesToTheFocusBox()
{
    const auto form = buildRehberForm(TRehberListType::rbCari, {}, searcher());
    showActive(form.get());
    // For rbCari the kind's focus field is cari_isim, so that box holds the focus once the form is
    // shown.
    QCOMPARE(QApplication::focusWidget(), form->filterBox(QStringLiteral("cari_isim")));
}

void TestTBaseRehberForm::enterInABoxSearches()
{
    const auto form = buildRehberForm(TRehberListType::rbCari, {}, searcher());
    showActive(form.get());
    QLineEdit *name = form->filterBox(QStringLiteral("cari_isim"));
    type(name, QStringLiteral("şişli"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(LookupFixture::column(form->grid()->rowSet(), QStringLiteral("cari_kod")),
             (QStringList{QStringLiteral("120.01.001"), QStringLiteral("120.01.002")}));
    QCOMPARE(form->grid()->model()->rowCount(), 2);
    // The grid has the focus now and the dialog is still open.
    QCOMPARE(QApplication::focusWidget(), form->grid());
    QVERIFY(form->isVisible());
    // While the grid has the focus the search button is not the default, so Return there chooses a
    // row instead of searching; giving the focus back to a box makes it the default again.
    QVERIFY(!form->searchButton()->isDefault());
    // A second box narrows the result.
    QLineEdit *il = form->filterBox(QStringLiteral("ilce"));
    il->setFocus();
    QVERIFY(form->searchButton()->isDefault());
    type(il, QStringLiteral("şişli"));
    // Keypad Enter searches like Return, and the district filter applies together with the name
    // filter, which leaves the same two rows.
    QTest::keyClick(il, Qt::Key_Enter);
    QCOMPARE(form->grid()->rowSet().rowCount(), 2);
    name->setFocus();
    name->clear();
    // With the district filter still set, the new name text matches only 120.01.002.
    QTest::keyClicks(name, QStringLiteral("MOTOR"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(LookupFixture::column(form->grid()->rowSet(), QStringLiteral("cari_kod")),
             QStringList{QStringLiteral("120.01.002")});
}

void TestTBaseRehberForm::enterInTheGridChooses()
{
    const auto form = buildRehberForm(TRehberListType::rbStok, {}, searcher());
    showActive(form.get());
    // Searching with every box empty returns all three stock rows and moves the focus to the grid.
    form->searchButton()->click();
    QCOMPARE(form->grid()->rowSet().rowCount(), 3);
    QCOMPARE(QApplication::focusWidget(), form->grid());
    // Down moves from the first row to the second, and Return in the grid accepts the dialog with
    // that row's return field, B200.
    QTest::keyClick(form->grid(), Qt::Key_Down);
    QTest::keyClick(form->grid(), Qt::Key_Return);
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(form->returnValue(), QStringLiteral("B200"));
    QVERIFY(!form->isVisible());
}

void TestTBaseRehberForm::nothingHappensWithoutRows()
{
    const auto form = buildRehberForm(TRehberListType::rbMarka, {}, searcher());
    showActive(form.get());
    // Before any search.
    form->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    QVERIFY(form->isVisible());
    QLineEdit *box = form->filterBox(QStringLiteral("MARKA"));
    type(box, QStringLiteral("yok böyle marka"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(form->grid()->rowSet().rowCount(), 0);
    QCOMPARE(QApplication::focusWidget(), form->grid());
    // Enter in the empty grid neither chooses nor searches again.
    int searches = 0;
    // This searcher counts its calls and returns a row set with a MARKA column but no rows, so a
    // repeated search can be told apart from a choice.
    const auto counting = buildRehberForm(TRehberListType::rbMarka, {}, [&searches](const RehberQuery &) {
        ++searches;
        return RowSet(QStringList{QStringLiteral("MARKA")});
    });
    showActive(counting.get());
    counting->searchButton()->click();
    QCOMPARE(searches, 1);
    // Return in the empty grid neither searches again, as the count stays at 1, nor accepts the
    // dialog.
    QTest::keyClick(counting->grid(), Qt::Key_Return);
    QCOMPARE(searches, 1);
    counting->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    QVERIFY(counting->isVisible());
    QVERIFY(counting->returnValue().isEmpty());
}

void TestTBaseRehberForm::cancelReturnsEmpty()
{
    const auto form = buildRehberForm(TRehberListType::rbStok, {}, searcher());
    showActive(form.get());
    form->searchButton()->click();
    // Cancel after a successful search still rejects and gives an empty return value.
    form->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QVERIFY(form->returnValue().isEmpty());
}

void TestTBaseRehberForm::restrictionReachesTheSearch()
{
    RehberKisit kisit;
    // The restriction is a field and value pair. Only customers with GRUP G3 come back, although
    // no filter box is filled.
    kisit.customers = {{QStringLiteral("GRUP"), QStringLiteral("G3")}};
    const auto form = buildRehberForm(TRehberListType::rbCari, kisit, searcher());
    form->searchButton()->click();
    QCOMPARE(LookupFixture::column(form->grid()->rowSet(), QStringLiteral("cari_kod")),
             (QStringList{QStringLiteral("120.01.004"), QStringLiteral("120.01.005")}));
}

void TestTBaseRehberForm::amountsAndDatesInTurkishForm()
{
    const auto orders = buildRehberForm(TRehberListType::rbMusteriSiparis, {}, searcher());
    orders->searchButton()->click();
    const QAbstractItemModel *model = orders->grid()->model();
    // Dates are shown as day.month.year. Amounts use a dot for thousands and a comma for decimals,
    // so 1000 is shown as 1.000,00.
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("S0001"));
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("05.03.2024"));

    const auto baskets = buildRehberForm(TRehberListType::rbPlsAcikSepet, {}, searcher());
    baskets->searchButton()->click();
    QCOMPARE(baskets->grid()->model()->index(0, 6).data().toString(), QStringLiteral("400,00"));
    QCOMPARE(baskets->grid()->model()->index(1, 6).data().toString(), QStringLiteral("1.000,00"));
}

void TestTBaseRehberForm::exportEntry()
{
    GridExportData exported;
    int calls = 0;
    // The handler is static and shared by every form. It captures locals by reference, so it is
    // cleared again before they go out of scope.
    TBaseRehberForm::setExportHandler([&](const GridExportData &data) {
        exported = data;
        ++calls;
    });
    const auto form = buildRehberForm(TRehberListType::rbStok, {}, searcher());
    form->searchButton()->click();
    QAction *entry = form->grid()->exportAction();
    QCOMPARE(entry->text(), QStringLiteral("Excel'e Aktar"));
    QVERIFY(entry->isVisible());
    QVERIFY(form->grid()->contextMenu()->actions().contains(entry));
    entry->trigger();
    QCOMPARE(calls, 1);
    // The exported data holds the grid's five columns with their captions and the three rows
    // found.
    QCOMPARE(exported.columns.size(), 5);
    QCOMPARE(exported.columns.at(1).caption, QStringLiteral("Stok Adı"));
    QCOMPARE(exported.rows.rowCount(), 3);
    TBaseRehberForm::setExportHandler({});
    // With no handler set, triggering the entry does nothing, and the count stays at 1.
    entry->trigger();
    QCOMPARE(calls, 1);
}

void TestTBaseRehberForm::rehberCreateReturnsTheDoubleClickedRow()
{
    QWidget main;
    main.resize(1400, 900);
    main.show();
    QRect formGeometry;
    // The callback acts on the modal dialog that RehberCreate opens below.
    whenModal([&](QWidget *modal) {
        // A failing check must not leave the dialog open.
        const auto closeOnFailure = qScopeGuard([modal] {
            // Rejecting ends the modal run, so RehberCreate returns and the failure is reported
            // instead of the test hanging.
            if (modal->isVisible())
                static_cast<QDialog *>(modal)->reject();
        });
        auto *form = qobject_cast<TBaseRehberForm *>(modal);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        formGeometry = form->frameGeometry();
        QLineEdit *name = form->filterBox(QStringLiteral("cari_isim"));
        // The rbCari focus box, cari_isim, already has the focus when the dialog opens.
        QCOMPARE(QApplication::focusWidget(), name);
        QTest::keyClicks(name, QStringLiteral("oto"));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(form->grid()->rowSet().rowCount(), 3);
        DataGrid *grid = form->grid();
        const QPoint second = rowCentre(grid, 1);
        // A single click selects the second row before the double click chooses it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second);
    });
    RehberKisit kisit;
    kisit.customers = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};
    // The restriction limits results to the customers of PLASIYER P01, and main is the window the
    // dialog is centred on.
    const QString chosen = RehberCreate(db(), TRehberListType::rbCari, kisit, &main);
    // "oto" among P01's customers: 120.01.001, 120.01.002 (motor), 120.01.007.
    QCOMPARE(chosen, QStringLiteral("120.01.002"));
    // The centre of the dialog's frame must lie within one pixel of the main window's centre on
    // both axes.
    QVERIFY(qAbs(formGeometry.center().x() - main.frameGeometry().center().x()) <= 1);
    QVERIFY(qAbs(formGeometry.center().y() - main.frameGeometry().center().y()) <= 1);
}

void TestTBaseRehberForm::rehberCreateCancelled()
{
    whenModal([](QWidget *modal) {
        const auto closeOnFailure = qScopeGuard([modal] {
            if (modal->isVisible())
                static_cast<QDialog *>(modal)->reject();
        });
        auto *form = qobject_cast<TBaseRehberForm *>(modal);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->searchButton()->click();
        // Escape in the grid rejects the dialog, and RehberCreate then returns an empty string.
        QTest::keyClick(form->grid(), Qt::Key_Escape);
    });
    QCOMPARE(RehberCreate(db(), TRehberListType::rbTamamlayici), QString());
}

QTEST_MAIN(TestTBaseRehberForm)
#include "tst_tbaserehberform.moc"
