/*
 * Checks the order procedures against SQLite and PostgreSQL stores. Most slots get a store for the
 * backend named in the row their _data slot adds, fill it from BasketFixture or SearchFixture, and
 * call a procedure or an OrderWriter. They then read TB_SIPARIS, tb_siparisdetay, TB_SEPET and
 * TB_ODEMEISTEK back with plain SQL to check what was written and what stayed behind. Some tests
 * hook into OrderWriter to drop the connection after the rows are claimed or around the commit.
 * One test runs six senders on separate connections at the same moment.
 */
#include "BasketFixture.h"

#include "data/DbError.h"
#include "orders/OrderProcedures.h"
#include "orders/OrderWriter.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

using namespace BasketFixture;

// The order procedures on both stores, over the basket of BasketFixture
// (grand total 3193.37 with every row ticked).
class TestOrderProcedures : public QObject
{
    Q_OBJECT

    static OrderRequest wholeRequest()
    {
        // Only the view and the sender are set, so every other request field keeps its default;
        // tests change single fields on the copy they get back.
        OrderRequest r;
        r.view = wholeBasket();
        // The sender is the customer itself, not a salesman, so the order is written with
        // plasiyermi 'H'.
        r.gonderenId = Customer;
        return r;
    }

    static int count(Database &db, const QString &sql, const QVariantMap &params = {})
    {
        // QVariant::toInt gives 0 for a NULL or non-numeric result, so an empty COUNT or SUM reads
        // as zero. The same helper reads the ISNAKLIYE flag.
        return db.scalar(sql, params).toInt();
    }

    static Money amount(Database &db, const QString &sql, const QVariantMap &params = {})
    {
        // Read through Money::orZero so amounts can be compared with QCOMPARE against values built
        // by m().
        return Money::orZero(db.scalar(sql, params));
    }

    // Parameter map for the ":n" placeholder that every per-order query below uses.
    static QVariantMap no(qint64 siparisNo) { return {{QStringLiteral("n"), siparisNo}}; }

    // The three lines of BasketFixture once more, in a filled store.
    static void refillBasket(Database &db)
    {
        // Deleting first means the three lines are never doubled, whether the earlier order took
        // all rows, some of them or none.
        db.exec(QStringLiteral("DELETE FROM TB_SEPET WHERE cari_kodu = :c"), {{QStringLiteral("c"), Customer}});
        Basket::saveLine(db, lineA());
        Basket::saveLine(db, lineB());
        Basket::saveLine(db, lineC());
    }

private slots:
    // The one-line _data slots add one row per backend, so each test runs once on SQLite and once
    // on PostgreSQL.
    void orderCarriesTheBasket_data() { TestStore::addBackends(); }
    void orderCarriesTheBasket();
    void laterReadersFindTheirColumns_data() { TestStore::addBackends(); }
    void laterReadersFindTheirColumns();
    void userViewSendsOnlyItsRows_data() { TestStore::addBackends(); }
    void userViewSendsOnlyItsRows();
    void productGoneOrUnpricedStaysInBasket_data();
    void productGoneOrUnpricedStaysInBasket();
    void freightIsCharged_data();
    void freightIsCharged();
    void repricedBasketIsNotSentUnseen_data() { TestStore::addBackends(); }
    void repricedBasketIsNotSentUnseen();
    void textsAreKeptAsText_data();
    void textsAreKeptAsText();
    void nothingTickedWritesNothing_data() { TestStore::addBackends(); }
    void nothingTickedWritesNothing();
    void numbersNeverRepeat_data() { TestStore::addBackends(); }
    void numbersNeverRepeat();
    void secondSendFindsNothing_data() { TestStore::addBackends(); }
    void secondSendFindsNothing();
    void connectionLostAtCommit_data();
    void connectionLostAtCommit();
    void droppedConnectionLeavesBasketIntact_data() { TestStore::addBackends(); }
    void droppedConnectionLeavesBasketIntact();
    void concurrentSendersShareNoRow_data() { TestStore::addBackends(); }
    void concurrentSendersShareNoRow();
    // No _data slot: this test builds its PostgreSQL store itself, because notifications exist
    // only there.
    void committedOrderIsNotified();
    void paymentFirstRule_data();
    void paymentFirstRule();
    void paymentRequestWaitsOnce_data() { TestStore::addBackends(); }
    void paymentRequestWaitsOnce();
    void shippingTypes_data();
    void shippingTypes();
    void shippingLocations_data() { TestStore::addBackends(); }
    void shippingLocations();
};

void TestOrderProcedures::orderCarriesTheBasket()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    BasketFixture::fill(db);
    // The basket's own totals are the reference: the order must reproduce them exactly.
    const BasketTotals shown = Procedures::ap_Sepet(db, wholeBasket()).totals;
    QCOMPARE(shown.genelToplam(), m("3193.37"));

    OrderRequest r = wholeRequest();
    r.siparisNot = QStringLiteral("Öğleden önce teslim");
    r.sevkTipi = QStringLiteral("BVAR");
    r.sevkFirma = QStringLiteral("ARAS KARGO");
    r.nakliye = true;
    r.subeKodu = QStringLiteral("1");
    r.depoKodu = 10;
    // Passing the shown total lets the writer compare it with its own recalculation. A mismatch
    // would give TotalChanged, which repricedBasketIsNotSentUnseen checks.
    r.expectedTotal = shown.genelToplam();
    const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, r);
    QCOMPARE(result.status, OrderResult::Written);
    QCOMPARE(result.lines, 3);
    QVERIFY(result.siparisNo > 0);
    QCOMPARE(result.totals.genelToplam(), shown.genelToplam());
    // The message shown to the user must name the new order number.
    QVERIFY(result.mesaj.contains(QString::number(result.siparisNo)));

    const RowSet h = db.query(QStringLiteral("SELECT cari_kodu, kayit_carikodu, plasiyermi, onaylanmis, muhasebe_onay, "
                                             "kilitli, siparis_not, SEVKTIPI, SEVKFIRMA, ISNAKLIYE, SUBE_KODU, DEPO_KODU, "
                                             "brut_toplam, iskonto, kdv, genel_toplam, GONDEREN_ID, kosul_kodu, entegre "
                                             "FROM TB_SIPARIS WHERE siparis_no = :n"),
                              no(result.siparisNo));
    QCOMPARE(h.rowCount(), 1);
    // The first nine selected columns are text. Both customer columns hold Customer, and the four
    // flags plasiyermi, onaylanmis, muhasebe_onay and kilitli start as 'H' for an order the
    // customer sends.
    const QStringList texts = {Customer, Customer, "H", "H", "H", "H", "Öğleden önce teslim", "BVAR", "ARAS KARGO"};
    for (int c = 0; c < texts.size(); ++c)
        QCOMPARE(h.value(0, c).toString(), texts.at(c));
    // ISNAKLIYE, SUBE_KODU and DEPO_KODU come straight from r.nakliye, r.subeKodu and r.depoKodu:
    // 1, "1" and 10.
    QCOMPARE(h.value(0, 9).toInt(), 1);
    QCOMPARE(h.value(0, 10).toInt(), 1);
    QCOMPARE(h.value(0, 11).toInt(), 10);
    QCOMPARE(Money::orZero(h.value(0, 12)), shown.brutTutar);
    QCOMPARE(Money::orZero(h.value(0, 13)), shown.toplamIsk);
    QCOMPARE(Money::orZero(h.value(0, 14)), shown.kdv);
    // 3193.37 is the three line totals with tax, 1881 + 472.37 + 840.
    QCOMPARE(Money::orZero(h.value(0, 15)), m("3193.37"));
    QCOMPARE(h.value(0, 16).toString(), Customer);
    // kosul_kodu is taken from the customer as BasketFixture set it up, not from the request.
    QCOMPARE(h.value(0, 17).toString(), QStringLiteral("BAYI-A"));
    QCOMPARE(h.value(0, 18).toString(), QStringLiteral("H"));

    // The lines in basket order, each priced as the basket priced it.
    const RowSet lines = db.query(QStringLiteral("SELECT SIRA, stok_kodu, miktar, netfiyat, nettoplam, kdvtoplam, "
                                                 "brutfiyat, isk1, isk2, isk3, isk4, isk5, isk6, DEPO_KODU, KAYIT_ID, "
                                                 "cep_isk FROM tb_siparisdetay WHERE siparis_no = :n ORDER BY SIRA"),
                                  no(result.siparisNo));
    QCOMPARE(codes(lines), (QStringList{"0986452041", "OC1234", "ŞK-777"}));
    // Worked numbers: 522.5 × 3 = 1567.5, and 1567.5 × 1.2 = 1881. Line B is 196.821 × 2 =
    // 393.642, stored as 393.64, and ×1.2 gives 472.37. Line C is 70 × 10 = 700, and ×1.2 gives
    // 840.
    const char *const nets[] = {"522.5", "196.821", "70"};
    const char *const totals[] = {"1567.5", "393.64", "700"};
    const char *const withVat[] = {"1881", "472.37", "840"};
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(lines.value(r, 0).toInt(), r + 1);
        QCOMPARE(Money::orZero(lines.value(r, 3)), m(nets[r]));
        QCOMPARE(Money::orZero(lines.value(r, 4)), m(totals[r]));
        QCOMPARE(Money::orZero(lines.value(r, 5)), m(withVat[r]));
        // Every line carries the request's depot, 10, like the header.
        QCOMPARE(lines.value(r, 13).toInt(), 10);
        // The six rates lead from the list price to the unit price.
        double unit = Money::orZero(lines.value(r, 6)).toDouble();
        for (int i = 7; i <= 12; ++i)
            unit *= 1.0 - Money::orZero(lines.value(r, i)).toDouble() / 100.0;
        // The 0.001 tolerance absorbs the double arithmetic. The stock code goes into the failure
        // text, so a failure shows which line failed.
        QVERIFY2(std::abs(unit - m(nets[r]).toDouble()) < 0.001, qPrintable(lines.value(r, 1).toString()));
    }
    // Only line B carries a KAYIT_ID (P01) and a cep_isk of 10 in the fixture. The test checks
    // that both are copied to the order line.
    QCOMPARE(lines.value(1, 14).toString(), QStringLiteral("P01"));
    QCOMPARE(Money::orZero(lines.value(1, 15)), m("10"));
    // The header's genel_toplam must equal the sum of the lines' totals with tax, so header and
    // lines cannot drift apart.
    QCOMPARE(amount(db, QStringLiteral("SELECT SUM(kdvtoplam) FROM tb_siparisdetay WHERE siparis_no = :n"),
                    no(result.siparisNo)),
             m("3193.37"));
    // A written order removes its rows from the customer's basket.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c"), {{"c", Customer}}), 0);
}

// The statements of the approval, transfer and analysis windows run on the
// new tables as they are written there (unprefixed names must be unique).
void TestOrderProcedures::laterReadersFindTheirColumns()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    BasketFixture::fill(db);
    const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, wholeRequest());
    QCOMPARE(result.status, OrderResult::Written);
    const QVariantMap p = {{QStringLiteral("siparis_no"), result.siparisNo}};
    const RowSet header = db.query(
        QStringLiteral("select siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,"
                       "tb_siparis.kosul_kodu,ISNAKLIYE,"
                       "  tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,"
                       "CARICARPAN,SUBE_KODU,DEPO_KODU,NAKLIYE_TUTAR,"
                       "  (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,"
                       "(brut_toplam-tb_siparis.iskonto) as aratoplam,"
                       "  kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o"
                       "  ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit "
                       "where siparis_no=:siparis_no"
                       "  and tb_siparis.cari_kodu=tb_carisabit.cari_kod"),
        p);
    QCOMPARE(header.rowCount(), 1);
    // aratoplam is brut_toplam minus iskonto, which equals the net sum 1567.5 + 393.64 + 700 =
    // 2661.14.
    QCOMPARE(Money::orZero(header.value(0, QStringLiteral("aratoplam"))), m("2661.14"));
    // The query joins tb_siparisdetay with tb_stoksabit. Exactly one row means the two tables
    // share the stok_kodu column the join needs.
    const RowSet grade = db.query(QStringLiteral("select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as "
                                                 "alistoplam from tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no "
                                                 "and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu"),
                                  p);
    QCOMPARE(grade.rowCount(), 1);
    // The approval dialog's recalculation without general discounts gives the
    // order's own totals back, up to the rounding of the rates.  (SQLite keeps
    // a whole rate as an integer, so the division needs 100.0 there.)
    const RowSet recalc = db.query(
        QStringLiteral("SELECT sum(brutfiyat*miktar) as Bruttutar,"
                       "sum(miktar * brutfiyat * (1-(1)*(1-isk1/100.0)*(1-isk2/100.0)*(1-isk3/100.0)*(1-isk4/100.0)*"
                       "(1-isk5/100.0)*(1-isk6/100.0))) as iskonto from tb_siparisdetay "
                       "WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no"),
        {{QStringLiteral("cari_kodu"), Customer}, {QStringLiteral("siparis_no"), result.siparisNo}});
    // 4301 is the sum of brutfiyat × miktar over the three lines. 4301 − 1639.86 = 2661.14 gives
    // back the net subtotal above.
    QCOMPARE(Money::orZero(recalc.value(0, 0)), m("4301"));
    // The 0.05 tolerance covers the rates being stored rounded, so the recalculated discount can
    // differ slightly from the stored one.
    QVERIFY(std::abs(Money::orZero(recalc.value(0, 1)).toDouble() - 1639.86) < 0.05);
    // The approval window's filter onaylanmis='H' must find a fresh order.
    QCOMPARE(db.scalar(QStringLiteral("select siparis_no from tb_siparis where onaylanmis='H' and siparis_no=:siparis_no"),
                       p)
                 .toLongLong(),
             result.siparisNo);
}

void TestOrderProcedures::userViewSendsOnlyItsRows()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    BasketFixture::fill(db);
    OrderRequest r = wholeRequest();
    // With tumu false only the rows of this view are sent. The remaining rows must stay untouched
    // for the customer's other views.
    r.view.tumu = false; // the customer on terminal 1: only line A
    r.view.terminalNo = 1;
    const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, r);
    QCOMPARE(result.status, OrderResult::Written);
    QCOMPARE(result.lines, 1);
    // 1881 is line A alone: 1567.5 net plus 20%.
    QCOMPARE(result.totals.genelToplam(), m("1881"));
    // The two rows that were not sent keep their basket order (inckeyno).
    QCOMPARE(codes(db.query(QStringLiteral("SELECT stok_kodu FROM TB_SEPET WHERE cari_kodu = :c ORDER BY inckeyno"),
                            {{"c", Customer}})),
             (QStringList{"OC1234", "ŞK-777"}));
}

void TestOrderProcedures::productGoneOrUnpricedStaysInBasket_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("special");
    // Eight rows: two backends, with and without a special price, and the product either deleted
    // or at list price 0.
    for (const char *backend : {"sqlite", "postgres"}) {
        for (const bool special : {false, true}) {
            const char *price = special ? "special price" : "basket price";
            QTest::addRow("%s deleted, %s", backend, price)
                << backend << "DELETE FROM TBLSTSABIT WHERE STOK_KODU = 'X9'" << special;
            QTest::addRow("%s no price, %s", backend, price)
                << backend << "UPDATE TBLSTSABIT SET LISTE_FIAT = 0 WHERE STOK_KODU = 'X9'" << special;
        }
    }
}

// One rule in the basket and in the order: a row whose product is gone or
// has no list price is neither counted nor ordered, even at a special price.
void TestOrderProcedures::productGoneOrUnpricedStaysInBasket()
{
    DERNOVA_STORE(store);
    QFETCH(QString, change);
    QFETCH(bool, special);
    Database &db = store.db();
    BasketFixture::fill(db);
    // X9 is a fourth row, quantity 2, added to the three fixture lines before its product is
    // changed.
    BasketLine x9 = line(QStringLiteral("X9"), 2, QStringLiteral("H"), QString(), 1);
    if (special)
        x9.ozelFiyat = m("40");
    Basket::saveLine(db, x9);
    // The change is applied after the row is saved, so the basket already holds a row that no
    // longer resolves to a priced product.
    db.exec(change);
    const BasketTotals shown = Procedures::ap_Sepet(db, wholeBasket()).totals;
    QCOMPARE(shown.genelToplam(), m("3193.37")); // the row costs nothing there

    OrderRequest r = wholeRequest();
    r.expectedTotal = shown.genelToplam();
    const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, r);
    QCOMPARE(result.status, OrderResult::Written);
    QCOMPARE(result.lines, 3);
    // The skipped row is reported by stock code both in leftInBasket and in the message.
    QCOMPARE(result.leftInBasket, QStringList{QStringLiteral("X9")});
    QVERIFY(result.mesaj.contains(QStringLiteral("X9")));
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE stok_kodu = 'X9'")), 0);
    // Only the skipped row remains in the basket after the other three were ordered.
    QCOMPARE(codes(db.query(QStringLiteral("SELECT stok_kodu FROM TB_SEPET WHERE cari_kodu = :c"), {{"c", Customer}})),
             QStringList{QStringLiteral("X9")});
}

void TestOrderProcedures::freightIsCharged_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("nakliye");
    for (const char *backend : {"sqlite", "postgres"}) {
        // Both rows use the same basket, 3193.37, below the 5000 limit inserted below. Only
        // r.nakliye differs between them.
        QTest::addRow("%s below the cargo limit", backend) << backend << true;
        QTest::addRow("%s above it", backend) << backend << false;
    }
}

// An order below the cargo limit carries the freight of the settings row.
void TestOrderProcedures::freightIsCharged()
{
    DERNOVA_STORE(store);
    QFETCH(bool, nakliye);
    Database &db = store.db();
    BasketFixture::fill(db);
    // The settings row supplies the cargo limit and the freight amount, 149.9.
    db.exec(QStringLiteral("INSERT INTO tb_ayarlar (KARGO_LIMITTUTAR, KARGO_TUTAR) VALUES (5000, 149.9)"));
    OrderRequest r = wholeRequest();
    r.nakliye = nakliye;
    const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, r);
    QCOMPARE(result.status, OrderResult::Written);
    // ISNAKLIYE follows the request flag, 1 or 0.
    QCOMPARE(count(db, QStringLiteral("SELECT ISNAKLIYE FROM TB_SIPARIS WHERE siparis_no = :n"), no(result.siparisNo)),
             nakliye ? 1 : 0);
    // NAKLIYE_TUTAR is 149.9 only when freight was requested; otherwise it reads as zero Money.
    QCOMPARE(amount(db, QStringLiteral("SELECT NAKLIYE_TUTAR FROM TB_SIPARIS WHERE siparis_no = :n"), no(result.siparisNo)),
             nakliye ? m("149.9") : Money());
    QCOMPARE(result.totals.genelToplam(), m("3193.37")); // the freight is not part of the goods
}

void TestOrderProcedures::repricedBasketIsNotSentUnseen()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    BasketFixture::fill(db);
    const Money seen = Procedures::ap_Sepet(db, wholeBasket()).totals.genelToplam();
    // The price is raised between the moment the user saw the total and the send, so the writer's
    // recalculation no longer matches expectedTotal.
    db.exec(QStringLiteral("UPDATE TBLSTSABIT SET LISTE_FIAT = 1100 WHERE STOK_KODU = '0986452041'"));

    OrderRequest r = wholeRequest();
    r.expectedTotal = seen;
    const OrderResult refused = Procedures::ap_SiparisKaydetDepo(db, r);
    // A changed total refuses the whole send and writes nothing.
    QCOMPARE(refused.status, OrderResult::TotalChanged);
    const Money now = Procedures::ap_Sepet(db, wholeBasket()).totals.genelToplam();
    // The refusal carries the new totals, so the caller can show them without another ap_Sepet
    // call.
    QCOMPARE(refused.totals.genelToplam(), now);
    QVERIFY(now != seen);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")), 0);
    // All three rows are still in the basket and still ticked (sp_onay = 1), so the user can
    // resend without ticking again.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c AND sp_onay = 1"),
                   {{"c", Customer}}),
             3);

    // Sending again with the new total confirms that the refusal has no lasting effect.
    r.expectedTotal = now;
    const OrderResult written = Procedures::ap_SiparisKaydetDepo(db, r);
    QCOMPARE(written.status, OrderResult::Written);
    QCOMPARE(amount(db, QStringLiteral("SELECT genel_toplam FROM TB_SIPARIS WHERE siparis_no = :n"), no(written.siparisNo)),
             now);
}

void TestOrderProcedures::textsAreKeptAsText_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("shipping");
    QTest::addColumn<QString>("storedNote");
    // Quotes, a semicolon and a comment marker must arrive exactly as typed in both the note and
    // the shipping firm.
    const QString quotes = QStringLiteral("O'Brien \"acil\"; DROP TABLE TB_SIPARIS; --");
    // A 1000-character note of a non-ASCII letter checks that the note is cut by characters
    // (OrderWriter::MaxNote), not bytes.
    const QString longNote = QString(1000, u'ş');
    for (const char *backend : {"sqlite", "postgres"}) {
        QTest::addRow("%s quotes", backend) << backend << quotes << quotes << quotes;
        // The shipping firm holds quotes and is expected back whole. Only the note is cut.
        QTest::addRow("%s 1000 characters", backend) << backend << longNote << QStringLiteral("Yurtiçi 'Kargo'")
                                                     << longNote.left(OrderWriter::MaxNote);
    }
}

void TestOrderProcedures::textsAreKeptAsText()
{
    DERNOVA_STORE(store);
    QFETCH(QString, note);
    QFETCH(QString, shipping);
    QFETCH(QString, storedNote);
    Database &db = store.db();
    BasketFixture::fill(db);
    OrderRequest r = wholeRequest();
    r.siparisNot = note;
    r.sevkFirma = shipping;
    const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, r);
    QCOMPARE(result.status, OrderResult::Written);
    const RowSet h = db.query(QStringLiteral("SELECT siparis_not, SEVKFIRMA FROM TB_SIPARIS WHERE siparis_no = :n"),
                              no(result.siparisNo));
    QCOMPARE(h.value(0, 0).toString(), storedNote);
    QCOMPARE(h.value(0, 1).toString(), shipping);
}

void TestOrderProcedures::nothingTickedWritesNothing()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    BasketFixture::fill(db);
    // Unticking every row leaves a basket with rows but nothing to send.
    Basket::setTicks(db, wholeBasket(), false);
    const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, wholeRequest());
    QCOMPARE(result.status, OrderResult::NothingTicked);
    // No number is drawn when nothing is written.
    QCOMPARE(result.siparisNo, 0);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")), 0);
    // The unticked rows stay in the basket.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c"), {{"c", Customer}}), 3);
}

// A number is never handed out twice, not even when the last order is gone.
void TestOrderProcedures::numbersNeverRepeat()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    BasketFixture::fill(db);
    const qint64 first = Procedures::ap_SiparisKaydetDepo(db, wholeRequest()).siparisNo;
    // Lines are removed before the header, so no line is left pointing at a missing order.
    db.exec(QStringLiteral("DELETE FROM tb_siparisdetay WHERE siparis_no = :n"), no(first));
    db.exec(QStringLiteral("DELETE FROM TB_SIPARIS WHERE siparis_no = :n"), no(first));
    // The first order emptied the basket, so it must be filled again for a second order to be
    // written.
    refillBasket(db);
    const qint64 second = Procedures::ap_SiparisKaydetDepo(db, wholeRequest()).siparisNo;
    // The second number must be greater even though the first order no longer exists in
    // TB_SIPARIS.
    QVERIFY2(second > first, qPrintable(QStringLiteral("%1 after %2").arg(second).arg(first)));
}

// A double press sends the rows once; the second press finds none.
void TestOrderProcedures::secondSendFindsNothing()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    BasketFixture::fill(db);
    // The first send takes every ticked row out of the basket.
    QCOMPARE(Procedures::ap_SiparisKaydetDepo(db, wholeRequest()).status, OrderResult::Written);
    // The second send finds no ticked rows, so it reports NothingTicked rather than writing an
    // empty order.
    QCOMPARE(Procedures::ap_SiparisKaydetDepo(db, wholeRequest()).status, OrderResult::NothingTicked);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")), 1);
    // One header with three lines: the second press added nothing.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")), 3);
}

// The connection is lost after the rows were taken and before the order is
// in: no order, no lines, and the basket as it was.
void TestOrderProcedures::droppedConnectionLeavesBasketIntact()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    BasketFixture::fill(db);
    // The server process id is read before the hook runs; killing it from another connection is
    // how the PostgreSQL case loses the connection. On SQLite the value is 0 and is never used.
    const qint64 pid = db.backend() == Backend::Postgres ? db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong() : 0;
    OrderWriter writer(db);
    // The hook runs inside write after the basket rows are claimed and before the order is
    // committed.
    writer.setAfterClaim([&] {
        if (db.backend() == Backend::Sqlite) {
            db.close();
            return;
        }
        // A second connection is needed because the writer's own connection is busy inside its
        // transaction.
        auto killer = store.connect();
        killer->query(QStringLiteral("SELECT pg_terminate_backend(:p)"), {{QStringLiteral("p"), pid}});
    });
    // The lost connection must surface to the caller as a DbError, not as a status.
    QVERIFY_THROWS_EXCEPTION(DbError, writer.write(wholeRequest()));

    // A new connection is opened because the writer's connection was closed or killed.
    auto fresh = store.connect();
    QCOMPARE(count(*fresh, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")), 0);
    QCOMPARE(count(*fresh, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")), 0);
    const BasketResult basket = Procedures::ap_Sepet(*fresh, wholeBasket());
    QCOMPARE(basket.rows.rowCount(), 3);
    // The basket still holds all three rows and the same grand total, so the claim was not kept.
    QCOMPARE(basket.totals.genelToplam(), m("3193.37"));
}

void TestOrderProcedures::connectionLostAtCommit_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("reached");
    for (const char *backend : {"sqlite", "postgres"}) {
        // The test checks both sides of the commit: the commit is reached and only its reply is
        // lost, or the connection goes before it.
        QTest::addRow("%s commit reached the store", backend) << backend << true;
        QTest::addRow("%s connection gone before it", backend) << backend << false;
    }
}

// The connection goes while the order commits: the desk finds out whether
// the order was written and says so, instead of reporting a written order
// as lost (or a lost one as written).
void TestOrderProcedures::connectionLostAtCommit()
{
    DERNOVA_STORE(store);
    QFETCH(bool, reached);
    Database &db = store.db();
    BasketFixture::fill(db);
    const qint64 pid = db.backend() == Backend::Postgres ? db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong() : 0;
    OrderWriter writer(db);
    // The hook is called with a committed flag and acts only on the call that matches the row's
    // reached value.
    writer.setAroundCommit([&](bool committed) {
        if (committed != reached)
            return;
        // Throwing after the commit leaves the data in the store but takes away the answer, the
        // way a dropped connection would.
        if (committed) // the acknowledgement is lost on the way back
            throw DbError(DbError::Kind::Connection, QStringLiteral("server closed the connection unexpectedly"));
        if (db.backend() == Backend::Sqlite) {
            db.close();
            return;
        }
        store.connect()->query(QStringLiteral("SELECT pg_terminate_backend(:p)"), {{QStringLiteral("p"), pid}});
    });
    // The checking connection is opened before write runs, so it does not depend on the writer's
    // connection, which may be closed or killed.
    auto fresh = store.connect();
    if (reached) {
        // write must not throw here: it has to find out that the order was stored and report
        // Written.
        const OrderResult result = writer.write(wholeRequest());
        QCOMPARE(result.status, OrderResult::Written);
        // The message ends with the CommitLostWritten text, so the user is told the order was
        // written.
        QVERIFY(result.mesaj.endsWith(OrderWriter::CommitLostWritten));
        QCOMPARE(count(*fresh, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :n"),
                       no(result.siparisNo)),
                 3);
        // The order is complete with three lines, and the basket is empty, as after a normal send.
        QCOMPARE(Procedures::ap_Sepet(*fresh, wholeBasket()).rows.rowCount(), 0);
    } else {
        // Without a commit, the error reaches the caller and nothing is kept: no header, and all
        // three rows still in the basket.
        QVERIFY_THROWS_EXCEPTION(DbError, writer.write(wholeRequest()));
        QCOMPARE(count(*fresh, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")), 0);
        QCOMPARE(Procedures::ap_Sepet(*fresh, wholeBasket()).rows.rowCount(), 3);
    }
}

// Several terminals send the same basket at the same moment: every row goes
// into exactly one order, and no order is without lines.
void TestOrderProcedures::concurrentSendersShareNoRow()
{
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    const ConnectionSettings settings = store.settings();
    // Six senders over eight rounds give 24 basket rows in total, three per round.
    constexpr int Senders = 6;
    constexpr int Rounds = 8;
    QList<qint64> keys;
    for (int round = 0; round < Rounds; ++round) {
        // Each round starts from three new basket rows. Their inckeyno keys are collected so that
        // every one can be traced to a single order line at the end.
        refillBasket(store.db());
        const RowSet rows = store.db().query(QStringLiteral("SELECT inckeyno FROM TB_SEPET WHERE cari_kodu = :c"),
                                             {{"c", Customer}});
        for (int r = 0; r < rows.rowCount(); ++r)
            keys << rows.value(r, 0).toLongLong();
        std::atomic<int> ready{0};
        std::atomic<int> written{0};
        QStringList errors;
        std::mutex errorLock;
        auto sender = [&](int i) {
            try {
                // Each thread opens its own Database from the shared settings, so the senders
                // compete as separate sessions.
                Database db;
                db.open(settings);
                OrderRequest r = wholeRequest();
                // Half of them look at their own rows (terminal 1 of the customer).
                r.view.tumu = i % 2 == 0;
                // A spin barrier: every thread waits until all six have opened their connection,
                // so the sends overlap instead of running one after another.
                ++ready;
                while (ready.load() < Senders)
                    std::this_thread::yield();
                // Only Written counts. A sender that finds its rows already taken may report
                // another status without failing the round.
                if (Procedures::ap_SiparisKaydetDepo(db, r).status == OrderResult::Written)
                    ++written;
            } catch (const std::exception &e) {
                // QStringList is not thread-safe, so the errors are gathered under the mutex.
                std::lock_guard<std::mutex> lock(errorLock);
                errors << QString::fromUtf8(e.what());
            }
        };
        std::vector<std::thread> threads;
        for (int i = 0; i < Senders; ++i)
            threads.emplace_back(sender, i);
        for (std::thread &t : threads)
            t.join();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        // At least one sender must win each round, and the basket must then be empty.
        QVERIFY(written.load() >= 1);
        QCOMPARE(count(store.db(), QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c"), {{"c", Customer}}), 0);
    }
    Database &db = store.db();
    // Every collected key appears in exactly one order line: no row was ordered twice or lost.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")), keys.size());
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(DISTINCT SEPET_INCKEYNO) FROM tb_siparisdetay")), keys.size());
    for (qint64 key : std::as_const(keys))
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE SEPET_INCKEYNO = :k"), {{"k", key}}), 1);
    // No header may exist without lines, which would be an order whose rows were all taken by
    // another sender.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS s WHERE NOT EXISTS "
                                      "(SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)")),
             0);
    // (SQLite adds the amounts as doubles.)
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS s WHERE ABS(genel_toplam - "
                                      "(SELECT SUM(d.kdvtoplam) FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)) "
                                      ">= 0.005")),
             0);
}

// PostgreSQL tells listeners of every committed order, and of nothing else.
void TestOrderProcedures::committedOrderIsNotified()
{
    // Without a configured PostgreSQL the test is skipped, unless the environment requires
    // PostgreSQL, in which case it fails.
    if (!TestStore::postgresConfigured()) {
        if (TestStore::postgresRequired())
            QFAIL("PostgreSQL is not configured (DERNOVA_PG_PORT)");
        QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");
    }
    TestStore store(QStringLiteral("postgres"));
    QVERIFY2(store.available(), qPrintable(store.error()));
    BasketFixture::fill(store.db());
    const ConnectionSettings s = store.settings();
    QStringList payloads;
    {
        // A raw Qt QPSQL connection under its own name listens beside the store's connection,
        // which is the one that writes.
        QSqlDatabase listener = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("order-listener"));
        listener.setHostName(s.host);
        listener.setPort(s.port);
        listener.setUserName(s.userName);
        listener.setPassword(s.password);
        listener.setDatabaseName(s.database);
        QVERIFY(listener.open());
        // The subscription must succeed before any order is sent, or the notification could be
        // missed.
        QVERIFY(listener.driver()->subscribeToNotification(QString::fromLatin1(OrderWriter::NotifyChannel)));
        connect(listener.driver(), &QSqlDriver::notification, this,
                [&payloads](const QString &, QSqlDriver::NotificationSource, const QVariant &payload) {
                    payloads << payload.toString();
                });

        OrderRequest refused = wholeRequest();
        // An expected total of 1 can never match, so this send is refused and must not notify.
        refused.expectedTotal = m("1");
        QCOMPARE(Procedures::ap_SiparisKaydetDepo(store.db(), refused).status, OrderResult::TotalChanged);
        const OrderResult written = Procedures::ap_SiparisKaydetDepo(store.db(), wholeRequest());
        QCOMPARE(written.status, OrderResult::Written);
        // QTRY_COMPARE spins the event loop until the notification arrives or the timeout passes.
        // Exactly one payload, the new order number, is allowed.
        QTRY_COMPARE(payloads, QStringList{QString::number(written.siparisNo)});
        listener.close();
    }
    // The block closes first so no QSqlDatabase handle is alive when the named connection is
    // removed, as Qt requires.
    QSqlDatabase::removeDatabase(QStringLiteral("order-listener"));
}

void TestOrderProcedures::paymentFirstRule_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("posOn");
    QTest::addColumn<int>("cardAsks");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("payFirst");
    for (const char *backend : {"sqlite", "postgres"}) {
        // The payment-first answer is yes only when all four conditions hold: virtual POS on, the
        // card's ONODEME set, no salesman, and a non-zero total. Each later row turns off exactly
        // one of them.
        QTest::addRow("%s customer asked to pay", backend) << backend << 1 << 1 << false << "1500.25" << true;
        QTest::addRow("%s pos off", backend) << backend << 0 << 1 << false << "1500.25" << false;
        QTest::addRow("%s card does not ask", backend) << backend << 1 << 0 << false << "1500.25" << false;
        QTest::addRow("%s salesman", backend) << backend << 1 << 1 << true << "1500.25" << false;
        QTest::addRow("%s nothing to pay", backend) << backend << 1 << 1 << false << "0" << false;
    }
}

void TestOrderProcedures::paymentFirstRule()
{
    DERNOVA_STORE(store);
    QFETCH(int, posOn);
    QFETCH(int, cardAsks);
    QFETCH(bool, salesman);
    QFETCH(QString, total);
    QFETCH(bool, payFirst);
    Database &db = store.db();
    BasketFixture::fill(db);
    // SANALPOS_ISACTIVE in the settings row turns the virtual POS on or off.
    db.exec(QStringLiteral("INSERT INTO tb_ayarlar (SANALPOS_ISACTIVE) VALUES (:p)"), {{"p", posOn}});
    db.exec(QStringLiteral("UPDATE TB_CARISABIT SET ONODEME = :o WHERE cari_kod = :c"), {{"o", cardAsks}, {"c", Customer}});
    const PaymentCheck check = Procedures::ap_OdemeyeYonlendir(db, Customer, m(qPrintable(total)), false, salesman);
    QCOMPARE(check.payFirst, payFirst);
    // When payment is not required, the amount comes back as zero Money, not the total.
    QCOMPARE(check.amount, payFirst ? m(qPrintable(total)) : Money());
}

// One waiting order payment per customer, sender and terminal: asking again
// updates it; once it is paid a new one gets a new number.
void TestOrderProcedures::paymentRequestWaitsOnce()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    // SearchFixture is enough here, because no basket rows are needed for payment requests.
    SearchFixture::fill(db);
    PaymentRequest r;
    r.cariKodu = Customer;
    r.gonderenId = Customer;
    r.siparisNot = QStringLiteral("O'Brien");
    r.nakliye = true;
    r.subeKodu = QStringLiteral("1");
    // depo_kodu is passed and stored as text, unlike the integer depoKodu of OrderRequest.
    r.depoKodu = QStringLiteral("10");
    r.tutar = m("100");
    const qint64 first = Procedures::ap_OdemeIstekKaydet(db, r);
    r.tutar = m("120.5");
    // A second request while the first is still waiting returns the same number and overwrites the
    // amount.
    QCOMPARE(Procedures::ap_OdemeIstekKaydet(db, r), first);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_ODEMEISTEK")), 1);
    // The single row holds the latest amount, 120.5, along with the freight flag, the quoted note
    // and the depot.
    const RowSet row = db.query(QStringLiteral("SELECT tutar, nakliye, siparis_not, depo_kodu FROM TB_ODEMEISTEK"));
    QCOMPARE(row.rowCount(), 1);
    QCOMPARE(Money::orZero(row.value(0, 0)), m("120.5"));
    QCOMPARE(row.value(0, 1).toInt(), 1);
    QCOMPARE(row.value(0, 2).toString(), QStringLiteral("O'Brien"));
    QCOMPARE(row.value(0, 3).toString(), QStringLiteral("10"));

    // A direct payment of the payment page leaves the order's request alone.
    PaymentRequest direct = r;
    direct.siparisNot = QStringLiteral("DIREK POS");
    direct.tutar = Money();
    const qint64 directNo = Procedures::ap_OdemeIstekKaydet(db, direct);
    QVERIFY(directNo > first);
    QVERIFY(Procedures::ap_OdemeIstekKaydet(db, direct) > directNo);
    // The waiting order request still holds 120.5 after the direct payments.
    QCOMPARE(Money::orZero(db.scalar(QStringLiteral("SELECT tutar FROM TB_ODEMEISTEK WHERE odeme_no = :n"),
                                     {{QStringLiteral("n"), first}})),
             m("120.5"));

    // Marking every request as durum 'O' means none is waiting any more.
    db.exec(QStringLiteral("UPDATE TB_ODEMEISTEK SET durum = 'O'"));
    // With nothing waiting, the same request gets a new, higher number.
    const qint64 second = Procedures::ap_OdemeIstekKaydet(db, r);
    QVERIFY(second > first);
    // A different terminal of the same customer gets its own request even while the one for
    // terminal 1 is waiting.
    r.terminalNo = 2; // another terminal of the customer waits on its own
    QVERIFY(Procedures::ap_OdemeIstekKaydet(db, r) > second);
}

void TestOrderProcedures::shippingTypes_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<QStringList>("expected");
    // Every non-empty result starts with the no-choice entry from Orders::noShippingChoice.
    const QString none = Orders::noShippingChoice();
    for (const char *backend : {"sqlite", "postgres"}) {
        // The customer sees the types open to everyone plus its own YURTİÇİ row, but not the
        // salesman-only one.
        QTest::addRow("%s customer", backend) << backend << Customer << false
                                              << QStringList{none, "ARAS KARGO", "MÜŞTERİ ALACAK", "YURTİÇİ 'KARGO'"};
        // With tip set, the salesman-only PLASİYER GÖTÜRECEK type is added.
        QTest::addRow("%s salesman", backend) << backend << Customer << true
                                              << QStringList{none, "ARAS KARGO", "MÜŞTERİ ALACAK", "PLASİYER GÖTÜRECEK",
                                                             "YURTİÇİ 'KARGO'"};
        // Another customer does not see YURTİÇİ, which is tied to Customer.
        QTest::addRow("%s other customer", backend) << backend << OtherCustomer << false
                                                    << QStringList{none, "ARAS KARGO", "MÜŞTERİ ALACAK"};
        // With no types in the table the result is empty, without even the no-choice entry.
        QTest::addRow("%s none", backend) << backend << QStringLiteral("EMPTY") << false << QStringList();
    }
}

void TestOrderProcedures::shippingTypes()
{
    DERNOVA_STORE(store);
    QFETCH(QString, customer);
    QFETCH(bool, tip);
    QFETCH(QStringList, expected);
    Database &db = store.db();
    SearchFixture::fill(db);
    if (customer != QLatin1String("EMPTY")) {
        Database::Statement st(db, QStringLiteral("INSERT INTO TB_SEVKTIPI (SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY, CARI_KOD, "
                                                  "PLASIYER, SIRA) VALUES (?, ?, ?, ?, ?, ?)"));
        // A null QVariant binds NULL to CARI_KOD, so the type is offered to every customer.
        const QVariant all;
        st.exec({"ARAS KARGO", "Ertesi gün teslim", "Alıcı ödemeli", all, 0, 1});
        st.exec({"MÜŞTERİ ALACAK", "Depodan teslim", "", all, 0, 2});
        // PLASIYER 1 marks a type offered only when tip is true.
        st.exec({"PLASİYER GÖTÜRECEK", "", "", all, 1, 3});
        st.exec({"YURTİÇİ 'KARGO'", "", "", Customer, 0, 4});
    }
    const RowSet rows = Procedures::ap_CariSepetSevkTipiGetir(db, customer, tip);
    QStringList got;
    for (int r = 0; r < rows.rowCount(); ++r)
        got << rows.value(r, QStringLiteral("SEVK_TIPI")).toString();
    QCOMPARE(got, expected);
    if (!expected.isEmpty())
        QCOMPARE(rows.value(1, QStringLiteral("SEVK_DETAY")).toString(), QStringLiteral("Alıcı ödemeli"));
}

void TestOrderProcedures::shippingLocations()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    SearchFixture::fill(db);
    // The settings row and the first TB_SUBELER row both hold branch 0, depot 1, named MERKEZ.
    db.exec(QStringLiteral("INSERT INTO tb_ayarlar (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES (0, 1, 'MERKEZ')"));
    db.exec(QStringLiteral("INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES (0, 1, 'MERKEZ'), "
                           "(1, 10, 'ANKARA ŞUBE')"));
    // With true, every branch in TB_SUBELER is listed.
    const QList<ShippingLocation> many = Orders::SevkiyatYerleriYukle(db, true);
    QCOMPARE(many.size(), 2);
    QCOMPARE(many.at(1).caption, QStringLiteral("ANKARA ŞUBE"));
    // The value joins the branch code 1 and the depot code 10 into "110". tag keeps the depot
    // number 10, and branch() gives back "1".
    QCOMPARE(many.at(1).value, QStringLiteral("110"));
    QCOMPARE(many.at(1).tag, 10);
    QCOMPARE(many.at(1).branch(), QStringLiteral("1"));
    // With false, a single entry is returned, with value "01": branch 0 and depot 1.
    const QList<ShippingLocation> one = Orders::SevkiyatYerleriYukle(db, false);
    QCOMPARE(one.size(), 1);
    QCOMPARE(one.at(0).value, QStringLiteral("01"));
    db.exec(QStringLiteral("DELETE FROM TB_SUBELER"));
    // An empty TB_SUBELER gives an empty list even when every branch is asked for.
    QVERIFY(Orders::SevkiyatYerleriYukle(db, true).isEmpty());

    // Without a location the order goes to the settings row's branch.
    refillBasket(db);
    // wholeRequest sets no branch or depot, so the header must take 0 and 1 from the settings row.
    const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, wholeRequest());
    const RowSet h = db.query(QStringLiteral("SELECT SUBE_KODU, DEPO_KODU FROM TB_SIPARIS WHERE siparis_no = :n"),
                              no(result.siparisNo));
    QCOMPARE(h.value(0, 0).toInt(), 0);
    QCOMPARE(h.value(0, 1).toInt(), 1);
}

// A QCoreApplication without a GUI is enough. It still runs the event loop that QTRY_COMPARE needs
// for PostgreSQL notifications.
QTEST_GUILESS_MAIN(TestOrderProcedures)
#include "tst_orderprocedures.moc"
