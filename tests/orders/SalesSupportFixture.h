#pragma once

#include "BasketFixture.h"

#include <QDate>

// BasketFixture's store with the sales-support lists filled:
//
// Order requests (numbers in `Orders`, in this order):
//  free     waiting, unlocked, two lines, 100.50, no note
//  locked   waiting, locked "E" because of "Ödeme bekleniyor", 200.25, note
//  failed   transfer failed ("X", "Cari kart Netsis'te yok"), unlocked, 300.00
//  done     transferred ("E"): not waiting
//  rejected rejected ("S"): not waiting
//
// Order balance log: three open operations (IPTAL, SEVK, IPTAL) and one
// closed already.
//
// ERP order S1 of 120.01.001 (region MARMARA) in warehouse 7:
//  0986452041  5 ordered, 1 delivered, 10.00 each, 10 in stock -> ready, TAMAM
//  OC1234      3 ordered, none delivered, 20.00 each, 1 in stock -> ready, KISMİ
//  ŞK-777      2 ordered, 5.00 each, none in stock -> not shippable; 7 ordered
//              from the supplier, 2 delivered -> 5 open
//  X9          4 ordered, all delivered -> listed nowhere
//  KRT-1       6 ordered, line type 'P' -> listed nowhere
namespace SalesSupportFixture {

using namespace BasketFixture;

struct OrderNumbers
{
    qint64 free = 0;
    qint64 locked = 0;
    qint64 failed = 0;
    qint64 done = 0;
    qint64 rejected = 0;
};

inline qint64 addOrder(Database &db, const char *onaylanmis, const char *kilitli, const QString &reason,
                       const QString &error, const char *total, const QString &note)
{
    return db.scalar(QStringLiteral("INSERT INTO TB_SIPARIS (cari_kodu, kayit_carikodu, onaylanmis, entegre, kilitli, "
                                    "kilit_aciklama, HATAACK, genel_toplam, siparis_not, SUBE_KODU, DEPO_KODU) VALUES "
                                    "(:c, :c2, :o, :e, :k, :r, :h, :t, :n, 0, 7) RETURNING siparis_no"),
                     {{QStringLiteral("c"), Customer},
                      {QStringLiteral("c2"), Customer},
                      {QStringLiteral("o"), QString::fromLatin1(onaylanmis)},
                      {QStringLiteral("e"), QString::fromLatin1(qstrcmp(onaylanmis, "E") == 0 ? "E" : "H")},
                      {QStringLiteral("k"), QString::fromLatin1(kilitli)},
                      {QStringLiteral("r"), reason.isNull() ? QVariant() : QVariant(reason)},
                      {QStringLiteral("h"), error.isNull() ? QVariant() : QVariant(error)},
                      {QStringLiteral("t"), QString::fromLatin1(total)},
                      {QStringLiteral("n"), note}})
        .toLongLong();
}

inline OrderNumbers fill(Database &db)
{
    BasketFixture::fill(db);
    Database::Transaction tx(db);
    db.exec(QStringLiteral("UPDATE TB_CARISABIT SET YETKILI = 'AHMET YILMAZ', IL = 'İSTANBUL', ILCE = 'ŞİŞLİ' "
                           "WHERE cari_kod = :c"),
            {{QStringLiteral("c"), Customer}});
    db.exec(QStringLiteral("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES (0, 7, 'MERKEZ DEPO')"));
    OrderNumbers n;
    n.free = addOrder(db, "H", "H", QString(), QString(), "100.50", QString());
    n.locked = addOrder(db, "H", "E", QStringLiteral("Ödeme bekleniyor"), QString(), "200.25", QStringLiteral("Acil"));
    n.failed = addOrder(db, "X", "H", QString(), QStringLiteral("Cari kart Netsis'te yok"), "300.00", QString());
    n.done = addOrder(db, "E", "H", QString(), QString(), "50.00", QString());
    n.rejected = addOrder(db, "S", "H", QString(), QString(), "60.00", QString());
    for (int sira : {1, 2})
        db.exec(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar) "
                               "VALUES (:n, :s, :c, 'X9', 1)"),
                {{QStringLiteral("n"), n.free}, {QStringLiteral("s"), sira}, {QStringLiteral("c"), Customer}});

    {
        Database::Statement log(db, QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (cari_kod, islem_tarih, stok_kodu, "
                                                   "siparis_no, kalan_miktar, islem, durum, ACIKLAMA, KAYITID) "
                                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        exec(log, {{Customer, QDate(2025, 6, 1), "0986452041", "S1", 4, "IPTAL", "A", "Sepete eklendi.", Customer},
                   {OtherCustomer, QDate(2025, 6, 2), "OC1234", "S2", 3, "SEVK", "A", "Gönderilsin", "P01"},
                   {Customer, QDate(2025, 6, 3), "ŞK-777", "S1", 2, "IPTAL", "A", "", "P01"},
                   {Customer, QDate(2025, 5, 1), "X9", "S0", 1, "IPTAL", "K", "", "P01"}});
    }

    db.exec(QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, KOD1) "
                           "VALUES ('120.01.001', 'ŞİŞLİ OTO', 'P01', 'MARMARA')"));
    db.exec(QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH) "
                           "VALUES ('S1', '6', '120.01.001', '2025-06-01')"));
    {
        Database::Statement line(db, QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, "
                                                    "STHAR_ACIKLAMA, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_NF, "
                                                    "STHAR_GCKOD, C_YEDEK6, DEPO_KODU) "
                                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 7)"));
        const QVariant none;
        const QDate day(2025, 6, 1);
        exec(line, {{"0986452041", "S1", "6", Customer, day, 5, 1, "10.00", "C", none},
                    {"OC1234", "S1", "6", Customer, day, 3, 0, "20.00", "C", none},
                    {"ŞK-777", "S1", "6", Customer, day, 2, 0, "5.00", "C", none},
                    {"X9", "S1", "6", Customer, day, 4, 4, "1.00", "C", none},
                    {"KRT-1", "S1", "6", Customer, day, 6, 0, "1.00", "C", "P"},
                    {"ŞK-777", "T1", "6", none, day, 7, 2, "3.00", "G", none}});
        Database::Statement depo(db, QStringLiteral("INSERT INTO TBLSTOKDEPO (STOK_KODU, DEPO_KODU, BAKIYE) VALUES (?, 7, ?)"));
        exec(depo, {{"0986452041", 10}, {"OC1234", 1}, {"KRT-1", 9}, {"X9", 3}});
    }
    tx.commit();
    return n;
}

inline QList<qint64> numbers(const RowSet &rows)
{
    QList<qint64> list;
    for (int r = 0; r < rows.rowCount(); ++r)
        list << rows.value(r, QStringLiteral("siparis_no")).toLongLong();
    return list;
}

inline QStringList texts(const RowSet &rows, const char *column)
{
    QStringList list;
    for (int r = 0; r < rows.rowCount(); ++r)
        list << rows.value(r, QLatin1String(column)).toString();
    return list;
}

} // namespace SalesSupportFixture
