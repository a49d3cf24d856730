#pragma once

#include "TestStore.h"

#include "common/Digest.h"
#include "common/Money.h"
#include "data/Database.h"
#include "data/Migrations.h"

#include <QDate>

// A small account worked out by hand.  Customer 120.01.001 (name with
// <&" in it) has five movements, written out of date order:
//
//   date        doc     kind  debit     credit    balance
//   2026-01-05  A-1     A     100.00              100.00
//   2026-01-10  F-10    B     1180.50             1280.50   sales invoice with an e-document
//   2026-02-01  T-1     D               500.00    780.50    cash (same day as the next, written first)
//   2026-02-01  F-11    B     200.25              980.75    sales invoice without one
//   2026-03-15  IA-1    C               80.75     900.00    returns invoice
//
// Totals: debit 1480.75, credit 580.75, balance 900.00 "Borç Bakiye".
// Customer 120.01.002 has two movements that cancel out (debit = credit
// 250.00); 120.01.009 has a card and nothing else.
//
// Invoice F-10 (FTIRSIP '1', branch 0) has two lines: 2 x 500.00 net 450.00
// (first discount 10 %), 1 x 180.50; extra texts "3 KOLI", "ARAS".
// Cheques and notes of 120.01.001: C-1 waiting (due 2026-04-01), S-1 waiting
// (due 2026-03-01), C-2 collected, S-2 returned.
// Invoices for BA/BS (net = GENELTOPLAM - KDV): 120.01.001 January: sales
// 983.75 + 4216.25 (2 docs, 5200.00, listed), purchases 3000.00 (not
// listed); February: sales exactly 5000.00 (listed); 120.01.002 January:
// sales 4999.99 (not listed); a document of kind 7 never counts.
namespace AccountFixture {

inline const QString Customer = QStringLiteral("120.01.001");
inline const QString EvenCustomer = QStringLiteral("120.01.002");
inline const QString EmptyCustomer = QStringLiteral("120.01.009");
inline const QString CustomerName = QStringLiteral("ŞİŞLİ <OTO> & \"PARÇA\"");
inline const QString Password = QStringLiteral("gizli-Şifre");

inline Money m(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

inline void fill(Database &db)
{
    Migrations(db).apply();
    Database::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, VERGI_DAIRESI, VERGI_NUMARASI) "
                           "VALUES (:k, :n, 'ŞİŞLİ VD', '1234567890')"),
            {{QStringLiteral("k"), Customer}, {QStringLiteral("n"), CustomerName}});
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, ADRES1, IL, ILCE, tel1, sifre3) "
                           "VALUES (:k, :n, 'Halaskargazi Cad. 1', 'İSTANBUL', 'ŞİŞLİ', '0212 000 00 00', :p)"),
            {{QStringLiteral("k"), Customer}, {QStringLiteral("n"), CustomerName},
             {QStringLiteral("p"), SifreOzeti(Password)}});
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim) VALUES ('120.01.002', 'KADIKÖY OTO')"));
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim) VALUES ('120.01.009', 'BOŞ CARİ')"));

    Database::Statement mv(db, QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, ACIKLAMA, PLASIYER_KODU, "
                                              "VADE_TARIHI, BORC, ALACAK, HAREKET_TURU, FTIRSIP) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariant none;
    const QList<QVariantList> rows = {
        {Customer, QDate(2026, 3, 15), "IA-1", "İADE FATURASI", "P01", QDate(2026, 3, 15), "0", "80.75", "C", "2"},
        {Customer, QDate(2026, 1, 10), "F-10", "SATIŞ FATURASI", "P01", QDate(2026, 2, 10), "1180.50", "0", "B", "1"},
        {Customer, QDate(2026, 2, 1), "T-1", "NAKİT TAHSİLAT", "P01", QDate(2026, 2, 1), "0", "500", "D", none},
        {Customer, QDate(2026, 2, 1), "F-11", "SATIŞ FATURASI", "P01", QDate(2026, 3, 1), "200.25", "0", "B", "1"},
        {Customer, QDate(2026, 1, 5), "A-1", "DEVİR", none, QDate(2026, 1, 5), "100", "0", "A", none},
        {EvenCustomer, QDate(2026, 1, 7), "F-20", "SATIŞ FATURASI", none, QDate(2026, 1, 7), "250", "0", "B", "1"},
        {EvenCustomer, QDate(2026, 1, 9), "H-1", "HAVALE", none, QDate(2026, 1, 9), "0", "250", "G", none},
    };
    for (const QVariantList &row : rows)
        mv.exec(row);
    // Another customer's e-document of the same number must not show, nor one
    // whose number matches a movement that is not a sales invoice.
    db.exec(QStringLiteral("INSERT INTO TB_EBELGE (FATIRS_NO, CARI_KOD, UUID, TIP) VALUES "
                           "('F-10', '120.01.001', '6f1c2d3e-0000-4000-8000-000000000010', 'EFATURA'), "
                           "('F-11', '120.01.002', '6f1c2d3e-0000-4000-8000-000000000011', 'EARSIV'), "
                           "('T-1', '120.01.001', '6f1c2d3e-0000-4000-8000-000000000012', 'EARSIV'), "
                           "('IA-1', '120.01.001', '6f1c2d3e-0000-4000-8000-000000000013', 'EFATURA')"));

    Database::Statement inv(db, QStringLiteral("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, "
                                               "TIPI, BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM, FATKALEM_ADEDI, ACIKLAMA) "
                                               "VALUES (0, ?, ?, ?, ?, 2, ?, ?, ?, ?, ?, ?)"));
    const QList<QVariantList> invoices = {
        {"1", "F-10", Customer, QDate(2026, 1, 10), "1180.50", "100.00", "196.75", "1180.50", "3", "İLK FATURA"},
        {"1", "F-12", Customer, QDate(2026, 1, 20), "5016.25", "0", "800.00", "5016.25", "1", none},
        {"2", "A-50", Customer, QDate(2026, 1, 25), "3600.00", "0", "600.00", "3600.00", "1", none},
        {"1", "F-13", Customer, QDate(2026, 2, 3), "6000.00", "0", "1000.00", "6000.00", "1", none},
        {"1", "F-21", EvenCustomer, QDate(2026, 1, 8), "5999.99", "0", "1000.00", "5999.99", "1", none},
        {"7", "X-1", Customer, QDate(2026, 1, 11), "10.00", "0", "0", "10.00", "1", none},
    };
    for (const QVariantList &row : invoices)
        inv.exec(row);

    db.exec(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU) VALUES "
                           "('0986452041', 'FREN BALATASI', '0 986 452 041'), ('OC1234', 'YAĞ FİLTRESİ', 'OC 1234')"));
    Database::Statement line(db, QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, "
                                                "STHAR_BGTIP, STHAR_TARIH, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK, "
                                                "STHAR_ACIKLAMA, SUBE_KODU, SIRA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"));
    const QList<QVariantList> lines = {
        {"OC1234", "F-10", "1", "C", "F", QDate(2026, 1, 10), "1", "180.50", "180.50", "0", Customer, 2},
        {"0986452041", "F-10", "1", "C", "F", QDate(2026, 1, 10), "2", "500", "450", "0.0001", Customer, 1},
        // Same number, other kind or direction: never a line of F-10.
        {"OC1234", "F-10", "3", "C", "I", QDate(2026, 1, 10), "9", "1", "1", "0", Customer, 1},
        {"OC1234", "X-1", "7", "C", "F", QDate(2026, 1, 11), "1", "10", "10", "0", Customer, 1},
    };
    for (const QVariantList &row : lines)
        line.exec(row);
    db.exec(QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4) "
                           "VALUES (0, '1', 'F-10', '120.01.001', '3 KOLI', 'ARAS', 'E', 'ACIL')"));

    Database::Statement cs(db, QStringLiteral("INSERT INTO TBLCEKSENET (CARI_KOD, TUR, EVRAKNO, SERINO, VADETARIH, "
                                              "TUTAR, ASIL_BORCLU, EVRAK_BILGI, DURUM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QList<QVariantList> papers = {
        {Customer, "C", "C-1", "A1", QDate(2026, 4, 1), "1000", "ALİ VELİ", "ZİRAAT / ŞİŞLİ", "B"},
        {Customer, "S", "S-1", "B1", QDate(2026, 3, 1), "250.50", "AYŞE", "İSTANBUL", "B"},
        {Customer, "C", "C-2", "A2", QDate(2026, 2, 1), "700", "X", "Y", "T"},
        {Customer, "S", "S-2", "B2", QDate(2026, 2, 2), "300", "X", "Y", "K"},
        {EvenCustomer, "C", "C-9", "A9", QDate(2026, 4, 1), "50", "X", "Y", "B"},
    };
    for (const QVariantList &row : papers)
        cs.exec(row);

    db.exec(QStringLiteral("INSERT INTO TB_BANKAHESAP (banka_adi, subesi, hesap_no, iban_no, aciklama) VALUES "
                           "('ZİRAAT BANKASI', 'ŞİŞLİ', '123', 'TR000000000000000000000001', 'TL'), "
                           "('GARANTİ', 'KADIKÖY', '456', 'TR000000000000000000000002', 'EUR')"));
    db.exec(QStringLiteral("INSERT INTO TB_PUAN (CARI_KOD, TARIH, BELGE_NO, ACIKLAMA, PUAN) VALUES "
                           "('120.01.001', '2026-01-10', 'F-10', 'FATURA PUANI', 11.8), "
                           "('120.01.001', '2026-01-05', 'K-1', 'KAMPANYA', 5), "
                           "('120.01.002', '2026-01-05', 'K-2', 'KAMPANYA', 99)"));
    tx.commit();
}

} // namespace AccountFixture
