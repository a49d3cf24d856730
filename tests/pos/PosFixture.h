#pragma once

#include "TestStore.h"

#include "data/Database.h"
#include "data/Migrations.h"

#include <QDateTime>

// Card payments worked out by hand.
//
// Customers: 120.01.001 "ŞİŞLİ OTO & PARÇA" (salesman P01), 120.01.002
// "KADIKÖY YEDEK" (P01), 120.01.003 "BORNOVA PARÇA" (P02), 120.01.009
// without payments.
//
//   id  customer    time                 bank     inst  amount   with comm.  announced
//   1   120.01.001  2026-03-02 10:15:00  Akbank   1     1250.50  1250.50     yes
//   2   120.01.001  2026-03-05 16:40:00  Garanti  3     3000.00  3135.00     yes
//   3   120.01.002  2026-03-05 09:00:00  Akbank   1      400.00   400.00     no
//   4   120.01.003  2026-03-05 11:30:00  Halkbank 2     1000.00  1015.00     no
//   5   120.01.001  2026-03-01 23:59:59  Akbank   1       99.99    99.99     yes
//
// Receipts of 120.01.001 in time order: 5, 1, 2 (the newest, 2, last).
// P01 on 2026-03-05: payments 2 and 3, 3400.00; on 2026-03-01 .. 2026-03-02:
// 5 and 1, 1350.49.  Not announced: 3, then 4.
namespace PosFixture {

inline const QString Customer = QStringLiteral("120.01.001");
inline const QString CustomerName = QStringLiteral("ŞİŞLİ OTO & PARÇA");
inline const QString SecondCustomer = QStringLiteral("120.01.002");
inline const QString OtherSalesmansCustomer = QStringLiteral("120.01.003");
inline const QString EmptyCustomer = QStringLiteral("120.01.009");

// A time as wall-clock text: SQLite keeps it so, PostgreSQL reads it into
// its time stamp without a zone.
inline QVariant storeTime(Database &, const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

inline QDateTime at(const char *text)
{
    return QDateTime::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

inline void addCustomers(Database &db)
{
    Database::Statement card(db, QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, ADRES1, tel1, PLASIYER_KODU) "
                                                "VALUES (?, ?, ?, ?, ?)"));
    card.exec({Customer, CustomerName, QStringLiteral("Halaskargazi Cad. 12"), QStringLiteral("0212 555 11 22"),
               QStringLiteral("P01")});
    card.exec({SecondCustomer, QStringLiteral("KADIKÖY YEDEK"), QStringLiteral("Moda Cad. 3"), QString(),
               QStringLiteral("P01")});
    card.exec({OtherSalesmansCustomer, QStringLiteral("BORNOVA PARÇA"), QString(), QString(), QStringLiteral("P02")});
    card.exec({EmptyCustomer, QStringLiteral("BOŞ CARİ"), QString(), QString(), QStringLiteral("P01")});
}

inline void addPayments(Database &db)
{
    Database::Statement pay(db, QStringLiteral(
        "INSERT INTO TB_SANALPOS_ISLEM (CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, KARTNO, "
        "ONAYKODU, IPADRES, TUTAR, KOMISYONLUTUTAR, ISLEMNO, IS3D, CEP_TELEFONU, BILDIRILDI) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    pay.exec({Customer, storeTime(db, at("2026-03-02 10:15:00")), QStringLiteral("Akbank"), 1,
              QStringLiteral("AHMET KARA"), QStringLiteral("435508******4421"), QStringLiteral("481516"),
              QStringLiteral("85.100.1.20"), QStringLiteral("1250.50"), QStringLiteral("1250.50"), QStringLiteral("700001"),
              1, QStringLiteral("0532 111 22 33"), 1});
    pay.exec({Customer, storeTime(db, at("2026-03-05 16:40:00")), QStringLiteral("Garanti"), 3,
              QStringLiteral("FATMA ÖZTÜRK"), QStringLiteral("540669******9012"), QStringLiteral("623342"),
              QStringLiteral("85.100.7.77"), QStringLiteral("3000.00"), QStringLiteral("3135.00"), QStringLiteral("700002"),
              1, QStringLiteral("0533 999 88 77"), 1});
    pay.exec({SecondCustomer, storeTime(db, at("2026-03-05 09:00:00")), QStringLiteral("Akbank"), 1,
              QStringLiteral("MURAT AYDIN"), QStringLiteral("435508******0001"), QStringLiteral("100200"),
              QStringLiteral("85.100.2.2"), QStringLiteral("400"), QStringLiteral("400"), QStringLiteral("700003"), 0,
              QString(), 0});
    pay.exec({OtherSalesmansCustomer, storeTime(db, at("2026-03-05 11:30:00")), QStringLiteral("Halkbank"), 2,
              QStringLiteral("ELİF ŞEN"), QStringLiteral("540435******7788"), QStringLiteral("300400"),
              QStringLiteral("85.100.3.3"), QStringLiteral("1000"), QStringLiteral("1015"), QStringLiteral("700004"), 1,
              QString(), 0});
    pay.exec({Customer, storeTime(db, at("2026-03-01 23:59:59")), QStringLiteral("Akbank"), 1,
              QStringLiteral("AHMET KARA"), QStringLiteral("435508******4421"), QStringLiteral("500600"),
              QStringLiteral("85.100.1.20"), QStringLiteral("99.99"), QStringLiteral("99.99"), QStringLiteral("700005"), 1,
              QString(), 1});
}

inline void fill(Database &db)
{
    Migrations(db).apply();
    Database::Transaction tx(db);
    addCustomers(db);
    addPayments(db);
    tx.commit();
}

// Two payments made minutes ago that nobody has been told of, after the
// others: 400.00 of 120.01.002, then 1000.00 of 120.01.003.  (The
// unannounced payments 3 and 4 of March are too old for an alert.)
inline void addFreshPayments(Database &db)
{
    Database::Statement pay(db, QStringLiteral("INSERT INTO TB_SANALPOS_ISLEM (CARI_KOD, ISLEMTARIHI, KARTNO, TUTAR, "
                                               "KOMISYONLUTUTAR, BILDIRILDI) VALUES (?, ?, ?, ?, ?, 0)"));
    const QDateTime now = QDateTime::currentDateTime();
    pay.exec({SecondCustomer, storeTime(db, now.addSecs(-300)), QStringLiteral("435508******0002"),
              QStringLiteral("400"), QStringLiteral("400")});
    pay.exec({OtherSalesmansCustomer, storeTime(db, now.addSecs(-120)), QStringLiteral("540435******7789"),
              QStringLiteral("1000"), QStringLiteral("1015")});
}

inline int paymentRequests(Database &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ODEMEISTEK")).toInt();
}

} // namespace PosFixture
