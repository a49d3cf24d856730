#pragma once

#include <QDialog>

#include <functional>

class Database;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Takip Listesine Ekle": puts the product of a grid row on the current
// customer's follow-up list with the quantity wanted.  "Takibe Ekle" adds
// and closes; a product the customer follows already is told and closes; a
// quantity of 0 keeps the window open with the focus on "Miktar".
class TfrmTakipListesiEkle : public QDialog
{
    Q_OBJECT
public:
    // kind 1: attention; MesajGoster when not set.
    using Message = std::function<void(const QString &text, int kind)>;

    TfrmTakipListesiEkle(Database &db, const QString &cariKodu, const QString &fStokKodu, const QString &fStokAdi,
                         Message message = {}, QWidget *parent = nullptr);

    QSpinBox *quantity() const { return edtMiktar; }

    // "Takibe Ekle".
    void addToList();

private:
    Database &m_db;
    QString m_cariKodu;
    Message m_message;
    QLineEdit *edtStokKodu;
    QLineEdit *edtStokAdi;
    QSpinBox *edtMiktar;
    QPushButton *btnTakibeEkle;
    QPushButton *btnIptal;
};
