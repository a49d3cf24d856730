/*
 * Tests the ERP component against a fresh test store, mostly once per backend (SQLite and
 * Postgres). Most tests follow the same order: open the store with DERNOVA_STORE, seed it with
 * fillErp, build a NetsisKernel on its database, then sign a NetsisCompany into a branch.
 * Documents are then made from that company, filled through header() and addLine(), and written
 * with save(). The checks read the resulting tables back with plain SQL through the count helper
 * or Database::query/scalar. A refused call always surfaces as a NetsisError, and several tests
 * also check that a refused save leaves every table as it was.
 */
#include "../orders/TransferFixture.h"
#include "TestStore.h"

#include "config/ServerSettings.h"
#include "data/TDataListeModul.h"
#include "netsis/NetsisDocument.h"
#include "netsis/NetsisStore.h"

#include <QThread>
#include <QtTest>

using namespace TransferFixture;

namespace {

// Runs one scalar query and converts it with QVariant::toInt, so a NULL or non-numeric result
// reads as 0 rather than failing.
int count(Database &db, const QString &sql, const QVariantMap &params = {})
{
    return db.scalar(sql, params).toInt();
}

// A customer order of AB123 x 5 and CD456 x 3 for 120.01.001.
QString saveOrder(NetsisCompany &company, const QString &reference = {})
{
    // The number is left empty, so save() draws it from the empty series; on a freshly seeded
    // store the first such order gets 000000000000001.
    NetsisDocument doc(company, Netsis::DocumentKind::CustomerOrder);
    doc.header().cariKod = Customer;
    doc.header().tarih = QDate(2026, 12, 1);
    // Defaults to no reference; saving a second order with the same non-empty reference is refused
    // (see failedSaveWritesNothing).
    doc.header().siparisReferansi = reference;
    doc.addLine(QStringLiteral("AB123")).miktar = Money::fromInteger(5);
    doc.addLine(QStringLiteral("CD456")).miktar = Money::fromInteger(3);
    doc.save();
    // save() fills fatirsNo, so the number can only be read back after the save.
    return doc.header().fatirsNo;
}

} // namespace

// The ERP component on its store: sign-in, numbers, documents, closing.
class TestNetsis : public QObject
{
    Q_OBJECT

private slots:
    void reelCode_data();
    void reelCode();
    void signIn_data();
    void signIn();
    // Tests whose only row dimension is the backend take their rows from TestStore::addBackends;
    // the other _data functions add a backend column themselves next to their own columns.
    void numbersFollowTheSeries_data() { TestStore::addBackends(); }
    void numbersFollowTheSeries();
    void numbersAreUniqueUnderConcurrency_data() { TestStore::addBackends(); }
    void numbersAreUniqueUnderConcurrency();
    void listPricingAndConditions_data() { TestStore::addBackends(); }
    void listPricingAndConditions();
    void documentSums_data();
    void documentSums();
    void failedSaveWritesNothing_data() { TestStore::addBackends(); }
    void failedSaveWritesNothing();
    void deliveryNoteDeliversOrderLines_data() { TestStore::addBackends(); }
    void deliveryNoteDeliversOrderLines();
    void deliveryNoteRefusals_data();
    void deliveryNoteRefusals();
    void closingAnOrderLine_data() { TestStore::addBackends(); }
    void closingAnOrderLine();
    void companyStoreFromSettings_data();
    void companyStoreFromSettings();
    void unreachableCompanyStore();
};

void TestNetsis::reelCode_data()
{
    // ReelCode cuts the code at the first upper-case "_K" marker: "AB_K1_K2" gives "AB", "_K9"
    // gives an empty code, while "AB_12" and a lower-case "_k" are left whole.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("real");
    QTest::newRow("suffix") << "AB123_K2" << "AB123";
    QTest::newRow("plain") << "AB123" << "AB123";
    QTest::newRow("first of two") << "AB_K1_K2" << "AB";
    QTest::newRow("underscore only") << "AB_12" << "AB_12";
    QTest::newRow("lower k") << "AB_k2" << "AB_k2";
    QTest::newRow("starts with it") << "_K9" << "";
    QTest::newRow("empty") << "" << "";
}

void TestNetsis::reelCode()
{
    QFETCH(QString, code);
    QTEST(Netsis::ReelCode(code), "real");
}

void TestNetsis::signIn_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    // Every case is repeated per backend, and the row name carries the backend so a failure shows
    // which store it came from.
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s-right", backend) << b << User << Password << true;
        // Wrong, empty, unknown and inactive credentials must all be refused.
        QTest::addRow("%s-wrong-password", backend) << b << User << "Netsis" << false;
        QTest::addRow("%s-empty-password", backend) << b << User << "" << false;
        QTest::addRow("%s-unknown-user", backend) << b << "KIMSE" << Password << false;
        QTest::addRow("%s-empty-user", backend) << b << "" << "" << false;
        QTest::addRow("%s-passive-user", backend) << b << "ESKI" << "eski" << false;
    }
}

void TestNetsis::signIn()
{
    DERNOVA_STORE(store);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    fillErp(store.db());
    // ESKI gets a real password and is then marked inactive, so the passive-user row is refused
    // even though "eski" is its correct password.
    Netsis::setUser(store.db(), QStringLiteral("ESKI"), QStringLiteral("eski"));
    store.db().exec(QStringLiteral("UPDATE TBLNETKULLANICI SET AKTIF = 0 WHERE KULLANICI_ADI = 'ESKI'"));
    // Only a digest is kept, never the password.
    QCOMPARE(count(store.db(), QStringLiteral("SELECT COUNT(*) FROM TBLNETKULLANICI WHERE SIFRE_OZET = :p"),
                   {{QStringLiteral("p"), Password}}),
             0);

    NetsisKernel kernel(store.db());
    try {
        // Branch 0 with the row's credentials; the constructor throws NetsisError when sign-in is
        // refused.
        NetsisCompany company(kernel, 0, {QStringLiteral("DERNOVA"), user, password});
        // Getting this far means the sign-in went through, so rows expected to fail are caught
        // here.
        QVERIFY(accepted);
        QCOMPARE(company.userName(), user);
    } catch (const NetsisError &e) {
        QVERIFY2(!accepted, qPrintable(e.message()));
        // Every refused row expects this same message, whichever part of the credentials was
        // wrong.
        QCOMPARE(e.message(), QStringLiteral("Netsis kullanıcı adı veya şifresi hatalı."));
    }
}

void TestNetsis::numbersFollowTheSeries()
{
    DERNOVA_STORE(store);
    fillErp(store.db());
    NetsisKernel kernel(store.db());
    NetsisCompany company(kernel, 0, login());
    // A number is its prefix followed by a zero-padded counter, 15 characters in all: "A" plus 14
    // digits, "B12" plus 12, no prefix 15 digits. Each prefix keeps its own counter.
    QCOMPARE(company.GetFaturaNo(QStringLiteral("A")), QStringLiteral("A00000000000001"));
    QCOMPARE(company.GetFaturaNo(QStringLiteral("A")), QStringLiteral("A00000000000002"));
    QCOMPARE(company.GetFaturaNo(QStringLiteral("B12")), QStringLiteral("B12000000000001"));
    QCOMPARE(company.GetFaturaNo(QString()), QStringLiteral("000000000000001"));
    // A number typed by hand ahead of the counter is skipped.
    NetsisDocument typed(company, Netsis::DocumentKind::CustomerOrder);
    // The counter for A stands at 2, so a hand-typed 3 sits ahead of it and the next number drawn
    // must be 4.
    typed.header().fatirsNo = QStringLiteral("A00000000000003");
    typed.header().cariKod = Customer;
    typed.header().tarih = QDate(2026, 12, 1);
    typed.addLine(QStringLiteral("AB123")).miktar = Money::fromInteger(1);
    typed.save();
    QCOMPARE(company.GetFaturaNo(QStringLiteral("A")), QStringLiteral("A00000000000004"));
    // Delivery notes count on their own.
    QCOMPARE(company.GetFaturaNo(QStringLiteral("A"), Netsis::DocumentKind::DeliveryNote), QStringLiteral("A00000000000001"));
    // Another branch counts on its own.
    NetsisCompany other(kernel, 1, login());
    QCOMPARE(other.GetFaturaNo(QStringLiteral("A")), QStringLiteral("A00000000000001"));
    // A 15-character prefix leaves no room for digits and is refused. This line already proves the
    // throw, and the try below repeats the call only to read the message.
    QVERIFY_THROWS_EXCEPTION(NetsisError, company.GetFaturaNo(QStringLiteral("ABCDEFGHIJKLMNO")));
    try {
        company.GetFaturaNo(QStringLiteral("ABCDEFGHIJKLMNO"));
    } catch (const NetsisError &e) {
        QVERIFY(e.message().startsWith(QStringLiteral("Numara Alınamadı. Hata mesaji: ")));
    }
}

void TestNetsis::numbersAreUniqueUnderConcurrency()
{
    DERNOVA_STORE(store);
    fillErp(store.db());
    const ConnectionSettings settings = store.settings();
    // Each thread writes only to its own list, and the lists are read only after both threads have
    // been waited on.
    QList<QStringList> taken(2);
    QList<QThread *> threads;
    for (int t = 0; t < 2; ++t)
        threads << QThread::create([&, t] {
            // Each thread opens its own Database from the store's settings, so the two counters
            // race through separate connections.
            Database db;
            db.open(settings);
            NetsisKernel kernel(db);
            NetsisCompany company(kernel, 0, login());
            for (int i = 0; i < 40; ++i)
                taken[t] << company.GetFaturaNo(QStringLiteral("S"));
        });
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        QVERIFY(t->wait(60000));
        delete t;
    }
    QSet<QString> all;
    for (const QStringList &list : taken)
        for (const QString &n : list)
            all.insert(n);
    // 80 distinct values mean no number was handed out twice across the threads; the check at 187
    // shows that S00000000000080 was among those drawn.
    QCOMPARE(all.size(), 80);
    QVERIFY(all.contains(QStringLiteral("S00000000000080")));
}

void TestNetsis::listPricingAndConditions()
{
    DERNOVA_STORE(store);
    fillErp(store.db());
    NetsisKernel kernel(store.db());
    NetsisCompany company(kernel, 0, login());
    // Whether conditions are checked depends on the branch's parameters in the seed data: on for
    // branch 0, off for branch 1.
    QVERIFY(company.KosulKontrol());
    QVERIFY(!NetsisCompany(kernel, 1, login()).KosulKontrol());
    QVERIFY(!NetsisCompany(kernel, 5, login()).KosulKontrol()); // no parameters for the branch

    NetsisDocument doc(company, Netsis::DocumentKind::CustomerOrder);
    doc.header().cariKod = Customer;
    doc.header().tarih = QDate(2026, 12, 1);
    // Fills the header's condition code from the customer; the seeded customer maps to BAYI-A.
    doc.applyConditions();
    QCOMPARE(doc.header().kosulKodu, QStringLiteral("BAYI-A"));
    NetsisLine &added = doc.addLine(QStringLiteral("AB123"));
    QCOMPARE(added.brutFiyat, Money::fromInteger(100)); // list pricing is on by default
    QCOMPARE(added.kdvOrani, Money::fromInteger(18));
    added.miktar = Money::fromInteger(2);
    added.iskonto = {Money::fromInteger(10), Money::fromInteger(5)};
    // The due date stays empty until conditionedLine applies the condition. Its 30 payment days,
    // counted from 2026-12-01, give 2026-12-31 on the stored line.
    QCOMPARE(doc.line(0).vadeTarihi, QDate());
    QCOMPARE(doc.conditionedLine(0).odemeGunu, 30);
    QCOMPARE(doc.line(0).vadeTarihi, QDate(2026, 12, 31));
    // net() is the unit price after chained discounts: 100 less 10 % is 90, less 5 % is 85.50. The
    // quantity of 2 does not enter.
    QCOMPARE(doc.line(0).net(), Money::fromDouble(85.5));
    // Only one line exists, so index 1 throws instead of reading out of range.
    QVERIFY_THROWS_EXCEPTION(NetsisError, doc.line(1));
    // A code carrying a _K suffix is refused by addLine.
    QVERIFY_THROWS_EXCEPTION(NetsisError, doc.addLine(QStringLiteral("AB123_K2")));

    NetsisDocument priced(company, Netsis::DocumentKind::CustomerOrder);
    // With list pricing off, the gross price stays empty, yet fiyat still carries CD456's price of
    // 50.
    priced.setListPricing(false);
    QCOMPARE(priced.addLine(QStringLiteral("CD456")).brutFiyat, Money());
    QCOMPARE(priced.line(0).fiyat, Money::fromInteger(50));
}

void TestNetsis::documentSums_data()
{
    // Lines of AB123 (VAT 18) and CD456 (VAT 20): quantity, gross, net and
    // first discount; the document's prices with or without VAT; the header
    // sums expected, each line rounded to the kurus as the order did.
    QTest::addColumn<QString>("backend");
    // When true, the entered prices already include VAT, so VAT is taken out of the net rather
    // than added on top.
    QTest::addColumn<bool>("kdvDahil");
    QTest::addColumn<QStringList>("lines"); // "quantity gross net isk1" per line
    QTest::addColumn<QStringList>("sums");  // BRUTTUTAR SAT_ISKT KDV GENELTOPLAM
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        // 3 x 33.3333 = 99.9999 -> 100.00; VAT 18.00.
        QTest::addRow("%s kurus per line", b)
            << backend << false << QStringList{QStringLiteral("3 50 33.3333 33.33")}
            << QStringList{QStringLiteral("150"), QStringLiteral("50"), QStringLiteral("18"), QStringLiteral("118")};
        // 7 x 196.821 = 1377.747 -> 1377.75, VAT 247.995 -> 248.00; and
        // 2 x 12.345 = 24.69, VAT 4.938 -> 4.94.
        QTest::addRow("%s two lines", b)
            << backend << false
            << QStringList{QStringLiteral("7 250.5 196.821 21.43"), QStringLiteral("2 15 12.345 17.7")}
            << QStringList{QStringLiteral("1783.5"), QStringLiteral("381.06"), QStringLiteral("252.94"),
                           QStringLiteral("1655.38")};
        // Prices with VAT: 118 holds 18 of VAT, not 21.24.
        QTest::addRow("%s prices with VAT", b)
            << backend << true << QStringList{QStringLiteral("1 118 118 0")}
            << QStringList{QStringLiteral("118"), QStringLiteral("0"), QStringLiteral("18"), QStringLiteral("118")};
        // 3 x 120 = 360 gross and 3 x 99.99 = 299.97 net, so the discount is 60.03. The VAT inside
        // at 18 % is 299.97 x 18 / 118 = 45.758, which rounds to 45.76; the grand total stays at
        // the net.
        QTest::addRow("%s prices with VAT, discounted", b)
            << backend << true << QStringList{QStringLiteral("3 120 99.99 16.675")}
            << QStringList{QStringLiteral("360"), QStringLiteral("60.03"), QStringLiteral("45.76"),
                           QStringLiteral("299.97")};
    }
}

void TestNetsis::documentSums()
{
    QFETCH(bool, kdvDahil);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sums);
    DERNOVA_STORE(store);
    fillErp(store.db());
    NetsisKernel kernel(store.db());
    NetsisCompany company(kernel, 0, login());
    NetsisDocument doc(company, Netsis::DocumentKind::CustomerOrder);
    doc.setListPricing(false);
    doc.header().cariKod = Customer;
    doc.header().tarih = QDate(2026, 12, 1);
    doc.header().kdvDahil = kdvDahil;
    int i = 0;
    for (const QString &text : lines) {
        const QStringList v = text.split(u' ');
        // Even lines are AB123 (VAT 18) and odd lines are CD456 (VAT 20), which the two-line row's
        // VAT figures rely on.
        NetsisLine &l = doc.addLine(i++ % 2 == 0 ? QStringLiteral("AB123") : QStringLiteral("CD456"));
        // Money::parse's result is dereferenced unchecked, so every text in the rows must parse.
        l.miktar = *Money::parse(v[0]);
        l.brutFiyat = *Money::parse(v[1]);
        l.netFiyat = *Money::parse(v[2]);
        // Only the first discount is set; the header sums depend on gross, net and quantity alone.
        l.iskonto[0] = *Money::parse(v[3]);
    }
    doc.save();
    // The header row is found by the number that save() assigned.
    const RowSet head = store.db().query(QStringLiteral("SELECT BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM FROM TBLSIPAMAS "
                                                        "WHERE FATIRS_NO = :no"),
                                         {{QStringLiteral("no"), doc.header().fatirsNo}});
    for (int c = 0; c < 4; ++c)
        QCOMPARE(Money::orZero(head.value(0, c)), *Money::parse(sums[c]));
    // The first discount reads back with all its decimals.
    const RowSet first = store.db().query(QStringLiteral("SELECT STHAR_SATISK * 100000 FROM TBLSIPATRA WHERE FISNO = :no "
                                                         "ORDER BY STRA_SIPKONT"),
                                          {{QStringLiteral("no"), doc.header().fatirsNo}});
    for (int r = 0; r < lines.size(); ++r)
        QCOMPARE(Money::orZero(first.value(r, 0)), *Money::parse(lines[r].split(u' ')[3]));
}

void TestNetsis::failedSaveWritesNothing()
{
    DERNOVA_STORE(store);
    fillErp(store.db());
    NetsisKernel kernel(store.db());
    NetsisCompany company(kernel, 0, login());
    const QString first = saveOrder(company, QStringLiteral("77"));
    // The first save on an empty series takes 000000000000001.
    QCOMPARE(first, QStringLiteral("000000000000001"));

    const auto tables = [&] {
        // Counts header rows, line rows and extra-text rows. One saved order of two lines gives
        // {1, 2, 1}.
        return QList<int>{count(store.db(), QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")),
                          count(store.db(), QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA")),
                          count(store.db(), QStringLiteral("SELECT COUNT(*) FROM TBLFATUEK"))};
    };
    const QList<int> before = tables();
    QCOMPARE(before, (QList<int>{1, 2, 1}));
    // The same order reference again, and a number in use.
    QVERIFY_THROWS_EXCEPTION(NetsisError, saveOrder(company, QStringLiteral("77")));
    NetsisDocument taken(company, Netsis::DocumentKind::CustomerOrder);
    taken.header().fatirsNo = first;
    taken.header().cariKod = Customer;
    taken.header().tarih = QDate(2026, 12, 1);
    taken.addLine(QStringLiteral("AB123")).miktar = Money::fromInteger(1);
    // Reusing an existing number is refused, even when it is typed by hand.
    QVERIFY_THROWS_EXCEPTION(NetsisError, taken.save());
    // A quantity of zero on the second line and an extra text too long.
    NetsisDocument zero(company, Netsis::DocumentKind::CustomerOrder);
    zero.header().cariKod = Customer;
    zero.header().tarih = QDate(2026, 12, 1);
    zero.addLine(QStringLiteral("AB123")).miktar = Money::fromInteger(1);
    // No quantity is set, so this line carries zero, which save() refuses.
    zero.addLine(QStringLiteral("CD456"));
    QVERIFY_THROWS_EXCEPTION(NetsisError, zero.save());
    zero.line(1).miktar = Money::fromInteger(1);
    // The quantity is corrected first, so this save fails only on the 101-character text at index
    // 8.
    zero.header().setEkAciklama(8, QString(101, QLatin1Char('x')));
    QVERIFY_THROWS_EXCEPTION(NetsisError, zero.save());
    NetsisDocument empty(company, Netsis::DocumentKind::CustomerOrder);
    empty.header().cariKod = Customer;
    empty.header().tarih = QDate(2026, 12, 1);
    // A document with no lines at all is refused.
    QVERIFY_THROWS_EXCEPTION(NetsisError, empty.save());
    // None of the four refused saves left a row in any of the three tables.
    QCOMPARE(tables(), before);
    // The number a failed save took is not given twice.
    QCOMPARE(company.GetFaturaNo(QString()), QStringLiteral("000000000000002"));
}

void TestNetsis::deliveryNoteDeliversOrderLines()
{
    DERNOVA_STORE(store);
    fillErp(store.db());
    NetsisKernel kernel(store.db());
    NetsisCompany company(kernel, 0, login());
    const QString order = saveOrder(company);
    // Warehouse 1 holds 7 of AB123, so the note's 2 must leave 5.
    store.db().exec(QStringLiteral("INSERT INTO TBLSTOKDEPO (STOK_KODU, DEPO_KODU, BAKIYE) VALUES ('AB123', 1, 7), "
                                   "('CD456', 1, 1)"));

    NetsisDocument note(company, Netsis::DocumentKind::DeliveryNote);
    note.header().cariKod = Customer;
    note.header().tarih = QDate(2026, 12, 5);
    // Index 4 is written to column ACIK4 of TBLFATUEK, as checked below.
    note.header().setEkAciklama(4, QStringLiteral("ACİL"));
    NetsisLine &line = note.addLine(QStringLiteral("AB123"));
    line.miktar = Money::fromInteger(2);
    line.netFiyat = Money::fromDouble(80.25);
    line.siparisNo = order;
    line.siparisSira = 1;
    note.save();
    const QString number = note.header().fatirsNo;

    // Delivery-note rows are marked with '3', in FTIRSIP here, STHAR_FTIRSIP in the movements and
    // FKOD in the extra texts.
    QCOMPARE(count(store.db(), QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP = '3' AND FATIRS_NO = :n"),
                   {{QStringLiteral("n"), number}}),
             1);
    const RowSet moved = store.db().query(
        QStringLiteral("SELECT STHAR_GCKOD, STHAR_BGTIP, STHAR_SIPNUM, STRA_SIPKONT, STHAR_NF FROM TBLSTHAR "
                       "WHERE STHAR_FTIRSIP = '3' AND FISNO = :n"),
        {{QStringLiteral("n"), number}});
    // One note line gives exactly one stock movement, which carries the order number, its line and
    // the net price of 80.25.
    QCOMPARE(moved.rowCount(), 1);
    QCOMPARE(moved.value(0, 0).toString(), QStringLiteral("C"));
    QCOMPARE(moved.value(0, 1).toString(), QStringLiteral("I"));
    QCOMPARE(moved.value(0, 2).toString(), order);
    QCOMPARE(moved.value(0, 3).toInt(), 1);
    QCOMPARE(Money::orZero(moved.value(0, 4)), Money::fromDouble(80.25));
    // FIRMA_DOVTUT on the order line accumulates the delivered quantity: 0 before this note, 2
    // after.
    QCOMPARE(Money::orZero(store.db().scalar(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO = :n "
                                                            "AND STRA_SIPKONT = 1"),
                                             {{QStringLiteral("n"), order}})),
             Money::fromInteger(2));
    // The note takes its quantity out of the warehouse.
    QCOMPARE(Money::orZero(store.db().scalar(QStringLiteral("SELECT BAKIYE FROM TBLSTOKDEPO WHERE STOK_KODU = 'AB123'"))),
             Money::fromInteger(5));
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT ACIK4 FROM TBLFATUEK WHERE FKOD = '3' AND FATIRSNO = :n"),
                               {{QStringLiteral("n"), number}})
                 .toString(),
             QStringLiteral("ACİL"));

    // A line naming an order line that is not there: nothing is written.
    NetsisDocument wrong(company, Netsis::DocumentKind::DeliveryNote);
    wrong.header().cariKod = Customer;
    wrong.header().tarih = QDate(2026, 12, 5);
    NetsisLine &bad = wrong.addLine(QStringLiteral("CD456"));
    bad.miktar = Money::fromInteger(1);
    bad.siparisNo = order;
    bad.siparisSira = 9;
    QVERIFY_THROWS_EXCEPTION(NetsisError, wrong.save());
    // Still only the first note's header and movement remain.
    QCOMPARE(count(store.db(), QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS")), 1);
    QCOMPARE(count(store.db(), QStringLiteral("SELECT COUNT(*) FROM TBLSTHAR")), 1);
}

void TestNetsis::deliveryNoteRefusals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("quantity");  // of the note's line for order line 1 (AB123 x 5)
    QTest::addColumn<int>("delivered"); // by an earlier note
    QTest::addColumn<QString>("state"); // of the order line
    QTest::addColumn<int>("stock");     // AB123 in warehouse 1
    QTest::addColumn<QString>("why");   // part of the message; empty: saved
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // 2 of 5 were already delivered, leaving 3. Delivering 3 against stock of 3 should save,
        // leaving 5 delivered and a stock of 0.
        QTest::addRow("%s all that is left", backend) << b << 3 << 2 << "H" << 3 << "";
        // 4 exceeds the 3 still open on the line.
        QTest::addRow("%s beyond the quantity", backend) << b << 4 << 2 << "H" << 9 << "kalmadı";
        // State K marks the order line as closed.
        QTest::addRow("%s a closed line", backend) << b << 1 << 0 << "K" << 9 << "kapatılmış";
        // The stock of 2 is below the 3 asked for.
        QTest::addRow("%s less stock", backend) << b << 3 << 0 << "H" << 2 << "yetersiz";
        QTest::addRow("%s no stock row", backend) << b << 1 << 0 << "H" << -1 << "yetersiz";
    }
}

// A delivery note never delivers an order line beyond its quantity, never a
// closed one, and never stock that is not there; refused, it writes nothing.
void TestNetsis::deliveryNoteRefusals()
{
    DERNOVA_STORE(store);
    QFETCH(int, quantity);
    QFETCH(int, delivered);
    QFETCH(QString, state);
    QFETCH(int, stock);
    QFETCH(QString, why);
    Database &db = store.db();
    fillErp(db);
    NetsisKernel kernel(db);
    NetsisCompany company(kernel, 0, login());
    const QString order = saveOrder(company);
    db.exec(QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = :d, STHAR_HTUR = :h WHERE FISNO = :n AND STRA_SIPKONT = 1"),
            {{QStringLiteral("d"), delivered}, {QStringLiteral("h"), state}, {QStringLiteral("n"), order}});
    if (stock >= 0)
        db.exec(QStringLiteral("INSERT INTO TBLSTOKDEPO (STOK_KODU, DEPO_KODU, BAKIYE) VALUES ('AB123', 1, :b)"),
                {{QStringLiteral("b"), stock}});
    NetsisDocument note(company, Netsis::DocumentKind::DeliveryNote);
    note.header().cariKod = Customer;
    note.header().tarih = QDate(2026, 12, 5);
    NetsisLine &line = note.addLine(QStringLiteral("AB123"));
    line.miktar = Money::fromInteger(quantity);
    line.siparisNo = order;
    line.siparisSira = 1;
    // Reads a single scalar and treats NULL as zero.
    const auto value = [&](const char *sql) { return Money::orZero(db.scalar(QString::fromLatin1(sql))); };
    if (why.isEmpty()) {
        note.save();
        // A successful save adds the quantity to the delivered total and takes it from stock.
        QCOMPARE(value("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE STRA_SIPKONT = 1"), Money::fromInteger(delivered + quantity));
        QCOMPARE(value("SELECT BAKIYE FROM TBLSTOKDEPO"), Money::fromInteger(stock - quantity));
        return;
    }
    try {
        note.save();
        QFAIL("the note was saved");
    } catch (const NetsisError &e) {
        QVERIFY2(e.message().contains(why), qPrintable(e.message()));
    }
    // A refusal leaves no note header and no movement, and both delivered quantity and stock stay
    // unchanged.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS")), 0);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TBLSTHAR")), 0);
    QCOMPARE(value("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE STRA_SIPKONT = 1"), Money::fromInteger(delivered));
    if (stock >= 0)
        QCOMPARE(value("SELECT BAKIYE FROM TBLSTOKDEPO"), Money::fromInteger(stock));
}

void TestNetsis::closingAnOrderLine()
{
    DERNOVA_STORE(store);
    fillErp(store.db());
    NetsisKernel kernel(store.db());
    NetsisCompany company(kernel, 0, login());
    const QString order = saveOrder(company);
    store.db().exec(QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_TARIH, "
                                   "STHAR_SIPNUM, STRA_SIPKONT) VALUES ('CD456', 'I1', '3', 'C', '2026-12-02', :n, 2)"),
                    {{QStringLiteral("n"), order}});
    // A customer other than the order's owner cannot close the line.
    QVERIFY(!company.closeOrderLine(order, QStringLiteral("CD456"), 2, PlainCustomer)); // another customer
    QVERIFY(company.closeOrderLine(order, QStringLiteral("CD456"), 2, Customer));
    // A second close of the same line reports false.
    QVERIFY(!company.closeOrderLine(order, QStringLiteral("CD456"), 2, Customer)); // closed already
    const RowSet lines = store.db().query(
        QStringLiteral("SELECT STRA_SIPKONT, STHAR_HTUR, YEDEK17 FROM TBLSIPATRA WHERE FISNO = :n ORDER BY STRA_SIPKONT"),
        {{QStringLiteral("n"), order}});
    QCOMPARE(lines.value(0, 1).toString(), QStringLiteral("H"));
    QVERIFY(lines.value(0, 2).isNull());
    QCOMPARE(lines.value(1, 1).toString(), QStringLiteral("K"));
    QVERIFY(!lines.value(1, 2).isNull());
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT STHAR_SIP_TURU FROM TBLSTHAR WHERE FISNO = 'I1'")).toString(),
             QStringLiteral("K"));
}

void TestNetsis::companyStoreFromSettings_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<QString>("wantedHost");
    QTest::addColumn<int>("wantedPort");
    // The store is separate only when the database names another database, or the host names
    // another server. An empty name, or the application's own database on the same or an empty
    // host, is not separate.
    QTest::newRow("nothing named") << "" << "" << false << "db.local" << 5432;
    QTest::newRow("the application store") << "dernova" << "db.local" << false << "db.local" << 5432;
    QTest::newRow("the application store, host empty") << "dernova" << "" << false << "db.local" << 5432;
    QTest::newRow("another database") << "erp2026" << "" << true << "db.local" << 5432;
    // A "host,port" value splits at the comma into host erp.local and port 2500; in the other rows
    // the host is the application's db.local and the port is 5432.
    QTest::newRow("another server") << "dernova" << "erp.local,2500" << true << "erp.local" << 2500;
}

void TestNetsis::companyStoreFromSettings()
{
    QFETCH(QString, database);
    QFETCH(QString, host);
    ConnectionSettings app;
    app.backend = Backend::Postgres;
    app.host = QStringLiteral("db.local");
    app.database = QStringLiteral("dernova");
    app.userName = QStringLiteral("u");
    app.password = QStringLiteral("p");
    ServerSettings s;
    s.AktarimSirketi = database;
    s.vtHostName = host;
    QTEST(NetsisStore::isSeparate(s, app), "separate");
    const ConnectionSettings c = NetsisStore::separateSettings(s, app);
    QTEST(c.host, "wantedHost");
    QTEST(c.port, "wantedPort");
    // Every row expects the application name B2B on the derived settings.
    QCOMPARE(c.applicationName, QStringLiteral("B2B"));
}

void TestNetsis::unreachableCompanyStore()
{
    TestStore app(QStringLiteral("sqlite"));
    QVERIFY(app.available());
    TDataListeModul data;
    data.connectSirket(app.settings());
    ServerSettings s;
    // With no company database named, open() returns the application's company database itself and
    // leaves dbNetsis closed.
    QCOMPARE(&NetsisStore::open(data, s), &data.dbSirket);
    QVERIFY(!data.dbNetsis.isOpen());

    // A file under a directory that does not exist cannot be opened. The process id keeps the path
    // distinct between runs.
    s.AktarimSirketi = QDir::temp().filePath(QStringLiteral("no-such-dir-%1/erp.db").arg(QCoreApplication::applicationPid()));
    try {
        NetsisStore::open(data, s);
        QFAIL("a store that is not there opened");
    } catch (const NetsisError &e) {
        // The failure message starts with ConnectFailed followed by a newline, and dbNetsis stays
        // closed afterwards.
        QVERIFY2(e.message().startsWith(NetsisStore::ConnectFailed + QLatin1Char('\n')), qPrintable(e.message()));
    }
    QVERIFY(!data.dbNetsis.isOpen());
}

// Runs the suite under a QCoreApplication, which applicationPid above needs. The .moc include is
// required because TestNetsis declares Q_OBJECT inside this .cpp file.
QTEST_GUILESS_MAIN(TestNetsis)
#include "tst_netsis.moc"
