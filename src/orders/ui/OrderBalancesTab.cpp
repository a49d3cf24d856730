/*
 * Shows the current customer's order balances for a date range and passes single lines on through
 * hooks. The constructor builds the date row, the grid with its columns and the two pop-up
 * actions. refresh asks the customer hook and either loads ap_MSiparisBak or clears the grid. The
 * pop-up actions read the grid's current row and hand its stock code, document number or remaining
 * quantity to the hooks. updateButtons runs after each grid change here, so "Sipariş İşlemleri" is
 * enabled only while rows are loaded.
 */
#include "orders/ui/OrderBalancesTab.h"

#include "common/ui/DataGrid.h"
#include "orders/OrderFollowUp.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A shared builder gives both date boxes the same calendar pop-up and day.month.year display.
QDateEdit *dateBox(const char *name, const QDate &date, QWidget *parent)
{
    auto *box = new QDateEdit(date, parent);
    box->setObjectName(QLatin1String(name));
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return box;
}

} // namespace

OrderBalancesTab::OrderBalancesTab(Database &db, Hooks hooks, const QDate &today, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("tabSiparisBakiye"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *top = new QHBoxLayout;
    // In calendar year Y, the range starts on 1 January of Y−1 and ends on 31 December of Y, which
    // covers two whole years.
    dtBaslangic = dateBox("dtBaslangic", QDate(today.year() - 1, 1, 1), this);
    dtBitis = dateBox("dtBitis", QDate(today.year(), 12, 31), this);
    btnGetir = new QPushButton(QStringLiteral("Getir"), this);
    btnGetir->setObjectName(QStringLiteral("btnGetir"));
    btnSiparisIslem = new QPushButton(QStringLiteral("Sipariş İşlemleri"), this);
    btnSiparisIslem->setObjectName(QStringLiteral("btnSiparisIslem"));
    top->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), this));
    top->addWidget(dtBaslangic);
    top->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), this));
    top->addWidget(dtBitis);
    top->addWidget(btnGetir);
    top->addStretch();
    top->addWidget(btnSiparisIslem);
    layout->addLayout(top);

    grdSiparisBakiye = new DataGrid(this);
    grdSiparisBakiye->setObjectName(QStringLiteral("grdSiparisBakiye"));
    // Each column's object name is the grid's name followed by the field. The format defaults to
    // none and the column is visible unless the last argument says otherwise.
    const auto column = [](const char *field, const char *caption, int width, const char *format = "",
                           bool visible = true) {
        return GridColumn{.name = QStringLiteral("grdSiparisBakiye") + QLatin1String(field),
                          .field = QLatin1String(field), .caption = QString::fromUtf8(caption), .width = width,
                          .format = QLatin1String(format), .visible = visible};
    };
    // The fields must match the columns ap_MSiparisBak returns. stok_kodu, FISNO, KALANMIK and
    // stok_Adi are also read by name in addToBasket and addToFollowUp, so renaming one here breaks
    // those actions.
    grdSiparisBakiye->setColumns({
        column("FISNO", "Sipariş No", 110),
        column("sthar_tarih", "Tarihi", 80, "dd/mm/yyyy"),
        column("stok_kodu", "Stok Kodu", 110),
        column("stok_Adi", "Stok Adı", 220),
        column("URETICI_KODU", "Üretici Kodu", 110),
        column("MARKA", "Marka", 90),
        column("muadil", "Muadil", 50),
        column("STOK_DURUM", "Stok Durum", 70),
        column("STOK_BAKIYE", "Stok Bakiye", 70, ",0.;-,0.", false),
        column("STHAR_GCMIK", "Sipariş Miktarı", 90, ",0.;-,0."),
        column("TESLIMMIK", "Gönderilen Miktar", 100, ",0.;-,0."),
        column("KALANMIK", "Kalan Miktar", 80, ",0.;-,0."),
    });
    grdSiparisBakiye->keepCaptionsReadable();
    layout->addWidget(grdSiparisBakiye, 1);

    QMenu *menu = grdSiparisBakiye->contextMenu();
    mnSepeteEkle = new QAction(QStringLiteral("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"), this);
    mnSepeteEkle->setObjectName(QStringLiteral("mnBakiyeSepeteEkle"));
    mnTakipListesi = new QAction(QStringLiteral("Takip Listesine Ekle"), this);
    mnTakipListesi->setObjectName(QStringLiteral("mnBakiyeTakipListesi"));
    // Inserting before the export action puts the basket entry above it in the pop-up; the
    // follow-up entry goes to the end.
    menu->insertAction(grdSiparisBakiye->exportAction(), mnSepeteEkle);
    menu->addAction(mnTakipListesi);
    connect(mnSepeteEkle, &QAction::triggered, this, &OrderBalancesTab::addToBasket);
    connect(mnTakipListesi, &QAction::triggered, this, &OrderBalancesTab::addToFollowUp);

    connect(btnGetir, &QPushButton::clicked, this, &OrderBalancesTab::refresh);
    // Both checks are repeated here so the click is harmless even if the button is enabled by
    // other code or the hook is unset.
    connect(btnSiparisIslem, &QPushButton::clicked, this, [this] {
        if (!grdSiparisBakiye->rowSet().isEmpty() && m_hooks.orderOperations)
            m_hooks.orderOperations();
    });
    // The grid starts empty, so this leaves "Sipariş İşlemleri" disabled until a load brings rows.
    updateButtons();
}

// Only the boxes change; the list is read again only on the next refresh.
void OrderBalancesTab::setDates(const QDate &from, const QDate &to)
{
    dtBaslangic->setDate(from);
    dtBitis->setDate(to);
}

void OrderBalancesTab::refresh()
{
    // An unset hook counts as no customer, so the grid is cleared instead of queried.
    const QString customer = m_hooks.customer ? m_hooks.customer() : QString();
    if (customer.isEmpty()) {
        clear();
        return;
    }
    // The dates are read from the boxes at the time of the call.
    grdSiparisBakiye->setRowSet(Procedures::ap_MSiparisBak(m_db, customer, dtBaslangic->date(), dtBitis->date()));
    updateButtons();
}

void OrderBalancesTab::clear()
{
    grdSiparisBakiye->setRowSet(RowSet());
    updateButtons();
}

void OrderBalancesTab::updateButtons()
{
    btnSiparisIslem->setEnabled(!grdSiparisBakiye->rowSet().isEmpty());
}

void OrderBalancesTab::addToBasket()
{
    const RowSet &rows = grdSiparisBakiye->rowSet();
    const int row = grdSiparisBakiye->currentRow();
    // currentRow can be −1 with no current cell, or past the end after a reload, so both ends are
    // checked before reading values.
    if (row < 0 || row >= rows.rowCount() || !m_hooks.addToBasket)
        return;
    // The remaining quantity goes through Money::orZero. Only when the hook reports true is the
    // list read again, so the grid shows the balances after the change.
    if (m_hooks.addToBasket(rows.value(row, QStringLiteral("stok_kodu")).toString(),
                            rows.value(row, QStringLiteral("FISNO")).toString(),
                            Money::orZero(rows.value(row, QStringLiteral("KALANMIK")))))
        refresh();
}

void OrderBalancesTab::addToFollowUp()
{
    const RowSet &rows = grdSiparisBakiye->rowSet();
    const int row = grdSiparisBakiye->currentRow();
    if (row < 0 || row >= rows.rowCount() || !m_hooks.addToFollowUp)
        return;
    // Unlike the basket action, this one has no result and no reread follows.
    m_hooks.addToFollowUp(rows.value(row, QStringLiteral("stok_kodu")).toString(),
                          rows.value(row, QStringLiteral("stok_Adi")).toString());
}
