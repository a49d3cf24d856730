#pragma once

#include "common/Money.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;

// One row of the order balance log tb_siparisbakiyeislem: what is to become
// of the open balance of an ERP order line, written open ("A").
struct BalanceLogEntry
{
    QString cariKod;    // the customer of the order
    QDate islemTarih;   // the day it was asked for
    QString stokKodu;
    QString siparisNo;  // the ERP order number (FISNO)
    Money kalanMiktar;  // the quantity still open on the line
    QString islem;      // "IPTAL" or "SEVK"
    QString aciklama;   // at most MaxNote characters
    QString kayitId;    // the customer code for a customer, else the salesman code
    int terminalNo = 1;
};

// The one writer of new balance log rows ("Sipariş Bakiye İşlemleri" and the
// basket's "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)").
namespace BalanceLog {

inline constexpr int MaxNote = 200;
inline constexpr int MaxOrderNo = 15;
inline constexpr int MaxCode = 35;

// Empty when the entry may be written, else why not, in words for the user.
QString check(const BalanceLogEntry &entry);

// Writes the entries, all or none, in one transaction (a savepoint inside the
// caller's).  An order line that already has an open row of the same
// operation keeps that row: the entry is left out and the rest are written,
// so two terminals asking the same at the same moment leave one row.  The
// number of rows written.  Throws std::invalid_argument with the reason for
// an entry check() refuses; nothing is written then.
int write(Database &db, const QList<BalanceLogEntry> &entries);

} // namespace BalanceLog
