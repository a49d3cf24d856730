#pragma once

#include "data/RowSet.h"
#include "orders/OrderSend.h"

#include <QDialog>

#include <functional>

class Database;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Sipariş Bilgi": the shipping type of an order ("Sevk Tipi", chosen from the
// customer's shipping types with their detail and explanation, or typed when
// there are none) and, with the balance-tracking setting on, the group
// "Bakiye Takibi".  "Tamam" refuses the placeholder first type and an empty
// typed text with "Lüften Sevk Şeklini seçiniz...".
class TfrmSiparisBilgi : public QDialog
{
    Q_OBJECT
public:
    struct Hooks
    {
        // ap_CariSepetSevkTipiGetir for the customer (run when the dialog shows).
        std::function<RowSet()> shippingTypes;
        std::function<void(const QString &text, int kind)> message; // MesajGoster when not set
    };

    TfrmSiparisBilgi(bool bakiyeTakibi, Hooks hooks, QWidget *parent = nullptr);

    // Loads the shipping types (also run by showEvent, once).
    void prepare();

    // "Tamam": true when the dialog may close with OK.
    bool tryAccept();

    // The box text, and "BVAR"/"BYOK" ("" with the group hidden).
    QString sevkFirma() const;
    QString sevkTipi() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choiceChanged();
    void message(const QString &text, int kind);

    Hooks m_hooks;
    bool m_bakiyeTakibi;
    bool m_prepared = false;
    RowSet m_types;

    QGroupBox *grpBakiyeTakibi;
    QRadioButton *rdoBakiyeVar;
    QRadioButton *rdoBakiyeYok;
    QComboBox *cmbSevkTipi;
    QLineEdit *edtSevkDetay;
    QPlainTextEdit *memSevkAciklama;
    QPushButton *btnTamam;
    QPushButton *btnIptal;
};

// SiparisBilgiAl: shows the dialog for the customer and returns the shipping
// type text, the balance-tracking choice and whether it ended with "Tamam".
ShippingChoice SiparisBilgiAl(Database &db, const ShippingDialogInput &input, QWidget *parent = nullptr);
