#pragma once

#include "data/RowSet.h"

#include <QWidget>

#include <functional>

class DataGrid;
class QAction;
class QPushButton;

// The region aging list tabBolgeYaslandirma ("Bölge Yaşlandırma Listesi") of
// the salesman page: "Yenile" lists the aging of the salesman's customers in
// the read-only grid grdYaslandirmaView (seven buckets per customer, sums in the
// footer); the grid's menu offers "Cari Hareket Göster", "Yaşlandırma Göster"
// and the shared "Excel'e Aktar".  What the page does with the store and the
// other areas comes in as hooks; a missing hook does nothing.
class RegionAgingPage : public QWidget
{
    Q_OBJECT

public:
    struct Hooks
    {
        // Whether a user is signed in; "Yenile" lists nothing otherwise.
        std::function<bool()> signedIn;
        // ap_BolgeYaslandirmaListesi for the signed-in salesman.
        std::function<RowSet()> load;
        // The account statement of a customer (finance area).
        std::function<void(const QString &cariKod)> showStatement;
        // The printed aging report of a customer.
        std::function<void(const QString &cariKod)> showAging;
    };

    static const QString Title; // "Bölge Yaşlandırma Listesi"

    explicit RegionAgingPage(Hooks hooks, QWidget *parent = nullptr);
    ~RegionAgingPage() override;

    Hooks &hooks() { return m_hooks; }
    DataGrid *grid() const { return grdYaslandirmaView; }
    QAction *statementAction() const { return m_statement; }
    QAction *agingAction() const { return m_aging; }

public slots:
    // btnYaslandirmaYenileClick.
    void refresh();

private:
    QString currentCustomer() const;

    Hooks m_hooks;
    QPushButton *btnYaslandirmaYenile;
    DataGrid *grdYaslandirmaView;
    QAction *m_statement;
    QAction *m_aging;
};
