#pragma once

#include "pos/PosAddress.h"
#include "reports/Report.h"

#include <QUrl>
#include <QWidget>

#include <functional>

class DataGrid;
class Database;
class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class WebPage;

// The virtual POS page tabSanalPOS and its page control pgcSanalPOS:
//  - "Sanal Pos Duyuru" (tabPosDuyuru): the POS_IMAGE picture (imgPOS);
//  - "Sanal Pos İşlem" (tabPos): the waiting text, the payment site in
//    WebBrowserPos and "Sayfayı Yenile" (btnPos); every showing and every
//    press makes a direct payment request, unless the order placement has
//    just made one (the one-shot mark);
//  - "Sanal Pos 2" (tabPos2): the second payment system in WebBrowserPos2
//    with its own "Sayfayı Yenile" (btnPos2), hidden until the system is found;
//  - "Pos Makbuzları" (tabPosMakbuz): the current customer's card receipts
//    (grdPosMakbuzView), printed by a double click or "Sanal Pos Makbuz".
class SanalPosPage : public QWidget
{
    Q_OBJECT
public:
    static const QString WaitingText;
    // Said instead of opening a payment site whose address is missing or is
    // not an http(s) address.
    static const QString NoAddressText;

    struct Hooks
    {
        std::function<Pos::PosUser()> user;
        // SANALPOS_WEB_ADRESYENI and SANALPOS_EXTERNAL as read now.
        std::function<QString()> sanalPosUrl;
        std::function<bool()> external;
        // True (once) when the order placement has just made the payment
        // request and brought this page up.
        std::function<bool()> takeOrderMark;
        // The card receipt into the program's print preview.
        std::function<void(const Report &)> printReport;
        // The distributor's legal title for the receipt.
        std::function<QString()> firmaUnvan;
        // The user's browser; WebBrowserOpen when empty.
        std::function<bool(const QUrl &)> openExternal;
        // Message dialog; MesajGoster when not set.
        std::function<void(const QString &, int)> message;
    };

    SanalPosPage(Database &db, Hooks hooks, QWidget *parent = nullptr);

    QTabWidget *pages() const { return m_pages; }
    WebPage *web() const { return m_web; }
    WebPage *web2() const { return m_web2; }
    DataGrid *receipts() const { return m_receipts; }
    QAction *receiptAction() const { return m_receiptAction; }
    QLabel *waitingLabel() const { return m_waiting; }

    // The page came to the front: runs the show handler of the inner page
    // in front.
    void pageShown();
    // "Sanal Pos İşlem" in front without running its show handler (the
    // caller runs tabPosShow itself).
    void bringPaymentPage();
    // "Pos Makbuzları" in front, loaded anew.
    void showReceiptPage();

    // tabPosShow: the direct payment request and its address.  Store errors
    // are thrown to the program's error handler.
    void tabPosShow();
    // tabPos2Show: the second payment system's page; errors are ignored.
    void tabPos2Show();
    // tabPosMakbuzShow: the receipts of the current customer, the newest current.
    void tabPosMakbuzShow();
    // grdPosMakbuzViewDblClick and mmPosMakbuzClick: the focused receipt into
    // the print preview; nothing for an empty list.
    void printReceipt();

    // DigerSanalPos found the second system: its address, and its tab shows.
    void setSecondSystem(const QString &url);
    QString secondSystemUrl() const { return m_url2; }
    bool secondSystemShown() const;

    // Loads a payment address the order placement made: into WebBrowserPos,
    // or into the user's browser when `external`.
    void openPayment(const QUrl &address, bool external);

    // The last direct payment request's number (0 before the first).
    qint64 lastPaymentNo() const { return m_lastPayment; }

private:
    void innerPageShown(int index);
    bool openOutside(const QUrl &address);
    void applyExternal(bool external);

    Database &m_db;
    Hooks m_hooks;
    QTabWidget *m_pages;
    QWidget *m_tabPos;
    QWidget *m_tabPos2;
    QWidget *m_tabMakbuz;
    QLabel *m_waiting;
    WebPage *m_web;
    QPushButton *m_btnPos;
    WebPage *m_web2;
    DataGrid *m_receipts;
    QAction *m_receiptAction;
    QString m_url2;
    qint64 m_lastPayment = 0;
};
