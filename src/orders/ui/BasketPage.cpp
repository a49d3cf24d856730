/*
 * Builds the basket tab and keeps its grid, totals and controls in step with the stored basket.
 * Every change to the stored basket goes through change(), which runs the store call and then
 * actSepetOpen() to read the basket again for the current view, even when the call threw. Deleting
 * the whole basket or one row, ticking all rows or one row, and adding an order balance all take
 * that path. actSepetOpen() fills m_result and m_open, the shared state that isEmpty(), the menu
 * actions and the double-click handler read row values from. Windows of other areas are reached
 * only through Hooks; message() and question() fall back to MesajGoster and SoruSor when their
 * hooks are not set.
 */
#include "orders/ui/BasketPage.h"

#include "common/Format.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "orders/ui/BasketGrid.h"
#include "search/StockInfoProcedures.h"
#include "search/ui/SearchGrid.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The notes memo is cut back to this many characters on every text change.
constexpr int MaxNotes = 280;

// A read-only, right-aligned box that takes no focus, so a total can be shown but not typed into
// or tabbed to.
QLineEdit *totalBox(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

BasketPage::BasketPage(Database &db, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("tabSepet"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    // Stays empty until setSidePanel() adds a widget to it, left of the main column.
    m_sideSlot = new QHBoxLayout;
    m_sideSlot->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(m_sideSlot);

    auto *main = new QVBoxLayout;
    // Stretch 1 lets the main column take the spare width, not the side panel.
    outer->addLayout(main, 1);

    // The top bar: the view and the select-all box.
    auto *top = new QHBoxLayout;
    auto *rdoSepet = new QGroupBox(this);
    rdoSepet->setObjectName(QStringLiteral("rdoSepet"));
    auto *views = new QHBoxLayout(rdoSepet);
    views->setContentsMargins(6, 2, 6, 2);
    rdoKullanici = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"), rdoSepet);
    rdoKullanici->setObjectName(QStringLiteral("rdoKullaniciSepeti"));
    rdoTumu = new QRadioButton(QStringLiteral("Tüm Sepet"), rdoSepet);
    rdoTumu->setObjectName(QStringLiteral("rdoTumSepet"));
    // Checked before the group is connected, so this first check does not read the basket while
    // the page is still being built.
    rdoTumu->setChecked(true);
    auto *group = new QButtonGroup(rdoSepet);
    group->addButton(rdoKullanici, 0);
    group->addButton(rdoTumu, 1);
    views->addWidget(rdoKullanici);
    views->addWidget(rdoTumu);
    // idToggled fires for the button turned off and for the one turned on; the on test makes one
    // switch read the basket once, for the new view.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            actSepetOpen();
    });
    chkSepetOnay = new QCheckBox(QStringLiteral("Tümünü Seç"), this);
    chkSepetOnay->setObjectName(QStringLiteral("chkSepetOnay"));
    chkSepetOnay->setChecked(true);
    // clicked is emitted for user clicks and not for setChecked(), so only the user's click runs
    // tickAll().
    connect(chkSepetOnay, &QCheckBox::clicked, this, [this](bool on) { tickAll(on); });
    top->addWidget(rdoSepet);
    top->addWidget(chkSepetOnay);
    top->addStretch();
    main->addLayout(top);

    GridSepet = new DataGrid(this);
    GridSepet->setObjectName(QStringLiteral("GridSepet"));
    GridSepet->setColumns(BasketGrid::columns(false));
    GridSepet->setHeaderHeight(35);
    GridSepet->keepCaptionsReadable();
    // The rule reads m_campaign and m_renk each time it styles a row, which is why setRowColours()
    // only needs refreshStyles() afterwards.
    GridSepet->setRowStyleRule(
        [this](const RowSet &rows, int row) { return SearchGrid::rowStyle(rows, row, m_campaign, m_renk); });
    connect(GridSepet, &DataGrid::rowDoubleClicked, this, &BasketPage::onDoubleClick);
    // Entering a row runs the same quantity change as the menu entry and the double-click.
    connect(GridSepet, &DataGrid::rowEntered, this, [this](int) { changeQuantity(); });
    // The "Onay" cell is the one cell that changes: a click ticks or unticks it.
    connect(GridSepet, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        // Clicks on any other column only move the focus.
        if (index.column() == GridSepet->columnIndex(QStringLiteral("grdv_spt_Onay")))
            toggleRow(index.row());
    });
    main->addWidget(GridSepet, 1);
    buildMenu();

    // Below: notes and shipping place, totals, operations.
    auto *bottom = new QHBoxLayout;
    auto *notesBox = new QGroupBox(QStringLiteral("Notlar"), this);
    notesBox->setObjectName(QStringLiteral("grpNotlar"));
    auto *notesLayout = new QVBoxLayout(notesBox);
    memNotlar = new QPlainTextEdit(notesBox);
    memNotlar->setObjectName(QStringLiteral("memNotlar"));
    memNotlar->setMaximumHeight(70);
    // setPlainText() fires textChanged again, but the cut text is then within MaxNotes, so the
    // second pass changes nothing; setPlainText() also resets the cursor, hence the move back to
    // the end.
    connect(memNotlar, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = memNotlar->toPlainText();
        if (text.size() > MaxNotes) {
            memNotlar->setPlainText(text.left(MaxNotes));
            memNotlar->moveCursor(QTextCursor::End);
        }
    });
    notesLayout->addWidget(memNotlar);
    bottom->addWidget(notesBox, 1);
    rdoSevkiyatYeri = new QGroupBox(QStringLiteral("Sevkiyat Yeri"), this);
    rdoSevkiyatYeri->setObjectName(QStringLiteral("rdoSevkiyatYeri"));
    (new QVBoxLayout(rdoSevkiyatYeri))->setAlignment(Qt::AlignTop);
    // The group's button ids are indexes into m_locations, set by setShippingLocations().
    m_locationGroup = new QButtonGroup(rdoSevkiyatYeri);
    bottom->addWidget(rdoSevkiyatYeri);

    auto *totalsBox = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    totalsBox->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto *totals = new QFormLayout(totalsBox);
    edtBrutTutar = totalBox(QStringLiteral("edtBrutTutar"), totalsBox);
    edtIskonto = totalBox(QStringLiteral("edtIskonto"), totalsBox);
    edtAraToplam = totalBox(QStringLiteral("edtAraToplam"), totalsBox);
    edtKdv = totalBox(QStringLiteral("edtKdv"), totalsBox);
    edtGenelToplam = totalBox(QStringLiteral("edtGenelToplam"), totalsBox);
    QFont bold = edtGenelToplam->font();
    bold.setBold(true);
    edtGenelToplam->setFont(bold);
    edtSatirIsk = totalBox(QStringLiteral("edtSatirIsk"), totalsBox);
    // showTotals() fills this box but it stays hidden, and actSepetAltBosalt() does not reset it.
    edtSatirIsk->hide();
    totals->addRow(QStringLiteral("Brüt Tutar"), edtBrutTutar);
    totals->addRow(QStringLiteral("İskonto"), edtIskonto);
    totals->addRow(QStringLiteral("Ara Toplam"), edtAraToplam);
    totals->addRow(QStringLiteral("KDV"), edtKdv);
    totals->addRow(QStringLiteral("Genel Toplam"), edtGenelToplam);
    bottom->addWidget(totalsBox);

    auto *work = new QGroupBox(QStringLiteral("İşlem"), this);
    work->setObjectName(QStringLiteral("grpIslem"));
    auto *workLayout = new QVBoxLayout(work);
    btnSiparisGonder = new QPushButton(QStringLiteral("Sipariş Gönder"), work);
    btnSiparisGonder->setObjectName(QStringLiteral("actHemenSiparis"));
    // The send button starts enabled only when sendOrder is set; setSending() keeps the same rule.
    btnSiparisGonder->setEnabled(bool(m_hooks.sendOrder));
    connect(btnSiparisGonder, &QPushButton::clicked, this, [this] {
        if (m_hooks.sendOrder && btnSiparisGonder->isEnabled())
            m_hooks.sendOrder();
    });
    btnSepetSil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"), work);
    btnSepetSil->setObjectName(QStringLiteral("actSepetSil"));
    connect(btnSepetSil, &QPushButton::clicked, this, &BasketPage::actSepetSil);
    workLayout->addWidget(btnSiparisGonder);
    workLayout->addWidget(btnSepetSil);
    workLayout->addStretch();
    bottom->addWidget(work);
    main->addLayout(bottom);

    // Totals start at zero and m_open stays false; the basket is read only when actSepetOpen() is
    // first called.
    actSepetAltBosalt();
}

// Takes the grid's export entry out of its context menu and adds it back after "Satır Sil" and
// "Miktar Değiştir", then adds the copy and move entries; export stays hidden until setUserKind()
// shows it.
void BasketPage::buildMenu()
{
    QMenu *menu = GridSepet->contextMenu();
    QAction *exportAction = GridSepet->exportAction();
    exportAction->setObjectName(QStringLiteral("mnItemSepet_Excel"));
    exportAction->setVisible(false);
    menu->removeAction(exportAction);
    mnSatirSil = menu->addAction(QStringLiteral("Satır Sil"));
    mnSatirSil->setObjectName(QStringLiteral("mnSatirSil"));
    connect(mnSatirSil, &QAction::triggered, this, &BasketPage::deleteRow);
    mnMiktarDegistir = menu->addAction(QStringLiteral("Miktar Değiştir"));
    mnMiktarDegistir->setObjectName(QStringLiteral("mnMiktarDegistir"));
    connect(mnMiktarDegistir, &QAction::triggered, this, &BasketPage::changeQuantity);
    menu->addAction(exportAction);
    mnStokKoduKopyala = menu->addAction(QStringLiteral("Stok Kodu Kopyala"));
    mnStokKoduKopyala->setObjectName(QStringLiteral("mnSepetStokKoduKopyala"));
    mnStokKoduKopyala->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // WidgetShortcut makes Ctrl+C fire only while the grid has focus, and the action has to be
    // added to the grid for that shortcut to work.
    mnStokKoduKopyala->setShortcutContext(Qt::WidgetShortcut);
    GridSepet->addAction(mnStokKoduKopyala);
    connect(mnStokKoduKopyala, &QAction::triggered, this, [this] {
        const int row = GridSepet->currentRow();
        if (row >= 0)
            QApplication::clipboard()->setText(m_result.rows.value(row, QStringLiteral("stok_kodu")).toString());
    });
    mnFarkliCariyeAktar = menu->addAction(QStringLiteral("Seçili Ürünleri Farklı Cariye aktar"));
    mnFarkliCariyeAktar->setObjectName(QStringLiteral("mnFarkliCariyeAktar"));
    // Shown to salesmen and staff once there is a move to run.
    mnFarkliCariyeAktar->setVisible(false);
    connect(mnFarkliCariyeAktar, &QAction::triggered, this, [this] {
        // Collects the INCKEYNO of every row whose sp_onay is 1, passes the list to the hook, then
        // reads the basket again to show the rows that were moved.
        if (!m_hooks.moveToCustomer || isEmpty())
            return;
        QList<qint64> keys;
        for (int r = 0; r < m_result.rows.rowCount(); ++r) {
            if (m_result.rows.value(r, QStringLiteral("sp_onay")).toInt() == 1)
                keys << m_result.rows.value(r, QStringLiteral("INCKEYNO")).toLongLong();
        }
        m_hooks.moveToCustomer(keys);
        actSepetOpen();
    });
}

// Export is shown only for kullaniciTipi 2; the move entry needs both a salesman and a set
// moveToCustomer hook; the CepIsk column follows the salesman flag.
void BasketPage::setUserKind(int kullaniciTipi, bool salesman)
{
    // "Excel'e Aktar" is for staff.
    GridSepet->exportAction()->setVisible(kullaniciTipi == 2);
    mnFarkliCariyeAktar->setVisible(salesman && m_hooks.moveToCustomer);
    GridSepet->setColumnVisible(QStringLiteral("grdv_spt_CepIsk"), salesman);
}

// Names each shown control or column whose hook is missing; for example a visible Muadil column
// with showEquivalents unset adds "showEquivalents". The send button is tested with isHidden(),
// which does not depend on whether the page itself is on screen.
QStringList BasketPage::unsetHooks() const
{
    QStringList unset;
    const auto need = [&unset](bool shown, bool set, const char *name) {
        if (shown && !set)
            unset << QLatin1String(name);
    };
    need(GridSepet->isColumnVisible(QStringLiteral("grdv_spt_Muadil")), bool(m_hooks.showEquivalents),
         "showEquivalents");
    need(GridSepet->isColumnVisible(QStringLiteral("grdv_spt_Resim")), bool(m_hooks.showPicture), "showPicture");
    need(mnMiktarDegistir->isVisible(), bool(m_hooks.changeQuantity), "changeQuantity");
    need(mnFarkliCariyeAktar->isVisible(), bool(m_hooks.moveToCustomer), "moveToCustomer");
    need(!btnSiparisGonder->isHidden(), bool(m_hooks.sendOrder), "sendOrder");
    return unset;
}

void BasketPage::setShippingLocations(const QList<ShippingLocation> &locations)
{
    // Old choices are removed and deleted first, so repeated calls do not pile buttons up.
    for (QAbstractButton *b : m_locationGroup->buttons()) {
        m_locationGroup->removeButton(b);
        delete b;
    }
    m_locations = locations;
    for (int i = 0; i < locations.size(); ++i) {
        auto *choice = new QRadioButton(locations.at(i).caption, rdoSevkiyatYeri);
        choice->setObjectName(QStringLiteral("rdoSevkiyatYeri_%1").arg(locations.at(i).value));
        m_locationGroup->addButton(choice, i);
        rdoSevkiyatYeri->layout()->addWidget(choice);
    }
    // With an empty list nothing is checked and shippingLocation() returns nothing.
    if (!locations.isEmpty())
        m_locationGroup->button(0)->setChecked(true);
}

std::optional<ShippingLocation> BasketPage::shippingLocation() const
{
    // checkedId() is -1 when no button is checked; the size check also rejects an id beyond
    // m_locations.
    const int chosen = m_locationGroup->checkedId();
    if (chosen < 0 || chosen >= m_locations.size())
        return std::nullopt;
    return m_locations.at(chosen);
}

QString BasketPage::notes() const
{
    return memNotlar->toPlainText();
}

void BasketPage::setNotes(const QString &text)
{
    memNotlar->setPlainText(text);
}

void BasketPage::clearNotes()
{
    memNotlar->clear();
}

void BasketPage::setSending(bool sending)
{
    // Turning sending off still leaves the button disabled when sendOrder is not set.
    btnSiparisGonder->setEnabled(!sending && bool(m_hooks.sendOrder));
}

void BasketPage::setSidePanel(QWidget *panel)
{
    m_sideSlot->addWidget(panel);
}

void BasketPage::setRowColours(const QColor &campaign, const QColor &renk1, const QColor &renk2, const QColor &renk3)
{
    // An invalid campaign colour keeps the current one, while the three row colours are always
    // replaced.
    if (campaign.isValid())
        m_campaign = campaign;
    m_renk[0] = renk1;
    m_renk[1] = renk2;
    m_renk[2] = renk3;
    GridSepet->refreshStyles();
}

bool BasketPage::tumu() const
{
    return rdoTumu->isChecked();
}

// Checking the other radio button fires idToggled and so reads the basket; if the button was
// already checked nothing is emitted and nothing is read.
void BasketPage::setTumu(bool tumu)
{
    (tumu ? rdoTumu : rdoKullanici)->setChecked(true);
}

// Empty before the first read, after a failed read, when the view has no customer, or when the
// read gave no rows.
bool BasketPage::isEmpty() const
{
    return !m_open || m_result.rows.isEmpty();
}

BasketView BasketPage::view() const
{
    // The user hook supplies customer and salesman fields; only the view flag is set here.
    BasketView v = m_hooks.user ? m_hooks.user() : BasketView();
    v.tumu = tumu();
    return v;
}

void BasketPage::actSepetOpen()
{
    // The focused row's INCKEYNO is kept before m_result is replaced, or -1 when no row has focus.
    const int focused = GridSepet->currentRow();
    const qint64 key = focused >= 0 ? m_result.rows.value(focused, QStringLiteral("INCKEYNO")).toLongLong() : -1;
    try {
        const BasketView v = view();
        // Without a customer no query runs and the page counts as closed.
        if (v.cariKodu.isEmpty()) {
            m_result = {};
            m_open = false;
        } else {
            m_result = Procedures::ap_Sepet(m_db, v);
            m_open = true;
        }
    } catch (const std::exception &e) {
        m_result = {};
        m_open = false;
        GridSepet->setRowSet(RowSet());
        actSepetAltBosalt();
        message(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), 1);
        return;
    }
    GridSepet->setRowSet(m_result.rows);
    if (m_result.rows.isEmpty()) {
        actSepetAltBosalt();
        return;
    }
    // Back to the row that had the focus, when it is still there.
    for (int r = 0; r < m_result.rows.rowCount(); ++r) {
        if (m_result.rows.value(r, QStringLiteral("INCKEYNO")).toLongLong() == key) {
            GridSepet->setCurrentRow(r);
            break;
        }
    }
    showTotals();
}

void BasketPage::showTotals()
{
    // The part before the semicolon formats positive amounts and the part after it negative ones,
    // both with two decimals.
    const QString format = QStringLiteral(",0.00;-,0.00");
    const BasketTotals &t = m_result.totals;
    edtBrutTutar->setText(Format::number(t.brutTutar, format));
    edtIskonto->setText(Format::number(t.toplamIsk, format));
    edtAraToplam->setText(Format::number(t.araToplam(), format));
    edtKdv->setText(Format::number(t.kdv, format));
    edtGenelToplam->setText(Format::number(t.genelToplam(), format));
    edtSatirIsk->setText(Format::number(t.satirIsk, format));
}

void BasketPage::actSepetAltBosalt()
{
    // The stored totals are reset as well as the five visible boxes.
    m_result.totals = {};
    const QString zero = Format::number(Money(), QStringLiteral(",0.00;-,0.00"));
    for (QLineEdit *e : {edtBrutTutar, edtIskonto, edtAraToplam, edtKdv, edtGenelToplam})
        e->setText(zero);
}

void BasketPage::change(const std::function<void()> &work)
{
    // The basket is read again whatever happened; a failure then goes on to
    // the program's error handling.
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    // actSepetOpen() catches its own read errors and shows them as a message, so a failed read
    // does not replace the work's failure.
    actSepetOpen();
    if (failure)
        std::rethrow_exception(failure);
}

void BasketPage::actSepetSil()
{
    if (isEmpty() || !question(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return;
    // Deletes the whole basket of the current view, after the question is answered yes.
    change([this] { Procedures::ap_SepetDelete(m_db, view()); });
}

void BasketPage::deleteRow()
{
    const int row = GridSepet->currentRow();
    if (isEmpty() || row < 0 || !question(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    // The key is read before change(), because the reload replaces m_result.
    const qint64 key = m_result.rows.value(row, QStringLiteral("INCKEYNO")).toLongLong();
    change([this, key] { Procedures::ap_SepetDeleteID(m_db, key, view().cariKodu); });
}

void BasketPage::changeQuantity()
{
    const int row = GridSepet->currentRow();
    if (isEmpty() || row < 0 || !m_hooks.changeQuantity)
        return;
    // The hook gets the focused row's stok_kodu; the reload after it shows the new quantity. This
    // does not go through change(), so if the hook throws, the basket is not read again.
    m_hooks.changeQuantity(m_result.rows.value(row, QStringLiteral("stok_kodu")).toString());
    actSepetOpen();
}

void BasketPage::tickAll(bool onay)
{
    // The label follows the new state even when the basket is empty and nothing is stored.
    chkSepetOnay->setText(onay ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt"));
    if (isEmpty())
        return;
    change([this, onay] { Basket::setTicks(m_db, view(), onay); });
}

void BasketPage::toggleRow(int row)
{
    if (isEmpty() || row < 0 || row >= m_result.rows.rowCount())
        return;
    const qint64 key = m_result.rows.value(row, QStringLiteral("INCKEYNO")).toLongLong();
    // The new state is the opposite of the row's: sp_onay 1 unticks, any other value ticks.
    const bool onay = m_result.rows.value(row, QStringLiteral("sp_onay")).toInt() != 1;
    // Focus is set before the reload, so actSepetOpen() restores it by this row's key.
    GridSepet->setCurrentRow(row);
    change([this, key, onay] { Basket::setRowTick(m_db, key, view().cariKodu, onay); });
}

bool BasketPage::addOrderBalance(const QString &stokKodu, const QString &fisNo, Money kalanMiktar)
{
    const BasketView v = view();
    // A product and a customer are both needed; otherwise the call returns false without a
    // message.
    if (stokKodu.isEmpty() || v.cariKodu.isEmpty())
        return false;
    const QString already = QStringLiteral("Bu ürün daha önce sepete eklenmiş..");
    // A line already stored for this product and customer refuses the add before the question is
    // asked.
    if (!StockInfo::basketRow(m_db, stokKodu, v.cariKodu).isEmpty()) {
        message(already, 1);
        return false;
    }
    if (!question(QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")))
        return false;
    BasketLine line;
    line.cariKodu = v.cariKodu;
    line.stokKodu = stokKodu;
    line.miktar = kalanMiktar;
    line.plasiyermi = v.plasiyermi;
    line.plasiyerKodu = v.plasiyerKodu;
    line.terminalNo = v.terminalNo;
    // For a salesman (plasiyermi "E") with code P1 the record id is P1; otherwise it is the
    // customer code.
    line.kayitId = v.plasiyermi == QLatin1String("E") ? v.plasiyerKodu : v.cariKodu;
    // A non-empty text from checkLine is the reason for refusing, shown as is.
    const QString problem = Basket::checkLine(line);
    if (!problem.isEmpty()) {
        message(problem, 1);
        return false;
    }
    bool added = false;
    // added is captured by reference; if the add throws, change() rethrows and the code below is
    // not reached.
    change([&] { added = Basket::addOrderBalance(m_db, line, fisNo); });
    if (!added) {
        // Another terminal put it in meanwhile.
        message(already, 1);
        return false;
    }
    message(QStringLiteral("Sipariş Bakiyesi ") + stokKodu + QStringLiteral(" Kodlu stok ")
                + Format::number(kalanMiktar, QString()) + QStringLiteral(" adet olarak eklendi"),
            0);
    return true;
}

void BasketPage::onDoubleClick(int row, int column)
{
    if (isEmpty() || row < 0 || row >= m_result.rows.rowCount())
        return;
    const QList<GridColumn> &columns = GridSepet->columns();
    // A column outside the grid's columns gives an empty name, which falls through to the quantity
    // change.
    const QString name = column >= 0 && column < columns.size() ? columns.at(column).name : QString();
    if (name.compare(QLatin1String("grdv_spt_Onay"), Qt::CaseInsensitive) == 0)
        return; // the click has ticked it already
    if (name.compare(QLatin1String("grdv_spt_Muadil"), Qt::CaseInsensitive) == 0) {
        // The equivalents window opens only when the row's muadil count is above 0 and the hook is
        // set; the basket is read again afterwards.
        if (m_result.rows.value(row, QStringLiteral("muadil")).toInt() > 0 && m_hooks.showEquivalents) {
            m_hooks.showEquivalents(m_result.rows.value(row, QStringLiteral("muadil_kod")).toString());
            actSepetOpen();
        }
        return;
    }
    if (name.compare(QLatin1String("grdv_spt_Resim"), Qt::CaseInsensitive) == 0) {
        // The picture opens only when IMG is 1 for the row.
        if (m_result.rows.value(row, QStringLiteral("IMG")).toInt() == 1 && m_hooks.showPicture)
            m_hooks.showPicture(m_result.rows.value(row, QStringLiteral("stok_kodu")).toString(),
                                m_result.rows.value(row, QStringLiteral("STOK_ADI")).toString());
        return;
    }
    // Every other column focuses the row and runs the quantity change.
    GridSepet->setCurrentRow(row);
    changeQuantity();
}

void BasketPage::message(const QString &text, int kind)
{
    // kind is passed on unchanged; this page uses 1 for errors and refusals and 0 for success.
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}

bool BasketPage::question(const QString &text)
{
    return m_hooks.question ? m_hooks.question(text) : SoruSor(text);
}
