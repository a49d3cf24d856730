/*
 * Checks terminal rights in two steps. YetkiYukle reads a customer's TB_CARIYETKI row for one
 * terminal into TerminalRights and copies two of its flags onto TProgramUser. applyTerminalRights
 * then hides the controls each right names. RightsWindow builds a widget tree holding the tabs,
 * grid columns, toolbar button, push button and menu action that the rights find by object name,
 * and shown reports what a user would see for each name. Without a row the rights equal a default
 * TerminalRights; with a row, each column is flipped one at a time and exactly its member or
 * controls must change.
 */
#include "SessionTestEnv.h"

#include "common/ui/DataGrid.h"
#include "session/TProgramUser.h"
#include "session/TerminalRights.h"
#include "session/ui/TerminalRightsUi.h"

#include <QAction>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Every control a right names, as the main window, the search page and the
// basket page hold them.
struct RightsWindow
{
    // Owns every other widget and the layout through parenting, so destroying root frees them all.
    QWidget root;
    QTabWidget *pages = new QTabWidget(&root);
    QToolBar *bar = new QToolBar(&root);
    DataGrid *search = new DataGrid(&root);
    DataGrid *basket = new DataGrid(&root);
    // Parented to the search grid and added to its actions in the constructor.
    QAction *menu = new QAction(QStringLiteral("Muadillerini Göster"), search);

    static QStringList tabNames()
    {
        return {"tabCariHareket", "tabPos", "tabEvrakListesi", "tabEnCokSatan", "tabMarkaSatis"};
    }
    static QStringList searchColumns()
    {
        return {"grdAramaViewstokkodu", "grdAramaViewResim", "grdAramaViewmuadil", "grdAramaViewBakiye",
                "grdAramaViewBakiye1", "grdAramaViewBakiye2"};
    }
    static QStringList basketColumns()
    {
        return {"grdv_spt_StokKodu", "grdv_spt_Resim", "grdv_spt_Muadil", "Grdv_Spt_Bakiye", "Grdv_Spt_Bakiye1"};
    }
    static QStringList allNames()
    {
        // Every name the test checks; shown must be able to resolve each of them.
        return tabNames() + searchColumns() + basketColumns()
            + QStringList{"btnSanalPos", "btnYaslandirma", "mmMuadilleriniGoster"};
    }

    RightsWindow()
    {
        auto *layout = new QVBoxLayout(&root);
        layout->addWidget(bar);
        layout->addWidget(pages);
        layout->addWidget(search);
        layout->addWidget(basket);
        // Each page's object name matches its tab text, so shown can find the tab index by object
        // name.
        for (const QString &name : tabNames()) {
            auto *page = new QWidget;
            page->setObjectName(name);
            pages->addTab(page, name);
        }
        QAction *pos = bar->addAction(QStringLiteral("Sanal Pos"));
        // The name goes on the toolbar button widget, but shown checks the action's visibility
        // instead.
        bar->widgetForAction(pos)->setObjectName(QStringLiteral("btnSanalPos"));
        // Placed on the first page, tabCariHareket, where findChild on root still reaches it.
        auto *aging = new QPushButton(QStringLiteral("Yaşlandırma Hesapla"), pages->widget(0));
        aging->setObjectName(QStringLiteral("btnYaslandirma"));
        search->setObjectName(QStringLiteral("grdAramaView"));
        basket->setObjectName(QStringLiteral("grdSepetView"));
        // Both grids get one 60-wide column per listed name, so a column name doubles as the name
        // of a right's control.
        for (auto [grid, names] : {std::pair{search, searchColumns()}, std::pair{basket, basketColumns()}}) {
            QList<GridColumn> columns;
            for (const QString &name : names)
                columns.append({.name = name, .caption = name, .width = 60});
            grid->setColumns(columns);
        }
        menu->setObjectName(QStringLiteral("mmMuadilleriniGoster"));
        search->addAction(menu);
    }

    // Whether the named control is shown, as the user would see it.
    bool shown(const QString &name) const
    {
        // Tabs are judged by isTabVisible, since hiding a tab acts on the tab, not on its page
        // widget.
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->objectName() == name)
                return pages->isTabVisible(i);
        }
        // A grid column is any name columnIndex finds (index 0 or more); its visibility comes from
        // the grid.
        for (const DataGrid *grid : {search, basket}) {
            if (grid->columnIndex(name) >= 0)
                return grid->isColumnVisible(name);
        }
        if (name == QLatin1String("btnSanalPos"))
            return bar->actions().constFirst()->isVisible();
        if (name == QLatin1String("mmMuadilleriniGoster"))
            return menu->isVisible();
        // Remaining names are plain widgets found below root, such as btnYaslandirma.
        return !root.findChild<QWidget *>(name)->isHidden();
    }
};

} // namespace

// The terminal rights of a customer, with and without a rights row.
class TstTerminalRights : public QObject
{
    Q_OBJECT

private slots:
    void withoutRow_data() { TestStore::addBackends(); }
    void withoutRow();
    void withRow_data();
    void withRow();
    void rightsReachTheControls_data();
    void rightsReachTheControls();
    void quantityRightOnOtherColumns();
};

void TstTerminalRights::withoutRow()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    TProgramUser user;
    user.CariKodu = QStringLiteral("120.01.005");
    user.TerninalNo = 1;
    // Both flags are preset false; with no row YetkiYukle sets them true.
    user.SiparisGecebilme = false;
    user.Aramayapsin = false;
    const TerminalRights rights = YetkiYukle(store.db(), user);
    QVERIFY(!rights.rowFound);
    TerminalRights designed;
    // No row gives exactly the default rights.
    QCOMPARE(rights, designed);
    QVERIFY(rights.siparisGecme && rights.aramaYapsin && rights.hareketGorme && rights.yaslandirmaGorme
            && rights.posKullanim && rights.beklemeEvrakGorme && rights.enCokSatanGorme && rights.repxpertGorme
            && rights.resimGoster && rights.muadilGoster);
    // miktarGosterme is the one right whose default is false.
    QVERIFY(!rights.miktarGosterme);
    QVERIFY(user.SiparisGecebilme);
    QVERIFY(user.Aramayapsin);
}

void TstTerminalRights::withRow_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("column");
    // Each column in turn takes the opposite of its default.
    const char *columns[] = {"SIPARIS_GECME",    "ARAMA_YAPSIN",      "HAREKET_GORME",    "YASLANDIRMA_GORME",
                             "POS_KULLANIM",     "BEKLEMEVRAK_GORME", "ENCOKSATAN_GORME", "REPXPERT_GORME",
                             "RESIM_GOSTER",     "MUADIL_GOSTER",     "MIKTAR_GOSTERME"};
    // Eleven columns times two backends give 22 rows.
    for (const char *backend : {"sqlite", "postgres"}) {
        for (const char *column : columns)
            QTest::addRow("%s: %s", backend, column) << QString::fromLatin1(backend) << QString::fromLatin1(column);
    }
}

void TstTerminalRights::withRow()
{
    QFETCH(QString, column);
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    // The row of terminal 3 has every default except the column of the case; the
    // column name comes from the fixed list of the data function.
    store.db().exec(QStringLiteral("INSERT INTO TB_CARIYETKI (cari_kod, terminal_no) VALUES ('120.01.005', 3)"));
    // Each column gets the opposite of its default: 1 for MIKTAR_GOSTERME, whose default is false,
    // and 0 for the others.
    const int flipped = column == QLatin1String("MIKTAR_GOSTERME") ? 1 : 0;
    // The column name is spliced into the SQL text, while the value is bound as :v.
    store.db().exec(QStringLiteral("UPDATE TB_CARIYETKI SET %1 = :v").arg(column), {{QStringLiteral("v"), flipped}});

    TProgramUser user;
    user.CariKodu = QStringLiteral("120.01.005");
    user.TerninalNo = 3;
    // Terminal 3 has a row, so this load finds it.
    const TerminalRights rights = YetkiYukle(store.db(), user);
    QVERIFY(rights.rowFound);
    TerminalRights expected;
    expected.rowFound = true;
    // Maps each column to the member it should set, so the flipped member of expected can be
    // chosen by name.
    const QMap<QString, bool *> members = {
        {QStringLiteral("SIPARIS_GECME"), &expected.siparisGecme},
        {QStringLiteral("ARAMA_YAPSIN"), &expected.aramaYapsin},
        {QStringLiteral("HAREKET_GORME"), &expected.hareketGorme},
        {QStringLiteral("YASLANDIRMA_GORME"), &expected.yaslandirmaGorme},
        {QStringLiteral("POS_KULLANIM"), &expected.posKullanim},
        {QStringLiteral("BEKLEMEVRAK_GORME"), &expected.beklemeEvrakGorme},
        {QStringLiteral("ENCOKSATAN_GORME"), &expected.enCokSatanGorme},
        {QStringLiteral("REPXPERT_GORME"), &expected.repxpertGorme},
        {QStringLiteral("RESIM_GOSTER"), &expected.resimGoster},
        {QStringLiteral("MUADIL_GOSTER"), &expected.muadilGoster},
        {QStringLiteral("MIKTAR_GOSTERME"), &expected.miktarGosterme},
    };
    *members.value(column) = flipped != 0;
    QCOMPARE(rights, expected);
    // The user's two flags follow the row, so flipping SIPARIS_GECME or ARAMA_YAPSIN turns them
    // false here.
    QCOMPARE(user.SiparisGecebilme, expected.siparisGecme);
    QCOMPARE(user.Aramayapsin, expected.aramaYapsin);

    // Another terminal of the same customer has no row.
    user.TerninalNo = 1;
    QVERIFY(!YetkiYukle(store.db(), user).rowFound);
    // Loading a terminal with no row sets both flags back to true, even after a row had set one of
    // them false.
    QVERIFY(user.SiparisGecebilme);
    QVERIFY(user.Aramayapsin);
}

void TstTerminalRights::rightsReachTheControls_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("hidden");
    // An empty column keeps the default rights, which hide nothing.
    QTest::newRow("no row: as designed") << QString() << QStringList();
    QTest::newRow("HAREKET_GORME") << QStringLiteral("HAREKET_GORME") << QStringList{"tabCariHareket"};
    QTest::newRow("YASLANDIRMA_GORME") << QStringLiteral("YASLANDIRMA_GORME") << QStringList{"btnYaslandirma"};
    // POS_KULLANIM reaches both the tab and the toolbar button; MIKTAR_GOSTERME reaches five
    // columns across the two grids.
    QTest::newRow("POS_KULLANIM") << QStringLiteral("POS_KULLANIM") << QStringList{"tabPos", "btnSanalPos"};
    QTest::newRow("BEKLEMEVRAK_GORME") << QStringLiteral("BEKLEMEVRAK_GORME") << QStringList{"tabEvrakListesi"};
    QTest::newRow("ENCOKSATAN_GORME") << QStringLiteral("ENCOKSATAN_GORME") << QStringList{"tabEnCokSatan"};
    QTest::newRow("REPXPERT_GORME") << QStringLiteral("REPXPERT_GORME") << QStringList{"tabMarkaSatis"};
    QTest::newRow("RESIM_GOSTER") << QStringLiteral("RESIM_GOSTER")
                                  << QStringList{"grdAramaViewResim", "grdv_spt_Resim"};
    QTest::newRow("MUADIL_GOSTER") << QStringLiteral("MUADIL_GOSTER")
                                   << QStringList{"grdAramaViewmuadil", "grdv_spt_Muadil", "mmMuadilleriniGoster"};
    QTest::newRow("MIKTAR_GOSTERME") << QStringLiteral("MIKTAR_GOSTERME")
                                     << QStringList{"grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2",
                                                    "Grdv_Spt_Bakiye", "Grdv_Spt_Bakiye1"};
}

// Each right in turn takes the opposite of its default; exactly the controls
// it names change.
void TstTerminalRights::rightsReachTheControls()
{
    QFETCH(QString, column);
    QFETCH(QStringList, hidden);
    TerminalRights rights;
    const QMap<QString, bool *> members = {
        {QStringLiteral("HAREKET_GORME"), &rights.hareketGorme},
        {QStringLiteral("YASLANDIRMA_GORME"), &rights.yaslandirmaGorme},
        {QStringLiteral("POS_KULLANIM"), &rights.posKullanim},
        {QStringLiteral("BEKLEMEVRAK_GORME"), &rights.beklemeEvrakGorme},
        {QStringLiteral("ENCOKSATAN_GORME"), &rights.enCokSatanGorme},
        {QStringLiteral("REPXPERT_GORME"), &rights.repxpertGorme},
        {QStringLiteral("RESIM_GOSTER"), &rights.resimGoster},
        {QStringLiteral("MUADIL_GOSTER"), &rights.muadilGoster},
        {QStringLiteral("MIKTAR_GOSTERME"), &rights.miktarGosterme},
    };
    // The map holds no SIPARIS_GECME or ARAMA_YAPSIN, since no control in RightsWindow is named
    // for them.
    if (!column.isEmpty())
        *members.value(column) = !*members.value(column);

    RightsWindow w;
    applyTerminalRights(&w.root, rights);
    // Every name is checked, so a right that hides too many controls fails as surely as one that
    // hides too few.
    for (const QString &name : RightsWindow::allNames())
        QVERIFY2(w.shown(name) == !hidden.contains(name), qPrintable(name));
    // The menu action is disabled along with being hidden when muadilGoster is false.
    QCOMPARE(w.menu->isEnabled(), rights.muadilGoster);
}

// A grid of its own with other column names takes the same quantity rule.
void TstTerminalRights::quantityRightOnOtherColumns()
{
    DataGrid grid;
    // Column names unlike either grid of RightsWindow; the quantity columns are passed in
    // explicitly.
    grid.setColumns({{.name = QStringLiteral("GridSepetStokKodu")}, {.name = QStringLiteral("GridSepetBakiye")}});
    const QStringList quantities{QStringLiteral("GridSepetBakiye")};
    // Default rights leave the listed column shown.
    applyQuantityRight(&grid, TerminalRights{}, quantities);
    QVERIFY(grid.isColumnVisible(QStringLiteral("GridSepetBakiye")));
    TerminalRights noQuantities;
    noQuantities.miktarGosterme = true;
    // The same grid is reused; with miktarGosterme set, only the listed column is hidden and
    // GridSepetStokKodu stays visible.
    applyQuantityRight(&grid, noQuantities, quantities);
    QVERIFY(!grid.isColumnVisible(QStringLiteral("GridSepetBakiye")));
    QVERIFY(grid.isColumnVisible(QStringLiteral("GridSepetStokKodu")));
}

QTEST_MAIN(TstTerminalRights)
#include "tst_terminalrights.moc"
