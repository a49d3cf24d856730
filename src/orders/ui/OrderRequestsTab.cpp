/*
 * One tab class serves both unapproved and approved orders. The flag chooses the object-name
 * prefixes, which columns show, and the "E" or "H" passed to the procedures. The orders grid is a
 * master linked to the lines grid by siparis_no on both sides. refresh loads the customer's orders
 * and then their lines, or clears both grids. The pop-up action copies the current order into the
 * basket through ap_SiparisToSepet and reports the lines it skipped.
 */
#include "orders/ui/OrderRequestsTab.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// These formats are shared by both grids of both instances.
const QString kAmount = QStringLiteral(",0.00;-,0.00");
const QString kQuantity = QStringLiteral(",0.##;-,0.##");
const QString kDateTime = QStringLiteral("dd/mm/yyyy hh:nn");

// The prefix keeps object names apart across the two instances, giving for example
// "grdOnayliDetaystok_kodu" against "grdOnaysizDetaystok_kodu".
GridColumn column(const QString &prefix, const char *field, const char *caption, int width, const QString &format = {},
                  bool visible = true)
{
    return GridColumn{.name = prefix + QLatin1String(field), .field = QLatin1String(field),
                      .caption = QString::fromUtf8(caption), .width = width, .format = format, .visible = visible};
}

} // namespace

OrderRequestsTab::OrderRequestsTab(Database &db, bool approved, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_approved(approved)
    , m_hooks(std::move(hooks))
{
    const QString prefix = approved ? QStringLiteral("grdOnayli") : QStringLiteral("grdOnaysiz");
    setObjectName(approved ? QStringLiteral("tabOnayliSiparis") : QStringLiteral("tabOnaysizSiparis"));

    m_orders = new DataGrid(this);
    m_orders->setObjectName(prefix);
    // The last five columns are visible only on the approved tab; the unapproved tab keeps them
    // hidden.
    m_orders->setColumns({
        column(prefix, "siparis_no", "Siparis No", 80),
        column(prefix, "tarih", "Tarih", 120, kDateTime),
        column(prefix, "genel_toplam", "Genel Toplam", 100, kAmount),
        column(prefix, "siparis_not", "Mesaj", 260),
        column(prefix, "entegre_no", "Entegre No", 120, {}, approved),
        column(prefix, "onaylayan", "Onaylayan", 90, {}, approved),
        column(prefix, "AKTARAN", "Aktaran", 90, {}, approved),
        column(prefix, "onay_tarih", "Aktarım Tarihi", 120, kDateTime, approved),
        column(prefix, "siparis_yanit", "Yanıt", 260, {}, approved),
    });

    const QString linePrefix = prefix + QStringLiteral("Detay");
    m_lines = new DataGrid(this);
    m_lines->setObjectName(linePrefix);
    m_lines->setColumns({
        column(linePrefix, "stok_kodu", "Stok Kodu", 110),
        column(linePrefix, "stok_adi", "Stok Adı", 240),
        column(linePrefix, "URETICI_KODU", "Üretici Kodu", 110),
        column(linePrefix, "miktar", "Miktar", 70, kQuantity),
        column(linePrefix, "net_fiat", "Net Fiyat", 90, kAmount),
        column(linePrefix, "nettutar", "Net Tutar", 90, kAmount),
        column(linePrefix, "kdvnettutar", "Kdv Dahil Net Tutar ", 120, kAmount),
        column(linePrefix, "KAYIT_ID", "Kaydeden", 90, {}, approved),
        column(linePrefix, "GONDEREN_ID", "Gönderen", 90, {}, approved),
    });
    // siparis_no is given for both the master field and the detail field.
    m_orders->setDetailGrid(m_lines, QStringLiteral("siparis_no"), QStringLiteral("siparis_no"));

    m_copy = new QAction(QStringLiteral("Sipariş içeriğini sepete ekle"), this);
    m_copy->setObjectName(approved ? QStringLiteral("mnOnayliSepeteEkle") : QStringLiteral("mnOnaysizSepeteEkle"));
    m_orders->contextMenu()->insertAction(m_orders->exportAction(), m_copy);
    connect(m_copy, &QAction::triggered, this, &OrderRequestsTab::copyToBasket);

    auto *linesBox = new QWidget(this);
    auto *linesLayout = new QVBoxLayout(linesBox);
    linesLayout->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(QStringLiteral("Stok Bilgileri"), linesBox);
    caption->setObjectName(linePrefix + QStringLiteral("Baslik"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    linesLayout->addWidget(caption);
    linesLayout->addWidget(m_lines, 1);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_orders);
    split->addWidget(linesBox);
    // A 3 to 2 stretch gives the orders grid about three fifths of the extra height.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(split);
}

QString OrderRequestsTab::onay() const
{
    // "E" for the approved tab and "H" otherwise; ap_Siparis and ap_SiparisDetay both receive it.
    return m_approved ? QStringLiteral("E") : QStringLiteral("H");
}

void OrderRequestsTab::refresh()
{
    // The customer is the caller hook's cariKodu; an unset hook or an empty code clears both
    // grids.
    const QString customer = m_hooks.caller ? m_hooks.caller().cariKodu : QString();
    if (customer.isEmpty()) {
        clear();
        return;
    }
    const RowSet orders = Procedures::ap_Siparis(m_db, customer, onay());
    // The lines are read only when there is an order to show them under.
    m_orders->setDetailRows(RowSet());
    m_orders->setRowSet(orders);
    if (!orders.isEmpty())
        m_orders->setDetailRows(Procedures::ap_SiparisDetay(m_db, customer, onay()));
}

void OrderRequestsTab::clear()
{
    // The lines are cleared first, then the orders, in the same order refresh uses.
    m_orders->setDetailRows(RowSet());
    m_orders->setRowSet(RowSet());
}

void OrderRequestsTab::copyToBasket()
{
    // The question comes first; a no ends the action.
    if (!ask(QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?")))
        return;
    const int row = m_orders->currentRow();
    // With no orders, no current row or no caller hook, nothing is copied.
    if (m_orders->rowSet().isEmpty() || row < 0 || !m_hooks.caller)
        return;
    const qint64 siparisNo = m_orders->rowSet().value(row, QStringLiteral("siparis_no")).toLongLong();
    const OrderCopyResult result = Procedures::ap_SiparisToSepet(m_db, siparisNo, m_hooks.caller());
    // Any status other than Copied ends the action without a message.
    if (result.status != OrderCopyResult::Copied)
        return;
    // basketChanged is called only when at least one line was copied.
    if (result.lines > 0 && m_hooks.basketChanged)
        m_hooks.basketChanged();
    if (result.skipped.isEmpty()) {
        tell(QStringLiteral("Siparişin tüm kalemleri sepete eklendi"), 0);
        return;
    }
    // The skipped entries are joined with ", " into one kind 1 message.
    tell(QStringLiteral("Artık satılmayan ürünler sepete eklenmedi: ") + result.skipped.join(QStringLiteral(", ")), 1);
}

// Without the hook, the standard question dialog is used.
bool OrderRequestsTab::ask(const QString &text) const
{
    return m_hooks.question ? m_hooks.question(text) : SoruSor(text);
}

// Without the hook, the standard message dialog shows the text with its kind.
void OrderRequestsTab::tell(const QString &text, int kind) const
{
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}
