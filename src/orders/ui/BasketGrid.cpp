/*
 * Declares the basket grid's columns and shows or hides them from the user's column switches.
 * columns() builds the full list once, taking stock-status icons, hints and balance colours from
 * SearchGrid. applyGridValues() then sets visibility by column name, so the names declared here
 * must match the ones it addresses. The seven discount columns draw their names from one shared
 * table in both functions, which keeps each column paired with its field ORANn and its switch
 * kl_iskn by index.
 */
#include "orders/ui/BasketGrid.h"

#include "common/ui/DataGrid.h"
#include "search/ui/SearchGrid.h"

namespace {

// The discount columns, by the names the settings' captions address.
const char *const rateNames[] = {"grdv_Spt_isk1", "grdv_spt_isk2", "grdv_spt_isk3", "grdv_spt_isk4",
                                 "grdv_spt_isk5", "grdv_spt_KmpIsk", "grdv_spt_isk7"};

} // namespace

namespace BasketGrid {

QList<GridColumn> columns(bool salesman)
{
    using E = GridColumn::Editor;
    const QString qty = QStringLiteral(",0.;-,0.");
    const QString amount = QStringLiteral(",0.00;-,0.00");
    const QString unit = QStringLiteral(",0.000;-,0.000");
    const QString rate = QStringLiteral(",0.00;-,0.00");

    // One stock-status column. `main` is passed to stockStatusHint to mark the first warehouse,
    // and `visible` is the default visibility. The icon reads the cell's own value; the hint
    // captures the field by value, so each copy reads its own column's cell for the hovered row.
    const auto status = [](const QString &name, const QString &field, bool main, bool visible) {
        GridColumn c{.name = name, .field = field, .caption = QStringLiteral("Stok Durumu"), .width = 45,
                     .visible = visible, .editor = E::Icon};
        c.icon = [](const QVariant &v) { return SearchGrid::stockStatusIcon(v.toString()); };
        c.hint = [field, main](const RowSet &rows, int row) {
            return SearchGrid::stockStatusHint(rows.value(row, field).toString(), main);
        };
        return c;
    };
    // One hidden quantity column for a warehouse balance, coloured per cell by
    // SearchGrid::balanceStyle for its field and warehouse.
    const auto balance = [qty](const QString &name, const QString &field, bool main) {
        GridColumn c{.name = name, .field = field, .caption = QStringLiteral("Bakiye"), .width = 70, .format = qty,
                     .visible = false};
        c.cellStyle = [field, main](const RowSet &rows, int row) {
            // Any exception from the style lookup gives a default CellStyle, so that cell is drawn
            // plain instead of the exception leaving the cell style call.
            try {
                return SearchGrid::balanceStyle(rows, row, field, main);
            } catch (...) {
                return CellStyle{};
            }
        };
        return c;
    };

    QList<GridColumn> list;
    // Check box column; ticked rows are those the header hint says go into the order.
    list << GridColumn{.name = QStringLiteral("grdv_spt_Onay"), .field = QStringLiteral("sp_onay"),
                       .caption = QStringLiteral("Onay"), .width = 40, .editor = E::CheckBox,
                       .headerHint = QStringLiteral("Siparişe girecek satırlar")};
    list << GridColumn{.name = QStringLiteral("grdv_spt_StokKodu"), .field = QStringLiteral("stok_kodu"),
                       .caption = QStringLiteral("Stok Kodu"), .width = 120};
    list << GridColumn{.name = QStringLiteral("grdv_spt_StokAdi"), .field = QStringLiteral("STOK_ADI"),
                       .caption = QStringLiteral("Ürün Adı"), .width = 220};
    // The picture column shows the camera icon only when IMG converts to exactly 1; any other
    // value, null included, draws no icon.
    list << GridColumn{.name = QStringLiteral("grdv_spt_Resim"), .field = QStringLiteral("IMG"), .width = 30,
                       .editor = E::Icon,
                       .icon = [](const QVariant &v) { return v.toInt() == 1 ? SearchGrid::cameraIcon() : QIcon(); }};
    list << GridColumn{.name = QStringLiteral("grdv_spt_Not"), .field = QStringLiteral("sp_not"),
                       .caption = QStringLiteral("Not"), .width = 110};
    list << GridColumn{.name = QStringLiteral("grdv_spt_SepetKayit"), .field = QStringLiteral("sepet_kayit"),
                       .caption = QStringLiteral("Sepete atan"), .width = 80};
    list << GridColumn{.name = QStringLiteral("grdv_spt_UreticiKodu"), .field = QStringLiteral("uretici_kodu"),
                       .caption = QStringLiteral("ORJİNAL KODU"), .width = 100};
    list << GridColumn{.name = QStringLiteral("grdv_spt_KayitZamani"), .field = QStringLiteral("kayit_zamani"),
                       .caption = QStringLiteral("Tarih Saat"), .width = 75, .format = QStringLiteral("dd/mm/yyyy")};
    list << GridColumn{.name = QStringLiteral("grdv_spt_Marka"), .field = QStringLiteral("marka"),
                       .caption = QStringLiteral("Tedarikçi"), .width = 80};
    {
        GridColumn c{.name = QStringLiteral("grdv_spt_Muadil"), .field = QStringLiteral("muadil"),
                     .caption = QStringLiteral("M"), .width = 30, .alignment = Qt::AlignCenter};
        // Hint for the equivalents count: muadil 3 gives "3 muadil ürün"; zero, negative or null
        // gives no hint.
        c.hint = [](const RowSet &rows, int row) {
            const int n = rows.value(row, QStringLiteral("muadil")).toInt();
            return n > 0 ? QString::number(n) + QStringLiteral(" muadil ürün") : QString();
        };
        list << c;
    }
    list << GridColumn{.name = QStringLiteral("grdv_spt_Miktar"), .field = QStringLiteral("miktar"),
                       .caption = QStringLiteral("Miktar"), .width = 60, .format = qty,
                       .style = CellStyle{.bold = true}};
    // Four status columns, one per warehouse; only the first, the main one, is visible by default.
    list << status(QStringLiteral("grdv_Spt_stokdurum"), QStringLiteral("stok_durum"), true, true);
    list << status(QStringLiteral("grdv_Spt_stokdurum1"), QStringLiteral("stok_durum1"), false, false);
    list << status(QStringLiteral("grdv_Spt_stokdurum2"), QStringLiteral("stok_durum2"), false, false);
    list << status(QStringLiteral("grdv_Spt_stokdurum3"), QStringLiteral("stok_durum3"), false, false);
    list << GridColumn{.name = QStringLiteral("grdv_spt_FabrikaStok"), .field = QStringLiteral("TSTOKDURUM"),
                       .caption = QStringLiteral("Fabrika Stok"), .width = 45, .editor = E::Icon,
                       .icon = [](const QVariant &v) { return v.toInt() == 1 ? SearchGrid::factoryIcon() : QIcon(); }};
    // The balance columns follow the same four-warehouse pattern, all hidden by default.
    list << balance(QStringLiteral("Grdv_Spt_Bakiye"), QStringLiteral("STOK_BAKIYE"), true);
    list << balance(QStringLiteral("Grdv_Spt_Bakiye1"), QStringLiteral("STOK_BAKIYE1"), false);
    list << balance(QStringLiteral("Grdv_Spt_Bakiye2"), QStringLiteral("STOK_BAKIYE2"), false);
    list << balance(QStringLiteral("Grdv_Spt_Bakiye3"), QStringLiteral("STOK_BAKIYE3"), false);
    list << GridColumn{.name = QStringLiteral("grdv_spt_Birim"), .field = QStringLiteral("olcu_br1"),
                       .caption = QStringLiteral("Birim"), .width = 50};
    list << GridColumn{.name = QStringLiteral("grdv_spt_ListeFiat"), .field = QStringLiteral("Liste_fiat"),
                       .caption = QStringLiteral("Liste Fiyatı"), .width = 85, .format = amount};
    static const char *const rateCaptions[] = {"İsk1 %", "İsk2 %", "İsk3 %", "İsk1 %", "Kmp %", "KMP %", ""};
    // Field for index i is ORAN(i+1), so index 0 reads ORAN1 under the name "grdv_Spt_isk1"; the
    // caption comes from rateCaptions at the same index.
    for (int i = 0; i < 7; ++i)
        list << GridColumn{.name = QLatin1String(rateNames[i]), .field = QStringLiteral("ORAN%1").arg(i + 1),
                           .caption = QString::fromUtf8(rateCaptions[i]), .width = 50, .format = rate};
    // "CEP %" is the only column whose default visibility depends on `salesman`.
    list << GridColumn{.name = QStringLiteral("grdv_spt_CepIsk"), .field = QStringLiteral("cep_isk"),
                       .caption = QStringLiteral("CEP %"), .width = 50, .format = rate, .visible = salesman};
    list << GridColumn{.name = QStringLiteral("grdv_spt_OzelFiyat"), .field = QStringLiteral("OZELFIYAT"),
                       .caption = QStringLiteral("Özel Fiyat"), .width = 80, .format = amount, .visible = false};
    list << GridColumn{.name = QStringLiteral("Grdv_Spt_NetFiyat"), .field = QStringLiteral("NETMALIYET"),
                       .caption = QStringLiteral("Net Fiyat"), .width = 85, .format = unit};
    list << GridColumn{.name = QStringLiteral("grdv_Spt_KDVNetFiyat"), .field = QStringLiteral("KDVNETMALIYET"),
                       .caption = QStringLiteral("KDV'li Net Fiyat"), .width = 95, .format = unit};
    // The two totals columns sum in the footer, both with the amount pattern.
    list << GridColumn{.name = QStringLiteral("Grdv_Spt_NetToplam"), .field = QStringLiteral("NETTOPLAM"),
                       .caption = QStringLiteral("Net Toplam"), .width = 95, .format = amount,
                       .footer = GridColumn::FooterKind::Sum, .footerFormat = amount};
    list << GridColumn{.name = QStringLiteral("Grdv_Spt_KDVNetToplam"), .field = QStringLiteral("KDVLINETTOPLAM"),
                       .caption = QStringLiteral("KDV'li Net Toplam"), .width = 110, .format = amount,
                       .style = CellStyle{.bold = true}, .footer = GridColumn::FooterKind::Sum,
                       .footerFormat = amount};
    list << GridColumn{.name = QStringLiteral("grdv_spt_RafKodu"), .field = QStringLiteral("raf_kodu"),
                       .caption = QStringLiteral("Raf Kodu"), .width = 70};
    // KAMPANYA, RENK1 and INCKEYNO are carried in the grid without being shown.
    list << GridColumn{.name = QStringLiteral("grdv_spt_Kampanya"), .field = QStringLiteral("KAMPANYA"),
                       .visible = false};
    list << GridColumn{.name = QStringLiteral("grdv_spt_Renk1"), .field = QStringLiteral("RENK1"), .visible = false};
    list << GridColumn{.name = QStringLiteral("grdv_spt_IncKeyNo"), .field = QStringLiteral("INCKEYNO"),
                       .visible = false};
    return list;
}

void applyGridValues(DataGrid &grid, const GridValues &values, int stokDurum)
{
    // Sets one named column's visibility from one named switch.
    const auto set = [&grid, &values](const char *name, const char *sw) {
        grid.setColumnVisible(QLatin1String(name), values.shows(QLatin1String(sw)));
    };
    set("grdv_spt_Birim", "kl_birim");
    set("grdv_spt_FabrikaStok", "kl_TedarikciDurum");
    set("grdv_spt_ListeFiat", "kl_liste_fiyati");
    // kl_isk1 switches "grdv_Spt_isk1", kl_isk6 switches "grdv_spt_KmpIsk", and so on by index.
    for (int i = 0; i < 7; ++i)
        grid.setColumnVisible(QLatin1String(rateNames[i]), values.shows(QStringLiteral("kl_isk%1").arg(i + 1)));
    set("Grdv_Spt_NetFiyat", "kl_net_maliyet");
    set("grdv_Spt_KDVNetFiyat", "kl_kdv_dahil_net_maliyet");
    set("Grdv_Spt_KDVNetToplam", "kl_kdv_dahil_net_maliyet");
    set("grdv_spt_UreticiKodu", "kl_ureticikodu");
    set("grdv_spt_RafKodu", "kl_rafkodu");
    // The two names passed are those of the main stock-status and main balance columns declared in
    // columns().
    SearchGrid::applyWarehouseColumns(grid, values, stokDurum, QStringLiteral("grdv_Spt_stokdurum"),
                                      QStringLiteral("Grdv_Spt_Bakiye"));
}

} // namespace BasketGrid
