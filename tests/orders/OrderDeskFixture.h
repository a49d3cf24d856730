#pragma once

#include "TransferFixture.h"

#include "data/Database.h"
#include "netsis/NetsisDocument.h"
#include "orders/ErpDesk.h"

#include <QDate>
#include <QList>
#include <QString>

// Open ERP customer orders for the order closing and merging: the customers
// and products of TransferFixture (AB123 of brand BOSCH on shelf R-1, CD456
// of brand MANN on R-2), branches 0 and 1, and orders, stock and order
// balance log rows made by the helpers below.  The ERP side may live in the
// application store or in a store of its own.
namespace OrderDeskFixture {

using TransferFixture::Customer;
using TransferFixture::PlainCustomer;

inline void fill(Database &erp, Database &app, bool sameStore)
{
    TransferFixture::fillErp(erp);
    TransferFixture::fillApp(app, sameStore);
    for (Database *db : sameStore ? QList<Database *>{&erp} : QList<Database *>{&erp, &app}) {
        db->exec(QStringLiteral("UPDATE TBLSTSABIT SET MARKA = 'BOSCH', GRUP_KODU = 'FREN', URETICI_KODU = '0986' "
                                "WHERE STOK_KODU = 'AB123'"));
        db->exec(QStringLiteral("UPDATE TBLSTSABIT SET MARKA = 'MANN', GRUP_KODU = 'FILTRE' WHERE STOK_KODU = 'CD456'"));
        db->exec(QStringLiteral("INSERT INTO TBLSTMARKA (MARKA, ACIKLAMA) VALUES ('BOSCH', 'BOSCH'), ('MANN', 'MANN')"));
    }
    app.exec(QStringLiteral("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES (0, 1, 'MERKEZ'), "
                            "(0, 3, 'MERKEZ 3'), (1, 2, 'ANKARA')"));
}

struct Line
{
    QString code;
    int quantity = 1;
    int depo = 1;
};

// An ERP customer order of the lines (net price 80, gross 100), with extra
// texts 4 ("KARGO") and 8 ("ÖNEMLİ"), carrying the order request `reference`
// in its ACIKLAMA when given.  Its number.
inline QString addOrder(Database &erp, const QString &cari, const QList<Line> &lines, int branch = 0,
                        const QString &reference = {}, const QDate &date = QDate(2026, 12, 1))
{
    NetsisKernel kernel(erp);
    NetsisCompany company(kernel, branch, TransferFixture::login());
    NetsisDocument doc(company, Netsis::DocumentKind::CustomerOrder);
    doc.setListPricing(false);
    doc.header().cariKod = cari;
    doc.header().tarih = date;
    doc.header().siparisReferansi = reference;
    doc.header().setEkAciklama(4, QStringLiteral("KARGO"));
    doc.header().setEkAciklama(8, QStringLiteral("ÖNEMLİ"));
    for (const Line &l : lines) {
        NetsisLine &line = doc.addLine(l.code);
        line.miktar = Money::fromInteger(l.quantity);
        line.depoKodu = l.depo;
        line.brutFiyat = Money::fromInteger(100);
        line.iskonto[0] = Money::fromInteger(20);
        line.netFiyat = Money::fromInteger(80);
    }
    doc.save();
    const QString number = doc.header().fatirsNo;
    if (!reference.isEmpty())
        erp.exec(QStringLiteral("UPDATE TBLSIPAMAS SET ACIKLAMA = :r WHERE FATIRS_NO = :n"),
                 {{QStringLiteral("r"), reference}, {QStringLiteral("n"), number}});
    return number;
}

inline void setStock(Database &erp, const QString &code, int depo, int quantity)
{
    erp.exec(QStringLiteral("DELETE FROM TBLSTOKDEPO WHERE STOK_KODU = :s AND DEPO_KODU = :d"),
             {{QStringLiteral("s"), code}, {QStringLiteral("d"), depo}});
    erp.exec(QStringLiteral("INSERT INTO TBLSTOKDEPO (STOK_KODU, DEPO_KODU, BAKIYE) VALUES (:s, :d, :b)"),
             {{QStringLiteral("s"), code}, {QStringLiteral("d"), depo}, {QStringLiteral("b"), quantity}});
}

inline Money stock(Database &erp, const QString &code, int depo)
{
    return Money::orZero(erp.scalar(QStringLiteral("SELECT BAKIYE FROM TBLSTOKDEPO WHERE STOK_KODU = :s AND DEPO_KODU = :d"),
                                    {{QStringLiteral("s"), code}, {QStringLiteral("d"), depo}}));
}

// What the line of the order has delivered, and its state.
inline Money delivered(Database &erp, const QString &order, int sira)
{
    return Money::orZero(erp.scalar(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO = :n AND STRA_SIPKONT = :s"),
                                    {{QStringLiteral("n"), order}, {QStringLiteral("s"), sira}}));
}

inline QString lineState(Database &erp, const QString &order, int sira)
{
    return erp.scalar(QStringLiteral("SELECT STHAR_HTUR FROM TBLSIPATRA WHERE FISNO = :n AND STRA_SIPKONT = :s"),
                      {{QStringLiteral("n"), order}, {QStringLiteral("s"), sira}})
        .toString();
}

// An open operation of the order balance log.
inline qint64 addLog(Database &app, const QString &cari, const QString &code, const QString &order, const QString &islem)
{
    return app.scalar(QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (cari_kod, islem_tarih, stok_kodu, siparis_no, "
                                     "kalan_miktar, islem, durum, ACIKLAMA, KAYITID, TERMINALNO) VALUES (:c, :t, :s, :o, "
                                     "1, :i, 'A', 'not', :c, 1) RETURNING inc_key_no"),
                      {{QStringLiteral("c"), cari},
                       {QStringLiteral("t"), QDate(2026, 12, 2)},
                       {QStringLiteral("s"), code},
                       {QStringLiteral("o"), order},
                       {QStringLiteral("i"), islem}})
        .toLongLong();
}

inline QString logState(Database &app, qint64 key)
{
    return app.scalar(QStringLiteral("SELECT durum FROM TB_SIPARISBAKIYEISLEM WHERE inc_key_no = :k"),
                      {{QStringLiteral("k"), key}})
        .toString();
}

inline ErpDesk desk(Database &app, Database &erp)
{
    ErpDesk d;
    d.app = &app;
    d.companyStore = [&erp]() -> Database & { return erp; };
    d.login = TransferFixture::login();
    d.userCode = QStringLiteral("D01");
    d.salesmanCode = QStringLiteral("P09");
    d.firmaUnvan = QStringLiteral("DERNOVA OTO");
    return d;
}

inline int count(Database &db, const QString &sql, const QVariantMap &params = {})
{
    return db.scalar(sql, params).toInt();
}

} // namespace OrderDeskFixture
