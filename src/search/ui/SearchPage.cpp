/*
 * Builds and drives the search page: a criteria panel, the result grid with an optional stock-info
 * side panel, an OEM-numbers tab, and the legend. Searches go through SearchController: criteria()
 * reads every field into a SearchCriteria, actBul hands it over, and showRows displays the rows
 * that come back, while the controller's hooks route messages back and can empty the result. The
 * grid's context-menu actions call handlers registered from outside with setRowAction; without a
 * handler, the equivalents entry falls back to clearing the page and searching by the row's
 * muadil_kod. Settings arrive through setters that restyle the grid or rebuild its columns.
 */
#include "search/ui/SearchPage.h"

#include "common/BusyIndicator.h"
#include "common/ui/DataGrid.h"
#include "common/ui/GridModel.h"
#include "common/ui/TfrmUyari.h"
#include "common/ui/UpperCaseInput.h"
#include "search/StockInfoProcedures.h"
#include "search/StockStatus.h"
#include "search/ui/OemNumbersPage.h"
#include "search/ui/SearchLegend.h"
#include "search/ui/StockInfoPanel.h"
#include "search/ui/TfrmTedarikci.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The buddy lets the label's mnemonic move focus to its field.
QLabel *caption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Returns the same pointer, so a widget can be created, named and stored in one expression.
template<typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

SearchPage::SearchPage(Database &db, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("tabArama"));
    // The user and active-minutes hooks pass straight through; messages go to message(), which
    // prefers the page's own hook; closeResult empties both the grid and the info panel.
    SearchController::Hooks ch;
    ch.user = m_hooks.user;
    ch.activeMinutes = m_hooks.activeMinutes;
    ch.message = [this](const QString &text, int kind) { message(text, kind); };
    ch.closeResult = [this] {
        m_grid->setRowSet(RowSet());
        m_stockInfo->showRow(RowSet(), -1, false);
    };
    m_controller = std::make_unique<SearchController>(db, std::move(ch));

    auto *panel = named(new QWidget(this), "pnlSearchNew");
    m_edtHizliArama = named(new QLineEdit(panel), "edtHizliArama");
    m_lblTedarikci = named(new QLabel(QStringLiteral("Tedarikçi"), panel), "lblTedarikci");
    m_lblTedarikci->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    m_lblTedarikci->setCursor(Qt::PointingHandCursor);
    m_lblTedarikci->installEventFilter(this);
    m_cmbMarka = named(new QComboBox(panel), "cmbMarka");
    // A list to type into: the typed text completes against the brands,
    // whatever its case, and stands for the entry it names.
    m_cmbMarka->setEditable(true);
    // Typed text never becomes a new entry; supplierBrand maps it onto an existing entry instead.
    m_cmbMarka->setInsertPolicy(QComboBox::NoInsert);
    m_cmbMarka->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    m_cmbMarka->completer()->setCompletionMode(QCompleter::PopupCompletion);
    m_cmbAracMarka = named(new QComboBox(panel), "cmbAracMarka");
    m_cmbModel = named(new QComboBox(panel), "cmbModel");
    m_cmbDurum = named(new QComboBox(panel), "cmbDurum");
    m_cmbAna = named(new QComboBox(panel), "cmbAna");
    m_cmbAlt1 = named(new QComboBox(panel), "cmbAlt1");
    m_cmbAlt2 = named(new QComboBox(panel), "cmbAlt2");
    m_chkKmp = named(new QCheckBox(QStringLiteral("Kampanya"), panel), "chkKmp");
    m_chkYeni = named(new QCheckBox(QStringLiteral("Yeni Ürün"), panel), "chkYeni");
    m_chkLDYedek = named(new QCheckBox(panel), "chkLDYedek");
    m_edtMuadil = named(new QLineEdit(panel), "edtMuadil");
    m_edtTamamlayici = named(new QLineEdit(panel), "edtTamamlayici");
    m_edtOrjinalKodu = named(new QLineEdit(panel), "edtOrjinalKodu");
    m_edtGrupKodu = named(new QLineEdit(panel), "edtGrupKodu");
    // Though hidden, these fields still feed criteria(); searchEquivalents and searchComplements
    // fill one of them for a single search and clear it afterwards.
    for (QWidget *hidden : std::initializer_list<QWidget *>{m_chkLDYedek, m_edtMuadil, m_edtTamamlayici,
                                                            m_edtOrjinalKodu, m_edtGrupKodu})
        hidden->setVisible(false);
    m_btnBul = named(new QPushButton(QStringLiteral("Bul"), panel), "btnBul");
    m_btnTemizle = named(new QPushButton(QStringLiteral("Temizle"), panel), "btnTemizle");
    m_btnOnceki = named(new QPushButton(QStringLiteral("<"), panel), "btnOnceki");
    m_btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    m_btnGorunum = named(new QPushButton(QStringLiteral("Katalog Görünüm"), panel), "btnGorunum");
    m_btnGorunum->setToolTip(QStringLiteral("Görünüm"));
    // "tag" is 0 for the list view and 1 for the catalogue view; setCatalogueView keeps it in step
    // with the button text.
    m_btnGorunum->setProperty("tag", 0);
    m_btnGorunum->setVisible(false);

    for (QComboBox *combo : {m_cmbMarka, m_cmbAracMarka, m_cmbModel, m_cmbDurum, m_cmbAna, m_cmbAlt1, m_cmbAlt2})
        combo->setMinimumWidth(140);
    // Each item carries its status icon and its value as item data; index -1 leaves no status
    // chosen, which criteria() passes on as durumIndex -1.
    for (const StockStatusEntry &e : SearchController::stockStatusEntries())
        m_cmbDurum->addItem(SearchGrid::stockStatusIcon(e.code), e.description, e.value);
    m_cmbDurum->setCurrentIndex(-1);

    auto *grid = new QGridLayout(panel);
    grid->addWidget(caption(QStringLiteral("Hızlı Arama"), m_edtHizliArama, panel), 0, 0);
    grid->addWidget(m_edtHizliArama, 0, 1);
    grid->addWidget(m_lblTedarikci, 0, 2);
    grid->addWidget(m_cmbMarka, 0, 3);
    grid->addWidget(caption(QStringLiteral("Stok Durumu"), m_cmbDurum, panel), 0, 4);
    grid->addWidget(m_cmbDurum, 0, 5);
    grid->addWidget(caption(QStringLiteral("Araç Marka"), m_cmbAracMarka, panel), 1, 0);
    grid->addWidget(m_cmbAracMarka, 1, 1);
    grid->addWidget(caption(QStringLiteral("Araç Model"), m_cmbModel, panel), 1, 2);
    grid->addWidget(m_cmbModel, 1, 3);
    grid->addWidget(m_chkKmp, 1, 4);
    grid->addWidget(m_chkYeni, 1, 5);
    grid->addWidget(caption(QStringLiteral("Ürün Ana Kategori"), m_cmbAna, panel), 2, 0);
    grid->addWidget(m_cmbAna, 2, 1);
    grid->addWidget(caption(QStringLiteral("Ürün Alt Kategori"), m_cmbAlt1, panel), 2, 2);
    grid->addWidget(m_cmbAlt1, 2, 3);
    grid->addWidget(caption(QStringLiteral("Alt Ürün Grubu 2"), m_cmbAlt2, panel), 2, 4);
    grid->addWidget(m_cmbAlt2, 2, 5);
    // "Bul" and "Temizle" on top, history and view below them.
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_btnBul, 0, 0);
    buttons->addWidget(m_btnTemizle, 0, 1);
    buttons->addWidget(m_btnOnceki, 1, 0);
    buttons->addWidget(m_btnGorunum, 1, 1);
    // The button block spans all three criteria rows in column 6.
    grid->addLayout(buttons, 0, 6, 3, 1);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    m_grid = named(new DataGrid(this), "grdAramaView");
    SearchGrid::Context context;
    context.otherBasketsQuantity = [this](const QString &code) {
        // Without a user hook, an empty customer code is passed.
        return StockInfo::otherBasketsQuantity(m_db, code, m_hooks.user ? m_hooks.user().cariKodu : QString());
    };
    context.supplierStockText = [this](const QString &code) {
        return StockInfo::supplierStockText(m_db, code, m_hooks.user && m_hooks.user().plasiyer);
    };
    context.noteText = [this](const QString &code) { return StockInfo::informationText(m_db, code); };
    // With no hook set, the long equivalents hints are used.
    context.muadilVarYok = [this] { return !m_hooks.muadilVarYok || m_hooks.muadilVarYok(); };
    // Salesmen and staff see where a product on its way stands; customers
    // the plain text.
    context.supplyDetail = [this](const QString &code) {
        // Without a user hook a default-constructed SearchUser decides which text is shown.
        const SearchUser user = m_hooks.user ? m_hooks.user() : SearchUser{};
        if (!user.plasiyer)
            return SearchGrid::stockStatusHint(StockStatus::Yolda, true);
        return StockInfo::supplierOrderText(m_db, code) + QLatin1Char('\r')
            + StockInfo::customerOrderText(m_db, code, false);
    };
    m_grid->setColumns(SearchGrid::columns(context));
    m_grid->setHeaderHeight(35);
    // Every caption readable at the column's default width, also the
    // captions the settings give later.
    m_grid->keepCaptionsReadable();
    m_grid->setSortable(true);
    // Kept so setCatalogueView can restore the list row height after the 150-pixel catalogue rows.
    m_listRowHeight = m_grid->fixedRowHeight();
    // The rule reads m_campaign and m_renk each time it runs, so setRowColours and
    // setCampaignColour only need to call refreshStyles.
    m_grid->setRowStyleRule(
        [this](const RowSet &rows, int row) { return SearchGrid::rowStyle(rows, row, m_campaign, m_renk); });
    buildMenu();

    // The panel reads a product's note through this callback.
    m_stockInfo = new StockInfoPanel([this](const QString &code) { return StockInfo::productNote(m_db, code); }, this);
    m_stockInfo->setVisible(false);
    m_legend = new SearchLegend(this);

    m_pgcAna = named(new QTabWidget(this), "pgcAna");
    auto *stockList = named(new QWidget(m_pgcAna), "tabStokListesi");
    auto *listLayout = new QHBoxLayout(stockList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(m_grid, 1);
    listLayout->addWidget(m_stockInfo);
    m_pgcAna->addTab(stockList, QStringLiteral("Stok Listesi"));
    auto *oem = new OemNumbersPage(db, m_pgcAna);
    m_pgcAna->addTab(oem, QStringLiteral("OEM Numaraları"));

    // Panel, tabs, legend from top to bottom; addBand later inserts widgets above the panel.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(m_pgcAna, 1);
    layout->addWidget(m_legend);

    auto *ackIskonto = new QAction(QStringLiteral("Ürün Bilgileri"), this);
    ackIskonto->setObjectName(QStringLiteral("ackIskonto"));
    ackIskonto->setShortcut(QKeySequence(Qt::Key_F12));
    addAction(ackIskonto);
    connect(ackIskonto, &QAction::triggered, this, &SearchPage::toggleStockInfo);
    connect(m_btnGorunum, &QPushButton::clicked, this, &SearchPage::toggleView);
    // Each change of current row refreshes the info panel, except while showRows opens a result.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &SearchPage::currentRowChanged);

    m_actBul = new QAction(QStringLiteral("Bul"), this);
    m_actBul->setObjectName(QStringLiteral("actBul"));
    m_actTemizle = new QAction(QStringLiteral("Temizle"), this);
    m_actTemizle->setObjectName(QStringLiteral("actTemizle"));
    // F3 belongs to the main window: whoever holds the page also adds the
    // action to its window, so it clears from any page.
    m_actTemizle->setShortcut(QKeySequence(Qt::Key_F3));
    m_actTemizle->setShortcutContext(Qt::WindowShortcut);
    addAction(m_actTemizle);
    connect(m_actBul, &QAction::triggered, this, &SearchPage::actBul);
    connect(m_actTemizle, &QAction::triggered, this, &SearchPage::actTemizle);
    connect(m_btnBul, &QPushButton::clicked, this, &SearchPage::actBul);
    connect(m_btnTemizle, &QPushButton::clicked, this, &SearchPage::actTemizle);
    connect(m_btnOnceki, &QPushButton::clicked, this, &SearchPage::stepBack);
    // Enter in any criteria field searches, as the form's default button did.
    for (QLineEdit *edit : {m_edtHizliArama, m_edtMuadil, m_edtTamamlayici, m_edtOrjinalKodu, m_edtGrupKodu})
        connect(edit, &QLineEdit::returnPressed, this, &SearchPage::actBul);
    // The editable brand box gets Enter through its own line edit, not through the event filter.
    connect(m_cmbMarka->lineEdit(), &QLineEdit::returnPressed, this, &SearchPage::actBul);
    // Leaving the box shows the entry the text stands for.
    connect(m_cmbMarka->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const QString brand = supplierBrand();
        if (brand != m_cmbMarka->currentText())
            m_cmbMarka->setEditText(brand);
    });
    setUpperCaseInput(m_edtHizliArama);
    // A double-click takes the whole text, not one word of it.
    m_edtHizliArama->installEventFilter(this);
    // Enter in a closed list or on a check box searches as well.
    for (QWidget *w : std::initializer_list<QWidget *>{m_cmbAracMarka, m_cmbModel, m_cmbDurum, m_cmbAna, m_cmbAlt1,
                                                       m_cmbAlt2, m_chkKmp, m_chkYeni}) {
        w->installEventFilter(this);
        // m_enterSearches is the set of widgets whose Return or Enter eventFilter turns into a
        // search.
        m_enterSearches << w;
    }
    // loadLists blocks these signals while it fills the lists, so filling does not trigger these
    // reloads.
    connect(m_cmbAracMarka, &QComboBox::currentIndexChanged, this, &SearchPage::loadModels);
    connect(m_cmbAna, &QComboBox::currentIndexChanged, this, &SearchPage::loadSubGroups);
    connect(m_grid, &DataGrid::rowDoubleClicked, this, &SearchPage::onDoubleClick);
    // Enter in the result grid, and in the OEM grid for the search row, hands
    // the row's product to the order-line entry.
    const auto enterRow = [this](int row) {
        emit productChosen(m_grid->rowSet().value(row, QStringLiteral("stok_kodu")).toString());
    };
    connect(m_grid, &DataGrid::rowEntered, this, enterRow);
    connect(oem, &OemNumbersPage::entered, this, [this, enterRow] {
        // Enter in the OEM grid does nothing when the search grid has no valid current row.
        const int row = m_grid->currentRow();
        if (row >= 0 && row < m_grid->rowSet().rowCount())
            enterRow(row);
    });
    // The OEM numbers of the current search row, read each time the page shows.
    connect(m_pgcAna, &QTabWidget::currentChanged, this, [this, oem] {
        if (m_pgcAna->currentWidget() != oem)
            return;
        const int row = m_grid->currentRow();
        const RowSet &rows = m_grid->rowSet();
        if (row >= 0 && row < rows.rowCount())
            oem->showProduct(rows.value(row, QStringLiteral("stok_kodu")).toString(),
                             rows.value(row, QStringLiteral("stok_adi")).toString());
        else
            oem->clear();
    });
}

SearchPage::~SearchPage() = default;

// Handles three cases: a double-click on the quick-search field selects all its text, a release on
// the supplier label emits supplierListRequested, and Return or Enter in a widget of
// m_enterSearches runs a search. Each handled event is consumed, so the watched widget does not
// also act on it; every other event goes to the base filter.
bool SearchPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edtHizliArama && event->type() == QEvent::MouseButtonDblClick) {
        m_edtHizliArama->selectAll();
        return true;
    }
    if (watched == m_lblTedarikci && event->type() == QEvent::MouseButtonRelease) {
        emit supplierListRequested();
        return true;
    }
    if (event->type() == QEvent::KeyPress && m_enterSearches.contains(watched)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            actBul();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Without a message hook the page shows the text itself through MesajGoster.
void SearchPage::message(const QString &text, int kind)
{
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}

// Each list gets a blank first entry: an empty string for brands, " " for vehicle brands, and an
// empty caption carrying " " as data for main categories. Index -1 leaves each box with nothing
// chosen; the brand box also has its edit text cleared. Main categories take their caption from
// column 1 and their value from column 0.
void SearchPage::loadLists()
{
    m_cmbMarka->clear();
    m_cmbMarka->addItem(QString());
    const RowSet brands = Procedures::ap_Marka(m_db);
    for (int r = 0; r < brands.rowCount(); ++r)
        m_cmbMarka->addItem(brands.value(r, QStringLiteral("MARKA")).toString());
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbMarka->setEditText(QString());

    {
        // Blocked so that clearing and refilling does not call loadModels.
        const QSignalBlocker block(m_cmbAracMarka);
        m_cmbAracMarka->clear();
        m_cmbAracMarka->addItem(QStringLiteral(" "));
        const RowSet vehicles = Procedures::ap_AracMarka(m_db);
        for (int r = 0; r < vehicles.rowCount(); ++r)
            m_cmbAracMarka->addItem(vehicles.value(r, 0).toString());
        m_cmbAracMarka->setCurrentIndex(-1);
    }

    // Blocked so that clearing and refilling does not call loadSubGroups.
    const QSignalBlocker block(m_cmbAna);
    m_cmbAna->clear();
    m_cmbAna->addItem(QString(), QStringLiteral(" "));
    const RowSet groups = Procedures::ap_AnaKategori(m_db);
    for (int r = 0; r < groups.rowCount(); ++r)
        m_cmbAna->addItem(groups.value(r, 1).toString(), groups.value(r, 0));
    m_cmbAna->setCurrentIndex(-1);
}

// Always clears the model list first; with no vehicle brand chosen (index -1 gives empty text) it
// stays empty.
void SearchPage::loadModels()
{
    const QSignalBlocker block(m_cmbModel);
    m_cmbModel->clear();
    m_cmbModel->setCurrentIndex(-1);
    const QString brand = m_cmbAracMarka->currentText();
    if (brand.isEmpty())
        return;
    const RowSet models = Procedures::ap_AracModel(m_db, brand);
    for (int r = 0; r < models.rowCount(); ++r)
        m_cmbModel->addItem(models.value(r, 0).toString());
    m_cmbModel->setCurrentIndex(-1);
}

// Does nothing while no main category is chosen, leaving the sub list as it was. The query takes
// the category value with '%' appended, so a value of "12" is sent as "12%"; captions come from
// column 1, values from column 0.
void SearchPage::loadSubGroups()
{
    if (m_cmbAna->currentIndex() < 0)
        return;
    m_cmbAlt1->clear();
    m_cmbAlt1->setCurrentIndex(-1);
    const RowSet groups =
        Procedures::ap_AltKategori(m_db, m_cmbAna->currentData().toString() + QLatin1Char('%'));
    for (int r = 0; r < groups.rowCount(); ++r)
        m_cmbAlt1->addItem(groups.value(r, 1).toString(), groups.value(r, 0));
    m_cmbAlt1->setCurrentIndex(-1);
}

SearchCriteria SearchPage::criteria() const
{
    SearchCriteria c;
    c.hizliArama = m_edtHizliArama->text();
    c.tedarikci = supplierBrand();
    c.aracMarka = m_cmbAracMarka->currentText();
    c.aracModel = m_cmbModel->currentText();
    // Only above index 0, since index 0 is the blank entry; the sub-group lists have no blank
    // entry and count from index 0.
    if (m_cmbAna->currentIndex() > 0) {
        c.anaValue = m_cmbAna->currentData().toString();
        c.anaText = m_cmbAna->currentText();
    }
    if (m_cmbAlt1->currentIndex() >= 0) {
        c.alt1Value = m_cmbAlt1->currentData().toString();
        c.alt1Text = m_cmbAlt1->currentText();
    }
    if (m_cmbAlt2->currentIndex() >= 0) {
        c.alt2Value = m_cmbAlt2->currentData().toString();
        c.alt2Text = m_cmbAlt2->currentText();
    }
    c.durumIndex = m_cmbDurum->currentIndex();
    c.kampanya = m_chkKmp->isChecked();
    c.yeni = m_chkYeni->isChecked();
    c.ldYedek = m_chkLDYedek->isChecked();
    c.muadil = m_edtMuadil->text();
    c.tamamlayici = m_edtTamamlayici->text();
    c.orjinalKodu = m_edtOrjinalKodu->text();
    c.grupKodu = m_edtGrupKodu->text();
    return c;
}

// Compares the trimmed, uppercased typed text with each entry's uppercased text and returns the
// first matching entry in its own spelling, so "abc" typed finds an entry "Abc". Blank or
// unmatched text is returned exactly as typed, spaces included.
QString SearchPage::supplierBrand() const
{
    const QString typed = m_cmbMarka->currentText();
    const QString key = turkishUpper(typed.trimmed());
    if (key.isEmpty())
        return typed;
    for (int i = 0; i < m_cmbMarka->count(); ++i) {
        if (turkishUpper(m_cmbMarka->itemText(i)) == key)
            return m_cmbMarka->itemText(i);
    }
    return typed;
}

bool SearchPage::hasCriteria() const
{
    return SearchController::hasCriteria(criteria());
}

// A disabled Bul button means a search is still running, so a second call returns at once. The
// Enable guard re-enables the button on every way out, the early return for non-Searched outcomes
// included. The first tab is selected before searching so the result is visible.
void SearchPage::actBul()
{
    if (!m_btnBul->isEnabled())
        return;
    struct Enable
    {
        QPushButton *button;
        ~Enable() { button->setEnabled(true); }
    };
    const SearchCriteria c = criteria();
    BusyScope busy;
    m_btnBul->setEnabled(false);
    Enable enable{m_btnBul};
    m_pgcAna->setCurrentIndex(0);
    SearchController::Result result = m_controller->search(c);
    // Any other outcome leaves the grid and the info panel as they were.
    if (result.outcome != SearchController::Outcome::Searched)
        return;
    showRows(result.rows, std::move(result.rest));
    // An empty result sends focus back to the quick-search field so the user can retype.
    if (result.rows.isEmpty())
        m_edtHizliArama->setFocus();
    else
        m_grid->setFocus();
}

// m_opening stays true only through setRows and setCurrentRow, so the row changes these cause read
// no note; once it is rolled back, the panel is filled once for the new current row.
void SearchPage::showRows(const RowSet &rows, std::unique_ptr<RowFeed> rest)
{
    {
        // No note is read for the rows passed while the result opens.
        const QScopedValueRollback<bool> opening(m_opening, true);
        m_grid->setRows(rows, std::move(rest));
        if (!rows.isEmpty())
            m_grid->setCurrentRow(0);
    }
    m_stockInfo->showRow(m_grid->rowSet(), m_grid->currentRow(), true);
}

void SearchPage::currentRowChanged()
{
    if (!m_opening)
        m_stockInfo->showRow(m_grid->rowSet(), m_grid->currentRow(), true);
}

void SearchPage::toggleStockInfo()
{
    // Showing the panel fills its numbers but reads no note until the row
    // changes or a search runs.
    m_stockInfo->setVisible(!m_stockInfo->isVisible());
    // false here, where a search or a row change passes true.
    if (m_stockInfo->isVisible())
        m_stockInfo->showRow(m_grid->rowSet(), m_grid->currentRow(), false);
}

// Clears every criterion, the result and the info panel, then resets the controller's cursor.
// Resetting the vehicle brand triggers loadModels, while the main category is reset with its
// signals blocked, so the sub list and the models are cleared here directly.
void SearchPage::actTemizle()
{
    for (QLineEdit *edit : {m_edtHizliArama, m_edtMuadil, m_edtTamamlayici, m_edtGrupKodu, m_edtOrjinalKodu})
        edit->clear();
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbMarka->setEditText(QString());
    m_cmbAracMarka->setCurrentIndex(-1);
    for (QCheckBox *box : {m_chkKmp, m_chkYeni, m_chkLDYedek})
        box->setChecked(false);
    {
        const QSignalBlocker block(m_cmbAna);
        m_cmbAna->setCurrentIndex(-1);
    }
    m_cmbDurum->setCurrentIndex(-1);
    m_cmbAlt2->setCurrentIndex(-1);
    m_cmbAlt1->clear();
    m_cmbModel->clear();
    m_grid->setRowSet(RowSet());
    m_stockInfo->showRow(RowSet(), -1, false);
    m_pgcAna->setCurrentIndex(0);
    m_edtHizliArama->setFocus();
    m_controller->resetCursor();
}

// The vehicle brand is set before the model, since its index change reloads the model list the
// model is then looked up in; findText gives -1 for a missing text, leaving nothing chosen.
void SearchPage::stepBack()
{
    const SearchHistorySlot s = m_controller->stepBack();
    m_edtHizliArama->setText(s.hizliArama);
    m_chkKmp->setChecked(s.kampanya);
    m_chkYeni->setChecked(s.yeni);
    m_cmbMarka->setEditText(s.tedarikci);
    m_cmbAracMarka->setCurrentIndex(m_cmbAracMarka->findText(s.aracMarka));
    m_cmbModel->setCurrentIndex(m_cmbModel->findText(s.aracModel));
    m_cmbDurum->setCurrentIndex(s.durumIndex);
    m_edtGrupKodu->setText(s.grupKodu);
    m_edtOrjinalKodu->setText(s.orjinalKodu);
}

// The seven discount switches kl_isk1 to kl_isk7 are passed to the info panel in that order.
void SearchPage::applyGridValues(const GridValues &values, int stokDurum)
{
    SearchGrid::applyGridValues(*m_grid, values, stokDurum);
    QList<bool> discounts;
    for (int i = 1; i <= 7; ++i)
        discounts << values.shows(QStringLiteral("kl_isk%1").arg(i));
    m_stockInfo->setDiscountsVisible(discounts);
}

void SearchPage::setPointColumns(bool puan, bool puanDeger)
{
    m_grid->setColumnVisible(QStringLiteral("grdAramaViewPuan"), puan);
    m_grid->setColumnVisible(QStringLiteral("grdAramaViewPuanDeger"), puanDeger);
}

void SearchPage::setRowColours(const QColor &renk1, const QColor &renk2, const QColor &renk3)
{
    m_renk[0] = renk1;
    m_renk[1] = renk2;
    m_renk[2] = renk3;
    m_grid->refreshStyles();
}

// An invalid colour keeps the previous campaign colour; the legend and the grid are refreshed with
// whichever colour is kept.
void SearchPage::setCampaignColour(const QColor &colour)
{
    if (colour.isValid())
        m_campaign = colour;
    m_legend->setCampaignColour(m_campaign);
    m_grid->refreshStyles();
}

void SearchPage::setTwoEquivalentEntries(bool two)
{
    m_legend->setTwoEquivalentEntries(two);
}

void SearchPage::setRates(const Money &euro, const Money &dollar)
{
    m_legend->setRates(euro, dollar);
}

bool SearchPage::catalogueView() const
{
    return m_controller->catalogueView();
}

// Swaps the picture column between the catalogue form (STOK_IMG, picture editor, 200 wide,
// 150-pixel rows) and the list form (IMG, icon editor, 42 wide, the stored list row height).
// Without a picture column it returns after updating the controller and the button, leaving the
// columns and row height unchanged.
void SearchPage::setCatalogueView(bool on)
{
    m_controller->setCatalogueView(on);
    m_btnGorunum->setText(on ? QStringLiteral("Liste Görünüm") : QStringLiteral("Katalog Görünüm"));
    m_btnGorunum->setProperty("tag", on ? 1 : 0);
    QList<GridColumn> columns = m_grid->columns();
    const int picture = m_grid->columnIndex(QStringLiteral("grdAramaViewResim"));
    if (picture < 0)
        return;
    GridColumn &c = columns[picture];
    const bool shown = m_grid->isColumnVisible(c.name);
    if (on) {
        c.field = QStringLiteral("STOK_IMG");
        c.editor = GridColumn::Editor::Picture;
        c.width = 200;
    } else {
        c.field = QStringLiteral("IMG");
        c.editor = GridColumn::Editor::Icon;
        c.width = 42;
    }
    // The picture column keeps the visibility it had before the swap.
    c.visible = shown;
    // The other columns keep what the user and the switches made of them.
    for (int i = 0; i < columns.size(); ++i) {
        if (i != picture)
            columns[i].visible = m_grid->isColumnVisible(columns[i].name);
    }
    m_grid->setColumns(columns);
    m_grid->setFixedRowHeight(on ? 150 : m_listRowHeight);
}

// Switching the view needs at least one criterion, since it searches again at once in the new
// view.
void SearchPage::toggleView()
{
    if (!hasCriteria()) {
        message(QStringLiteral("En az bir kriter seçmelisiniz..."), 1);
        return;
    }
    setCatalogueView(!catalogueView());
    actBul();
}

// Builds the grid's context menu. The export action is taken out and put back just before "Cari
// Bazda Stok Hareket". Each entry is added to the grid as well, so its shortcut works while the
// grid has focus, and starts disabled until setRowAction gives it a handler, except equivalents,
// which has a fallback.
void SearchPage::buildMenu()
{
    QMenu *menu = m_grid->contextMenu();
    menu->setObjectName(QStringLiteral("pmArama"));
    QAction *exportAction = m_grid->exportAction();
    exportAction->setObjectName(QStringLiteral("mnItemArama_Excel"));
    menu->removeAction(exportAction);
    struct Entry
    {
        RowAction action;
        const char *name;
        const char *caption;
        QKeySequence keys;
        bool visible;
    };
    const Entry entries[] = {
        {RowAction::FollowUp, "mnTakipListesi", "Takip Listesine Ekle", {}, true},
        {RowAction::FieldSettings, "mnAlanAyarlari", "Alan Ayarları", {}, true},
        {RowAction::Picture, "mnResimGoster", "Resim Göster", QKeySequence(Qt::CTRL | Qt::Key_R), true},
        {RowAction::Equivalents, "mmMuadilleriniGoster", "Muadillerini Göster", QKeySequence(Qt::CTRL | Qt::Key_D), true},
        {RowAction::Complements, "mnTamamlayici", "Tamamlayıcı Ürünleri Göster", {}, false},
        {RowAction::CustomerMovements, "mnCariStokHareket", "Cari Bazda Stok Hareket",
         QKeySequence(Qt::CTRL | Qt::Key_W), true},
        {RowAction::StockMovements, "mmStokHareket", "Stok Hareket", QKeySequence(Qt::CTRL | Qt::Key_Q), false},
        {RowAction::StockOrderBalances, "mmSiparisBakiye", "Stok Bazında Sipariş Bakiyelerini Göster", {}, false},
        {RowAction::CustomerOrderBalances, "mmSiparisBakiyeCari", "Cari Bazında Sipariş Bakiyelerini Göster", {},
         false},
    };
    for (const Entry &e : entries) {
        if (e.action == RowAction::CustomerMovements)
            menu->addAction(exportAction);
        auto *action = new QAction(QString::fromUtf8(e.caption), m_grid);
        action->setObjectName(QLatin1String(e.name));
        action->setShortcut(e.keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setVisible(e.visible);
        // Searching the group needs no other window.
        action->setEnabled(e.action == RowAction::Equivalents);
        m_grid->addAction(action);
        menu->addAction(action);
        m_menuActions.insert(int(e.action), action);
        const RowAction which = e.action;
        connect(action, &QAction::triggered, this, [this, which] {
            const int row = m_grid->currentRow();
            // With no current row only FieldSettings runs, and it is called with row -1.
            if (row < 0 && which != RowAction::FieldSettings)
                return;
            // Equivalents without a handler searches the row's group itself, but only when its
            // muadil count is above 0.
            if (runAction(which, row) || which != RowAction::Equivalents)
                return;
            const RowSet &rows = m_grid->rowSet();
            if (rows.value(row, QStringLiteral("muadil")).toInt() > 0)
                searchEquivalents(rows.value(row, QStringLiteral("muadil_kod")).toString());
        });
    }
    // Copies the display text of the current cell, whichever column it is in.
    auto *copy = new QAction(QStringLiteral("Stok Kodu Kopyala"), m_grid);
    copy->setObjectName(QStringLiteral("mnStokKoduKopyala"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_grid->addAction(copy);
    // Between "Stok Hareket" and the order balances.
    menu->insertAction(m_menuActions.value(int(RowAction::StockOrderBalances)), copy);
    connect(copy, &QAction::triggered, this, &SearchPage::copyCell);
}

// An empty handler disables the entry again, except for equivalents, which keeps its fallback.
// Handlers are stored even for actions with no menu entry, such as EquivalentsOrder.
void SearchPage::setRowAction(RowAction action, RowHandler handler)
{
    if (QAction *a = m_menuActions.value(int(action)))
        a->setEnabled(bool(handler) || action == RowAction::Equivalents);
    m_handlers.insert(int(action), std::move(handler));
}

QAction *SearchPage::menuAction(RowAction action) const
{
    return m_menuActions.value(int(action));
}

// If loading the list throws, chooseSupplier({}) still runs, searching when the box already holds
// text, and the exception is passed on. After the dialog the chosen brand, possibly empty, goes to
// chooseSupplier.
void SearchPage::showSupplierList()
{
    TfrmTedarikci picker(m_db, this);
    try {
        picker.load();
    } catch (...) {
        chooseSupplier({});
        throw;
    }
    picker.exec();
    chooseSupplier(picker.chosenBrand());
}

void SearchPage::searchTextAndBrand(const QString &text, const QString &brand)
{
    m_edtHizliArama->setText(text);
    m_cmbMarka->setEditText(brand);
    actBul();
}

void SearchPage::clearTextAndBrand()
{
    m_edtHizliArama->clear();
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbMarka->setEditText(QString());
}

// Bands are inserted from the top in the order of the calls, each below the previous one and all
// above the criteria panel; a null band or a layout that is not a QVBoxLayout is ignored.
void SearchPage::addBand(QWidget *band)
{
    auto *box = qobject_cast<QVBoxLayout *>(layout());
    if (!box || !band)
        return;
    box->insertWidget(m_bands++, band);
}

// An empty choice keeps the current text; a search runs only when the box is not blank.
void SearchPage::chooseSupplier(const QString &chosen)
{
    if (!chosen.isEmpty())
        m_cmbMarka->setEditText(chosen);
    if (!m_cmbMarka->currentText().trimmed().isEmpty())
        actBul();
}

// Returns true only when a handler was registered and has run, so callers can fall back otherwise.
bool SearchPage::runAction(RowAction action, int row)
{
    const RowHandler handler = m_handlers.value(int(action));
    if (!handler)
        return false;
    handler(m_grid->rowSet(), row);
    return true;
}

void SearchPage::copyCell()
{
    const QModelIndex index = m_grid->currentIndex();
    if (!index.isValid())
        return;
    QApplication::clipboard()->setText(index.data(Qt::DisplayRole).toString());
}

// Clears the whole page first so no other criterion narrows the search, then clears the hidden
// field again so later searches do not carry it.
void SearchPage::searchEquivalents(const QString &key)
{
    actTemizle();
    m_edtMuadil->setText(key);
    actBul();
    m_edtMuadil->clear();
}

void SearchPage::searchComplements(const QString &listText)
{
    actTemizle();
    m_edtTamamlayici->setText(listText);
    actBul();
    m_edtTamamlayici->clear();
}

// The clicked column's name decides. In the picture column only IMG "1" opens the picture, and no
// product is chosen either way. A muadil column with a count above 0 runs EquivalentsOrder when
// the hook asks for the dialog and a handler exists, otherwise it searches the group. A complement
// column flagged 1 runs its handler. Every other click, including those where a flag is not met,
// emits productChosen.
void SearchPage::onDoubleClick(int row, int column)
{
    const RowSet &rows = m_grid->rowSet();
    const QString name = column >= 0 && column < m_grid->columns().size() ? m_grid->columns().at(column).name
                                                                          : QString();
    if (name == QLatin1String("grdAramaViewResim")) {
        if (rows.value(row, QStringLiteral("IMG")).toString().trimmed() == QLatin1String("1"))
            runAction(RowAction::Picture, row);
        return;
    }
    if (name == QLatin1String("grdAramaViewmuadil") && rows.value(row, QStringLiteral("muadil")).toInt() > 0) {
        const bool dialog = m_hooks.muadilUygulama && m_hooks.muadilUygulama();
        if (!dialog || !runAction(RowAction::EquivalentsOrder, row))
            searchEquivalents(rows.value(row, QStringLiteral("muadil_kod")).toString());
        return;
    }
    if (name == QLatin1String("grdAramaViewtamamlayici") && rows.value(row, QStringLiteral("tamamlayici")).toInt() == 1) {
        runAction(RowAction::Complements, row);
        return;
    }
    emit productChosen(rows.value(row, QStringLiteral("stok_kodu")).toString());
}
