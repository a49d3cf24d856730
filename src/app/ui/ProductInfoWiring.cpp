/*
 * Routes the search page's row actions and the basket's "M" double-click to modal product windows:
 * equivalents, complementary products, the two stock-movement windows and pictures. install stores
 * the page and registers one lambda per row action. Each lambda checks the row before it reads
 * stok_kodu and stok_adi or opens a window. equivalentsSetup copies column visibility and captions
 * from the search grid so the dialog matches it, and basketEquivalents overrides the visibility
 * flags from the basket grid. Each window is parented by activeParent(), so a window opened from
 * another modal dialog stacks above it.
 */
#include "app/ui/ProductInfoWiring.h"

#include "app/ui/TfrmListeMain.h"
#include "common/ui/DataGrid.h"
#include "config/TProperties.h"
#include "data/RowSetModel.h"
#include "productinfo/ui/ResultCursor.h"
#include "productinfo/ui/TfrmResim.h"
#include "productinfo/ui/TfrmStokHareket.h"
#include "productinfo/ui/TfrmTamamlayiciUrun.h"
#include "productinfo/ui/TfrmTumStokHareket.h"
#include "search/ui/SearchPage.h"
#include "session/TProgramUser.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>

namespace {

QString text(const RowSet &rows, int row, const char *field)
{
    // The field name goes to RowSet::value as a Latin-1 string, and the variant comes back as
    // text.
    return rows.value(row, QLatin1String(field)).toString();
}

// A search row the windows may open for: the result is there and has it.
bool validRow(const RowSet &rows, int row)
{
    // Only the range is checked: -1, or rowCount() and above, are refused, so an empty result
    // refuses every row.
    return row >= 0 && row < rows.rowCount();
}

} // namespace

// The main window is the QObject parent, so this object is deleted with it. The window, the
// database and the user are held by reference and must outlive it.
ProductInfoWiring::ProductInfoWiring(TfrmListeMain &window, Database &db, TProgramUser &user)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_user(user)
{
}

void ProductInfoWiring::install(SearchPage *page)
{
    // The page is stored even when null, so install(nullptr) drops an earlier page; with null no
    // row action is set.
    m_page = page;
    if (!page)
        return;
    using A = SearchPage::RowAction;
    // The menu entry passes fromMenu=true, so with MuadilUygulama off it becomes a group search.
    // The order entry passes false and always opens the dialog.
    page->setRowAction(A::Equivalents, [this](const RowSet &rows, int row) { equivalents(rows, row, true); });
    page->setRowAction(A::EquivalentsOrder, [this](const RowSet &rows, int row) { equivalents(rows, row, false); });
    page->setRowAction(A::Complements, [this](const RowSet &rows, int row) { complements(rows, row); });
    page->setRowAction(A::CustomerMovements, [this](const RowSet &rows, int row) {
        if (validRow(rows, row))
            customerMovements(text(rows, row, "stok_kodu"), text(rows, row, "stok_adi"));
    });
    page->setRowAction(A::StockMovements, [this](const RowSet &rows, int row) {
        if (validRow(rows, row))
            stockMovements(text(rows, row, "stok_kodu"), text(rows, row, "stok_adi"));
    });
    // The row set given by the page is ignored; pictures() reads the grid's own model so the
    // window can walk it.
    page->setRowAction(A::Picture, [this](const RowSet &, int row) { pictures(row); });
}

bool ProductInfoWiring::muadilUygulama() const
{
    // Missing properties count as MuadilUygulama off.
    return m_window.properties() && m_window.properties()->server().MuadilUygulama;
}

QWidget *ProductInfoWiring::activeParent() const
{
    // The active modal dialog, when there is one, parents the new window so it opens above that
    // dialog; otherwise the main window does.
    QWidget *modal = QApplication::activeModalWidget();
    return modal ? modal : static_cast<QWidget *>(&m_window);
}

TfrmMuadilSiparis::Setup ProductInfoWiring::equivalentsSetup(const QString &muadilKod) const
{
    TfrmMuadilSiparis::Setup s;
    s.fMuadilID = muadilKod;
    // Without a page only fMuadilID is set; every other field keeps the Setup default.
    if (!m_page)
        return s;
    const DataGrid *grid = m_page->grid();
    const auto visible = [grid](const char *name) { return grid->isColumnVisible(QLatin1String(name)); };
    const auto caption = [grid](const char *name) {
        const int c = grid->columnIndex(QLatin1String(name));
        // A column the grid lacks gives columnIndex -1 and so an empty caption, never
        // columns().at(-1).
        return c < 0 ? QString() : grid->columns().at(c).caption;
    };
    s.fStokDurumVisible = visible("grdAramaViewStokDurumu");
    s.fStokDurum1Visible = visible("grdAramaViewStokDurumu1");
    s.fStokDurum2Visible = visible("grdAramaViewStokDurumu2");
    s.fstokDurumFVisible = visible("grdAramaViewFabrikaStok");
    s.fStokBakiyeVisible = visible("grdAramaViewBakiye");
    s.fStokBakiye1Visible = visible("grdAramaViewBakiye1");
    s.fStokBakiye2Visible = visible("grdAramaViewBakiye2");
    s.fStokBakiyeCaption = caption("grdAramaViewBakiye");
    s.fStokBakiye1Caption = caption("grdAramaViewBakiye1");
    s.fStokBakiye2Caption = caption("grdAramaViewBakiye2");
    s.koliVisible = visible("grdAramaViewKoliAdet");
    // The dialog's stock-movement entry follows the search page's menu entry; a missing action
    // counts as hidden.
    const QAction *menu = m_page->menuAction(SearchPage::RowAction::StockMovements);
    s.stokHareketVisible = menu && menu->isVisible();
    s.gridStyle = grid->gridStyle();
    return s;
}

MovementSession ProductInfoWiring::movementSession() const
{
    MovementSession s;
    s.cariKodu = m_user.CariKodu;
    s.cariIsim = m_user.Cariisim;
    s.ayniCari = m_user.AyniCari;
    s.plasiyer = m_user.isSalesman();
    s.cariPlasiyerKodu = m_user.CariPlasiyerKodu;
    s.background = m_window.palette().color(QPalette::Window);
    return s;
}

// The menu entry and the double-click on the marker, for a row with
// equivalents: the dialog with MuadilUygulama, else the group's search.
void ProductInfoWiring::equivalents(const RowSet &rows, int row, bool fromMenu)
{
    // Needs a valid row whose muadil field is above zero; 0, negative or non-numeric values (toInt
    // gives 0) open nothing.
    if (!validRow(rows, row) || rows.value(row, QStringLiteral("muadil")).toInt() <= 0)
        return;
    const QString key = text(rows, row, "muadil_kod");
    // Example: from the menu with MuadilUygulama off, the key goes to searchEquivalents and no
    // dialog opens; with it on, or from the order entry, the dialog opens.
    if (fromMenu && !muadilUygulama()) {
        if (m_page)
            m_page->searchEquivalents(key);
        return;
    }
    openEquivalents(equivalentsSetup(key));
}

void ProductInfoWiring::basketEquivalents(const QString &muadilKod, const DataGrid &basketGrid)
{
    // An empty key opens nothing.
    if (muadilKod.isEmpty())
        return;
    TfrmMuadilSiparis::Setup s = equivalentsSetup(muadilKod);
    // Only the seven visibility flags come from the basket grid. Captions, koliVisible,
    // stokHareketVisible and the grid style stay as the search grid gave them.
    const auto visible = [&basketGrid](const char *name) { return basketGrid.isColumnVisible(QLatin1String(name)); };
    s.fStokDurumVisible = visible("grdv_Spt_stokdurum");
    s.fStokDurum1Visible = visible("grdv_Spt_stokdurum1");
    s.fStokDurum2Visible = visible("grdv_Spt_stokdurum2");
    s.fstokDurumFVisible = visible("grdv_spt_FabrikaStok");
    s.fStokBakiyeVisible = visible("Grdv_Spt_Bakiye");
    s.fStokBakiye1Visible = visible("Grdv_Spt_Bakiye1");
    s.fStokBakiye2Visible = visible("Grdv_Spt_Bakiye2");
    openEquivalents(s);
}

void ProductInfoWiring::openEquivalents(const TfrmMuadilSiparis::Setup &setup)
{
    TfrmMuadilSiparis::Hooks h;
    // The writer is built each time the dialog calls it, from the user's fields at that moment,
    // not from the fields when the dialog opened.
    h.writer = [this] {
        BasketWriter w;
        w.cariKodu = m_user.CariKodu;
        w.plasiyer = m_user.isSalesman();
        w.plasiyerKodu = m_user.PlasiyerKodu;
        w.terminalNo = m_user.TerninalNo;
        return w;
    };
    h.stockMovements = [this](const QString &code, const QString &name) { stockMovements(code, name); };
    h.customerMovements = [this](const QString &code, const QString &name) { customerMovements(code, name); };
    // The dialog's rows are no result set to walk: "Geri" and "İleri" stay off.
    h.picture = [this](const QString &code, const QString &name) {
        showProductPictures(m_db, code, name, nullptr, activeParent());
    };
    // The dialog lives on the stack, and exec() blocks until it closes.
    TfrmMuadilSiparis dialog(m_db, setup, h, activeParent());
    dialog.exec();
}

void ProductInfoWiring::complements(const RowSet &rows, int row)
{
    // Only tamamlayici exactly 1 opens the dialog; 0 or 2 do nothing.
    if (!validRow(rows, row) || rows.value(row, QStringLiteral("tamamlayici")).toInt() != 1)
        return;
    TfrmTamamlayiciUrun::Hooks h;
    h.search = [this](const QString &listText) {
        if (m_page)
            m_page->searchComplements(listText);
    };
    TfrmTamamlayiciUrun dialog(m_db, text(rows, row, "stok_kodu"), h, activeParent());
    dialog.exec();
}

void ProductInfoWiring::customerMovements(const QString &stokKodu, const QString &stokAdi)
{
    TfrmStokHareket window(m_db, movementSession(), stokKodu, stokAdi, activeParent());
    window.exec();
}

void ProductInfoWiring::stockMovements(const QString &stokKodu, const QString &stokAdi)
{
    TfrmTumStokHareket window(m_db, movementSession(), stokKodu, stokAdi, activeParent());
    window.exec();
}

void ProductInfoWiring::pictures(int row)
{
    // Only while tabArama is the current page. Example: the same action fired while the basket
    // page is shown does nothing.
    if (!m_page || m_window.currentPageName() != QLatin1String("tabArama"))
        return;
    DataGrid *grid = m_page->grid();
    const QAbstractItemModel *result = grid->rowSetModel();
    // Requires a model on the grid, a row inside its count, and an IMG field equal to "1" after
    // trimming.
    if (!result || row < 0 || row >= result->rowCount()
        || ModelRowCursor::fieldText(*result, row, QStringLiteral("IMG")).trimmed() != QLatin1String("1"))
        return;
    // The window's steps move the grid's current row along.
    ModelRowCursor cursor(result, row, [grid](int r) { grid->setCurrentRow(r); });
    // Unlike the dialog path, which passes nullptr, this path passes &cursor and so gives the
    // window a result to step through.
    showProductPictures(m_db, cursor.text(QStringLiteral("stok_kodu")), cursor.text(QStringLiteral("stok_adi")),
                        &cursor, activeParent());
}
