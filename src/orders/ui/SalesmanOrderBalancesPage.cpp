/*
 * Builds the salesman's customer order balance page: a "Yenile" button above one grid of open
 * order lines. Four footers sum the ordered, shipped and remaining quantities and the remaining
 * amount. The only action is refresh, which reads the current salesman scope from the callback,
 * calls ap_PlsSiparisBakiye and replaces the grid's rows. The page has no double-click action and
 * holds no state besides its grid, which stays empty until the button is first clicked.
 */
#include "orders/ui/SalesmanOrderBalancesPage.h"

#include "common/ui/DataGrid.h"
#include "orders/OrderFollowUp.h"
#include "orders/ui/SalesmanListParts.h"

using namespace SalesmanListParts;

const QString SalesmanOrderBalancesPage::Title = QStringLiteral("Müşteri Sipariş Bakiyeleri");

SalesmanOrderBalancesPage::SalesmanOrderBalancesPage(Database &db, Salesman salesman, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_salesman(std::move(salesman))
{
    setObjectName(QStringLiteral("tabPlsSiparisBakiye"));
    auto *layout = new QVBoxLayout(this);
    btnYenile = refreshButton(this, layout);
    // Every column's object name starts with this prefix, e.g. "grdPlsSiparisBakiyefisno".
    const QString p = QStringLiteral("grdPlsSiparisBakiye");
    grdPlsSiparisBakiye = new DataGrid(this);
    grdPlsSiparisBakiye->setObjectName(p);
    using F = GridColumn::FooterKind;
    // The quantity columns use kQuantity and the remaining amount uses kAmount, and each summed
    // footer uses the same format as its column.
    grdPlsSiparisBakiye->setColumns({
        column(p, "PLASIYER_KODU", "Plasiyer Kodu", 80),
        column(p, "cari_isim", "Cari İsim", 200),
        column(p, "IL", "İl", 80),
        column(p, "ILCE", "İlçe", 80),
        column(p, "fisno", "Siparis No", 110),
        column(p, "tarih", "Tarih", 80, QStringLiteral("dd/mm/yyyy")),
        column(p, "STOK_KODU", "Stok Kodu", 110),
        column(p, "stok_adi", "Stok Adı", 200),
        column(p, "URETICI_KODU", "Üretici Kodu", 100),
        column(p, "MARKA", "Marka", 80),
        column(p, "STOK_BAKIYE", "Stok Bakiye", 70, kQuantity),
        total(column(p, "miktar", "Sipariş Miktarı", 90, kQuantity), F::Sum, kQuantity),
        total(column(p, "TESLIMMIK", "Sevk Edilen", 80, kQuantity), F::Sum, kQuantity),
        total(column(p, "KALANMIK", "Kalan Miktar", 80, kQuantity), F::Sum, kQuantity),
        total(column(p, "kalantutar", "Kalan Tutar", 100, kAmount), F::Sum, kAmount),
    });
    layout->addWidget(grdPlsSiparisBakiye, 1);
    connect(btnYenile, &QPushButton::clicked, this, &SalesmanOrderBalancesPage::refresh);
}

void SalesmanOrderBalancesPage::refresh()
{
    // The scope is read again on each click; without a callback a default SalesmanScope is used,
    // and the empty optional leaves the last argument unset.
    grdPlsSiparisBakiye->setRowSet(
        Procedures::ap_PlsSiparisBakiye(m_db, m_salesman ? m_salesman() : SalesmanScope(), std::nullopt));
}
