#pragma once

#include "common/Money.h"
#include "orders/BasketProcedures.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TStokBilgi;

// What the order-line dialog shows besides the product: which prices and
// stock boxes the user's search grid shows, the settings and rights that
// switch fields on, and who writes the line.
struct OrderLineSetup
{
    bool listPriceVisible = true;   // the search grid's list-price column
    bool netPriceVisible = true;    // its net-cost column
    bool vatNetPriceVisible = true; // its net-cost-with-VAT column
    // The warehouse boxes 2 and 3 (status or balance column of that warehouse
    // shown) and the captions of the grid's three status columns.
    bool warehouse2Visible = false;
    bool warehouse3Visible = false;
    QString statusCaptions[3] = {QStringLiteral("Stok Durumu"), QString(), QString()};
    bool factoryColumnVisible = true; // the supplier-stock column
    QString factoryCaption = QStringLiteral("Fabrika Stok");
    bool puan = false;       // PUAN_AKTIF
    bool puanDeger = false;  // PUAN_URUN
    bool noteVisible = false;          // salesman or staff, or ISKALEMNOT
    bool specialPriceVisible = false;  // the IsOzelFiyat right
    bool minimumAsQuantity = false;    // ISMINSIPARIS
    bool salesman = false;             // salesman or staff user
    bool pocketDiscountRight = false;  // the CepIsk right
    bool discountRestricted = false;   // the CepIskKisit right
    BasketLine writer;                 // customer, plasiyermi, plasiyer_kodu, terminal_no, kayit_id
};

// "Sipariş Ekle": one product into the current customer's basket.  The
// product and the basket row come from the shared product-information
// object, filled before the dialog opens (BilgiGetir; SepetKotrol runs while
// it is shown).  "Sepete Ekle" checks the quantity, the minimum multiple and
// the discount limit, proposes full cartons and writes the line; "İptal" and
// Escape write nothing.
class TfrmSiparisEkle : public QDialog
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Writes the line (Basket::saveLine).
        std::function<void(const BasketLine &line)> save;
        // The basket lookup (TStokBilgi::SepetKotrol); its answer is a caution to show.
        std::function<QString()> basketCheck;
        std::function<void(const QString &text, int kind)> message; // MesajGoster when not set
        std::function<bool(const QString &text)> question;        // SoruSor when not set
        // The picture window of the product; without it there is no picture link.
        std::function<void(const QString &code, const QString &name)> showPicture;
    };

    TfrmSiparisEkle(TStokBilgi &info, OrderLineSetup setup, Hooks hooks, QWidget *parent = nullptr);

    // Steps of showing the dialog (also run by showEvent, once).
    void prepare();

    // The close query of "Sepete Ekle": true when the line was written.
    bool tryAccept();

    // The pocket-discount and price coupling (on leaving either box).  A
    // discount outside 0-100 or a price outside 0 to the net price is refused
    // with a message before anything is worked out from it.
    void discountEdited();
    void priceEdited();

    // The line the dialog would write now (quantity as typed, 0 when it is
    // not a quantity).  A box the user left as it was shown keeps the basket
    // row's value with all its decimals.
    BasketLine line() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a box showed when the dialog was prepared, and the value behind it.
    struct Shown
    {
        QString text;
        Money value;
    };

    void message(const QString &text, int kind);
    bool question(const QString &text);
    // Shows a stored value in a box and remembers both.
    void showStored(QLineEdit *edit, Shown &shown, Money value, const QString &pattern);
    // The value of a box: the stored one while the box shows what it showed,
    // else the typed one (empty when it is no number).
    static std::optional<Money> storedOrTyped(const QLineEdit *edit, const Shown &shown);
    // The coupling of the two boxes; false (told, the box focused) when the
    // typed value is out of range.
    bool applyDiscount();
    bool applyPrice();
    bool refuse(QLineEdit *edit, const QString &text);
    QComboBox *statusBox(const QString &name);
    void selectStatus(QComboBox *box, const QString &code);

    TStokBilgi &m_info;
    OrderLineSetup m_setup;
    Hooks m_hooks;
    bool m_prepared = false;
    int m_koli = 0;
    QString m_birim;
    int m_minimum = 1;
    QPoint m_dragStart;
    Shown m_quantity;
    Shown m_discount;
    Shown m_special;
    QString m_priceText;    // "Fiyat" as last worked out from the discount
    QString m_discountText; // the discount as last applied
    bool m_refusing = false;

    QWidget *pnlUst;
    QLabel *lblBaslik;
    QLabel *lblStokKodu;
    QLineEdit *edtStokKodu;
    QLineEdit *edtStokAdi;
    QLabel *lblListeFiyati;
    QLineEdit *edtListeFiyati;
    QLabel *lblNetFiyati;
    QLineEdit *edtNetFiyati;
    QLabel *lblKdvliNetFiyati;
    QLineEdit *edtKdvliNetFiyati;
    QLabel *lblDurum[3];
    QComboBox *cmbDurum[3];
    QLabel *lblFabrika;
    QComboBox *cmbFabrika;
    QLineEdit *edtMinSiparis;
    QWidget *pnlKoli;
    QLineEdit *edtKoliAdedi;
    QLabel *lblPuan;
    QLineEdit *edtPuan;
    QLabel *lblPuanDegeri;
    QLineEdit *edtPuanDegeri;
    QLineEdit *edtMiktar;
    QLabel *lblCepIskonto;
    QLineEdit *edtCepIskonto;
    QLabel *lblFiyat;
    QLineEdit *edtFiyat;
    QLabel *lblOzelFiyat;
    QLineEdit *edtOzelFiyat;
    QLabel *lblNot;
    QLineEdit *edtNot;
    QLabel *lnkResim;
    QPushButton *btnSepeteEkle;
    QPushButton *btnIptal;
};
