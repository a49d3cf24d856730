#pragma once

#include "common/Money.h"

#include <QDate>
#include <QWidget>

#include <functional>

class DataGrid;
class Database;
class QAction;
class QDateEdit;
class QPushButton;

// "Sipariş Bakiyeleri": the current customer's open ERP order lines between
// "Başlangıç Tarihi" and "Bitiş Tarihi" (1 January of last year and
// 31 December of this year at first), read by "Getir".  The pop-up puts a
// balance back into the basket, exports the grid or adds the product to the
// follow-up list; "Sipariş İşlemleri" works on the loaded balances.
class OrderBalancesTab : public QWidget
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<QString()> customer;
        // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)": the basket's own
        // operation; true when the line went in.
        std::function<bool(const QString &stokKodu, const QString &fisNo, Money kalanMiktar)> addToBasket;
        // "Takip Listesine Ekle".
        std::function<void(const QString &stokKodu, const QString &stokAdi)> addToFollowUp;
        // "Sipariş İşlemleri".
        std::function<void()> orderOperations;
    };

    OrderBalancesTab(Database &db, Hooks hooks, const QDate &today = QDate::currentDate(), QWidget *parent = nullptr);

    // "Getir": ap_MSiparisBak for the dates.
    void refresh();
    void clear();
    void setDates(const QDate &from, const QDate &to);

    DataGrid *grid() const { return grdSiparisBakiye; }
    QPushButton *operationsButton() const { return btnSiparisIslem; }
    QAction *basketAction() const { return mnSepeteEkle; }
    QAction *followUpAction() const { return mnTakipListesi; }
    QDateEdit *fromDate() const { return dtBaslangic; }
    QDateEdit *toDate() const { return dtBitis; }

private:
    void addToBasket();
    void addToFollowUp();
    void updateButtons();

    Database &m_db;
    Hooks m_hooks;
    QDateEdit *dtBaslangic;
    QDateEdit *dtBitis;
    QPushButton *btnGetir;
    QPushButton *btnSiparisIslem;
    DataGrid *grdSiparisBakiye;
    QAction *mnSepeteEkle;
    QAction *mnTakipListesi;
};
