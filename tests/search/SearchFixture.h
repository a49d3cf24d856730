#pragma once

#include "TestStore.h"

#include "data/Database.h"
#include "data/Migrations.h"
#include "data/RowSet.h"

#include <QStringList>
#include <QVariantList>

// A small catalogue whose right answers are worked out by hand in the tests:
//
// Customer 120.01.001 (condition BAYI-A, kl_carpan 1.30, kl_iskcarpan 0.90)
// has discount rows: BAYI-A for every product ISK1 10; BAYI-A for BOSCHAN
// ISK1 40 ISK2 10; BAYI-A for BOSCHAN in group 01 ISK1 45 ISK2 5; BAYI-A for
// group 02 ISK1 20; his own row for MAHLEX ISK5 3.  Customer 120.01.002 has a
// card without condition; 120.01.009 has none.
//
// Products (warehouses 1-4: balance / in goods receipt / on the way):
//  0986452041  FREN BALATASI ÖN FORD FOCUS, maker "0 986 452 041", OEM
//              "1 234 567, 7 654 321", BOSCHAN, 01/0101, FORD FOCUS II, list
//              1000, min 1, critical 2; 50 / 2 / 0+5 receipt / 0+7 on the way
//              -> 1VAR 2KRT 3MAL 3YOL; equivalence group 7; note; in the
//              baskets of 120.01.001 (3) and 120.01.002 (4)
//  OC1234      YAĞ FİLTRESİ RENAULT CLIO III, maker "OC 1234/56", MAHLEX,
//              02/0201, RENAULT CLIO III, list 250.50 (EUR 5.50), critical 3,
//              supplier stock; nothing anywhere -> 3TOP 5YOK 5YOK 5YOK;
//              percentage campaign 10; group 7; in the basket of 120.01.002
//  ŞK-777      ŞANZIMAN KULAĞI, FEBIR, 03/0301, TOFAŞ ŞAHİN, list 80, min 10,
//              critical 0; 0 / 5 / 0 / 0 -> 3ARA 2KRT 3ARA 3ARA; net-price
//              campaign 70; new product
//  X9          TORPİDO KAPAĞI, FEBIR, 03, critical 0, nothing -> 4SU x4;
//              in complementary group 1
//  AB-100      ABS SENSÖRÜ, maker "XY-200", BOSCHAN, 01/0102, critical 1,
//              nothing -> 5YOK x4; in complementary group 1
//  KRT-1       KRİTİK PARÇA, DAYKO, 04, min 5; 1 in the main warehouse -> 2KRT
//  YOL-1       YOLDAKİ PARÇA, DAYKO, 04; on the way in the main warehouse -> 3YOL
//  MAL-1       MAL KABUL PARÇASI, DAYKO, 04; in the goods receipt -> 3MAL
namespace SearchFixture {

inline const QString Customer = QStringLiteral("120.01.001");
inline const QString OtherCustomer = QStringLiteral("120.01.002");
inline const QString UnknownCustomer = QStringLiteral("120.01.009");

inline void exec(Database::Statement &st, const QList<QVariantList> &rows)
{
    for (const QVariantList &row : rows)
        st.exec(row);
}

inline void fill(Database &db)
{
    Migrations(db).apply();
    Database::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO TB_DOVIZTIPI (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ADI) VALUES (0, 'TL', 'TÜRK LİRASI')"));
    db.exec(QStringLiteral("INSERT INTO TB_DOVIZTIPI (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ADI) VALUES (1, 'USD', 'ABD DOLARI')"));
    db.exec(QStringLiteral("INSERT INTO TB_DOVIZTIPI (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ADI) VALUES (2, 'EUR', 'EURO')"));
    {
        Database::Statement rate(db, QStringLiteral("INSERT INTO TB_DOVIZ (DOVIZ_ID, TARIH, DOVIZ_DEGER) VALUES (?, ?, ?)"));
        exec(rate, {{2, QDate(2025, 6, 1), QStringLiteral("44.9000")},
                    {2, QDate(2025, 6, 3), QStringLiteral("45.1234")},
                    {2, QDate(2025, 6, 2), QStringLiteral("45.0000")},
                    {1, QDate(2025, 6, 3), QStringLiteral("39.5000")}});
    }
    db.exec(QStringLiteral("INSERT INTO TBLKOSUL (KOSUL_KODU, ACIKLAMA) VALUES ('BAYI-A', 'A GRUBU BAYİ')"));
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, KOSUL_KODU, kl_carpan, kl_iskcarpan) "
                           "VALUES ('120.01.001', 'ŞİŞLİ OTO', 'BAYI-A', 1.3, 0.9)"));
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim) VALUES ('120.01.002', 'KADIKÖY OTO')"));
    {
        Database::Statement disc(db, QStringLiteral("INSERT INTO TBLISKONTO (KOSUL_KODU, CARI_KOD, MARKA, GRUP_KODU, "
                                                    "ISK1, ISK2, ISK5) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        const QVariant none;
        exec(disc, {{"BAYI-A", none, none, none, 10, 0, 0},
                    {"BAYI-A", none, "BOSCHAN", none, 40, 10, 0},
                    {"BAYI-A", none, "BOSCHAN", "01", 45, 5, 0},
                    {"BAYI-A", none, none, "02", 20, 0, 0},
                    {none, "120.01.001", "MAHLEX", none, 0, 0, 3},
                    {none, "120.01.002", "BOSCHAN", none, 1, 0, 0}}); // not for 120.01.001
    }
    {
        Database::Statement brand(db, QStringLiteral("INSERT INTO TBLSTMARKA (MARKA) VALUES (?)"));
        exec(brand, {{"MAHLEX"}, {"BOSCHAN"}, {"FEBIR"}, {"DAYKO"}});
        Database::Statement group(db, QStringLiteral("INSERT INTO TBLSTGRUP (GRUP_KODU, ACIKLAMA) VALUES (?, ?)"));
        exec(group, {{"01", "FREN SİSTEMİ"}, {"02", "FİLTRELER"}, {"03", "ŞANZIMAN"}, {"04", "DİĞER"}, {"11", "AYDINLATMA"}});
        Database::Statement sub(db, QStringLiteral("INSERT INTO TBLSTKOD1 (KOD_1, GRUP_KODU, ACIKLAMA) VALUES (?, ?, ?)"));
        exec(sub, {{"0102", "01", "ABS"}, {"0101", "01", "BALATALAR"}, {"0201", "02", "YAĞ FİLTRELERİ"},
                   {"0301", "03", "KULAKLAR"}, {"1101", "11", "FARLAR"}});
        Database::Statement make(db, QStringLiteral("INSERT INTO TBLARACMARKA (ARACMARKA_ID, ARAC_MARKA) VALUES (?, ?)"));
        exec(make, {{1, "RENAULT"}, {2, "FORD"}, {3, "TOFAŞ"}});
        Database::Statement model(db, QStringLiteral("INSERT INTO TBLARACMODEL (ARACMODEL_ID, ARACMARKA_ID, ARAC_MODEL) "
                                                     "VALUES (?, ?, ?)"));
        exec(model, {{1, 1, "CLIO III"}, {2, 1, "MEGANE II"}, {3, 2, "FOCUS II"}, {4, 2, "FIESTA"}, {5, 3, "ŞAHİN"},
                     {6, 2, "CLIO III"}}); // a model name another brand uses too
    }
    {
        Database::Statement p(db, QStringLiteral(
            "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, OEM_KODU, MARKA, GRUP_KODU, KOD_1, ARACMARKA_ID, "
            "ARACMODEL_ID, BR1_PAYDA, BR2_PAYDA, LISTE_FIAT, DOVIZ_ID, DOV_FIAT, KDV_ORANI, KRITIK_MIKTAR, FABRIKA_STOK, "
            "KULL1S, ACIKLAMA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QVariant none;
        exec(p, {
            {"0986452041", "FREN BALATASI ÖN FORD FOCUS", "0 986 452 041", "1 234 567, 7 654 321", "BOSCHAN", "01", "0101",
             2, 3, 1, 10, QStringLiteral("1000.0000"), 0, 0, 20, 2, 0, "A-01-01", "FOCUS II 1.6 2005-2011"},
            {"OC1234", "YAĞ FİLTRESİ RENAULT CLIO III", "OC 1234/56", none, "MAHLEX", "02", "0201", 1, 1, 1, 12,
             QStringLiteral("250.5000"), 2, QStringLiteral("5.5000"), 20, 3, 1, "B-02-03", none},
            {"ŞK-777", "ŞANZIMAN KULAĞI", none, none, "FEBIR", "03", "0301", 3, 5, 10, 20, 80, 0, 0, 20, 0, 0, none, none},
            {"X9", "TORPİDO KAPAĞI", none, none, "FEBIR", "03", none, none, none, 1, 1, 15, 0, 0, 20, 0, 0, none, none},
            {"AB-100", "ABS SENSÖRÜ", "XY-200", none, "BOSCHAN", "01", "0102", none, none, 1, 1, 300, 0, 0, 20, 1, 0, none, none},
            {"KRT-1", "KRİTİK PARÇA", none, none, "DAYKO", "04", none, none, none, 5, 5, 10, 0, 0, 20, 0, 0, none, none},
            {"YOL-1", "YOLDAKİ PARÇA", none, none, "DAYKO", "04", none, none, none, 1, 1, 10, 0, 0, 20, 4, 0, none, none},
            {"MAL-1", "MAL KABUL PARÇASI", none, none, "DAYKO", "04", none, none, none, 1, 1, 10, 0, 0, 20, 4, 0, none, none},
        });
        Database::Statement own(db, QStringLiteral(
            "INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MUADILID, KAMPANYA, KAMPANYA_FIAT, KAMPANYA_ORAN, KMP_ACIKLAMA, "
            "YENI_URUN, RENK1, CEPISK_KISIT, UYARI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        exec(own, {
            {"0986452041", "FREN BALATASI ÖN FORD FOCUS", 7, 0, 0, 0, none, 0, 2, 5, "Takım halinde satılır."},
            {"OC1234", "YAĞ FİLTRESİ RENAULT CLIO III", 7, 2, 0, 10, "%10 indirim", 0, 0, 0, none},
            {"ŞK-777", "ŞANZIMAN KULAĞI", 0, 1, 70, 0, none, 1, 0, 0, none},
            {"X9", "TORPİDO KAPAĞI", 0, 0, 0, 0, none, 0, 0, 0, none},
            {"AB-100", "ABS SENSÖRÜ", 0, 0, 0, 0, none, 0, 0, 0, none},
            {"KRT-1", "KRİTİK PARÇA", 0, 0, 0, 0, none, 0, 0, 0, none},
            {"YOL-1", "YOLDAKİ PARÇA", 0, 0, 0, 0, none, 0, 0, 0, none},
            {"MAL-1", "MAL KABUL PARÇASI", 0, 0, 0, 0, none, 0, 0, 0, none},
        });
        Database::Statement depo(db, QStringLiteral("INSERT INTO TBLSTOKDEPO (STOK_KODU, DEPO_KODU, BAKIYE, MALKABUL, YOLDA) "
                                                    "VALUES (?, ?, ?, ?, ?)"));
        exec(depo, {
            {"0986452041", 1, 50, 0, 0}, {"0986452041", 2, 2, 0, 0}, {"0986452041", 3, 0, 5, 0}, {"0986452041", 4, 0, 0, 7},
            {"OC1234", 1, 0, 0, 0}, {"OC1234", 2, 0, 0, 0},
            {"ŞK-777", 2, 5, 0, 0},
            {"KRT-1", 1, 1, 0, 0},
            {"YOL-1", 1, 0, 0, 3},
            {"MAL-1", 1, 0, 2, 3},
        });
        db.exec(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('0986452041', 'Ön balata, takım.')"));
    }
    db.exec(QStringLiteral("INSERT INTO TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID, ACIKLAMA) VALUES (1, 'FREN SETİ')"));
    db.exec(QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (1, 'X9')"));
    db.exec(QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (1, 'AB-100')"));
    {
        Database::Statement basket(db, QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, "
                                                      "kayit_id, sp_not, cep_isk, OZELFIYAT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        exec(basket, {{"120.01.001", "0986452041", 3, "H", "120.01.001", "acil", QStringLiteral("2.5"), QStringLiteral("900.0000")},
                      {"120.01.002", "0986452041", QStringLiteral("2.5"), "E", "P01", "", 0, 0},
                      {"120.01.003", "0986452041", 4, "H", "120.01.003", "", 0, 0},
                      {"120.01.002", "OC1234", 1, "H", "120.01.002", "", 0, 0}});
    }
    tx.commit();
}

inline QStringList codes(const RowSet &rows)
{
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, QStringLiteral("stok_kodu")).toString();
    return out;
}

// The row of a code, -1 when it is not there.
inline int rowOf(const RowSet &rows, const QString &code)
{
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.value(r, QStringLiteral("stok_kodu")).toString() == code)
            return r;
    }
    return -1;
}

} // namespace SearchFixture
