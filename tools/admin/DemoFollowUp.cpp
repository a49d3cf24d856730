/*
 * Builds the order follow-up of the demo store. For the first few active customers it places order
 * requests through the store's own basket and order procedures, then rewrites their status columns
 * so that each request is waiting, transferred, rejected or, for the first customer, failed. Every
 * request marked approved with an ERP number then gets an ERP customer order, and a delivery note
 * for the lines that were delivered. A few open supplier orders follow. All random values come
 * from one stream in call order, so moving or adding a call shifts every later draw.
 */
#include "DemoFollowUp.h"

#include "DemoRandom.h"
#include "DemoValues.h"

#include "common/Money.h"
#include "data/Backend.h"
#include "data/Database.h"
#include "orders/BasketProcedures.h"
#include "orders/OrderProcedures.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

using namespace DemoValues;

namespace {

// Passed to DemoRandom together with the seed; DemoHistory uses stream 7.
constexpr quint64 StreamFollowUp = 11;
// The basket terminal the demo order requests are written from, so that they
// never take rows of another basket view.
constexpr int DemoTerminal = 9;
// Upper bound on the customers that get the full set of states; the customer query's LIMIT takes
// it.
constexpr int Customers = 6;

// Every time stamp this file binds goes through here. Plain dates are bound directly as QDate.
QVariant stamp(Database &db, const QDateTime &t)
{
    // Written as SQLite's own clock writes it; a time stamp on PostgreSQL.
    return db.backend() == Backend::Sqlite ? QVariant(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant(t);
}

// The kind letter followed by the number padded with zeros to 14 digits, e.g. erpNumber('A', 42)
// gives "A00000000000042", 15 characters.
QString erpNumber(QChar kind, qint64 number)
{
    return QString(kind) + QStringLiteral("%1").arg(number, 14, 10, QLatin1Char('0'));
}

// One order request of the customer from a few basket lines; 0 when none
// was written.
qint64 placeOrder(Database &db, DemoRandom &rnd, const RowSet &products, const QString &customer,
                  const QString &salesman, const QString &note, const QString &shipping)
{
    // Only a customer with a salesman can have a request placed by the salesman, and then only
    // when the draw says so; otherwise the customer places it.
    const bool bySalesman = !salesman.isEmpty() && rnd.chance(1, 3);
    BasketView view;
    view.cariKodu = customer;
    view.plasiyermi = bySalesman ? QStringLiteral("E") : QStringLiteral("H");
    view.plasiyerKodu = bySalesman ? salesman : QString();
    view.terminalNo = DemoTerminal;
    view.tumu = false;
    // Each request draws its line count and then its product rows from the shared product list.
    const int lines = int(rnd.between(3, 6));
    const std::vector<int> chosen = rnd.distinctIndexes(lines, products.rowCount());
    for (int p : chosen) {
        BasketLine line;
        line.cariKodu = customer;
        line.stokKodu = products.value(p, 0).toString();
        // Quantity is the product's BR1_PAYDA (column 1) times a drawn factor; a zero or null
        // value counts as 1. For example, 12 × 3 orders 36.
        line.miktar = Money::fromInteger(qMax<qint64>(1, products.value(p, 1).toLongLong()) * rnd.between(2, 6));
        line.plasiyermi = view.plasiyermi;
        line.plasiyerKodu = view.plasiyerKodu;
        line.terminalNo = DemoTerminal;
        // The writer of each line, like gonderenId below, is the salesman for a salesman's request
        // and the customer otherwise.
        line.kayitId = bySalesman ? salesman : customer;
        Basket::saveLine(db, line);
    }
    // Every demo request uses shipping type BVAR from branch "0" and warehouse 1; only the note
    // and the shipping company vary.
    OrderRequest request;
    request.view = view;
    request.siparisNot = note;
    request.sevkTipi = QStringLiteral("BVAR");
    request.sevkFirma = shipping;
    request.subeKodu = QStringLiteral("0");
    request.depoKodu = 1;
    request.gonderenId = bySalesman ? salesman : customer;
    const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, request);
    // Whatever could not be ordered does not stay behind in the basket.
    db.exec(QStringLiteral("DELETE FROM TB_SEPET WHERE cari_kodu = :c AND terminal_no = :t"),
            {{QStringLiteral("c"), customer}, {QStringLiteral("t"), DemoTerminal}});
    // Any status other than Written yields 0, and the caller then skips every update for that
    // request.
    return result.status == OrderResult::Written ? result.siparisNo : 0;
}

// The ERP side of one transferred order request: the customer order with
// its lines (the first open, the second partly delivered, the third
// delivered, and so on) and one delivery note of what was delivered.
struct ErpCounts
{
    // Counts the TBLSIPAMAS headers and TBLSIPATRA lines written in this file. They are stored in
    // `counts` at the end; the delivery-note tables are not counted here.
    qint64 orders = 0, orderLines = 0;
};

// Reads the request's head and lines and writes the ERP order: FATIRS_NO is `fisNo` and the
// description is the request number. Each line is written with its delivered amount. Delivered
// lines also become lines of a delivery note, and the note gets a header and an extra row only if
// at least one line was delivered.
void transfer(Database &db, qint64 siparisNo, const QString &fisNo, const QDate &date, ErpCounts &counts)
{
    // The LEFT JOIN still finds a request whose customer has no TB_CARISABIT row; its salesman is
    // then empty and is written as null.
    const RowSet head = db.query(QStringLiteral("SELECT h.cari_kodu, h.SEVKFIRMA, c.PLASIYER_KODU FROM TB_SIPARIS h "
                                                "LEFT JOIN TB_CARISABIT c ON c.cari_kod = h.cari_kodu "
                                                "WHERE h.siparis_no = :n"),
                                 {{QStringLiteral("n"), siparisNo}});
    // An unknown request number writes nothing and leaves the counts unchanged.
    if (head.isEmpty())
        return;
    const QString customer = head.value(0, 0).toString();
    const QString salesman = head.value(0, 2).toString();
    const RowSet lines = db.query(QStringLiteral("SELECT stok_kodu, miktar, brutfiyat, netfiyat, kdv_orani FROM "
                                                 "tb_siparisdetay WHERE siparis_no = :n ORDER BY SIRA"),
                                  {{QStringLiteral("n"), siparisNo}});
    db.exec(QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA) "
                           "VALUES (:no, '6', :cari, :tarih, 2, :aciklama)"),
            {{QStringLiteral("no"), fisNo},
             {QStringLiteral("cari"), customer},
             {QStringLiteral("tarih"), date},
             {QStringLiteral("aciklama"), QString::number(siparisNo)}});
    ++counts.orders;

    // The note number swaps the first letter for I, e.g. "A00000000000042" becomes
    // "I00000000000042". The note is dated two days after the order.
    const QString noteNo = QStringLiteral("I") + fisNo.mid(1);
    const QDate noteDate = date.addDays(2);
    Money gross, net, vat;
    int sira = 0;
    // Line position decides delivery: r % 3 == 0 stays at a default Money (nothing delivered), 1
    // gets half, 2 gets everything.
    for (int r = 0; r < lines.rowCount(); ++r) {
        const Money ordered = Money::orZero(lines.value(r, 1));
        Money delivered;
        if (r % 3 == 1)
            delivered = Money::fromInteger(std::max<qint64>(1, qint64(ordered.toString().toDouble()) / 2));
        else if (r % 3 == 2)
            delivered = ordered;
        // Half is at least 1, so an ordered amount below 1 would otherwise be delivered beyond
        // what was ordered. For example, 0.5 gives max(1, 0) = 1, capped back to 0.5. An ordered 7
        // gives 3; 36 gives 18.
        if (delivered > ordered)
            delivered = ordered;
        // Every order line is written whether delivered or not. FIRMA_DOVTUT holds the delivered
        // amount, and STRA_SIPKONT holds the 1-based order position that the note line repeats.
        db.exec(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_CARIKOD, "
                               "STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_HTUR, STHAR_GCKOD, SUBE_KODU, "
                               "STHAR_BF, STHAR_NF, DEPO_KODU, STRA_SIPKONT) VALUES (:stok, :no, '6', :cari, :cari2, "
                               ":tarih, :miktar, :teslim, 'H', 'C', 0, :bf, :nf, 1, :kont)"),
                {{QStringLiteral("stok"), lines.value(r, 0)},
                 {QStringLiteral("kont"), r + 1},
                 {QStringLiteral("no"), fisNo},
                 {QStringLiteral("cari"), customer},
                 {QStringLiteral("cari2"), customer},
                 {QStringLiteral("tarih"), date},
                 {QStringLiteral("miktar"), ordered.toVariant()},
                 {QStringLiteral("teslim"), delivered.toVariant()},
                 {QStringLiteral("bf"), Money::orZero(lines.value(r, 2)).toVariant()},
                 {QStringLiteral("nf"), Money::orZero(lines.value(r, 3)).toVariant()}});
        ++counts.orderLines;
        // An undelivered line adds nothing to the note or to its totals.
        if (delivered == Money())
            continue;
        const Money unitGross = Money::orZero(lines.value(r, 2));
        const Money unitNet = Money::orZero(lines.value(r, 3));
        const Money rate = Money::orZero(lines.value(r, 4));
        // Gross and net are rounded per line to 2 decimals before summing, and VAT is taken on the
        // rounded net. For example, unit net 12.50 × 18 = 225.00, which at rate 20 gives 45.00
        // VAT.
        const Money lineNet = (unitNet * delivered).roundTo(2);
        gross += (unitGross * delivered).roundTo(2);
        net += lineNet;
        vat += Money::mulDiv(lineNet, rate, Money::fromInteger(100), 2);
        // SIRA counts only delivered lines (1, 2, …) while STRA_SIPKONT keeps the order position,
        // so a note can have SIRA 1 with STRA_SIPKONT 2.
        db.exec(QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_BGTIP, "
                               "STHAR_HTUR, STHAR_TARIH, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_ACIKLAMA, "
                               "STHAR_CARIKOD, PLASIYER_KODU, SUBE_KODU, DEPO_KODU, SIRA, STHAR_SIPNUM, STRA_SIPKONT) VALUES "
                               "(:stok, :no, '3', 'C', 'I', 'H', :tarih, :miktar, :bf, :nf, :kdv, :cari, :cari2, "
                               ":pls, 0, 1, :sira, :sip, :kont)"),
                {{QStringLiteral("stok"), lines.value(r, 0)},
                 {QStringLiteral("kont"), r + 1},
                 {QStringLiteral("no"), noteNo},
                 {QStringLiteral("tarih"), noteDate},
                 {QStringLiteral("miktar"), delivered.toVariant()},
                 {QStringLiteral("bf"), unitGross.toVariant()},
                 {QStringLiteral("nf"), unitNet.toVariant()},
                 {QStringLiteral("kdv"), rate.toVariant()},
                 {QStringLiteral("cari"), customer},
                 {QStringLiteral("cari2"), customer},
                 {QStringLiteral("pls"), salesman.isEmpty() ? QVariant() : QVariant(salesman)},
                 {QStringLiteral("sira"), ++sira},
                 {QStringLiteral("sip"), fisNo}});
    }
    // Nothing was delivered, so no note header is written.
    if (sira == 0)
        return;
    // SAT_ISKT is gross minus net, GENELTOPLAM is net plus VAT, and FATKALEM_ADEDI is the number
    // of note lines. The record time is 15:00 on the note date, and the description is "SVK-" with
    // the last six characters of the order number, e.g. "SVK-000042".
    db.exec(QStringLiteral("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR, "
                           "SAT_ISKT, KDV, GENELTOPLAM, FATKALEM_ADEDI, ACIKLAMA, KAYITTARIHI, PLA_KODU) VALUES "
                           "(0, '3', :no, :cari, :tarih, 2, :brut, :isk, :kdv, :genel, :kalem, :sevk, :kayit, :pls)"),
            {{QStringLiteral("no"), noteNo},
             {QStringLiteral("cari"), customer},
             {QStringLiteral("tarih"), noteDate},
             {QStringLiteral("brut"), gross.toVariant()},
             {QStringLiteral("isk"), (gross - net).toVariant()},
             {QStringLiteral("kdv"), vat.toVariant()},
             {QStringLiteral("genel"), (net + vat).toVariant()},
             {QStringLiteral("kalem"), sira},
             {QStringLiteral("sevk"), QStringLiteral("SVK-") + fisNo.right(6)},
             {QStringLiteral("kayit"), stamp(db, noteDate.startOfDay().addSecs(15 * 3600))},
             {QStringLiteral("pls"), salesman.isEmpty() ? QVariant() : QVariant(salesman)}});
    // The extra row carries the request's shipping company (SEVKFIRMA of the head) in ACIK4.
    db.exec(QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK4) VALUES (0, '3', :no, :cari, "
                           ":sevk)"),
            {{QStringLiteral("no"), noteNo}, {QStringLiteral("cari"), customer}, {QStringLiteral("sevk"), head.value(0, 1)}});
}

} // namespace

void loadDemoFollowUp(Database &db, quint64 seed, const QDate &today, QMap<QString, qint64> &counts)
{
    // Both ERP order tables are emptied first, so that the counts stored at the end equal the rows
    // in them. This happens even when the function returns early for lack of products.
    db.exec(QStringLiteral("DELETE FROM TBLSIPATRA"));
    db.exec(QStringLiteral("DELETE FROM TBLSIPAMAS"));
    DemoRandom rnd(seed, StreamFollowUp);
    // Up to 400 products with a list price, in code order, so that the index draws pick the same
    // rows each time.
    const RowSet products = db.query(QStringLiteral(
        "SELECT s.STOK_KODU, s.BR1_PAYDA FROM TBLSTSABIT s WHERE s.LISTE_FIAT > 0 ORDER BY s.STOK_KODU LIMIT 400"));
    // Active customers whose code matches 120.<anything>.00 followed by exactly one character
    // (LIKE's _), in code order.
    const RowSet customers = db.query(
        QStringLiteral("SELECT cari_kod, PLASIYER_KODU FROM TB_CARISABIT WHERE cari_durumu <> 'C' AND cari_kod LIKE "
                       "'120.%.00_' ORDER BY cari_kod LIMIT :n"),
        {{QStringLiteral("n"), Customers}});
    // Without products nothing more is written and no counts are stored.
    if (products.isEmpty())
        return;

    // Every state for each of the first customers.
    for (int c = 0; c < customers.rowCount(); ++c) {
        const QString customer = customers.value(c, 0).toString();
        const QString salesman = customers.value(c, 1).toString();
        const QDateTime morning(today, QTime(9, 0));
        const qint64 waiting = placeOrder(db, rnd, products, customer, salesman, u8("Hafta içi teslim edilsin."),
                                          u8("ARAS KARGO"));
        const qint64 transferred = placeOrder(db, rnd, products, customer, salesman, QString(), u8("YURTİÇİ KARGO"));
        const qint64 rejected = placeOrder(db, rnd, products, customer, salesman, u8("Fiyatları teyit edin."),
                                           u8("MNG KARGO"));
        const qint64 failed = c == 0 ? placeOrder(db, rnd, products, customer, salesman, QString(), u8("ARAS KARGO")) : 0;
        // A waiting request is dated 09:00 one to three days back, following c % 3: customer 0
        // yesterday, 1 two days back, 2 three days back, 3 yesterday again.
        if (waiting)
            db.exec(QStringLiteral("UPDATE TB_SIPARIS SET tarih = :t WHERE siparis_no = :n"),
                    {{QStringLiteral("n"), waiting}, {QStringLiteral("t"), stamp(db, morning.addDays(-1 - c % 3))}});
        // Setting onaylanmis 'E' together with entegre_no is what makes the query below pick this
        // request up for transfer. It is dated 8 + c days back and approved two hours later.
        if (transferred) {
            const QDateTime at = morning.addDays(-8 - c);
            db.exec(QStringLiteral("UPDATE TB_SIPARIS SET tarih = :t, onaylanmis = 'E', muhasebe_onay = 'E', "
                                   "entegre = 'E', entegre_no = :no, onaylayan = 'D01', aktaran = 'D01', "
                                   "onay_tarih = :onay, siparis_yanit = :yanit WHERE siparis_no = :n"),
                    {{QStringLiteral("n"), transferred},
                     {QStringLiteral("t"), stamp(db, at)},
                     {QStringLiteral("onay"), stamp(db, at.addSecs(2 * 3600))},
                     {QStringLiteral("no"), erpNumber(u'A', transferred)},
                     {QStringLiteral("yanit"), u8("Siparişiniz Netsis'e aktarıldı, sevkiyata hazırlanıyor.")}});
        }
        // Rejected (S) 15 + c days back and answered an hour later.
        if (rejected) {
            const QDateTime at = morning.addDays(-15 - c);
            db.exec(QStringLiteral("UPDATE TB_SIPARIS SET tarih = :t, onaylanmis = 'S', onaylayan = 'D02', "
                                   "onay_tarih = :onay, siparis_yanit = :yanit WHERE siparis_no = :n"),
                    {{QStringLiteral("n"), rejected},
                     {QStringLiteral("t"), stamp(db, at)},
                     {QStringLiteral("onay"), stamp(db, at.addSecs(3600))},
                     {QStringLiteral("yanit"), u8("Cari hesap limiti aşıldığı için onaylanmadı.")}});
        }
        // Only the first customer has a failed request (X), dated two days back and carrying the
        // error text in HATAACK.
        if (failed) {
            db.exec(QStringLiteral("UPDATE TB_SIPARIS SET tarih = :t, onaylanmis = 'X', muhasebe_onay = 'E', "
                                   "HATAACK = :hata WHERE siparis_no = :n"),
                    {{QStringLiteral("n"), failed},
                     {QStringLiteral("t"), stamp(db, morning.addDays(-2))},
                     {QStringLiteral("hata"), u8("Netsis bağlantısı kurulamadı: cari kilitli.")}});
        }
    }

    // The ERP orders of every transferred request, older ones included.
    ErpCounts erp;
    // Also selects approved, numbered requests written before this function by DemoData. The order
    // by number keeps the ERP rows in a fixed order.
    const RowSet approved = db.query(QStringLiteral("SELECT siparis_no, entegre_no, tarih FROM TB_SIPARIS "
                                                    "WHERE onaylanmis = 'E' AND entegre_no IS NOT NULL ORDER BY siparis_no"));
    for (int r = 0; r < approved.rowCount(); ++r) {
        // tarih comes back as a date or as text, depending on how it was stored. The first ten
        // characters of the text are read as an ISO date, and today is the last fallback.
        QDate date = approved.value(r, 2).toDate();
        if (!date.isValid())
            date = QDate::fromString(approved.value(r, 2).toString().left(10), Qt::ISODate);
        if (!date.isValid())
            date = today;
        transfer(db, approved.value(r, 0).toLongLong(), approved.value(r, 1).toString(), date, erp);
    }

    // Open orders to suppliers for a few products: the search's hints show
    // what is on its way.
    for (int i = 0; i < 6 && i * 7 < products.rowCount(); ++i) {
        const QString no = erpNumber(u'T', i + 1);
        const QDate date = today.addDays(-int(rnd.between(3, 20)));
        db.exec(QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI) "
                               "VALUES (:no, '7', '320.01.001', :tarih, 2)"),
                {{QStringLiteral("no"), no}, {QStringLiteral("tarih"), date}});
        db.exec(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, "
                               "STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_HTUR, STHAR_GCKOD, SUBE_KODU, "
                               "DEPO_KODU) VALUES (:stok, :no, '7', '320.01.001', :tarih, :miktar, 0, 'H', 'G', 0, 1)"),
                {{QStringLiteral("stok"), products.value(i * 7, 0)},
                 {QStringLiteral("no"), no},
                 {QStringLiteral("tarih"), date},
                 {QStringLiteral("miktar"), money(rnd.between(10, 60) * 10000)}});
        // Each supplier order has exactly one line.
        ++erp.orders;
        ++erp.orderLines;
    }
    counts.insert(QStringLiteral("TBLSIPAMAS"), erp.orders);
    counts.insert(QStringLiteral("TBLSIPATRA"), erp.orderLines);
    // The request tables are counted in full, which includes rows written before this function.
    counts.insert(QStringLiteral("TB_SIPARIS"), db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")).toLongLong());
    counts.insert(QStringLiteral("tb_siparisdetay"),
                  db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")).toLongLong());
}
