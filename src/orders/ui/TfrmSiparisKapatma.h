#pragma once

#include "orders/ui/OrderClosingDialog.h"

// "Sipariş Kapatma": closes chosen open lines of one ERP order ("Sipariş No",
// which wins when both are typed) or of one customer ("Cari Kodu"),
// optionally only the lines whose cancellation the order balance log asks
// for ("Sipariş Bakiye İşlemlerindekini getir"), whose operations are then
// closed with them.
class TfrmSiparisKapatma : public OrderClosingDialog
{
    Q_OBJECT
public:
    static const QString Caption;     // "Sipariş Kapatma"
    static const QString NoSelection; // "İrsaliye'ye çevirilecek satırları seçmelisiniz..."

    TfrmSiparisKapatma(ErpDesk desk, OrderDeskOptions options, QWidget *parent = nullptr);

    // Opened from the order balance log: the customer, the box ticked and
    // the lines listed.
    void openForLog(const QString &cariKod);

    // "Stokları Getir".
    void stoklariGetir();
    // The checks on leaving the fields: false puts the focus back.
    bool edtSiparisNoExit();
    bool edtCariKoduExit();

    QLineEdit *edtSiparisNo = nullptr;
    QLineEdit *edtCariKodu = nullptr;
    QCheckBox *chkBakiyeIslem = nullptr;

protected:
    void loadRows() override { stoklariGetir(); }
    QString noSelectionMessage() const override { return NoSelection; }
    QWidget *emptyListField() const override;
    bool closesLog() const override;
    void reset() override;
};
