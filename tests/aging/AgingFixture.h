#pragma once

#include "TestStore.h"

#include "data/Database.h"
#include "data/Migrations.h"

#include <QDate>
#include <map>
#include <memory>

// Six customers whose aging is worked out by hand for Today, 30 June 2025
// (horizon 720 days):
//
//  C1 120.01.001 "ŞİŞLİ OTO", salesman P01, group G1, condition K1:
//     F1 due 01.04.2025 1000.00, F2 due 31.05.2025 500.00, F3 of 30.06.2025
//     without a due date 300.00 (due today), F4 due 29.08.2025 200.00 and a
//     payment of 1200.00 on 10.05.2025.  The payment closes F1 and 200.00 of
//     F2; open: F2 300.00 (30 days), F3 300.00 (0), F4 200.00 (-60); balance
//     800.00, adat 9000 + 0 - 12000 = -3000, delay -3000 / 800 = -3.75 -> -4,
//     acceptable date 04.07.2025; ORTALAMA 30, 15, -4; S1 500.00, S3 300.00.
//  C2 120.01.002 no movements.
//  C3 120.01.003 credit balance: 100.00 debit, 250.00 credit.
//  C4 120.01.004 debit equals credit: 400.00 + 100.00 against 500.00.
//  C5 120.01.005, salesman P01: 100.00 due 27.06.2025 (3 days) and 100.00
//     due 28.06.2025 (2 days): delay 500 / 200 = 2.5 -> 2 (half to even),
//     ORTALAMA 3, 2.
//  C6 120.01.006, salesman P02: 1000.00 due 01.01.2023 (911 days, beyond
//     the horizon), 500.00 due 10.06.2025 (20 days), a payment of 200.00:
//     balance 1300.00; open 500.00 (20 days) and the 800.00 the old debit
//     still explains as one document of 720 days; delay (576000 + 10000) /
//     1300 = 450.77 -> 451; S3 500.00, S6 800.00.
//
// Cheques and notes of C1, in entry order: a note due today, a cheque due
// today, a collected cheque due today, a cheque due tomorrow.
namespace AgingFixture {

inline const QDate Today(2025, 6, 30);
inline const QString C1 = QStringLiteral("120.01.001");
inline const QString C2 = QStringLiteral("120.01.002");
inline const QString C3 = QStringLiteral("120.01.003");
inline const QString C4 = QStringLiteral("120.01.004");
inline const QString C5 = QStringLiteral("120.01.005");
inline const QString C6 = QStringLiteral("120.01.006");
inline const QStringList AllCustomers = {C1, C2, C3, C4, C5, C6};

inline void fill(Database &db)
{
    Migrations(db).apply();
    Database::Transaction tx(db);
    {
        Database::Statement c(db, QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, ADRES1, IL, ILCE, tel1, "
                                                 "KOSUL_KODU, PLASIYER_KODU, GRUBU, cari_durumu, KULL2S, KULL8N) "
                                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QVariant none;
        c.exec({C1, QStringLiteral("ŞİŞLİ OTO"), QStringLiteral("Halaskargazi Cd. 1"), QStringLiteral("İSTANBUL"),
                QStringLiteral("ŞİŞLİ"), QStringLiteral("0212 000 00 01"), QStringLiteral("K1"), QStringLiteral("P01"),
                QStringLiteral("G1"), QStringLiteral("A"), QStringLiteral("OPS-1"), QStringLiteral("1250.5000")});
        c.exec({C2, QStringLiteral("KADIKÖY OTO"), none, QStringLiteral("İSTANBUL"), none, none, none, none,
                QStringLiteral("G2"), QStringLiteral("A"), none, 0});
        c.exec({C3, QStringLiteral("ÜSKÜDAR OTO"), none, none, none, none, none, none, QStringLiteral("G2"),
                QStringLiteral("B"), none, 0});
        c.exec({C4, QStringLiteral("BEŞİKTAŞ OTO"), none, none, none, none, none, none, QStringLiteral("G2"),
                QStringLiteral("A"), none, 0});
        c.exec({C5, QStringLiteral("ÇANKAYA OTO"), none, QStringLiteral("ANKARA"), none, none, QStringLiteral("K2"),
                QStringLiteral("P01"), QStringLiteral("G1"), QStringLiteral("C"), none, 0});
        c.exec({C6, QStringLiteral("KONAK OTO"), none, QStringLiteral("İZMİR"), none, none, none, QStringLiteral("P02"),
                QStringLiteral("G3"), QStringLiteral("A"), none, 0});
    }
    {
        Database::Statement m(db, QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, ACIKLAMA, VADE_TARIHI, "
                                                 "BORC, ALACAK, HAREKET_TURU) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        const QVariant none;
        const auto debit = [&](const QString &c, QDate tarih, const char *belge, QVariant vade, const char *amount) {
            m.exec({c, tarih, QLatin1String(belge), QStringLiteral("Satış faturası ") + QLatin1String(belge), vade,
                    QLatin1String(amount), 0, QStringLiteral("B")});
        };
        const auto credit = [&](const QString &c, QDate tarih, const char *belge, const char *amount) {
            m.exec({c, tarih, QLatin1String(belge), QStringLiteral("Tahsilat"), none, 0, QLatin1String(amount),
                    QStringLiteral("D")});
        };
        debit(C1, QDate(2025, 3, 1), "F1", QDate(2025, 4, 1), "1000.00");
        debit(C1, QDate(2025, 4, 15), "F2", QDate(2025, 5, 31), "500.00");
        debit(C1, QDate(2025, 6, 30), "F3", none, "300.00");
        debit(C1, QDate(2025, 6, 20), "F4", QDate(2025, 8, 29), "200.00");
        credit(C1, QDate(2025, 5, 10), "T1", "1200.00");
        debit(C3, QDate(2025, 1, 10), "F5", QDate(2025, 2, 10), "100.00");
        credit(C3, QDate(2025, 1, 20), "T2", "250.00");
        debit(C4, QDate(2025, 1, 10), "F6", QDate(2025, 2, 10), "400.00");
        debit(C4, QDate(2025, 2, 10), "F7", QDate(2025, 3, 10), "100.00");
        credit(C4, QDate(2025, 3, 1), "T3", "500.00");
        debit(C5, QDate(2025, 6, 1), "F8", QDate(2025, 6, 27), "100.00");
        debit(C5, QDate(2025, 6, 2), "F9", QDate(2025, 6, 28), "100.00");
        debit(C6, QDate(2022, 12, 1), "F10", QDate(2023, 1, 1), "1000.00");
        debit(C6, QDate(2025, 5, 10), "F11", QDate(2025, 6, 10), "500.00");
        credit(C6, QDate(2025, 6, 15), "T4", "200.00");
    }
    {
        Database::Statement s(db, QStringLiteral("INSERT INTO TBLCEKSENET (CARI_KOD, TUR, EVRAKNO, SERINO, VADETARIH, "
                                                 "TUTAR, ASIL_BORCLU, DURUM) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        s.exec({C1, QStringLiteral("S"), QStringLiteral("SN-1"), QStringLiteral("A1"), Today, QStringLiteral("150.00"),
                QStringLiteral("ŞİŞLİ OTO"), QStringLiteral("B")});
        s.exec({C1, QStringLiteral("C"), QStringLiteral("CK-1"), QStringLiteral("B1"), Today, QStringLiteral("250.00"),
                QStringLiteral("ŞİŞLİ OTO"), QStringLiteral("B")});
        s.exec({C1, QStringLiteral("C"), QStringLiteral("CK-2"), QStringLiteral("B2"), Today, QStringLiteral("75.00"),
                QStringLiteral("ŞİŞLİ OTO"), QStringLiteral("T")});
        s.exec({C1, QStringLiteral("C"), QStringLiteral("CK-3"), QStringLiteral("B3"), Today.addDays(1),
                QStringLiteral("90.00"), QStringLiteral("ŞİŞLİ OTO"), QStringLiteral("B")});
    }
    tx.commit();
}

} // namespace AgingFixture

// One filled store per backend for the whole test program.
#define AGING_SHARED_STORE(stores, dbvar) DERNOVA_SHARED_STORE(stores, dbvar, AgingFixture::fill)
