#pragma once

#include "account/AccountPassword.h"
#include "account/MovementAction.h"
#include "common/Money.h"

#include <QDate>

#include <QUrl>
#include <QWidget>

#include <functional>

class DataGrid;
class Database;
class MonthlyDebtChart;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct Report;

// Who looks at the account, read when an operation runs.
struct FinanceUser
{
    QString cariKodu;                          // the current customer
    QString cariIsim;                          // shown in the invoice detail
    QString plasiyermi = QStringLiteral("H");  // "H": a customer, asked for the password
    QString kullaniciKodu;                     // the code signed in with
    int terminalNo = 1;
};

// What the settings and rights decide on the finance page.
struct FinanceSettings
{
    bool hareketGorme = true;      // HAREKET_GORME: tabCariHareket
    bool beklemeEvrakGorme = true; // BEKLEMEVRAK_GORME: tabEvrakListesi
    bool yaslandirmaGorme = true;  // YASLANDIRMA_GORME: btnYaslandirma
    bool puanAktif = false;        // PUAN_AKTIF: tabPuan
    bool aylikBorcGoster = false;  // AYLIKBORC_GOSTER: pnlAylikCari
    bool hesapPassword = false;    // HDOKUM_ISPASSWORD: the account password gate
    QString eBelgePortal;          // base address of the e-document portal
    QString musteriId;             // the edition's identifier at the portal
    QString firmaUnvan;            // the distributor's title on the prints
    bool previousYear = false;     // "Önceki Sene " has a report to show
};

// The finance page tabFinans: the page control pgcFinans with the movements
// (tabCariHareket, with the monthly debit panel pnlAylikCari and its chart),
// the aging page the aging area puts in (tabYaslandirma), the pending
// cheques and notes (tabEvrakListesi), BA/BS (tabBABS), the distributor's
// bank accounts (tabBankaHesaplari) and the points (tabPuan).
class FinancePage : public QWidget
{
    Q_OBJECT
public:
    struct InvoiceRequest
    {
        QString faturaNo;
        QString cariKodu;
        QDate tarih;
        QString cariIsim;
        QString ftirsip = {}; // the document kind; empty: any
    };

    struct Hooks
    {
        std::function<FinanceUser()> user;
        // Asks for the account password; true when it was given.  The page
        // shows TfrmNetsisSifre when not set.
        std::function<bool(const FinanceUser &)> askPassword;
        // The password was not given: back to the search page.
        std::function<void()> leaveToSearch;
        // Opens the invoice detail; TFrmFaturaDetay modally when not set.
        std::function<void(const InvoiceRequest &)> openInvoice;
        // Opens an address in the browser; QDesktopServices when not set.
        std::function<bool(const QUrl &)> openUrl;
        // Prints a report ("Basım Yap" of the invoice detail).
        std::function<void(const Report &)> printReport;
        // Message dialog; MesajGoster when not set.
        std::function<void(const QString &, int)> message;
    };

    FinancePage(Database &db, Hooks hooks, QWidget *parent = nullptr);
    ~FinancePage() override;

    void setSettings(const FinanceSettings &settings);
    const FinanceSettings &settings() const { return m_settings; }

    // The aging page widget of the aging area, hosted in tabYaslandirma; its
    // tab shows only through showAgingPage().
    void setAgingPage(QWidget *page);
    QWidget *agingPage() const { return m_agingPage; }
    // The automatic aging display: shows tabYaslandirma and brings it forward.
    void showAgingPage();

    // "Finans": forgets the password, then the movements (when the user may
    // see them) or the bank accounts.
    void btnFinansClick();
    // The finance page was left: the password is asked again next time.
    void tabFinansHide();
    // "Cari Hesap Getir": movements and totals, and the monthly debit.
    void btnCariHesapClick();
    // The current customer changed: empty movements, zero totals.
    void clearMovements();
    // "Getir" of the pending papers and of the points.
    void btnEvrakGetirClick();
    // Rows the pending-papers list shows until "Getir" reloads the full list
    // (the cheques and notes due today that the warning found).
    void showPendingDocuments(const RowSet &rows);
    void BtnPuanClick();
    // The pages that load when shown.
    void tabBABSShow();
    void tabBankaHesaplariShow();
    // A double-click on a movement cell, by grid column position.
    void movementDoubleClicked(int row, int column);
    // The invoice detail of one document (an invoice or a delivery note)
    // with the page's settings; the openInvoice hook instead when set.
    void openInvoice(const InvoiceRequest &request);

    QTabWidget *pages() const { return pgcFinans; }
    QWidget *tab(const QString &name) const;
    bool isTabShown(const QString &name) const;
    DataGrid *grid(const QString &name) const;
    QLineEdit *totalBox(const QString &name) const;
    QString balanceCaption() const;
    QPushButton *button(const QString &name) const;
    MonthlyDebtChart *monthlyChart() const { return m_chart; }
    const AccountPasswordGate &passwordGate() const { return m_gate; }

signals:
    // The buttons of the movements page whose work lies elsewhere.
    void statementRequested();     // "Cari Hesap Yazdır"
    void agingRequested();         // "Yaşlandırma Hesapla"
    void previousYearRequested();  // "Önceki Sene "

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void build();
    QWidget *buildMovementsTab();
    QWidget *buildGridTab(const QString &name, DataGrid *grid, QPushButton *loadButton);
    void pageChanged(int index);
    void tabCariHareketShow();
    void setTotals(const Money &borc, const Money &alacak);
    void applyVisibility();
    void message(const QString &text, int kind);
    FinanceUser user() const;

    Database &m_db;
    Hooks m_hooks;
    FinanceSettings m_settings;
    AccountPasswordGate m_gate;
    bool m_asking = false;
    QTabWidget *pgcFinans;
    QWidget *tabCariHareket;
    QWidget *tabYaslandirma;
    QWidget *tabEvrakListesi;
    QWidget *tabBABS;
    QWidget *tabBankaHesaplari;
    QWidget *tabPuan;
    QWidget *m_agingPage = nullptr;
    QWidget *pnlAylikCari;
    DataGrid *grdCarihareketView;
    DataGrid *grdAylikBorcView;
    DataGrid *grdEvrakView;
    DataGrid *cxGridDBTableView2;
    DataGrid *view_banka_hesap_numaralari;
    DataGrid *cxGridDBTableView7;
    MonthlyDebtChart *m_chart;
    QLineEdit *numBorcToplami;
    QLineEdit *numAlacakToplami;
    QLineEdit *numBakiye;
    QGroupBox *grpBakiye;
    QPushButton *btnCariHesap;
    QPushButton *btnCariPrint;
    QPushButton *btnYaslandirma;
    QPushButton *btnOncekiSene;
    QPushButton *btnEvrakGetir;
    QPushButton *BtnPuan;
};
