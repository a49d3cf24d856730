/*
 * Seeds the demo's order screens. The web orders are waiting requests placed through the basket
 * and order procedures, two of them locked and one marked as failed, plus an accounting-approved
 * salesman order with discounted lines. The function also sets contact and region fields for the
 * chosen customers, writes open ERP customer and supplier orders with partial deliveries, and logs
 * balance operations on those ERP lines. loadDemoSalesSupport uses the six highest active 120.
 * customer codes and the forty highest priced product codes, and every random draw comes from one
 * stream in a fixed order. ERP rows of this loader carry the SD prefix and are deleted before they
 * are rewritten, while the web order tables are not cleared.
 */
#include "DemoSalesSupport.h"

#include "DemoRandom.h"
#include "DemoValues.h"

#include "data/Database.h"
#include "orders/BasketProcedures.h"
#include "orders/OrderDetail.h"
#include "orders/OrderLock.h"
#include "orders/OrderProcedures.h"

#include <QDate>
#include <QHash>

#include <iterator>

using DemoValues::u8;

namespace {

// The locked demo orders open with the demo password.
const QString DemoLockPassword = QStringLiteral("1234");

constexpr quint64 StreamSalesSupport = 31;

// ERP order numbers of this loader: "SD" and thirteen digits.
const QString ErpPrefix = QStringLiteral("SD");

// Zero-pads n to thirteen digits after the prefix, e.g. 3 gives SD0000000000003.
QString erpNumber(int n)
{
    return ErpPrefix + QStringLiteral("%1").arg(n, 13, 10, QLatin1Char('0'));
}

// For each customer it saves 2 to 5 basket lines and submits them through the order procedure,
// returning in customer order the numbers of orders reported as written; an order that is not
// written is left out, so the list can be shorter than the customer list.
QList<qint64> placeWaitingOrders(Database &db, DemoRandom &rnd, const RowSet &customers, const RowSet &products)
{
    // Two of the four entries are empty, so half of the orders get no note.
    static const char *const notes[] = {"", "Öğlene kadar yetişsin.", "", "Kargo ücreti bizden."};
    QList<qint64> placed;
    for (int c = 0; c < customers.rowCount(); ++c) {
        const QString customer = customers.value(c, 0).toString();
        BasketView view;
        view.cariKodu = customer;
        view.plasiyermi = QStringLiteral("H");
        view.terminalNo = 1;
        view.tumu = false;
        const int lines = int(rnd.between(2, 5));
        for (int l = 0; l < lines; ++l) {
            BasketLine line;
            line.cariKodu = customer;
            // Each customer reads a window of products starting at row 5c and wrapping at the end
            // of the list; e.g. with 40 products customer 1 uses rows 5 to 9 at most.
            line.stokKodu = products.value((c * 5 + l) % products.rowCount(), 0).toString();
            line.miktar = Money::fromInteger(rnd.between(1, 6));
            line.plasiyermi = QStringLiteral("H");
            line.kayitId = customer;
            Basket::saveLine(db, line);
        }
        OrderRequest request;
        request.view = view;
        request.siparisNot = u8(notes[rnd.index(std::size(notes))]);
        request.sevkTipi = QStringLiteral("BVAR");
        request.sevkFirma = u8("ARAS KARGO");
        request.subeKodu = QStringLiteral("0");
        request.depoKodu = 1;
        request.gonderenId = customer;
        // The request carries only the basket view and no lines of its own, so the lines saved
        // above must be in place before this call.
        const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, request);
        if (result.status == OrderResult::Written)
            placed << result.siparisNo;
    }
    return placed;
}

// A waiting order request placed by the customer's salesman and approved by
// accounting, for the detail dialog: its first line carries a fourth
// discount (painted), its second a first one.  The products are priced in
// whole tens of lira with 20 % VAT, so every amount is exact in cents and the
// header totals are those of the lines.  0 when there are no such products.
qint64 placeApprovedSalesmanOrder(Database &db, const QString &customer)
{
    // Up to 500 priced products with 20 % VAT in code order; the first two whose list price is a
    // whole multiple of ten lira are used.
    const RowSet candidates = db.query(QStringLiteral(
        "SELECT STOK_KODU, STOK_ADI, MARKA, LISTE_FIAT FROM TBLSTSABIT WHERE LISTE_FIAT > 0 AND KDV_ORANI = 20 "
        "ORDER BY STOK_KODU LIMIT 500"));
    QList<int> picked;
    for (int r = 0; r < candidates.rowCount() && picked.size() < 2; ++r) {
        // raw() is in Money's fixed-point units, so a remainder of zero against 10 * Money::scale
        // means whole tens of lira: 120 lira passes, 125 does not.
        if (Money::orZero(candidates.value(r, 3)).raw() % (10 * Money::scale) == 0)
            picked << r;
    }
    if (picked.size() < 2)
        return 0;
    const QVariant salesman = db.scalar(QStringLiteral("SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE cari_kod = :c"),
                                        {{QStringLiteral("c"), customer}});
    // The header is written directly in SQL as placed by a salesman ('E') and already approved,
    // and RETURNING yields the order number the lines below refer to.
    const qint64 no = db.scalar(QStringLiteral("INSERT INTO TB_SIPARIS (cari_kodu, kayit_carikodu, plasiyermi, "
                                               "plasiyer_kodu, siparis_not, SEVKTIPI, SEVKFIRMA, SUBE_KODU, DEPO_KODU, "
                                               "muhasebe_onay, onaylayan, GONDEREN_ID) VALUES (:c, :c2, 'E', :p, :n, "
                                               "'BVAR', :f, 0, 1, 'E', 'ADMIN', :p2) RETURNING siparis_no"),
                                {{QStringLiteral("c"), customer},
                                 {QStringLiteral("c2"), customer},
                                 {QStringLiteral("p"), salesman},
                                 {QStringLiteral("p2"), salesman},
                                 {QStringLiteral("n"), u8("Bayi ziyaretinde alındı, fiyatlar teyitli.")},
                                 {QStringLiteral("f"), u8("YURTİÇİ KARGO")}})
                            .toLongLong();
    Database::Statement line(db, QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, "
                                                "stok_adi, marka, miktar, brutfiyat, isk1, isk4, kdv_orani, netfiyat, "
                                                "nettoplam, kdvtoplam, DEPO_KODU, KAYIT_ID, GONDEREN_ID) VALUES "
                                                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 20, ?, ?, ?, 1, ?, ?)"));
    for (int i = 0; i < picked.size(); ++i) {
        const int r = picked.at(i);
        const Money list = Money::orZero(candidates.value(r, 3));
        // The first line takes only a fourth discount of 10 % and quantity 2, the second only a
        // first discount of 10 % and quantity 3; e.g. a 120 lira list price gives net 108, total
        // 216 and 259.20 with VAT.
        const Money isk1 = Money::fromInteger(i == 0 ? 0 : 10);
        const Money isk4 = Money::fromInteger(i == 0 ? 10 : 0);
        const Money net = list.discounted(isk1).discounted(isk4);
        const qint64 quantity = i == 0 ? 2 : 3;
        const Money total = net * quantity;
        line.exec({no, i + 1, customer, candidates.value(r, 0), candidates.value(r, 1), candidates.value(r, 2),
                   quantity, list.toVariant(), isk1.toVariant(), isk4.toVariant(), net.toVariant(), total.toVariant(),
                   (total + total.dividedBy(5)).toVariant(), customer, salesman}); // with 20 % VAT
    }
    // Runs only after both lines are inserted, so the header is recomputed from the complete
    // order.
    OrderDetail::recalculate(db, no);
    return no;
}

} // namespace

void loadDemoSalesSupport(Database &db, quint64 seed, QMap<QString, qint64> &counts)
{
    DemoRandom rnd(seed, StreamSalesSupport);
    // The approved salesman order later goes to the last row here, which holds the lowest of the
    // six codes because of the descending order.
    const RowSet customers = db.query(QStringLiteral(
        "SELECT cari_kod FROM TB_CARISABIT WHERE cari_durumu <> 'C' AND cari_kod LIKE '120.%' "
        "ORDER BY cari_kod DESC LIMIT 6"));
    const RowSet products = db.query(QStringLiteral(
        "SELECT STOK_KODU FROM TBLSTSABIT WHERE LISTE_FIAT > 0 ORDER BY STOK_KODU DESC LIMIT 40"));
    // With no customers or no products nothing is written and counts is left unchanged.
    if (customers.isEmpty() || products.isEmpty())
        return;

    // Waiting order requests: two locked with their reason, one whose
    // transfer failed.
    QList<qint64> orders = placeWaitingOrders(db, rnd, customers, products);
    static const char *const reasons[] = {"Vadesi geçmiş borç var, muhasebe onayı bekleniyor.",
                                          "Müşteri fiyatları teyit edecek."};
    // Only the first two written orders are locked, each with its own reason; with fewer orders,
    // only those present are locked.
    for (int i = 0; i < orders.size() && i < 2; ++i)
        OrderLock::lock(db, orders.at(i), DemoLockPassword, u8(reasons[i]), QStringLiteral("ADMIN"));
    // The third order, when there is one, gets onaylanmis = 'X' and the error text shown to the
    // user.
    if (orders.size() > 2)
        db.exec(QStringLiteral("UPDATE TB_SIPARIS SET onaylanmis = 'X', HATAACK = :h WHERE siparis_no = :n"),
                {{QStringLiteral("h"), u8("Netsis: Cari hesap kilitli, belge kaydedilemedi (kod 1204). "
                                          "Cari kartı açıldıktan sonra tekrar deneyin.")},
                 {QStringLiteral("n"), orders.at(2)}});
    // Added to the list only for a non-zero number, which means two suitable products were found.
    if (const qint64 approved = placeApprovedSalesmanOrder(db, customers.value(customers.rowCount() - 1, 0).toString()))
        orders << approved;
    static const char *const contacts[] = {"Ahmet Yılmaz", "Ayşe Demir", "Mehmet Kaya", "Fatma Şahin",
                                           "Mustafa Çelik", "Zeynep Arslan"};
    static const char *const regions[] = {"MARMARA", "EGE", "İÇ ANADOLU"};
    // Contacts and regions are picked by position: with six customers each gets its own contact,
    // while the three regions repeat every third customer.
    for (int c = 0; c < customers.rowCount(); ++c) {
        const QVariantMap customer = {{QStringLiteral("c"), customers.value(c, 0)},
                                      {QStringLiteral("v"), u8(contacts[c % std::size(contacts)])}};
        db.exec(QStringLiteral("UPDATE TB_CARISABIT SET YETKILI = :v WHERE cari_kod = :c"), customer);
        db.exec(QStringLiteral("UPDATE TBLCASABIT SET KOD1 = :v WHERE CARI_KOD = :c"),
                {{QStringLiteral("c"), customers.value(c, 0)}, {QStringLiteral("v"), u8(regions[c % std::size(regions)])}});
    }

    // Open ERP customer orders in warehouse 1: lines of products in stock
    // there and lines of products that are not; a supplier order for the
    // latter.
    const QVariantMap prefix = {{QStringLiteral("p"), ErpPrefix + QLatin1Char('%')}};
    // Lines are removed before headers, and only rows with the SD prefix, so a reload does not
    // duplicate this loader's ERP orders.
    db.exec(QStringLiteral("DELETE FROM TBLSIPATRA WHERE FISNO LIKE :p"), prefix);
    db.exec(QStringLiteral("DELETE FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :p"), prefix);
    // Up to 12 products with a positive balance in warehouse 1 and up to 8 priced products with
    // none there; the NOT EXISTS keeps the two sets apart.
    const RowSet inStock = db.query(QStringLiteral(
        "SELECT d.STOK_KODU, s.LISTE_FIAT FROM TBLSTOKDEPO d JOIN TBLSTSABIT s ON s.STOK_KODU = d.STOK_KODU "
        "WHERE d.DEPO_KODU = 1 AND d.BAKIYE > 0 AND s.LISTE_FIAT > 0 ORDER BY d.STOK_KODU LIMIT 12"));
    const RowSet noStock = db.query(QStringLiteral(
        "SELECT s.STOK_KODU, s.LISTE_FIAT FROM TBLSTSABIT s WHERE s.LISTE_FIAT > 0 AND NOT EXISTS "
        "(SELECT 1 FROM TBLSTOKDEPO d WHERE d.STOK_KODU = s.STOK_KODU AND d.DEPO_KODU = 1 AND d.BAKIYE > 0) "
        "ORDER BY s.STOK_KODU LIMIT 8"));
    const QDate today = QDate::currentDate();
    Database::Statement header(db, QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, "
                                                  "ACIKLAMA) VALUES (?, ?, ?, ?, ?)"));
    Database::Statement line(db, QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, "
                                                "STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, "
                                                "STHAR_BF, STHAR_NF, STHAR_GCKOD, DEPO_KODU, STRA_SIPKONT) "
                                                "VALUES (?, ?, '6', ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)"));
    int erpOrders = 0;
    int erpLines = 0;
    // Each order numbers its lines from 1, as the ERP does.
    QHash<QString, int> lineNumbers;
    const auto addLine = [&](const RowSet &from, int row, const QString &fisNo, const QString &customer,
                             const QDate &day, const char *kind) {
        const qint64 quantity = rnd.between(2, 12);
        // Quantity is 2 to 12. One line in three is partly delivered, 1 to quantity minus 1 units,
        // so a line is never fully delivered; the rest have nothing delivered.
        const qint64 delivered = rnd.chance(1, 3) ? rnd.between(1, quantity - 1) : 0;
        const Money list = Money::orZero(from.value(row, 1));
        // Net price is 70 % of list, worked on raw units with integer division, e.g. raw 1234567
        // becomes 864196.
        const Money net = Money::fromRaw(list.raw() * 70 / 100);
        line.exec({from.value(row, 0), fisNo, customer, customer, day, quantity, delivered, list.toVariant(),
                   net.toVariant(), QString::fromLatin1(kind), ++lineNumbers[fisNo]});
        ++erpLines;
    };
    // At most four customer orders, numbered 1 to 4 and dated 3, 7, 11 and 15 days ago. Each takes
    // three in-stock and two out-of-stock lines by wrapping index, so lines repeat when the lists
    // are short.
    for (int c = 0; c < customers.rowCount() && c < 4; ++c) {
        const QString customer = customers.value(c, 0).toString();
        const QString fisNo = erpNumber(c + 1);
        const QDate day = today.addDays(-3 - 4 * c);
        header.exec({fisNo, QStringLiteral("6"), customer, day, QString()});
        ++erpOrders;
        for (int k = 0; k < 3 && !inStock.isEmpty(); ++k)
            addLine(inStock, (c * 3 + k) % inStock.rowCount(), fisNo, customer, day, "C");
        for (int k = 0; k < 2 && !noStock.isEmpty(); ++k)
            addLine(noStock, (c * 2 + k) % noStock.rowCount(), fisNo, customer, day, "C");
    }
    // One supplier order per out-of-stock product, at most four, numbered from 90, for account
    // 320.01.001 ten days ago, with kind G.
    for (int r = 0; r < noStock.rowCount() && r < 4; ++r) {
        const QString fisNo = erpNumber(90 + r);
        header.exec({fisNo, QStringLiteral("6"), QStringLiteral("320.01.001"), today.addDays(-10), QString()});
        ++erpOrders;
        addLine(noStock, r, fisNo, QStringLiteral("320.01.001"), today.addDays(-10), "G");
    }

    // The order balance log: operations on those ERP orders, still open.
    Database::Statement log(db, QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (cari_kod, islem_tarih, stok_kodu, "
                                               "siparis_no, kalan_miktar, islem, durum, ACIKLAMA, KAYITID, TERMINALNO) "
                                               "VALUES (?, ?, ?, ?, ?, ?, 'A', ?, ?, 1)"));
    // Reads back only this loader's customer lines (kind C) with the open quantity, ordered minus
    // delivered; STHAR_ACIKLAMA holds the customer code that addLine wrote there.
    const RowSet open = db.query(QStringLiteral("SELECT STHAR_ACIKLAMA, FISNO, STOK_KODU, STHAR_GCMIK - FIRMA_DOVTUT "
                                                "FROM TBLSIPATRA WHERE FISNO LIKE :p AND STHAR_GCKOD = 'C' "
                                                "ORDER BY FISNO, INCKEYNO"),
                                 prefix);
    int logRows = 0;
    // Every third open line gets a log row, up to six, alternating IPTAL and SEVK starting with
    // IPTAL and dated 0, 1, 2 and more days back; e.g. 20 lines log rows 0, 3, 6, 9, 12 and 15.
    for (int r = 0; r < open.rowCount() && logRows < 6; r += 3) {
        const bool cancel = logRows % 2 == 0;
        log.exec({open.value(r, 0), today.addDays(-logRows), open.value(r, 2), open.value(r, 1), open.value(r, 3),
                  cancel ? QStringLiteral("IPTAL") : QStringLiteral("SEVK"),
                  cancel ? u8("Sepete eklendi.") : u8("Kalan gönderilsin."), open.value(r, 0)});
        ++logRows;
    }
    // The web order count and the ERP header and line counts are added to earlier values, while
    // the detail and balance log counts are read from the whole table and so include rows written
    // elsewhere.
    counts.insert(QStringLiteral("TB_SIPARIS"), counts.value(QStringLiteral("TB_SIPARIS")) + orders.size());
    counts.insert(QStringLiteral("tb_siparisdetay"),
                  db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")).toLongLong());
    counts.insert(QStringLiteral("TBLSIPAMAS"), counts.value(QStringLiteral("TBLSIPAMAS")) + erpOrders);
    counts.insert(QStringLiteral("TBLSIPATRA"), counts.value(QStringLiteral("TBLSIPATRA")) + erpLines);
    counts.insert(QStringLiteral("TB_SIPARISBAKIYEISLEM"),
                  db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM")).toLongLong());
}
