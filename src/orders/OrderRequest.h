#pragma once

#include "common/Money.h"
#include "data/RowSet.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Database;

// One order request as the office reviews and transfers it: the header of
// TB_SIPARIS with the customer card's facts, and its lines.
struct OrderRequestHeader
{
    qint64 siparisNo = 0;
    QString cariKodu;
    QString cariIsim;
    QString kayitCariKodu;      // the account the ERP books the order to
    QDateTime tarih;
    bool plasiyermi = false;    // placed by a salesman
    QString plasiyerKodu;       // that salesman
    QString kartPlasiyerKodu;   // the salesman of the customer card
    QString kosulKodu;
    bool isKosul = false;       // the customer card has a condition code
    QString onaylanmis;         // 'H' waiting, 'E' transferred, 'S' rejected, 'X' failed
    QString muhasebeOnay;       // 'H' / 'E'
    QString kilitli;            // 'H' free
    QString kilitKullanici;     // who locked it
    QString entegreNo;
    QString siparisNot;
    QString sevkTipi;
    QString sevkFirma;
    bool isNakliye = false;
    Money nakliyeTutar;
    int subeKodu = 0;
    int depoKodu = 0;
    Money cariCarpan = Money::fromInteger(1);
    Money brutToplam;
    Money iskonto;              // every discount of the order
    Money satirIskonto;         // iskonto less the three general discounts
    Money araToplam;            // brutToplam - iskonto
    Money kdv;
    Money genelToplam;
    Money genelIsk1o, genelIsk2o, genelIsk3o;   // general rates in percent
    Money genelIsk1t, genelIsk2t, genelIsk3t;   // their amounts
    int vade = 0;
};

namespace Procedures {

// ap_SiparisDetayKalem: the lines of an order request in their order (SIRA):
// inckeyno, SIRA, stok_kodu, stok_adi, sp_not, marka, URETICI_KODU, RAF_KODU
// (the shelf), brutfiyat, miktar, genel_isk1..genel_isk3, isk1..isk6,
// netfiyat, nettoplam, stok_bakiye (stock in the line's warehouse),
// br1_payda, KDV_ORANI, DEPO_KODU.  Amounts are Money variants, quantities
// and rates doubles.  Store errors throw DbError.
RowSet ap_SiparisDetayKalem(Database &db, qint64 siparisNo);

} // namespace Procedures

namespace OrderRequests {

// The header of an order request joined with its customer card; empty when
// there is no such order request (or its customer card is missing).  Store
// errors throw DbError.
std::optional<OrderRequestHeader> readHeader(Database &db, qint64 siparisNo);

// Whether the order request still waits for the transfer (onaylanmis 'H').
bool isWaiting(Database &db, qint64 siparisNo);

} // namespace OrderRequests
