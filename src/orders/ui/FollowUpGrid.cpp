/*
 * Builds the six columns that the follow-up grids share. Each name is the caller's prefix followed
 * by a fixed suffix, so grids with different prefixes get distinct column names over the same
 * fields. The caller chooses the quantity format. The stock status column shows an icon and a
 * hint, both taken from SearchGrid.
 */
#include "orders/ui/FollowUpGrid.h"

#include "search/ui/SearchGrid.h"

namespace FollowUpGrid {

// With prefix "grdStokTakip" the first column is named grdStokTakipStokKodu.
QList<GridColumn> columns(const QString &prefix, const QString &quantityFormat)
{
    using E = GridColumn::Editor;
    return {
        {.name = prefix + QStringLiteral("StokKodu"), .field = QStringLiteral("stok_kodu"),
         .caption = QStringLiteral("Stok Kodu"), .width = 120},
        {.name = prefix + QStringLiteral("StokAdi"), .field = QStringLiteral("stok_adi"),
         .caption = QStringLiteral("Stok Adı"), .width = 260},
        {.name = prefix + QStringLiteral("Marka"), .field = QStringLiteral("MARKA"), .caption = QStringLiteral("Marka"),
         .width = 100},
        {.name = prefix + QStringLiteral("UreticiKodu"), .field = QStringLiteral("URETICI_KODU"),
         .caption = QStringLiteral("Üretici Kodu"), .width = 120},
        {.name = prefix + QStringLiteral("Miktar"), .field = QStringLiteral("miktar"), .caption = QStringLiteral("Miktar"),
         .width = 70, .format = quantityFormat},
        {.name = prefix + QStringLiteral("StokDurumu"), .field = QStringLiteral("stok_durum"),
         .caption = QStringLiteral("Stok Durumu"), .width = 70, .editor = E::Icon,
         .icon = [](const QVariant &v) { return SearchGrid::stockStatusIcon(v.toString()); },
         .hint = [](const RowSet &rows, int row) {
             // The hint reads the row's own stok_durum, with true as the second argument.
             return SearchGrid::stockStatusHint(rows.value(row, QStringLiteral("stok_durum")).toString(), true);
         }},
    };
}

} // namespace FollowUpGrid
