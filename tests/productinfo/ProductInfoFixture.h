#pragma once

#include "../search/SearchFixture.h"

// The small catalogue of the search tests (SearchFixture) and on top:
//  - product AB'12 (a quote in its code), in complementary groups 1 "FREN
//    SETİ" and 2 "SENSÖR SETİ"; group 2 also holds AB-100, group 3 "BOŞ SET"
//    holds nothing;
//  - customers 120.01.001 and 120.01.003 of customer group "ŞİŞLİ", and
//    120.01.002 without a group;
//  - fiscal years 2024 (key DERNOVA2024) and 2025 (DERNOVA2025);
//  - movements of 0986452041, whose previous code is 0986-OLD:
//      2023-12-20 in 4 (before both years)
//      2024-03-01 in 10 from supplier 320.01.001
//      2024-05-10 out 3 to 120.01.001 by P01, net 800, VAT 20, gross 1000
//      2025-01-15 out 2 to 120.01.003 by P02
//      2025-02-01 out 1 to 120.01.001 by P01
//    and of 0986-OLD: 2024-01-05 in 6, 2024-01-06 out 1 to 120.01.001.
namespace ProductInfoFixture {

inline void fill(Database &db)
{
    SearchFixture::fill(db);
    Database::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, MARKA, GRUP_KODU, BR1_PAYDA, BR2_PAYDA, "
                           "LISTE_FIAT, KDV_ORANI) VALUES ('AB''12', 'TIRNAKLI PARÇA', 'FEBIR', '03', 6, 12, 50, 20)"));
    db.exec(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MUADILID) VALUES ('AB''12', 'TIRNAKLI PARÇA', 7)"));
    db.exec(QStringLiteral("INSERT INTO TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID, ACIKLAMA) VALUES (2, 'SENSÖR SETİ')"));
    db.exec(QStringLiteral("INSERT INTO TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID, ACIKLAMA) VALUES (3, 'BOŞ SET')"));
    {
        Database::Statement st(db, QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) "
                                                  "VALUES (?, ?)"));
        SearchFixture::exec(st, {{1, "AB'12"}, {2, "AB'12"}, {2, "AB-100"}});
    }
    db.exec(QStringLiteral("UPDATE TB_STOKSABIT SET ONCEKI_KOD = '0986-OLD' WHERE STOK_KODU = '0986452041'"));
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, AYNICARI) VALUES ('120.01.003', 'ŞİŞLİ OTO 2', 'ŞİŞLİ')"));
    db.exec(QStringLiteral("UPDATE TB_CARISABIT SET AYNICARI = 'ŞİŞLİ' WHERE cari_kod = '120.01.001'"));
    db.exec(QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM) VALUES ('120.01.001', 'ŞİŞLİ OTO')"));
    {
        Database::Statement st(db, QStringLiteral("INSERT INTO TB_STOKTABLO (SIRKET, YIL, BASLANGIC, BITIS) VALUES (?, ?, ?, ?)"));
        SearchFixture::exec(st, {{"DERNOVA2024", "2024", QDate(2024, 1, 1), QDate(2024, 12, 31)},
                                 {"DERNOVA2025", "2025", QDate(2025, 1, 1), QDate(2025, 12, 31)}});
    }
    {
        Database::Statement st(db, QStringLiteral(
            "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_TARIH, STHAR_GCMIK, STHAR_BF, "
            "STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_ACIKLAMA, PLASIYER_KODU, IRSALIYE_NO) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QVariant none;
        SearchFixture::exec(st, {
            {"0986452041", "B0001", "2", "G", QDate(2023, 12, 20), 4, 500, 500, 20, 0, "320.01.001", none, none},
            {"0986452041", "B0002", "2", "G", QDate(2024, 3, 1), 10, 500, 500, 20, 0, "320.01.001", none, none},
            {"0986452041", "A0001", "1", "C", QDate(2024, 5, 10), 3, 1000, 800, 20, QStringLiteral("0.000200"),
             "120.01.001", "P01", "I0001"},
            {"0986452041", "A0002", "1", "C", QDate(2025, 1, 15), 2, 1000, 800, 20, 0, "120.01.003", "P02", none},
            {"0986452041", "A0003", "1", "C", QDate(2025, 2, 1), 1, 1000, 800, 20, 0, "120.01.001", "P01", none},
            {"0986-OLD", "B0000", "2", "G", QDate(2024, 1, 5), 6, 400, 400, 20, 0, "320.01.001", none, none},
            {"0986-OLD", "A0000", "1", "C", QDate(2024, 1, 6), 1, 900, 700, 20, 0, "120.01.001", "P01", none},
        });
    }
    tx.commit();
}

} // namespace ProductInfoFixture
