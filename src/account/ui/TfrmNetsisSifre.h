#pragma once

#include <QDialog>

#include <functional>

class Database;
class QLineEdit;
class QPushButton;

// "Şifrenizi giriniz..": the customer types the account password again
// before the movements show.  "Tamam" checks it against the terminal's
// password of the customer's card: no card leaves the dialog open without a
// word, a wrong password says so and leaves it open, the right one closes
// it with OK.  A terminal number outside 1 ... 12 never matches.
class TfrmNetsisSifre : public QDialog
{
    Q_OBJECT
public:
    static const QString WrongPasswordMessage; // "Gridiğiniz bilgiler yanlış tekrar deneyiniz.."

    TfrmNetsisSifre(Database &db, const QString &kullaniciKodu, int terminalNo, QWidget *parent = nullptr);

    // Message dialog; MesajGoster when not set.
    void setMessageHandler(std::function<void(const QString &, int)> message) { m_message = std::move(message); }

    QLineEdit *passwordEdit() const { return edtSifre; }
    QPushButton *okButton() const { return btnTamam; }

    // "Tamam".
    void okClicked();

private:
    Database &m_db;
    QString m_kullaniciKodu;
    int m_terminalNo;
    std::function<void(const QString &, int)> m_message;
    QLineEdit *edtKullanici;
    QLineEdit *edtSifre;
    QPushButton *btnTamam;
    QPushButton *btnIptal;
};
