/*
 * Builds the shared test data for the lookup tests. fill migrates an empty database to the current
 * schema and then inserts customers, a second customer table, products, brands, basket lines,
 * orders and complementary groups in one transaction. column turns one result column into a list
 * of strings for comparisons. AllCustomers lists the eight customer codes that fill inserts, in
 * insert order. The macro at the end lets a test run fill once per store kind and reuse the
 * result.
 */
#pragma once

#include "TestStore.h"

#include "data/Database.h"
#include "data/Migrations.h"

#include <map>
#include <memory>

#include <QDate>
#include <QStringList>
#include <QVariantList>

// The schema and a small set of customers, products, brands, basket lines,
// orders and complementary groups shared by the lookup tests.
namespace LookupFixture {

// Must stay in step with the card rows in fill: the same eight codes in the same order.
inline const QStringList AllCustomers = {
    QStringLiteral("120.01.001"), QStringLiteral("120.01.002"), QStringLiteral("120.01.003"),
    QStringLiteral("120.01.004"), QStringLiteral("120.01.005"), QStringLiteral("120.01.006"),
    QStringLiteral("120.01.007"), QStringLiteral("120.01.008"),
};

inline void fill(Database &db)
{
    // The schema comes from the application's migrations, so the fixture follows the real column
    // set.
    Migrations(db).apply();
    // All inserts share one transaction and are committed together at the end.
    Database::Transaction tx(db);
    {
        // code, name, province, district, phone, condition, salesman, group, same-group key, state
        Database::Statement card(db, QStringLiteral(
            "INSERT INTO TB_CARISABIT (cari_kod, cari_isim, IL, ILCE, tel1, KOSUL_KODU, PLASIYER_KODU, GRUBU, "
            "AYNICARI, cari_durumu) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QList<QVariantList> cards = {
            {"120.01.001", "ŞİŞLİ OTO YEDEK PARÇA", "İSTANBUL", "ŞİŞLİ", "0212 111 11 11", "K1", "P01", "G1", "FIRMA1", "A"},
            {"120.01.002", "sisli motor", "İstanbul", "Şişli", "0212 222 22 22", "K2", "P01", "G2", "FIRMA1", "B"},
            {"120.01.003", "IĞDIR KARDEŞLER", "IĞDIR", "MERKEZ", "0476 333 33 33", "K1", "P02", "G1", "", "A"},
            {"120.01.004", "100% Oto_Parça", "ANKARA", "ÇANKAYA", "0312 444 44 44", "K3", "P02", "G3", "FIRMA2", "A"},
            {"120.01.005", "O'Reilly [a-z] Motor", "İZMİR", "KONAK", "0232 555 55 55", "K2", "P03", "G3", "", "C"},
            {"120.01.006", "Back\\slash 😀 Ltd", "BURSA", "NİLÜFER", "0224 666 66 66", "K1", "P03", "G2", "", "A"},
            {"120.01.007", "100 Oto Parça", "ANKARA", "KEÇİÖREN", "0312 777 77 77", "K3", "P01", "G1", "", "A"},
            {"120.01.008", "Hızlı! Oto", "ADANA", "SEYHAN", "0322 888 88 88", "K1", "P04", "G4", "", "A"},
        };
        for (const QVariantList &c : cards)
            card.exec(c);

        // Only the first three customers get a row here, so this table holds three of the eight
        // codes.
        Database::Statement erp(db, QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM) VALUES (?, ?)"));
        erp.exec({"120.01.001", "ŞİŞLİ OTO YEDEK PARÇA"});
        erp.exec({"120.01.002", "sisli motor"});
        erp.exec({"120.01.003", "IĞDIR KARDEŞLER"});

        Database::Statement product(db, QStringLiteral(
            "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, GRUP_KODU, KOD_1, KOD_2, MARKA, LISTE_FIAT) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        // Inserted out of code order (C300 before A100), so any sorted result differs from insert
        // order. One list price, 250.5, has a fraction.
        product.exec({"C300", "Ön Amortisör", "SUS", "SUS1", "X", "SACHS", 1000});
        product.exec({"A100", "Fren Balatası", "FRN", "FRN1", "Y", "BOSCH", 100});
        product.exec({"B200", "Şanzıman Yağı", "YAG", "YAG1", "Z", "VALEO", 250.5});

        Database::Statement brand(db, QStringLiteral("INSERT INTO TBLSTMARKA (MARKA) VALUES (?)"));
        // Brands also go in out of alphabetical order.
        for (const char *b : {"VALEO", "BOSCH", "SACHS"})
            brand.exec({QString::fromUtf8(b)});

        Database::Statement line(db, QStringLiteral(
            "INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id, "
            "OZELFIYAT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        // There are three salesman lines (plasiyermi E, with the record id equal to the salesman
        // code) and one customer line (H). The customer line has a null salesman code, sits on
        // terminal 2 and uses the customer code as its record id. Customer 120.01.001 has two
        // lines, one with a special price of 200.
        line.exec({"120.01.001", "A100", 2, "E", "P01", 1, "P01", 0});
        line.exec({"120.01.001", "B200", 1, "E", "P01", 1, "P01", 200});
        line.exec({"120.01.003", "C300", 1, "E", "P02", 1, "P02", 0});
        line.exec({"120.01.004", "A100", 5, "H", QVariant(), 2, "120.01.004", 0});

        Database::Statement order(db, QStringLiteral(
            "INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH) VALUES (?, ?, ?, ?)"));
        // Three orders are of type 6 and one of type 7. Customer 120.01.001 has two of them, with
        // dates not in insert order.
        order.exec({"S0001", "6", "120.01.001", QDate(2024, 3, 5)});
        order.exec({"S0002", "6", "120.01.003", QDate(2024, 4, 10)});
        order.exec({"S0003", "6", "120.01.001", QDate(2024, 2, 1)});
        order.exec({"T0001", "7", "120.01.002", QDate(2024, 5, 1)});

        Database::Statement group(db, QStringLiteral("INSERT INTO TB_TAMAMLAYICI_URUN (ACIKLAMA) VALUES (?)"));
        group.exec({"Fren Seti"});
        group.exec({"Debriyaj Seti"});
    }
    tx.commit();
}

// The values of one column, as text, in row order.
inline QStringList column(const RowSet &rows, const QString &name)
{
    // Looks up the column index once, then reads every row. An empty RowSet gives an empty list.
    QStringList out;
    const int c = rows.columnIndex(name);
    for (int i = 0; i < rows.rowCount(); ++i)
        out << rows.value(i, c).toString();
    return out;
}

} // namespace LookupFixture

// One filled store per store kind for the cases that only read: the cases of a
// test share it instead of building the schema again for each row.
#define LOOKUP_SHARED_STORE(stores, dbvar) DERNOVA_SHARED_STORE(stores, dbvar, LookupFixture::fill)
