#pragma once

#include "productinfo/ui/StockMovementWindow.h"

class QComboBox;
class QLineEdit;

// "Cari Bazda Stok Hareket": the product's movements with the current
// customer or a customer of the same customer group, for one fiscal year.
class TfrmStokHareket : public StockMovementWindow
{
    Q_OBJECT
public:
    TfrmStokHareket(Database &db, MovementSession session, const QString &fStokKodu, const QString &fStokAdi,
                    QWidget *parent = nullptr);

    QComboBox *customers() const { return m_cmbCariKod; }

protected:
    RowSet query(const QString &stokKodu, const QString &sirket, const std::optional<QString> &plasiyerKodu) override;

private:
    QComboBox *m_cmbCariKod;
};
