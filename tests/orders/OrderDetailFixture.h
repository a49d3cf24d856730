#pragma once

#include "TestStore.h"

#include "data/Database.h"
#include "data/Migrations.h"
#include "orders/OrderDetail.h"

#include <QStringList>

// One customer with an order request whose figures are worked out by hand:
//
// Customer 120.01.001 "ŞİŞLİ OTO", card salesman P01, booked to 120.01.001;
// account movements: debit 1000.50 and 250.25, credit 1500.00 -> Borç
// 1250.75, Alacak 1500.00, Bakiye 249.25.
//
// Products P1 "BALATA" (purchase price 60) and P2 "FİLTRE" (purchase 40).
//
// Order `example` (waiting, general rates 10, 5, 0, note "Acil", totals 0):
//  line 1  P1  100 x 1, isk1 20, VAT 18, net 80.00
//  line 2  P2   50 x 2, isk4 5, VAT 20, net 47.50 (painted: isk4 above 0)
// Net 175 against purchase 140: margin 20 %, grade "D".
// Without line 2: G 0.855, L 0.8 -> iskonto 31.60, kdv 12.312, genel
// 80.712, genel_isk1t 8, genel_isk2t 3.6, genel_isk3t 0.
//
// Salesmen: P01 AHMET YILMAZ, P02 AYŞE DEMİR; a passive salesman and a
// sales-support user are no salesmen of the ERP.
namespace OrderDetailFixture {

inline const QString Customer = QStringLiteral("120.01.001");

struct Line
{
    const char *code;
    const char *brut;
    const char *miktar;
    const char *isk1;
    const char *isk4;
    const char *kdv;
    const char *net;
};

inline qint64 addOrder(Database &db, const char *rate1, const char *rate2, const char *rate3,
                       const char *onaylanmis = "H")
{
    return db
        .scalar(QStringLiteral("INSERT INTO TB_SIPARIS (cari_kodu, kayit_carikodu, onaylanmis, siparis_not, SEVKTIPI, "
                               "SEVKFIRMA, SUBE_KODU, DEPO_KODU, genel_isk1o, genel_isk2o, genel_isk3o) VALUES "
                               "(:c, :c2, :o, 'Acil', 'N', 'ARAS KARGO', 0, 1, :r1, :r2, :r3) RETURNING siparis_no"),
                {{QStringLiteral("c"), Customer},
                 {QStringLiteral("c2"), Customer},
                 {QStringLiteral("o"), QString::fromLatin1(onaylanmis)},
                 {QStringLiteral("r1"), QString::fromLatin1(rate1)},
                 {QStringLiteral("r2"), QString::fromLatin1(rate2)},
                 {QStringLiteral("r3"), QString::fromLatin1(rate3)}})
        .toLongLong();
}

inline qint64 addLine(Database &db, qint64 order, int sira, const Line &l)
{
    return db
        .scalar(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, stok_adi, miktar, "
                               "brutfiyat, isk1, isk4, kdv_orani, netfiyat, nettoplam, DEPO_KODU) VALUES (:n, :s, :c, "
                               ":k, :k2, :m, :b, :i1, :i4, :v, :net, :total, 1) RETURNING inckeyno"),
                {{QStringLiteral("n"), order},
                 {QStringLiteral("s"), sira},
                 {QStringLiteral("c"), Customer},
                 {QStringLiteral("k"), QString::fromUtf8(l.code)},
                 {QStringLiteral("k2"), QString::fromUtf8(l.code)},
                 {QStringLiteral("m"), QString::fromLatin1(l.miktar)},
                 {QStringLiteral("b"), QString::fromLatin1(l.brut)},
                 {QStringLiteral("i1"), QString::fromLatin1(l.isk1)},
                 {QStringLiteral("i4"), QString::fromLatin1(l.isk4)},
                 {QStringLiteral("v"), QString::fromLatin1(l.kdv)},
                 {QStringLiteral("net"), QString::fromLatin1(l.net)},
                 {QStringLiteral("total"), (*Money::parse(QString::fromLatin1(l.net))
                                            * *Money::parse(QString::fromLatin1(l.miktar))).toVariant()}})
        .toLongLong();
}

inline const Line LineOne{"P1", "100", "1", "20", "0", "18", "80"};
inline const Line LineTwo{"P2", "50", "2", "0", "5", "20", "47.5"};

struct Order
{
    qint64 no = 0;
    qint64 lineOne = 0;
    qint64 lineTwo = 0;
};

inline Order fill(Database &db)
{
    Migrations(db).apply();
    Database::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, PLASIYER_KODU) "
                           "VALUES ('120.01.001', 'ŞİŞLİ OTO', 'P01')"));
    db.exec(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, alis_fiat1) VALUES ('P1', 'BALATA', 60)"));
    db.exec(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, alis_fiat1) VALUES ('P2', 'FİLTRE', 40)"));
    {
        Database::Statement move(db, QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BORC, ALACAK, HAREKET_TURU) "
                                                    "VALUES ('120.01.001', '2025-06-01', ?, ?, 'B')"));
        move.exec({QStringLiteral("1000.50"), 0});
        move.exec({QStringLiteral("250.25"), 0});
        move.exec({0, QStringLiteral("1500.00")});
    }
    {
        Database::Statement user(db, QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_ADI, "
                                                    "KULLANICITIPI, PLSKODU, PASIF) VALUES (?, ?, ?, ?, ?)"));
        user.exec({QStringLiteral("AYSE"), QStringLiteral("AYŞE DEMİR"), 1, QStringLiteral("P02"), 0});
        user.exec({QStringLiteral("AHMET"), QStringLiteral("AHMET YILMAZ"), 1, QStringLiteral("P01"), 0});
        user.exec({QStringLiteral("ESKI"), QStringLiteral("ESKİ PLASİYER"), 1, QStringLiteral("P09"), 1});
        user.exec({QStringLiteral("DESTEK"), QStringLiteral("SATIŞ DESTEK"), 2, QStringLiteral("P08"), 0});
    }
    Order o;
    o.no = addOrder(db, "10", "5", "0");
    o.lineOne = addLine(db, o.no, 1, LineOne);
    o.lineTwo = addLine(db, o.no, 2, LineTwo);
    tx.commit();
    return o;
}

// The header amounts as text: brut, iskonto, kdv, genel, isk1t, isk2t, isk3t.
inline QStringList headerTotals(Database &db, qint64 order)
{
    const RowSet r = db.query(QStringLiteral("SELECT brut_toplam, iskonto, kdv, genel_toplam, genel_isk1t, genel_isk2t, "
                                             "genel_isk3t FROM TB_SIPARIS WHERE siparis_no = :n"),
                              {{QStringLiteral("n"), order}});
    QStringList out;
    for (int c = 0; c < r.columnCount(); ++c)
        out << Money::orZero(r.value(0, c)).toString();
    return out;
}

inline QStringList totalsText(const OrderDetail::Totals &t)
{
    return {t.brutToplam.toString(), t.iskonto.toString(),    t.kdv.toString(),       t.genelToplam.toString(),
            t.genelIsk1t.toString(), t.genelIsk2t.toString(), t.genelIsk3t.toString()};
}

inline const QStringList ExampleTotals{QStringLiteral("100.0000"), QStringLiteral("31.6000"), QStringLiteral("12.3120"),
                                       QStringLiteral("80.7120"),  QStringLiteral("8.0000"),  QStringLiteral("3.6000"),
                                       QStringLiteral("0.0000")};

// Makes every later update of an order header fail, as a store error in the
// middle of a write would.
inline void failHeaderUpdates(Database &db)
{
    if (db.backend() == Backend::Postgres) {
        db.executeScript(QStringLiteral(
            "CREATE FUNCTION fail_header() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "RAISE EXCEPTION 'injected failure'; END $$;"
            "CREATE TRIGGER tr_fail_header BEFORE UPDATE ON TB_SIPARIS FOR EACH ROW EXECUTE FUNCTION fail_header();"));
    } else {
        db.executeScript(QStringLiteral("CREATE TRIGGER tr_fail_header BEFORE UPDATE ON TB_SIPARIS "
                                        "BEGIN SELECT RAISE(ABORT, 'injected failure'); END;"));
    }
}

// A header column of an order request; the column is one of a fixed list.
inline QVariant headerValue(Database &db, qint64 order, const char *column)
{
    static const QStringList readable{QStringLiteral("ONAYLAYAN"),     QStringLiteral("ONAY_TARIH"),
                                      QStringLiteral("muhasebe_onay"), QStringLiteral("onaylanmis"),
                                      QStringLiteral("onaylayan"),     QStringLiteral("siparis_not")};
    const QString name = QString::fromLatin1(column);
    if (!readable.contains(name))
        qFatal("headerValue: column %s is not in the list", column);
    return db.scalar(QStringLiteral("SELECT %1 FROM TB_SIPARIS WHERE siparis_no = :n").arg(name),
                     {{QStringLiteral("n"), order}});
}

} // namespace OrderDetailFixture
