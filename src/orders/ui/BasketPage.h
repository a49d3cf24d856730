#pragma once

#include "orders/BasketProcedures.h"
#include "orders/OrderProcedures.h"

#include <QColor>
#include <QWidget>

#include <functional>

class DataGrid;
class Database;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The basket page tabSepet: the view choice rdoSepet and the select-all box
// over the basket grid GridSepet, the "Notlar" memo, the shipping place, the
// totals "Alt Toplamlar" and the "İşlem" box.  A side panel (the quick
// customer list) can be put on its left.  The store work goes through the
// basket procedures; windows of other areas come in as hooks.
class BasketPage : public QWidget
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The signed-in user and the current customer; the page adds the view flag.
        std::function<BasketView()> user;
        std::function<bool()> salesman;
        // "Miktar Değiştir" and the double-click: SiparisEkle(code, "sepet").
        std::function<void(const QString &stokKodu)> changeQuantity;
        // Double-click on "M" with equivalents: the equivalents window of the group.
        std::function<void(const QString &muadilKod)> showEquivalents;
        // Double-click on a picture.
        std::function<void(const QString &stokKodu, const QString &stokAdi)> showPicture;
        // "Seçili Ürünleri Farklı Cariye aktar": the ticked rows' keys.
        std::function<void(const QList<qint64> &keys)> moveToCustomer;
        // "Sipariş Gönder".
        std::function<void()> sendOrder;
        std::function<void(const QString &text, int kind)> message; // MesajGoster when not set
        std::function<bool(const QString &text)> question;        // SoruSor when not set
    };

    BasketPage(Database &db, Hooks hooks, QWidget *parent = nullptr);

    // actSepetOpen: reads the basket of the view again and fills the totals.
    void actSepetOpen();
    // actSepetAltBosalt: the five totals to 0.
    void actSepetAltBosalt();
    // "Tüm Sepeti Sil", "Satır Sil", "Miktar Değiştir".
    void actSepetSil();
    void deleteRow();
    void changeQuantity();
    // chkSepetOnay: ticks or unticks every row of the view.
    void tickAll(bool onay);
    // Ticks or unticks one row (the "Onay" cell).
    void toggleRow(int row);

    // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)" of the order-balance
    // grid: the open balance of an ERP order line back into the basket, with
    // its cancellation record.  Refused when the product is in the basket.
    // True when the line went in.
    bool addOrderBalance(const QString &stokKodu, const QString &fisNo, Money kalanMiktar);

    // The view flag: true for "Tüm Sepet".
    bool tumu() const;
    void setTumu(bool tumu);

    // "Sevkiyat Yeri": one choice per location in the order given, the first
    // chosen; none without locations.
    void setShippingLocations(const QList<ShippingLocation> &locations);
    // The chosen location; empty when there is none.
    std::optional<ShippingLocation> shippingLocation() const;

    // The "Notlar" memo.
    QString notes() const;
    void setNotes(const QString &text);
    void clearNotes();

    // While "Sipariş Gönder" runs its button takes no second press.
    void setSending(bool sending);

    const BasketResult &result() const { return m_result; }
    bool isEmpty() const;

    DataGrid *grid() const { return GridSepet; }
    // Puts a panel on the left of the page (the quick customer list).
    void setSidePanel(QWidget *panel);
    void setRowColours(const QColor &campaign, const QColor &renk1, const QColor &renk2, const QColor &renk3);
    // The entries "Excel'e Aktar" (staff) and "Seçili Ürünleri Farklı Cariye
    // aktar" (salesmen and staff).
    void setUserKind(int kullaniciTipi, bool salesman);

    // The hooks that a shown control or column of the page needs and that are
    // not set, by their names in Hooks.
    Q_INVOKABLE QStringList unsetHooks() const;

private:
    void buildMenu();
    void onDoubleClick(int row, int column);
    void showTotals();
    void message(const QString &text, int kind);
    bool question(const QString &text);
    BasketView view() const;
    // Runs a change of the basket, then refreshes whatever happened.
    void change(const std::function<void()> &work);

    Database &m_db;
    Hooks m_hooks;
    BasketResult m_result;
    bool m_open = false;
    QColor m_campaign = QColor(255, 220, 240);
    QColor m_renk[3];

    QHBoxLayout *m_sideSlot;
    QRadioButton *rdoKullanici;
    QRadioButton *rdoTumu;
    QCheckBox *chkSepetOnay;
    DataGrid *GridSepet;
    QPlainTextEdit *memNotlar;
    QGroupBox *rdoSevkiyatYeri;
    QButtonGroup *m_locationGroup;
    QList<ShippingLocation> m_locations;
    QLineEdit *edtBrutTutar;
    QLineEdit *edtIskonto;
    QLineEdit *edtAraToplam;
    QLineEdit *edtKdv;
    QLineEdit *edtGenelToplam;
    QLineEdit *edtSatirIsk;
    QPushButton *btnSiparisGonder;
    QPushButton *btnSepetSil;
    QAction *mnSatirSil;
    QAction *mnMiktarDegistir;
    QAction *mnStokKoduKopyala;
    QAction *mnFarkliCariyeAktar;
};
