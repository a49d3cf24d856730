#pragma once

#include "common/Money.h"

#include <QDialog>

#include <array>

class Database;
class QLineEdit;
class QPushButton;

// "Stok Güncelleme": the quantity and the six discount rates of one order
// line.  "Güncelle" writes them (OrderDetail::changeLine: the line priced
// again and the order's totals, in one transaction) and closes; a refused
// value shows why and keeps the dialog open, a store error shows
// "İşlem Tamamlanamadı..".  "İptal" closes without writing.
class TFrmStokGuncelleme : public QDialog
{
    Q_OBJECT
public:
    struct Line
    {
        qint64 inckeyno = 0;
        QString stokKodu;
        QString stokAdi;
        Money brutFiyat;
        Money stokBakiye;
        Money koliAdedi; // br1_payda
        Money miktar;
        std::array<Money, 6> isk{};
    };

    static const QString FailedMessage;

    // With `discountsLocked` (SIPARIS_ISKONTODEGISTIREMESIN) the six rates
    // cannot be changed.
    TFrmStokGuncelleme(Database &db, qint64 siparisNo, const Line &line, bool discountsLocked,
                       QWidget *parent = nullptr);

    // "Güncelle": true when the line was written.
    bool save();

private:
    Database &m_db;
    qint64 m_siparisNo;
    qint64 m_inckeyno;

    QLineEdit *edtStokKodu;
    QLineEdit *edtStokAdi;
    QLineEdit *edtBrutFiyat;
    QLineEdit *edtStokBakiye;
    QLineEdit *edtKoliAdedi;
    QLineEdit *edtMiktar;
    std::array<QLineEdit *, 6> edtIsk{};
    QPushButton *btnGuncelle;
    QPushButton *btnIptal;
};
