#pragma once

#include "../search/SearchFixture.h"

// The catalogue of SearchFixture with order requests, ERP order lines and
// delivery notes whose lists are worked out by hand.
//
// Customer 120.01.001 (salesman P01, İSTANBUL/ŞİŞLİ) has order requests
//   101 waiting   2025-06-01  0986452041 x2, OC1234 x1, GONE-1 x4 (GONE-1
//                 has left the catalogue)
//   102 failed    2025-06-02  X9 x3 (its transfer failed: waits again)
//   103 transferred 2025-05-20 ŞK-777 x10, written and sent by P01, ERP
//                 order A00000000000103
//   104 rejected  2025-05-25  AB-100 x1
// and 120.01.002 (salesman P02) has 105 waiting, KRT-1 x5.
//
// ERP customer-order lines (open quantity = ordered - delivered):
//   A00000000000103 ŞK-777      120.01.001 2025-05-20  10 - 4 = 6, net 70
//   S2              0986452041  120.01.001 2024-12-15   3 - 0 = 3, net 522.50
//   S3              OC1234      120.01.001 2025-06-10   2 - 2 (delivered)
//   S3              X9          120.01.001 2025-06-10   5, a 'P' line
//   S4              AB-100      120.01.001 2025-03-01   1, header UPDATE_KODU 'Y'
//   S5              KRT-1       120.01.001 2025-04-01   5 - 1 = 4, back in the
//                               basket (open IPTAL record)
//   S6              MAL-1       120.01.002 2025-02-02   8 - 3 = 5, branch 1
//   S7              YOL-1       120.01.001 2023-12-31   1
//   G1              YOL-1       supplier order line ('G')
// Sales delivery notes: IRS1 of 120.01.001 by P01 on 2025-05-22 (ARAS
// KARGO, 336.00), IRS2 of 120.01.002 by P02 on 2025-05-25; F1 is an invoice.
// The baskets are empty.
namespace OrderFollowUpFixture {

using namespace SearchFixture;

inline const QString ErpOrder = QStringLiteral("A00000000000103");

inline void fill(Database &db)
{
    SearchFixture::fill(db);
    Database::Transaction tx(db);
    // Empty baskets: what an order brings into one is all there is.
    db.exec(QStringLiteral("DELETE FROM TB_SEPET"));
    db.exec(QStringLiteral("UPDATE TB_CARISABIT SET PLASIYER_KODU = 'P01', IL = 'İSTANBUL', ILCE = 'ŞİŞLİ' "
                           "WHERE cari_kod = '120.01.001'"));
    db.exec(QStringLiteral("UPDATE TB_CARISABIT SET PLASIYER_KODU = 'P02', IL = 'İSTANBUL', ILCE = 'KADIKÖY' "
                           "WHERE cari_kod = '120.01.002'"));
    {
        Database::Statement order(db, QStringLiteral(
            "INSERT INTO TB_SIPARIS (siparis_no, cari_kodu, kayit_carikodu, tarih, onaylanmis, genel_toplam, "
            "siparis_not, entegre_no, onaylayan, aktaran, onay_tarih, siparis_yanit) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QVariant none;
        const auto at = [](int y, int m, int d, int h) { return QDateTime(QDate(y, m, d), QTime(h, 0)); };
        exec(order, {
            {101, Customer, Customer, at(2025, 6, 1, 10), "H", "1500.00", "Acil", none, none, none, none, none},
            {102, Customer, Customer, at(2025, 6, 2, 11), "X", "54.00", none, none, none, none, none, none},
            {103, Customer, Customer, at(2025, 5, 20, 9), "E", "840.00", none, ErpOrder, "D01", "D02",
             at(2025, 5, 20, 12), "Yola çıktı"},
            {104, Customer, Customer, at(2025, 5, 25, 9), "S", "360.00", none, none, "D01", none, at(2025, 5, 25, 10),
             none},
            {105, OtherCustomer, OtherCustomer, at(2025, 6, 3, 9), "H", "60.00", none, none, none, none, none, none},
        });
        Database::Statement line(db, QStringLiteral(
            "INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, stok_adi, miktar, netfiyat, nettoplam, "
            "kdvtoplam, KAYIT_ID, GONDEREN_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        exec(line, {
            {101, 1, Customer, "0986452041", "FREN BALATASI ÖN FORD FOCUS", 2, "522.50", "1045.00", "1254.00", Customer, Customer},
            {101, 2, Customer, "OC1234", "YAĞ FİLTRESİ RENAULT CLIO III", 1, "196.82", "196.82", "236.18", Customer, Customer},
            {101, 3, Customer, "GONE-1", "ESKİ PARÇA", 4, "10.00", "40.00", "48.00", Customer, Customer},
            {102, 1, Customer, "X9", "TORPİDO KAPAĞI", 3, "15.00", "45.00", "54.00", Customer, Customer},
            {103, 1, Customer, "ŞK-777", "ŞANZIMAN KULAĞI", 10, "70.00", "700.00", "840.00", "P01", "P01"},
            {104, 1, Customer, "AB-100", "ABS SENSÖRÜ", 1, "300.00", "300.00", "360.00", Customer, Customer},
            {105, 1, OtherCustomer, "KRT-1", "KRİTİK PARÇA", 5, "10.00", "50.00", "60.00", OtherCustomer, OtherCustomer},
        });
    }
    {
        Database::Statement head(db, QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, "
                                                    "UPDATE_KODU) VALUES (?, ?, ?, ?, ?)"));
        const QVariant none;
        exec(head, {{ErpOrder, "6", Customer, QDate(2025, 5, 20), none},
                    {"S4", "6", Customer, QDate(2025, 3, 1), "Y"},
                    {"S2", "6", Customer, QDate(2024, 12, 15), none}});
        Database::Statement open(db, QStringLiteral(
            "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_TARIH, STHAR_GCMIK, "
            "FIRMA_DOVTUT, C_YEDEK6, STHAR_GCKOD, SUBE_KODU, STHAR_NF) VALUES (?, ?, '6', ?, ?, ?, ?, ?, ?, ?, ?)"));
        exec(open, {
            {"ŞK-777", ErpOrder, Customer, QDate(2025, 5, 20), 10, 4, none, "C", 0, "70.00"},
            {"0986452041", "S2", Customer, QDate(2024, 12, 15), 3, 0, none, "C", 0, "522.50"},
            {"OC1234", "S3", Customer, QDate(2025, 6, 10), 2, 2, none, "C", 0, "196.82"},
            {"X9", "S3", Customer, QDate(2025, 6, 10), 5, 0, "P", "C", 0, "15.00"},
            {"AB-100", "S4", Customer, QDate(2025, 3, 1), 1, 0, none, "C", 0, "300.00"},
            {"KRT-1", "S5", Customer, QDate(2025, 4, 1), 5, 1, none, "C", 0, "10.00"},
            {"MAL-1", "S6", OtherCustomer, QDate(2025, 2, 2), 8, 3, none, "C", 1, "10.00"},
            {"YOL-1", "S7", Customer, QDate(2023, 12, 31), 1, 0, none, "C", 0, "10.00"},
            {"YOL-1", "G1", Customer, QDate(2025, 5, 1), 20, 0, none, "G", 0, "8.00"},
        });
        db.exec(QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (cari_kod, islem_tarih, stok_kodu, siparis_no, "
                               "kalan_miktar, islem, durum) VALUES ('120.01.001', :t, 'KRT-1', 'S5', 4, 'IPTAL', 'A')"),
                {{QStringLiteral("t"), QDate(2025, 6, 1)}});
    }
    {
        Database::Statement note(db, QStringLiteral(
            "INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, GENELTOPLAM, KDV, FATKALEM_ADEDI, "
            "ACIKLAMA, PLA_KODU) VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        exec(note, {{"3", "IRS1", Customer, QDate(2025, 5, 22), "336.00", "56.00", 1, "SVK-1", "P01"},
                    {"3", "IRS2", OtherCustomer, QDate(2025, 5, 25), "120.00", "20.00", 2, "SVK-2", "P02"},
                    {"1", "F1", Customer, QDate(2025, 5, 23), "900.00", "150.00", 3, "Fatura", "P01"}});
        db.exec(QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK4) "
                               "VALUES (0, '3', 'IRS1', '120.01.001', 'ARAS KARGO')"));
        db.exec(QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_BGTIP, "
                               "STHAR_TARIH, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_ACIKLAMA, SUBE_KODU) "
                               "VALUES ('ŞK-777', 'IRS1', '3', 'C', 'I', :t, 4, '80.00', '70.00', 20, '120.01.001', 0)"),
                {{QStringLiteral("t"), QDate(2025, 5, 22)}});
    }
    tx.commit();
}

} // namespace OrderFollowUpFixture
