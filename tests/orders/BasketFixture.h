#pragma once

#include "../search/SearchFixture.h"

#include "orders/BasketProcedures.h"

// The small catalogue of SearchFixture with a basket of three lines for
// 120.01.001, whose prices are worked out by hand:
//
//  A  0986452041 x 3, written by the customer on terminal 1: rates 45 + 5 of
//     list 1000 -> net 522.50; total 1567.50, with VAT 20 % 1881.00, gross
//     3000.00, rate discount 1432.50.
//  B  OC1234 x 2, written by salesman P01 on terminal 1 with a pocket discount
//     of 10: own rate 3 and campaign rate 10 of list 250.50 -> net 218.69; unit
//     196.821 (with VAT 236.1852); total 393.64, with VAT 472.37, gross 501.00,
//     rate discount 63.62.
//  C  ŞK-777 x 10, written by the customer on terminal 2: rate 10 of list 80
//     is 72, the net-price campaign sells at 70.00; total 700.00, with VAT
//     840.00, gross 800.00, rate discount 100.00.
//
// All ticked: gross 4301.00, rate discount 1596.12, discount 1639.86, VAT
// 532.23, grand total 3193.37.
namespace BasketFixture {

using namespace SearchFixture;

inline BasketLine line(const QString &code, qint64 quantity, const QString &plasiyermi, const QString &plasiyerKodu,
                       int terminal, const char *pocket = "0")
{
    BasketLine l;
    l.cariKodu = Customer;
    l.stokKodu = code;
    l.miktar = Money::fromInteger(quantity);
    l.plasiyermi = plasiyermi;
    l.plasiyerKodu = plasiyerKodu;
    l.terminalNo = terminal;
    l.cepIsk = *Money::parse(QString::fromLatin1(pocket));
    l.kayitId = plasiyerKodu.isEmpty() ? Customer : plasiyerKodu;
    return l;
}

inline BasketLine lineA() { return line(QStringLiteral("0986452041"), 3, QStringLiteral("H"), QString(), 1); }
inline BasketLine lineB() { return line(QStringLiteral("OC1234"), 2, QStringLiteral("E"), QStringLiteral("P01"), 1, "10"); }
inline BasketLine lineC() { return line(QStringLiteral("ŞK-777"), 10, QStringLiteral("H"), QString(), 2); }

inline void fill(Database &db)
{
    SearchFixture::fill(db);
    db.exec(QStringLiteral("DELETE FROM TB_SEPET WHERE cari_kodu = :c"), {{QStringLiteral("c"), Customer}});
    Basket::saveLine(db, lineA());
    Basket::saveLine(db, lineB());
    Basket::saveLine(db, lineC());
}

inline BasketView wholeBasket()
{
    BasketView v;
    v.cariKodu = Customer;
    v.tumu = true;
    return v;
}

inline Money m(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

inline int rowOfCode(const RowSet &rows, const QString &code)
{
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.value(r, QStringLiteral("stok_kodu")).toString() == code)
            return r;
    }
    return -1;
}

} // namespace BasketFixture
