#pragma once

#include "orders/DeliveryNoteMerge.h"
#include "orders/OrderDeskLookups.h"
#include "orders/ui/OpenLinesDialog.h"

#include <optional>

class QDateEdit;
class QLabel;

// "Sipariş Birleştirme": turns chosen open lines of one ERP order or of one
// customer (optionally only those whose shipment the order balance log asks
// for) into one ERP delivery note ("İrsaliye Oluştur"), each line delivering
// what the stock allows ("Kesilecek Miktar"), and prints it when "Basım" is
// ticked: the program's own form with IRSALIYE_OZELDIZAYN, else the ERP's.
// The sum of NETTUTAR over the chosen lines shows as
// "Seçilenlerin Tutarı : ".
class TfrmSiparisBirlestirme : public OpenLinesDialog
{
    Q_OBJECT
public:
    static const QString Caption;      // "Sipariş Birleştirme"
    static const QString TotalCaption; // "Seçilenlerin Tutarı : "

    TfrmSiparisBirlestirme(ErpDesk desk, OrderDeskOptions options, QWidget *parent = nullptr);

    // Pre-filled: the customer (its exit check run), the log box, and with a
    // customer the lines listed.
    void openFor(const QString &cariKod, bool fromLog);

    void stoklariGetir();
    bool edtSiparisNoExit();
    bool edtCariKoduExit();
    // "İrsaliye Oluştur".
    void irsaliyeOlustur();

    QLineEdit *edtSiparisNo = nullptr;
    QLineEdit *edtCariKodu = nullptr;
    QCheckBox *chkBakiyeIslem = nullptr;
    QLabel *lblSecilenTutar = nullptr;
    QLineEdit *edtIrsaliyeNo = nullptr;
    QLineEdit *edtSeri = nullptr;
    QDateEdit *dteTarih = nullptr;
    QCheckBox *chkBasim = nullptr;

protected:
    void loadRows() override { stoklariGetir(); }

private:
    void showTotal();
    void print(const QString &number, const QString &cariKod);
    void reset();

    std::optional<OrderDeskLookups::Customer> m_customer;
    std::optional<std::array<QString, 14>> m_extras;
};
