/*
 * Shows the open operations of the order balance log in one grid and acts on them. "Yenile" reads
 * the list again from ap_SiparisBakiyeIslemleri. "İşlemleri Kapat" asks once, then closes every
 * listed row by its hidden key. A double-click hands the row's customer code to the hook that
 * matches its operation. Both actions end in reload(), so the grid shows the log as it stands
 * after them; until the first reload the grid has no rows.
 */
#include "orders/ui/BalanceOperationsPage.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "orders/SalesSupportProcedures.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

const QString BalanceOperationsPage::Name = QStringLiteral("tabSiparisBakiyeIslemleri");
const QString BalanceOperationsPage::Title = QStringLiteral("Sipariş Bakiye İşlemleri");
const QString BalanceOperationsPage::CloseQuestion =
    QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz..");
const QString BalanceOperationsPage::ClosedMessage = QStringLiteral("İşlemler tamamlandı..");

BalanceOperationsPage::BalanceOperationsPage(Database &db, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
    setObjectName(Name);
    setWindowTitle(Title);
    btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnYenile->setObjectName(QStringLiteral("btnYenile"));
    btnKapat = new QPushButton(QStringLiteral("İşlemleri Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnIslemleriKapat"));
    auto *top = new QHBoxLayout;
    top->addWidget(btnYenile);
    top->addWidget(btnKapat);
    top->addStretch(1);

    grdSiparisBakiyeIslem = new DataGrid(this);
    grdSiparisBakiyeIslem->setObjectName(QStringLiteral("grdSiparisBakiyeIslem"));
    // Each column's name is the grid's name followed by its field. The format defaults to an empty
    // string, so only the date and quantity columns carry one.
    const auto column = [](const char *field, const char *caption, int width, const char *format = "") {
        return GridColumn{.name = QStringLiteral("grdSiparisBakiyeIslem") + QLatin1String(field),
                          .field = QLatin1String(field),
                          .caption = QString::fromUtf8(caption),
                          .width = width,
                          .format = QLatin1String(format)};
    };
    // The key column stays in the grid but hidden; closeAll reads inc_key_no from the row set, not
    // from what the user sees.
    GridColumn key = column("inc_key_no", "No", 60);
    key.visible = false;
    grdSiparisBakiyeIslem->setColumns({
        column("cari_kod", "Cari Kod", 90),
        column("cari_isim", "Cari İsim", 200),
        column("islem_tarih", "İşlem Tarihi", 80, "dd/mm/yyyy"),
        column("stok_kodu", "Stok Kodu", 110),
        column("stok_adi", "Stok Adı", 200),
        column("siparis_no", "Sipariş No", 100),
        column("kalan_miktar", "Kalan Miktar", 70, ",0.;-,0."),
        column("islem", "İşlem", 60),
        column("ACIKLAMA", "Not", 200),
        key,
    });
    grdSiparisBakiyeIslem->keepCaptionsReadable();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdSiparisBakiyeIslem, 1);

    connect(btnYenile, &QPushButton::clicked, this, &BalanceOperationsPage::reload);
    connect(btnKapat, &QPushButton::clicked, this, &BalanceOperationsPage::closeAll);
    connect(grdSiparisBakiyeIslem, &DataGrid::rowDoubleClicked, this, [this](int row) { openRow(row); });
}

void BalanceOperationsPage::reload()
{
    grdSiparisBakiyeIslem->setRowSet(Procedures::ap_SiparisBakiyeIslemleri(m_db));
}

void BalanceOperationsPage::closeAll()
{
    const RowSet &rows = grdSiparisBakiyeIslem->rowSet();
    // An empty list returns before the question is asked; a "no" answer leaves the log untouched.
    if (rows.isEmpty() || !SoruSor(CloseQuestion))
        return;
    // Every listed operation, whichever is focused.
    QList<qint64> keys;
    // Rows are read in row order, so the keys reach closeBalanceOperations in the order the grid
    // lists them.
    for (int r = 0; r < rows.rowCount(); ++r)
        keys << rows.value(r, QStringLiteral("inc_key_no")).toLongLong();
    // Without a closer hook the closer is passed as an empty QString.
    Orders::closeBalanceOperations(m_db, keys, m_hooks.closer ? m_hooks.closer() : QString());
    MesajGoster(ClosedMessage, 0);
    // The list is read again only after the message, so the grid shows the log as closing left it.
    reload();
}

void BalanceOperationsPage::openRow(int row)
{
    const RowSet &rows = grdSiparisBakiyeIslem->rowSet();
    // Out-of-range indices, such as -1 when no row is hit, do nothing and do not reload.
    if (row < 0 || row >= rows.rowCount())
        return;
    const QString islem = rows.value(row, QStringLiteral("islem")).toString();
    const QString cariKod = rows.value(row, QStringLiteral("cari_kod")).toString();
    // Only "IPTAL" and "SEVK" open a window, and only when their hook is set; any other operation,
    // or a missing hook, still reloads the list.
    if (islem == QLatin1String("IPTAL") && m_hooks.openOrderClosing)
        m_hooks.openOrderClosing(cariKod);
    else if (islem == QLatin1String("SEVK") && m_hooks.openMerging)
        m_hooks.openMerging(cariKod);
    reload();
}
