#pragma once

#include "aging/DueWarnings.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AgingPage;
class Database;
class QTabWidget;
class RegionAgingPage;
class TfrmListeMain;
struct TProgramUser;

// Brings the aging to the main window: the aging page (the content of the
// finance page's tab tabYaslandirma), the salesman page tabPlasiyer behind
// btnPlasiyer with its tab "Bölge Yaşlandırma Listesi", the printed aging
// report and the two due-date warnings of the current customer.
class AgingWiring : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // "Cari Hareket Göster" of the region list: the account statement of
        // a customer (finance area).
        std::function<void(const QString &cariKod)> showStatement;
        // The cheques and notes due today that CekSenetUyari read, for the
        // pending-document list of the finance area.
        std::function<void(const RowSet &rows)> dueTodayDocuments;
    };

    AgingWiring(TfrmListeMain &window, Database &db, TProgramUser &user, Hooks hooks = {});
    ~AgingWiring() override;

    // Creates the aging page and the salesman page and connects btnPlasiyer.
    void install();

    // The aging page widget; whoever shows the finance page takes it into
    // its tab (FinancePage::setAgingPage).
    AgingPage *agingPage() const;
    RegionAgingPage *regionPage() const;
    // The tabs of the salesman page; other salesman lists add theirs here.
    QTabWidget *salesmanTabs() const;

    void setShowStatement(std::function<void(const QString &)> showStatement);
    void setDueTodayDocuments(std::function<void(const RowSet &)> documents);

    // The aging page for the current customer, brought to the front where
    // it is placed.
    void showAgingPage();
    // YaslandirmaRaporu: the printed aging report of a customer ("Yaşlandırma
    // Hesapla", the collection form, the order approval, the region list).
    void printAging(const QString &cariKod);

    // The overdue check behind VadeKontrol for the current customer (the
    // order placing asks it too).
    OverdueCheck overdueCheck();
    // VadeKontrol and CekSenetUyari for the current customer.
    void VadeKontrol();
    void CekSenetUyari();

private:
    DueWarningSettings settings() const;
    void showSalesmanPage();

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    Hooks m_hooks;
    QPointer<AgingPage> m_agingPage;
    QPointer<RegionAgingPage> m_regionPage;
    QPointer<QWidget> m_salesmanPage;
    QPointer<QTabWidget> m_salesmanTabs;
};
