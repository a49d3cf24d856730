/*
 * Serves both shipping lists with one class. The Kind given at construction picks the page's
 * object name and title, the grid's name, the extra columns and the procedure that reload calls.
 * Fourteen columns are common to both kinds. Ready adds state and balance columns before the four
 * summed columns, while NotShippable adds a supplier-order quantity column after them. A
 * double-click goes through openRow to the row hook with the row's CARI_KOD and then reloads the
 * list. The grid stays empty until "Yenile" or a handled double-click, because the constructor
 * does not call reload.
 */
#include "orders/ui/ShippingListPage.h"

#include "common/ui/DataGrid.h"
#include "orders/SalesSupportProcedures.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QString ShippingListPage::title(Kind kind)
{
    // Any kind other than Ready gets the "Sevk Edilemeyen" title; `name` below splits the two
    // kinds the same way.
    return kind == Kind::Ready ? QStringLiteral("Sevke Hazır") : QStringLiteral("Sevk Edilemeyen");
}

QString ShippingListPage::name(Kind kind)
{
    return kind == Kind::Ready ? QStringLiteral("tabSevkeHazir") : QStringLiteral("tabSevkEdilemeyen");
}

ShippingListPage::ShippingListPage(Database &db, Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_kind(kind)
{
    setObjectName(name(kind));
    setWindowTitle(title(kind));
    btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnYenile->setObjectName(QStringLiteral("btnYenile"));
    auto *top = new QHBoxLayout;
    top->addWidget(btnYenile);
    top->addStretch(1);

    const bool ready = kind == Kind::Ready;
    // Column object names join this grid name and the field, e.g. "grdSevkeHazirkod1".
    const QString gridName = ready ? QStringLiteral("grdSevkeHazir") : QStringLiteral("grdSevkEdilemeyen");
    m_grid = new DataGrid(this);
    m_grid->setObjectName(gridName);
    // The lambda holds `gridName` by reference, so it is only used while the constructor runs.
    const auto column = [&gridName](const char *field, const char *caption, int width, const char *format = "") {
        return GridColumn{.name = gridName + QLatin1String(field),
                          .field = QLatin1String(field),
                          .caption = QString::fromUtf8(caption),
                          .width = width,
                          .format = QLatin1String(format)};
    };
    // A summed column reuses its own format for the footer, so the kalantutar sum shows two
    // decimals and the quantity sums show none.
    const auto summed = [&column](const char *field, const char *caption, int width, const char *format) {
        GridColumn c = column(field, caption, width, format);
        c.footer = GridColumn::FooterKind::Sum;
        c.footerFormat = QLatin1String(format);
        return c;
    };
    QList<GridColumn> columns = {
        column("kod1", "Bölge", 70),
        column("PLASIYER_KODU", "Plasiyer Kodu", 70),
        column("CARI_KOD", "Cari Kod", 90),
        column("cari_isim", "Cari İsim", 180),
        column("fisno", "Sipariş No", 100),
        column("tarih", "Tarih", 80, "dd/mm/yyyy"),
        column("stok_kodu", "Stok Kodu", 110),
        column("stok_adi", "Stok Adı", 180),
        column("URETICI_KODU", "Üretici Kodu", 100),
        column("MARKA", "Marka", 80),
        column("GRUP_KODU", "Grup Kodu", 60),
        column("KOD_1", "Kod 1", 50),
        column("KOD_2", "Kod 2", 50),
        column("KOD_3", "Kod 3", 50),
    };
    // Ready's extra columns go in before the sums, so on that page the summed columns move two
    // places to the right.
    if (ready) {
        columns << column("durumu", "Durumu", 60) << column("BAKIYE", "Bakiye", 60, ",0.;-,0.");
    }
    columns << summed("miktar", "Sipariş Miktarı", 70, ",0.;-,0.") << summed("TESLIMMIK", "Sevk Edilen", 70, ",0.;-,0.")
            << summed("KALANMIK", "Kalan Miktar", 70, ",0.;-,0.")
            << summed("kalantutar", "Kalan Tutar", 90, ",0.00;-,0.00");
    // The supplier-order column is added last and is not summed.
    if (!ready)
        columns << column("stok_satsipmik", "Satıcı Siparişi", 70, ",0.;-,0.");
    m_grid->setColumns(columns);
    m_grid->keepCaptionsReadable();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    connect(btnYenile, &QPushButton::clicked, this, &ShippingListPage::reload);
    // The lambda takes only the row number and ignores the signal's other argument.
    connect(m_grid, &DataGrid::rowDoubleClicked, this, [this](int row) { openRow(row); });
}

void ShippingListPage::setRowHook(std::function<void(const QString &cariKod)> hook)
{
    m_rowHook = std::move(hook);
}

void ShippingListPage::reload()
{
    m_grid->setRowSet(m_kind == Kind::Ready ? Procedures::ap_SevkeHazirStok(m_db)
                                            : Procedures::ap_SevkEdilemeyenStok(m_db));
}

void ShippingListPage::openRow(int row)
{
    const RowSet &rows = m_grid->rowSet();
    // Rows outside the current row set, and a page without a row hook, do nothing, and no reload
    // happens.
    if (row < 0 || row >= rows.rowCount() || !m_rowHook)
        return;
    m_rowHook(rows.value(row, QStringLiteral("CARI_KOD")).toString());
    // The list is read again after the hook returns, so the hook's changes show. If the hook
    // throws, this reload does not run.
    reload();
}
