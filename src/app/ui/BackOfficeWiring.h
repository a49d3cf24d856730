#pragma once

#include "orders/ErpDesk.h"
#include "orders/ui/OpenLinesDialog.h"

#include <QObject>

class SalesSupportWiring;
class TDataListeModul;
class TfrmListeMain;
struct TProgramUser;

// Brings the order closing and merging windows to the sales-support page:
// the "İşlemler" buttons "Sipariş Kapatma" (btnSiparisKapatma,
// TfrmSiparisKapatma) and "Marka Bazında Sipariş Kapatma"
// (btnMarkaSiparisKapatma, TfrmMarkaSiparisKapatma); the order balance
// log's "IPTAL" (the closing for the customer with the log box ticked and
// the lines listed); "Sipariş İrsaliyeleştirme", "Sevke Hazır" and the log's
// "SEVK" (TfrmSiparisBirlestirme); and, through openMerging(), the question
// after a transfer in the order detail dialog.  The company store is
// dbSirket or dbNetsis as the transfer's (NetsisStore).
class BackOfficeWiring : public QObject
{
    Q_OBJECT
public:
    BackOfficeWiring(TfrmListeMain &window, TDataListeModul &data, const TProgramUser &user,
                     SalesSupportWiring &salesSupport);

    // Adds the buttons and sets the sales-support hooks.  Once.
    void install();

    void openClosing(const QString &cariKod = {}, bool fromLog = false);
    void openBrandClosing();
    void openMerging(const QString &cariKod, bool fromLog);

    // What the windows work with now (settings and sign-in of the moment).
    ErpDesk desk();
    OrderDeskOptions options() const;

private:
    TfrmListeMain &m_window;
    TDataListeModul &m_data;
    const TProgramUser &m_user;
    SalesSupportWiring &m_salesSupport;
    bool m_installed = false;
};
