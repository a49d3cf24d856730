#pragma once

#include "common/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// The aging of a customer's debt: which debits are still open and for how
// long.  The rules, one place for every caller (the printed report, the aging
// page, the region list, the overdue warning and the quick customer list):
//
//  - Open documents by first in, first out: the customer's credits pay the
//    oldest debits first.  Debits are ordered by their due date (VADE_TARIHI,
//    the document date TARIH when there is none), then TARIH, then the
//    movement key.  Whatever is left of a debit after the credits is an open
//    document.  Paying the oldest first leaves exactly the newest debits open
//    up to the balance, so the walk goes from the newest debit backwards and
//    hands each one min(its amount, what is left of the balance) until the
//    balance is used up.  Every credit counts, whatever its own date.
//  - A balance of zero or below (a credit balance) has no open documents.
//  - GUN = today - due date in days: positive overdue, negative not yet due.
//    KirmiziMi (drawn red) = the due date has come: GUN >= 0.
//  - ADAT = open amount x GUN; TOPLAM = cumulative open amount, oldest first.
//  - The total delay GECIKMEGUN = sum ADAT / sum open amount, rounded to whole
//    days, an exact half to the even number; the division is exact integer
//    arithmetic on the amounts' ten-thousandths.  ODEMEVADE (the acceptable
//    payment date, the weighted average due date) = today - GECIKMEGUN.
//    ORTALAMA of a row is the same average over the rows up to it, so the
//    last row's ORTALAMA is GECIKMEGUN.
//  - The horizon (720 days unless told otherwise): debits due more than that
//    many days ago are not walked.  The part of the balance they still explain
//    becomes one document due exactly `horizon` days ago, so no amount is lost.
//  - Buckets by GUN: S1 [-60..0], S2 [1..15], S3 [16..30], S4 [31..45],
//    S5 [46..90], S6 [91..360] and S7 everything older (up to the horizon,
//    where the older rest lies).  Documents due more than 60 days ahead fall
//    in no bucket; they still count in the balance.
namespace Aging {

inline constexpr int HorizonDays = 720;
inline constexpr int BucketCount = 7;

// One debit movement of the account.
struct Debit
{
    qint64 key = 0;
    QString belgeNo;
    QString aciklama;
    QDate tarih;
    QDate vade; // the due date, TARIH when the movement has none
    Money borc;
};

// What is left open of one debit.
struct OpenDocument
{
    QString fisNo;
    QString aciklama;
    QDate tarih;
    QDate vade;
    Money tutar;       // the open part
    int gun = 0;       // today - vade
    Money adat;        // tutar x gun
    Money toplam;      // cumulative tutar up to this document, oldest first
    int ortalama = 0;  // weighted average days up to this document
    bool kirmizi = false;
    bool beyondHorizon = false; // the part of the balance older debits explain
};

using Buckets = std::array<Money, BucketCount>;

struct Result
{
    QList<OpenDocument> documents; // oldest first
    Money total;                   // sum of the open amounts
    int gecikmeGun = 0;
    QDate odemeVade;

    // Sum of the open amounts with GUN greater than the given days.
    Money overdue(int days) const;
    Buckets buckets() const;
};

// The bucket of a day count, 0 (S1) to 6 (S7), or -1 for none.
int bucketOf(int gun);

// num / den rounded to the nearest whole number, an exact half to the even
// one; den must be positive.
qint64 divideHalfEven(qint64 num, qint64 den);

// Ages a balance against the account's debits given newest first (the
// reverse of the order above).  Debits beyond what the balance explains may
// be missing from the list; the walk stops when the balance is used up.
Result age(Money balance, const QList<Debit> &newestFirst, const QDate &today, int horizon = HorizonDays);

} // namespace Aging
