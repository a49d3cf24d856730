#pragma once

#include "data/Database.h"
#include "data/Migrations.h"
#include "netsis/Netsis.h"

#include <QDate>
#include <QString>

// Order requests ready for the transfer into the ERP, with the ERP's side of
// the same customers and products.  The ERP side (fillErp) and the
// application side (fillApp) may live in one store or in two.
//
// ERP: customers 120.01.001 (condition BAYI-A, 30 payment days, salesman P01)
// and 120.01.002 (no condition, salesman P02); products AB123 (list 100,
// VAT 18) and CD456 (list 50, VAT 20); branch 0 prices with conditions;
// user NETSIS / "netsis".
//
// Application: the same customers (120.01.001 with multiplier 1.1) and
// orders made by addOrder.
namespace TransferFixture {

inline const QString Customer = QStringLiteral("120.01.001");
inline const QString PlainCustomer = QStringLiteral("120.01.002");
inline const QString User = QStringLiteral("NETSIS");
inline const QString Password = QStringLiteral("netsis");

inline Netsis::Login login()
{
    return {QStringLiteral("DERNOVA"), User, Password};
}

inline void fillErp(Database &db)
{
    Migrations(db).apply();
    Database::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO TBLKOSUL (KOSUL_KODU, ACIKLAMA, ODEGUN) VALUES ('BAYI-A', 'A GRUBU', 30)"));
    db.exec(QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, KOSULKODU) VALUES "
                           "('120.01.001', 'ŞİŞLİ <OTO> & \"PARÇA\"', 'P01', 'BAYI-A'), "
                           "('120.01.002', 'KADIKÖY OTO', 'P02', NULL)"));
    db.exec(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, LISTE_FIAT, KDV_ORANI, KULL1S) VALUES "
                           "('AB123', 'FREN BALATASI', 100, 18, 'R-1'), ('CD456', 'YAĞ FİLTRESİ', 50, 20, 'R-2')"));
    db.exec(QStringLiteral("INSERT INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16) VALUES (0, 'E'), (1, 'H')"));
    tx.commit();
    Netsis::setUser(db, User, Password);
}

inline void fillApp(Database &db, bool sameStore)
{
    if (!sameStore) {
        Migrations(db).apply();
        db.exec(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, LISTE_FIAT, KDV_ORANI, KULL1S) VALUES "
                               "('AB123', 'FREN BALATASI', 100, 18, 'R-1'), ('CD456', 'YAĞ FİLTRESİ', 50, 20, 'R-2')"));
    }
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, KOSUL_KODU, PLASIYER_KODU, CARICARPAN) VALUES "
                           "('120.01.001', 'ŞİŞLİ OTO', 'BAYI-A', 'P01', 1.1), "
                           "('120.01.002', 'KADIKÖY OTO', NULL, 'P02', 1)"));
}

struct Order
{
    QString cari = Customer;
    QString note;
    bool salesman = false;      // placed by salesman P07
    bool freight = false;
    QString locked = QStringLiteral("H");
    QString state = QStringLiteral("H");
    int branch = 0;
    QStringList codes{QStringLiteral("AB123_K2"), QStringLiteral("CD456")};
};

// An order request with one line per code: 2 pieces at 100 (isk1 10, isk2 5)
// in warehouse 3, notes "satır 1", "satır 2", ...
inline qint64 addOrder(Database &db, const Order &o = {})
{
    Database::Transaction tx(db);
    const qint64 no = db.scalar(
        QStringLiteral("INSERT INTO TB_SIPARIS (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, onaylanmis, "
                       "kilitli, siparis_not, SEVKTIPI, SEVKFIRMA, ISNAKLIYE, NAKLIYE_TUTAR, SUBE_KODU, DEPO_KODU) "
                       "VALUES (:c, :c, :pm, :pk, :o, :k, :n, 'BVAR', 'YURTİÇİ KARGO', :nak, :tutar, :sube, 3) "
                       "RETURNING siparis_no"),
        {{QStringLiteral("c"), o.cari},
         {QStringLiteral("pm"), o.salesman ? QStringLiteral("E") : QStringLiteral("H")},
         {QStringLiteral("pk"), o.salesman ? QVariant(QStringLiteral("P07")) : QVariant()},
         {QStringLiteral("o"), o.state},
         {QStringLiteral("k"), o.locked},
         {QStringLiteral("n"), o.note},
         {QStringLiteral("nak"), o.freight ? 1 : 0},
         {QStringLiteral("tutar"), QStringLiteral("45.5")},
         {QStringLiteral("sube"), o.branch}})
                         .toLongLong();
    Database::Statement line(db, QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, "
                                                "miktar, brutfiyat, isk1, isk2, kdv_orani, netfiyat, nettoplam, sp_not, "
                                                "DEPO_KODU) VALUES (?, ?, ?, ?, 2, 100, 10, 5, 18, 85.5, 171, ?, 3)"));
    int sira = 0;
    for (const QString &code : o.codes) {
        ++sira;
        line.exec({no, sira, o.cari, code, QStringLiteral("satır %1").arg(sira)});
    }
    tx.commit();
    return no;
}

} // namespace TransferFixture
