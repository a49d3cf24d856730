#pragma once

#include "common/ui/GridColumn.h"

#include <QList>

// The columns the follow-up windows share: "Stok Kodu", "Stok Adı", "Marka",
// "Üretici Kodu", "Miktar" and "Stok Durumu" (the status icon), over the
// rows of FollowUp::arrivals and ap_TakipListesi; `prefix` starts each name.
namespace FollowUpGrid {

QList<GridColumn> columns(const QString &prefix, const QString &quantityFormat);

} // namespace FollowUpGrid
