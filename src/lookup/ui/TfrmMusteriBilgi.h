#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Müşteri Bilgileri": the current customer's title, address, province and
// district, and telephone in four read-only areas, and "Tamam".
class TfrmMusteriBilgi : public QDialog
{
    Q_OBJECT

public:
    struct Values
    {
        QString cariIsim;  // Cariisim
        QString adres;     // CariAdres
        QString il;        // CariIl
        QString ilce;      // CariIlce
        QString tel;       // CariTel
    };

    explicit TfrmMusteriBilgi(const Values &values, QWidget *parent = nullptr);

    QString titleText() const;
    QString addressText() const;
    QString placeText() const; // il + " / " + ilce
    QString phoneText() const;

private:
    QPlainTextEdit *memTitle;
    QPlainTextEdit *memAddress;
    QPlainTextEdit *memPlace;
    QPlainTextEdit *memPhone;
    QPushButton *btnOk;
};
