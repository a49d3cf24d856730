#pragma once

#include "data/RowSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class Database;

namespace Procedures {

// ap_BankaMakbuz: the card-payment receipts of a customer, oldest first (the
// newest is the last row).  Columns CARI_KOD, CARI_ISIM, ISLEMTARIHI,
// BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, KARTNO (masked), ONAYKODU,
// IPADRES, TUTAR, ISLEMNO, KOMISYONLUTUTAR, ADRES, TEL1, CepTelefonu.
RowSet ap_BankaMakbuz(Database &db, const QString &kod);

// ap_PosMessage: the oldest card payment made at `since` or later that the
// staff user `kullanici` has not been told of yet, as CARI_KOD, CARI_ISIM,
// TUTAR (read by position), recorded as told to him in the same transaction;
// empty when there is none.  Each user is told of each payment once, also
// when several of his terminals ask at the same time; what one user is told
// takes nothing away from another.  Payments that came in already announced
// (BILDIRILDI 1) are told to nobody, and nothing is told to an empty user.
RowSet ap_PosMessage(Database &db, const QString &kullanici, const QDateTime &since);

// ap_SanalPOSOdeme: the card payments of the customers of a salesman
// (TB_CARISABIT.PLASIYER_KODU) from the first day to the last, both whole
// days, oldest first.  Columns cari_kod, cari_isim, PLASIYER_KODU,
// ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, IS3D, TUTAR.  An
// empty salesman code lists nothing.
RowSet ap_SanalPOSOdeme(Database &db, const QString &plasiyerKodu, const QDate &baslama, const QDate &bitis);

} // namespace Procedures

namespace Pos {

// The one other payment system this edition offers.
inline const QString SecondPaymentSystemName = QStringLiteral("SANALPOS3");

// DigerSanalPos: the base address of the active row of the second payment
// system, empty when there is none.
QString DigerSanalPos(Database &db);

// A card number as it may be stored and printed: the first six and the last
// four digits, every other digit as '*' ("4543600000001234" ->
// "454360******1234").  Blanks and dashes are dropped.  Numbers of fewer
// than 13 digits keep only their last four.
QString maskCardNumber(const QString &number);

} // namespace Pos
