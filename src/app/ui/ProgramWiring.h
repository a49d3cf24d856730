#pragma once

#include "errors/ErrorCapture.h"
#include "session/TProgramUser.h"
#include "session/TerminalRights.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AgingWiring;
class BannerWiring;
class BasketWiring;
class FinanceWiring;
class FollowUpWiring;
class HelpWiring;
class MessagingWiring;
class OrderFollowUpWiring;
class PosWiring;
class ProductInfoWiring;
class RequestWiring;
class CustomerSelection;
class DernovaApplication;
class SalesSupportWiring;
class ScrollingLineWiring;
class OrderTransferWiring;
class BackOfficeWiring;
class CatalogueWiring;
class SavedProperties;
class SearchPage;
class SessionHeartbeat;
class TDataListeModul;
class TfrmListeMain;
struct CustomerDisplay;

// Connects the areas to the main window: the error capture, the session and
// its sign-in, the server settings and appearance, customer selection and the
// saved control properties.  The main window only offers hooks; this object
// fills them and owns what the areas keep for the whole run.
class ProgramWiring : public QObject
{
    Q_OBJECT
public:
    ProgramWiring(TfrmListeMain &window, TDataListeModul &data, DernovaApplication &app);
    ~ProgramWiring() override;

    // Fills the create, start, shut-down and close hooks.  Call before FormCreate.
    void install();

    TProgramUser &user() { return m_user; }
    const TerminalRights &rights() const { return m_rights; }
    // The finance area (the aging area reaches the statement and its page here).
    FinanceWiring *finance() const;
    // The virtual POS area.
    PosWiring *pos() const;

private:
    void installErrorCapture();
    void createSessionObjects();
    bool signIn();
    void readServerSettings();
    void chooseCustomer();
    void selectCustomer();
    void showCustomerInformation();
    CustomerSelection &customerSelection();
    void preparePages();
    void prepareSearchPage();
    void prepareBasketPage();
    // The user's column switches on the search and basket grids.
    void applyGridValues();
    // "Alan Ayarları": the column-settings dialog, then the switches anew.
    void showColumnSettings();
    void showSearchPage();
    void customerChanged(const QString &previous);
    void finishPages();
    void terminalRights();
    void lockWarnings();
    void storeSavedProperties();
    CustomerDisplay customerDisplay();

    TfrmListeMain &m_window;
    TDataListeModul &m_data;
    DernovaApplication &m_app;
    ErrorCapture m_errors;
    TProgramUser m_user;
    TerminalRights m_rights;
    bool m_rightsApplied = false;
    QPointer<SessionHeartbeat> m_heartbeat;
    std::unique_ptr<SavedProperties> m_saved;
    std::unique_ptr<CustomerSelection> m_selection;
    QPointer<SearchPage> m_searchPage;
    QPointer<BasketWiring> m_basket;
    QPointer<FinanceWiring> m_finance;
    QPointer<AgingWiring> m_aging;
    QPointer<ProductInfoWiring> m_productInfo;
    QPointer<SalesSupportWiring> m_salesSupport;
    QPointer<OrderTransferWiring> m_transfers;
    QPointer<HelpWiring> m_help;
    QPointer<BackOfficeWiring> m_backOffice;
    QPointer<CatalogueWiring> m_catalogues;
    QPointer<FollowUpWiring> m_followUp;
    QPointer<OrderFollowUpWiring> m_orders;
    QPointer<MessagingWiring> m_messaging;
    QPointer<BannerWiring> m_banners;
    QPointer<ScrollingLineWiring> m_scrollingLine;
    QPointer<PosWiring> m_pos;
    QPointer<RequestWiring> m_requests;
};
