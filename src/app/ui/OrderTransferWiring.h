#pragma once

#include "orders/OrderTransfer.h"

#include <QList>
#include <QObject>

#include <functional>

class SalesSupportWiring;
class TDataListeModul;
class TfrmListeMain;
struct TProgramUser;

// Brings the order detail dialog and the transfer into the ERP to the
// sales-support page: the approval queue's "Sipariş Aç" opens
// TFrmSiparisDetay, its "Netsis'e Aktar ve Yazdır" transfers the selected
// order requests and its "Kilitle / Aç" locks or unlocks the focused one
// (TfrmSiparisKilit).  The company store is dbSirket, or dbNetsis when the
// server settings name another store (NetsisStore); the ERP sign-in is the
// user's ERP name and password.
class OrderTransferWiring : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The printed aging report of a customer.
        std::function<void(const QString &cariKodu)> openAging;
        // The merging into a delivery note for the customer, offered after
        // a transfer.
        std::function<void(const QString &cariKodu)> openMerging;
    };

    OrderTransferWiring(TfrmListeMain &window, TDataListeModul &data, const TProgramUser &user,
                        SalesSupportWiring &salesSupport, Hooks hooks);

    // Sets the sales-support hooks openOrder, transferOrders and lockOrder.
    void install();

    // The order detail dialog for one order request, modally.
    void openOrder(qint64 siparisNo);
    // "Netsis'e Aktar ve Yazdır".
    void transferOrders(const QList<qint64> &siparisNos);

    // What the transfer works with now (settings and sign-in of the moment).
    OrderTransfer::Context context();

    static const QString NoSelection;   // "İrsaliye'ye çevirilecek satırları seçmelisiniz..."
    static const QString Question;      // "Sipariş Netsis'e Aktarılacak. Eminmisiniz"

private:
    // Prints the ERP order straight to the printer; the reason when it cannot.
    QString printOrder(OrderTransfer &transfer, int branch, const QString &cariKodu, const QString &number);
    // Shows the ERP order in the print preview.
    void previewOrder(int branch, const QString &cariKodu, const QString &number);

    TfrmListeMain &m_window;
    TDataListeModul &m_data;
    const TProgramUser &m_user;
    SalesSupportWiring &m_salesSupport;
    Hooks m_hooks;
};
