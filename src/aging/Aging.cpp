/*
 * Implements the aging walk and its helpers: half-even integer division for the weighted day
 * averages, the mapping of day counts to buckets, and the Result queries. age walks the debits
 * newest first and gives each one part of the balance. It adds one horizon document for any
 * remainder, reverses the list to oldest first, then fills ADAT, the running totals and the
 * averages in one pass.
 */
#include "aging/Aging.h"

#include <algorithm>
#include <stdexcept>

namespace Aging {

qint64 divideHalfEven(qint64 num, qint64 den)
{
    if (den <= 0)
        throw std::domain_error("divideHalfEven: the divisor must be positive");
    // C++ division truncates toward zero; the adjustment below makes it floor division, so r is
    // the non-negative distance above q·den. For example, -7/2 gives q=-3 and r=-1, which become
    // q=-4 and r=1.
    qint64 q = num / den;
    qint64 r = num % den;
    if (r < 0) { // floor division: 0 <= r < den
        q -= 1;
        r += den;
    }
    // rest is the distance up to the next multiple. The result rounds up when r is nearer, or on a
    // tie when q is odd. For example, 5/2 gives q=2 and a tie, so it stays 2, while 7/2 gives q=3
    // and a tie, so it becomes 4.
    const qint64 rest = den - r;
    if (r > rest || (r == rest && (q & 1)))
        ++q;
    return q;
}

int bucketOf(int gun)
{
    // Each threshold is the inclusive top of its bucket: 15 gives 1, 16 gives 2, 361 gives 6, and
    // -61 gives -1.
    if (gun < -60)
        return -1;
    if (gun <= 0)
        return 0;
    if (gun <= 15)
        return 1;
    if (gun <= 30)
        return 2;
    if (gun <= 45)
        return 3;
    if (gun <= 90)
        return 4;
    if (gun <= 360)
        return 5;
    return 6;
}

Money Result::overdue(int days) const
{
    Money sum;
    for (const OpenDocument &d : documents)
        if (d.gun > days)
            sum += d.tutar;
    return sum;
}

Buckets Result::buckets() const
{
    Buckets b{};
    for (const OpenDocument &d : documents) {
        const int i = bucketOf(d.gun);
        // Documents in bucket -1 are skipped, so the buckets can add up to less than total.
        if (i >= 0)
            b[size_t(i)] += d.tutar;
    }
    return b;
}

Result age(Money balance, const QList<Debit> &newestFirst, const QDate &today, int horizon)
{
    Result r;
    r.odemeVade = today;
    if (balance <= Money())
        return r;

    QList<OpenDocument> docs; // newest first while walking
    Money left = balance;
    for (const Debit &d : newestFirst) {
        if (left.isZero())
            break;
        const int gun = int(d.vade.daysTo(today));
        // The list is newest first, so the first debit past the horizon means every later one is
        // older too.
        if (gun > horizon)
            break;
        if (d.borc <= Money())
            continue;
        OpenDocument o;
        o.fisNo = d.belgeNo;
        o.aciklama = d.aciklama;
        o.tarih = d.tarih;
        o.vade = d.vade;
        o.tutar = std::min(d.borc, left);
        o.gun = gun;
        left -= o.tutar;
        docs.append(o);
    }
    // The balance is still not used up, so the remainder becomes the single horizon document.
    if (!left.isZero()) {
        OpenDocument o;
        o.vade = today.addDays(-horizon);
        o.tarih = o.vade;
        o.tutar = left;
        o.gun = horizon;
        o.beyondHorizon = true;
        docs.append(o);
    }
    std::reverse(docs.begin(), docs.end());

    Money sumAdat;
    for (OpenDocument &o : docs) {
        // A not-yet-due document has a negative gun, so its ADAT is negative and pulls the
        // averages down.
        o.adat = o.tutar * qint64(o.gun);
        o.kirmizi = o.gun >= 0;
        r.total += o.tutar;
        sumAdat += o.adat;
        o.toplam = r.total;
        // Both sums are raw ten-thousandths, so the units cancel. The divisor is positive because
        // every open part is above zero. For example, 100 at 10 days and 300 at 30 days give
        // 10000/400 = 25.
        o.ortalama = int(divideHalfEven(sumAdat.raw(), r.total.raw()));
    }
    r.documents = std::move(docs);
    if (!r.total.isZero())
        r.gecikmeGun = int(divideHalfEven(sumAdat.raw(), r.total.raw()));
    r.odemeVade = today.addDays(-r.gecikmeGun);
    return r;
}

} // namespace Aging
