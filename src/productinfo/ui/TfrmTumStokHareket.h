#pragma once

#include "productinfo/ui/StockMovementWindow.h"

// "Stok Hareket": all of the product's movements in one fiscal year with the
// running balance; incoming lines and the others in their own colours.
class TfrmTumStokHareket : public StockMovementWindow
{
    Q_OBJECT
public:
    TfrmTumStokHareket(Database &db, MovementSession session, const QString &fStokKodu, const QString &fStokAdi,
                       QWidget *parent = nullptr);

    // The row colours: incoming (STHAR_GCKOD "G") and every other line.
    static QColor incomingColour() { return QColor(255, 191, 191); }
    static QColor otherColour() { return QColor(193, 255, 193); }

protected:
    RowSet query(const QString &stokKodu, const QString &sirket, const std::optional<QString> &plasiyerKodu) override;
};
