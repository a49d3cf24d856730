/*
 * Lists the products of an equivalence group returned by ap_MuadilStok in a DataGrid, and lets the
 * user put a quantity of one of them into the basket. The constructor builds the columns, context
 * menu and close button, then applies the Setup's visibility and caption choices. Rows are fetched
 * only on first show by load, which also places a spin box and a "Sepete Ekle" button on every
 * row. A row's button runs addRow, which checks the quantity against the row's br1_payda, writes
 * the basket line and closes the dialog. Every hook is optional and is checked before use.
 */
#include "productinfo/ui/TfrmMuadilSiparis.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "productinfo/EquivalentStock.h"
#include "search/ui/SearchGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// These two columns have no field. load, quantityEditor and addButton find them by name to place
// and fetch the per-row widgets.
const QString kMiktar = QStringLiteral("grdMuadilViewMiktar");
const QString kEkle = QStringLiteral("grdMuadilViewEkle");

} // namespace

TfrmMuadilSiparis::TfrmMuadilSiparis(Database &db, Setup setup, Hooks hooks, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_setup(std::move(setup))
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("TfrmMuadilSiparis"));
    setWindowTitle(QStringLiteral("Muadil"));
    setModal(true);
    resize(1100, 420);

    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("grdMuadilView"));
    m_grid->setHeaderHeight(25);
    m_grid->setGridStyle(m_setup.gridStyle);
    // Must come before applySetup, which addresses columns by name, and before load, which needs
    // the indexes of kMiktar and kEkle.
    buildColumns();
    connect(m_grid, &DataGrid::rowDoubleClicked, this, &TfrmMuadilSiparis::onDoubleClick);

    m_mnStokHareket = new QAction(QStringLiteral("Stok Hareket"), this);
    m_mnStokHareket->setObjectName(QStringLiteral("mnStokHareket"));
    m_mnCariStokHareket = new QAction(QStringLiteral("Cari Bazda Stok Hareket"), this);
    m_mnCariStokHareket->setObjectName(QStringLiteral("mnCariStokHareket"));
    m_grid->contextMenu()->addAction(m_mnStokHareket);
    m_grid->contextMenu()->addAction(m_mnCariStokHareket);
    // true selects the stockMovements hook and false the customerMovements hook; see
    // openMovements.
    connect(m_mnStokHareket, &QAction::triggered, this, [this] { openMovements(true); });
    connect(m_mnCariStokHareket, &QAction::triggered, this, [this] { openMovements(false); });

    auto *btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    btnKapat->setAutoDefault(false);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnKapat);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    // Runs after m_mnStokHareket exists, because it sets that action's visibility.
    applySetup();
}

void TfrmMuadilSiparis::buildColumns()
{
    using E = GridColumn::Editor;
    // Shared by the three status icon columns; the cell text selects the icon.
    const auto status = [](const QVariant &v) { return SearchGrid::stockStatusIcon(v.toString()); };
    // Returns one cell-style closure per column that captures its own field name by value, so each
    // Bakiye column is styled from its own balance.
    const auto balance = [](const char *field) {
        const QString f = QLatin1String(field);
        return [f](const RowSet &rows, int row) { return SearchGrid::balanceStyle(rows, row, f, false); };
    };
    const QString count = QStringLiteral(",0;-,0");
    const QString money = QStringLiteral(",0.00;-,0.00");
    // The list order sets the column indexes. The last two are unbound: Miktar receives the spin
    // box and the captionless Ekle column receives the button, both in load.
    m_grid->setColumns({
        {.name = "grdMuadilViewResim", .field = "IMG", .caption = "Resim", .width = 40, .editor = E::Icon,
         .icon = [](const QVariant &v) { return v.toInt() == 1 ? SearchGrid::cameraIcon() : QIcon(); }},
        {.name = "grdMuadilViewStokKodu", .field = "STOK_KODU", .caption = "Stok Kodu", .width = 110},
        {.name = "grdMuadilViewStokAdi", .field = "STOK_ADI", .caption = QStringLiteral("Stok Adı"), .width = 230},
        {.name = "grdMuadilViewMarka", .field = "MARKA", .caption = "Marka", .width = 80},
        {.name = "grdMuadilViewOrjinalKodu", .field = "URETICI_KODU", .caption = QStringLiteral("ORJİNAL KODU"),
         .width = 100},
        {.name = "grdMuadilViewMinSip", .field = "br1_payda", .caption = "Min Sip", .width = 50, .format = count},
        {.name = "grdMuadilViewKoliAdet", .field = "br2_payda", .caption = "Koli Adet", .width = 55, .format = count},
        {.name = "grdMuadilViewAlimSepet", .field = "STOKICON", .caption = "Alım /Sepet", .width = 55,
         .editor = E::Icon, .icon = [](const QVariant &v) { return SearchGrid::markerIcon(v.toString()); }},
        {.name = "grdMuadilViewStokDurum", .field = "STOK_DURUM", .caption = "Stok Durum", .width = 60,
         .editor = E::Icon, .icon = status},
        {.name = "grdMuadilViewDurum1", .field = "STOK_DURUM1", .caption = "Durum 1", .width = 50, .editor = E::Icon,
         .icon = status},
        {.name = "grdMuadilViewDurum2", .field = "STOK_DURUM2", .caption = "Durum 2", .width = 50, .editor = E::Icon,
         .icon = status},
        {.name = "grdMuadilViewBakiye", .field = "STOK_BAKIYE", .caption = "Bakiye", .width = 55, .format = count,
         .cellStyle = balance("STOK_BAKIYE")},
        {.name = "grdMuadilViewBakiye1", .field = "STOK_BAKIYE1", .caption = "Bakiye 1", .width = 55, .format = count,
         .cellStyle = balance("STOK_BAKIYE1")},
        {.name = "grdMuadilViewBakiye2", .field = "STOK_BAKIYE2", .caption = "Bakiye 2", .width = 55, .format = count,
         .cellStyle = balance("STOK_BAKIYE2")},
        {.name = "grdMuadilViewNetMaliyet", .field = "NETMALIYET", .caption = "Net Maliyet", .width = 80,
         .format = money},
        {.name = "grdMuadilViewKdvNetMaliyet", .field = "KDVNETMALIYET", .caption = QStringLiteral("KDV'li Net Maliyet"),
         .width = 100, .format = money},
        {.name = kMiktar, .caption = "Miktar", .width = 70},
        {.name = kEkle, .width = 80},
    });
}

void TfrmMuadilSiparis::applySetup()
{
    // Pairs column names with Setup flags. The names must match those given in buildColumns.
    const struct
    {
        const char *name;
        bool visible;
    } flags[] = {
        {"grdMuadilViewStokDurum", m_setup.fStokDurumVisible}, {"grdMuadilViewDurum1", m_setup.fStokDurum1Visible},
        {"grdMuadilViewDurum2", m_setup.fStokDurum2Visible},   {"grdMuadilViewBakiye", m_setup.fStokBakiyeVisible},
        {"grdMuadilViewBakiye1", m_setup.fStokBakiye1Visible}, {"grdMuadilViewBakiye2", m_setup.fStokBakiye2Visible},
        {"grdMuadilViewKoliAdet", m_setup.koliVisible},
    };
    for (const auto &f : flags)
        m_grid->setColumnVisible(QLatin1String(f.name), f.visible);
    m_grid->setColumnCaption(QStringLiteral("grdMuadilViewBakiye"), m_setup.fStokBakiyeCaption);
    m_grid->setColumnCaption(QStringLiteral("grdMuadilViewBakiye1"), m_setup.fStokBakiye1Caption);
    m_grid->setColumnCaption(QStringLiteral("grdMuadilViewBakiye2"), m_setup.fStokBakiye2Caption);
    // Only the all-movements entry depends on Setup. The customer-based entry keeps the QAction
    // default and stays visible.
    m_mnStokHareket->setVisible(m_setup.stokHareketVisible);
}

void TfrmMuadilSiparis::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Showing the dialog again after a hide does not re-run the query or discard entered
    // quantities. load sets m_loaded itself, so a direct call to load before showing also
    // suppresses this one.
    if (!m_loaded)
        load();
}

void TfrmMuadilSiparis::load()
{
    m_loaded = true;
    // Without a writer hook, a default-constructed BasketWriter supplies the customer code and
    // plasiyer passed to the procedure.
    const BasketWriter who = m_hooks.writer ? m_hooks.writer() : BasketWriter();
    const RowSet rows = Procedures::ap_MuadilStok(m_db, who.cariKodu, m_setup.fMuadilID, who.plasiyer);
    // Repaints are held off while two widgets per row are added, then enabled once at the end.
    m_grid->setUpdatesEnabled(false);
    m_grid->setRowSet(rows);
    const int miktar = m_grid->columnIndex(kMiktar);
    const int ekle = m_grid->columnIndex(kEkle);
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Created without a parent. setIndexWidget hands ownership to the view, which deletes the
        // widget when it is replaced.
        auto *spin = new QSpinBox;
        spin->setObjectName(QStringLiteral("spnMiktar"));
        // Each row starts at 0, so pressing its button without entering a quantity sends 0 to
        // EquivalentOrder::check.
        spin->setRange(0, 999999);
        spin->setValue(0);
        m_grid->setIndexWidget(m_grid->model()->index(r, miktar), spin);
        auto *button = new QPushButton(QStringLiteral("Sepete Ekle"));
        button->setObjectName(QStringLiteral("btnSepeteEkle"));
        button->setAutoDefault(false);
        // r is captured by value when the button is made. The grid's current row is set first, so
        // the row being added is the selected one.
        connect(button, &QPushButton::clicked, this, [this, r] {
            m_grid->setCurrentRow(r);
            addRow(r);
        });
        m_grid->setIndexWidget(m_grid->model()->index(r, ekle), button);
    }
    m_grid->setUpdatesEnabled(true);
}

QSpinBox *TfrmMuadilSiparis::quantityEditor(int row) const
{
    // Null when that cell has no widget, for example before load has run or for a row outside the
    // model, where the index is invalid.
    return qobject_cast<QSpinBox *>(m_grid->indexWidget(m_grid->model()->index(row, m_grid->columnIndex(kMiktar))));
}

QPushButton *TfrmMuadilSiparis::addButton(int row) const
{
    return qobject_cast<QPushButton *>(m_grid->indexWidget(m_grid->model()->index(row, m_grid->columnIndex(kEkle))));
}

bool TfrmMuadilSiparis::addRow(int row)
{
    QSpinBox *spin = quantityEditor(row);
    // Without a spin box nothing is checked or written.
    if (!spin)
        return false;
    const RowSet &rows = m_grid->rowSet();
    const qint64 quantity = spin->value();
    // br1_payda is the Min Sip column. Only the Add verdict goes on. NotMultiple focuses the spin
    // box and shows the attention message (kind 1). BelowOne focuses it silently.
    const qint64 minimum = rows.value(row, QStringLiteral("br1_payda")).toLongLong();
    switch (EquivalentOrder::check(quantity, minimum)) {
    case EquivalentOrder::Verdict::NotMultiple:
        spin->setFocus();
        message(EquivalentOrder::notMultipleMessage(), 1);
        return false;
    case EquivalentOrder::Verdict::BelowOne:
        spin->setFocus();
        return false;
    case EquivalentOrder::Verdict::Add:
        break;
    }
    // The writer is fetched again at click time, so the line goes to the customer current now, not
    // the one used by load.
    const BasketWriter who = m_hooks.writer ? m_hooks.writer() : BasketWriter();
    EquivalentOrder::addToBasket(m_db, who, rows.value(row, QStringLiteral("STOK_KODU")).toString(), quantity);
    // One written line closes the dialog with Accepted.
    accept();
    return true;
}

void TfrmMuadilSiparis::onDoubleClick(int row, int column)
{
    // Only a double click in the picture column acts. IMG 1 is the same test that shows the camera
    // icon there.
    if (column != m_grid->columnIndex(QStringLiteral("grdMuadilViewResim")))
        return;
    const RowSet &rows = m_grid->rowSet();
    if (rows.value(row, QStringLiteral("IMG")).toInt() == 1 && m_hooks.picture)
        m_hooks.picture(rows.value(row, QStringLiteral("STOK_KODU")).toString(),
                        rows.value(row, QStringLiteral("STOK_ADI")).toString());
}

void TfrmMuadilSiparis::openMovements(bool all)
{
    // currentRow is negative when nothing is selected; the context menu then does nothing.
    const int row = m_grid->currentRow();
    const RowSet &rows = m_grid->rowSet();
    if (rows.isEmpty() || row < 0)
        return;
    // Binds to the chosen hook; an unset hook makes the menu entry do nothing.
    const auto &open = all ? m_hooks.stockMovements : m_hooks.customerMovements;
    if (open)
        open(rows.value(row, QStringLiteral("STOK_KODU")).toString(), rows.value(row, QStringLiteral("STOK_ADI")).toString());
}

void TfrmMuadilSiparis::message(const QString &text, int kind)
{
    // Without a message hook, MesajGoster shows the text with the same kind.
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}
