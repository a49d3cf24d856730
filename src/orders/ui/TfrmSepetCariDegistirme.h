#pragma once

#include "orders/BasketMove.h"

#include <QDialog>

#include <functional>

class Database;
class QLineEdit;
class QPushButton;

// "Sepette seçili ürünleri Farklı Cariye Aktarma": the basket's customer
// ("Sepet Cari Bilgileri") and the customer the ticked rows go to
// ("Değiştirilecek Cari Bilgiler", typed or chosen with "..."); "Değiştir"
// asks and moves them with ap_SepetCariDegisim.
class TfrmSepetCariDegistirme : public QDialog
{
    Q_OBJECT
public:
    struct Hooks
    {
        // "...": the customer lookup restricted to the user's customers; the
        // code chosen, empty for none.
        std::function<QString()> chooseCustomer;
        std::function<void(const QString &text, int kind)> message; // MesajGoster when not set
        std::function<bool(const QString &text)> question;        // SoruSor when not set
    };

    // `caller.view.cariKodu` is the basket's customer; `keys` the ticked rows.
    TfrmSepetCariDegistirme(Database &db, BasketMoveCaller caller, const QString &cariIsim, QList<qint64> keys,
                            Hooks hooks = {}, QWidget *parent = nullptr);

    // Leaving the new code: its name, or the focus back when there is no
    // such customer for this user.
    void newCodeLeft();
    // "...".
    void chooseCustomer();
    // "Değiştir": true when the rows were moved and the dialog closed.
    bool move();

    const BasketMoveResult &result() const { return m_result; }
    QLineEdit *newCode() const { return edtYeniCariKod; }
    QLineEdit *newName() const { return edtYeniCariIsim; }

private:
    void message(const QString &text, int kind);
    bool question(const QString &text);

    Database &m_db;
    BasketMoveCaller m_caller;
    QList<qint64> m_keys;
    Hooks m_hooks;
    BasketMoveResult m_result;
    QLineEdit *edtCariKod;
    QLineEdit *edtCariIsim;
    QLineEdit *edtYeniCariKod;
    QLineEdit *edtYeniCariIsim;
    QPushButton *btnCariSec;
    QPushButton *btnDegistir;
    QPushButton *btnIptal;
};
