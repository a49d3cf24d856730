#pragma once

#include "orders/ui/OrderClosingDialog.h"

// "Marka Bazında Sipariş Kapatma" (caption "Sipariş Kapatma"): closes chosen
// open lines of one supplier brand in the chosen branch.
class TfrmMarkaSiparisKapatma : public OrderClosingDialog
{
    Q_OBJECT
public:
    static const QString Caption;     // "Sipariş Kapatma"
    static const QString NoSelection; // "Kapatılacak satırları seçmelisiniz..."

    TfrmMarkaSiparisKapatma(ErpDesk desk, OrderDeskOptions options, QWidget *parent = nullptr);

    void stoklariGetir();
    // The check on leaving "Marka": a brand of the brand list (the typed
    // text is normalised into the list's form).
    bool edtMarkaExit();

    QLineEdit *edtMarka = nullptr;

protected:
    void loadRows() override { stoklariGetir(); }
    QString noSelectionMessage() const override { return NoSelection; }
    QWidget *emptyListField() const override;
    void reset() override;
};
