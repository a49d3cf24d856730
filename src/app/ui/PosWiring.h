#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class Database;
class PaymentAlert;
class QTabWidget;
class QUrl;
class SanalPosPage;
class SanalPosReportPage;
class TfrmListeMain;
struct Report;
struct TProgramUser;

// Brings the virtual POS to the main window: the page tabSanalPOS behind the
// tool button btnSanalPos (which opens its receipts), the payment page the
// order placement lands on, the second payment system found once after the
// sign-in (DigerSanalPos), the payment alert on TimerPos and "Sanal POS
// Raporu" on the salesman page.
class PosWiring : public QObject
{
    Q_OBJECT
public:
    // `takeOrderMark` is the order placement's one-shot mark (true once after
    // it has made its own payment request).
    PosWiring(TfrmListeMain &window, Database &db, TProgramUser &user, std::function<bool()> takeOrderMark);
    ~PosWiring() override;

    // Creates the pages, connects the tool button and the timer; once.
    // `salesmanTabs` receives "Sanal POS Raporu" (none without it).
    void install(QTabWidget *salesmanTabs);

    // btnSanalPosClick: the page with its receipts in front.
    void showReceipts();
    // The order placement: "Sanal Pos İşlem" in front, its show handler run
    // once (it finds the mark and makes no request of its own).
    void showPaymentPage();
    // The order placement's payment address, inside or in the user's browser.
    void openPayment(const QUrl &address, bool external);
    // DigerSanalPos: once per run, when the main window is first shown.
    void DigerSanalPos();

    // The notification sound of the payment alert; nothing while empty.
    void setPlaySound(std::function<void()> playSound);
    // Where the card receipt goes instead of the preview (tests, scripted runs).
    void setPrintHandler(std::function<void(const Report &)> handler) { m_print = std::move(handler); }
    // The user's browser (QDesktopServices through WebBrowserOpen by default).
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }

    SanalPosPage *page() const;
    SanalPosReportPage *reportPage() const;
    PaymentAlert *alert() const;

private:
    void pageShown(const QString &name);

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    std::function<bool()> m_takeOrderMark;
    std::function<void(const Report &)> m_print;
    std::function<bool(const QUrl &)> m_openUrl;
    QPointer<SanalPosPage> m_page;
    QPointer<SanalPosReportPage> m_reportPage;
    QPointer<PaymentAlert> m_alert;
    bool m_secondSystemRead = false;
    bool m_bringing = false;
};
