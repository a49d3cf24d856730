/*
 * Checks OrderTransfer, which turns an order request in the application store's TB_SIPARIS into a
 * head in TBLSIPAMAS, lines in TBLSIPATRA and an extras row in TBLFATUEK in the company store, and
 * then marks the request. Most tests run four ways through addArrangements, sqlite or postgres
 * with the company tables either in the application store or in a second one, which Stores builds
 * and DERNOVA_STORES opens. The Context carries the application Database and a companyStore
 * callable, so tests make the company store fail by throwing from it, and a checkpoint callable
 * that lets them throw at a named Step. Tests compare the result's status and message, count ERP
 * heads per request and read the request's onaylanmis, which goes from "H" to "E" on success.
 */
#include "TransferFixture.h"
#include "TestStore.h"

#include "common/Money.h"
#include "netsis/NetsisError.h"
#include "orders/OrderTransfer.h"

#include <QThread>
#include <QtTest>

#include <memory>
#include <optional>

using namespace TransferFixture;

namespace {

// The application store and the company store: one store, or two.
struct Stores
{
    std::unique_ptr<TestStore> app;
    // Null when the company tables share the application store; companyDb() then returns the
    // application store.
    std::unique_ptr<TestStore> company; // empty: the application store holds the company tables
    // Non-empty when a store could not be opened; the constructor then returns before filling
    // anything.
    QString error;

    // In the separate arrangement the ERP tables go into the company store and fillApp gets false;
    // in the shared one both go into the application store and fillApp gets true.
    Stores(const QString &backend, bool separate)
        : app(std::make_unique<TestStore>(backend))
    {
        if (!app->available()) {
            error = app->error();
            return;
        }
        if (separate) {
            company = std::make_unique<TestStore>(backend);
            if (!company->available()) {
                error = company->error();
                return;
            }
            fillErp(company->db());
            fillApp(app->db(), false);
        } else {
            fillErp(app->db());
            fillApp(app->db(), true);
        }
    }
    Database &appDb() { return app->db(); }
    Database &companyDb() { return company ? company->db() : app->db(); }

    // Each call builds a fresh Context whose companyStore captures this, so the Stores must
    // outlive every OrderTransfer made from it; tests override single fields on the returned copy.
    OrderTransfer::Context context()
    {
        OrderTransfer::Context c;
        c.app = &appDb();
        c.companyStore = [this]() -> Database & { return companyDb(); };
        c.login = login();
        c.userCode = QStringLiteral("D01");
        c.firmaUnvan = QStringLiteral("DERNOVA A.Ş.");
        return c;
    }
};

QVariant value(Database &db, const QString &sql, const QVariantMap &params = {})
{
    return db.scalar(sql, params);
}

// Counts ERP heads whose SIPARIS_REF is the request number as text; the tests expect 0 or 1, never
// more.
int erpOrders(Database &company, qint64 siparisNo)
{
    return value(company, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS WHERE SIPARIS_REF = :r"),
                 {{QStringLiteral("r"), QString::number(siparisNo)}})
        .toInt();
}

// The request's onaylanmis: "H" while it waits and "E" once transferred.
QString state(Database &app, qint64 siparisNo)
{
    return value(app, QStringLiteral("SELECT onaylanmis FROM TB_SIPARIS WHERE siparis_no = :n"),
                 {{QStringLiteral("n"), siparisNo}})
        .toString();
}

// Asks for the next number of series "A", which gives 15-character numbers such as A00000000000001
// in buildsTheDocument.
TransferRequest request(qint64 no)
{
    TransferRequest r;
    r.siparisNo = no;
    r.nextNumberOfSeries = true;
    r.series = QStringLiteral("A");
    r.date = QDate(2026, 12, 14);
    r.reply = QStringLiteral("Yarın sevk edilecek");
    return r;
}

void addArrangements()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("separate");
    for (const char *backend : {"sqlite", "postgres"})
        for (bool separate : {false, true})
            QTest::addRow("%s-%s", backend, separate ? "separate" : "same")
                << QString::fromLatin1(backend) << separate;
}

} // namespace

// Fetches the arrangement columns and builds the stores; on a failure a postgres row is skipped
// when PostgreSQL is neither required nor configured, and anything else fails the test with the
// store's error.
#define DERNOVA_STORES(var)                                                                 \
    QFETCH(QString, backend);                                                              \
    QFETCH(bool, separate);                                                                \
    Stores var(backend, separate);                                                         \
    if (!var.error.isEmpty()) {                                                            \
        if (backend == QLatin1String("postgres") && !TestStore::postgresRequired()         \
            && !TestStore::postgresConfigured())                                           \
            QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");                       \
        QFAIL(qPrintable(var.error));                                                      \
    }

// The transfer of order requests into the ERP: the document it builds, the
// mark, and that an order request becomes one ERP order whatever happens.
class TestOrderTransfer : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheDocument_data() { addArrangements(); }
    void buildsTheDocument();
    void salesmanAndConditions_data();
    void salesmanAndConditions();
    void noteIsCutIntoThreeTexts_data();
    void noteIsCutIntoThreeTexts();
    void secondTransferIsRefused_data() { addArrangements(); }
    void secondTransferIsRefused();
    void interruptedAndRetried_data();
    void interruptedAndRetried();
    void refusedInputLeavesTheOrderWaiting_data();
    void refusedInputLeavesTheOrderWaiting();
    void raceOfTwoTransfers_data() { addArrangements(); }
    void raceOfTwoTransfers();
    void transferInProgressIsAnsweredAtOnce_data() { addArrangements(); }
    void transferInProgressIsAnsweredAtOnce();
    void bulkSkipsAndStops_data() { addArrangements(); }
    void bulkSkipsAndStops();
    void printedOrder_data() { addArrangements(); }
    void printedOrder();
};

void TestOrderTransfer::buildsTheDocument()
{
    // A salesman's order with freight and a note holding both quote kinds.
    DERNOVA_STORES(s);
    Order o;
    o.salesman = true;
    o.freight = true;
    o.note = QStringLiteral("Kapıya teslim \"acil\" 'lütfen'");
    const qint64 no = addOrder(s.appDb(), o);
    // A special price above the list leaves a negative rest discount.
    s.appDb().exec(QStringLiteral("UPDATE tb_siparisdetay SET isk6 = -5 WHERE siparis_no = :n AND SIRA = 2"),
                   {{QStringLiteral("n"), no}});

    OrderTransfer::Context c = s.context();
    // kdvDahil turns KDV_DAHILMI to "E" and makes line prices carry VAT; the project settings put
    // PRJ1 on the head and on every line.
    c.kdvDahil = true;
    c.projeAktif = true;
    c.projeKodu = QStringLiteral("PRJ1");
    const TransferResult r = OrderTransfer(c).transfer(request(no));
    QVERIFY2(r.ok(), qPrintable(r.message));
    // The first document in series "A" takes number 1.
    QCOMPARE(r.number, QStringLiteral("A00000000000001"));

    Database &erp = s.companyDb();
    const RowSet head = erp.query(QStringLiteral("SELECT FATIRS_NO, CARI_KODU, ACIKLAMA, PLA_KODU, KDV_DAHILMI, KOSULKODU, "
                                                 "NAKLIYE_TUTAR, PROJE_KODU, KAYITYAPANKUL FROM TBLSIPAMAS WHERE "
                                                 "SIPARIS_REF = :r"),
                                  {{QStringLiteral("r"), QString::number(no)}});
    QCOMPARE(head.rowCount(), 1);
    QCOMPARE(head.value(0, QStringLiteral("FATIRS_NO")).toString(), r.number);
    QCOMPARE(head.value(0, QStringLiteral("CARI_KODU")).toString(), Customer);
    // ACIKLAMA holds the request number, the same value written to SIPARIS_REF.
    QCOMPARE(head.value(0, QStringLiteral("ACIKLAMA")).toString(), QString::number(no));
    QCOMPARE(head.value(0, QStringLiteral("PLA_KODU")).toString(), QStringLiteral("P01"));
    QCOMPARE(head.value(0, QStringLiteral("KDV_DAHILMI")).toString(), QStringLiteral("E"));
    QCOMPARE(head.value(0, QStringLiteral("KOSULKODU")).toString(), QStringLiteral("BAYI-A"));
    QCOMPARE(Money::orZero(head.value(0, QStringLiteral("NAKLIYE_TUTAR"))), Money::fromDouble(45.5));
    QCOMPARE(head.value(0, QStringLiteral("PROJE_KODU")).toString(), QStringLiteral("PRJ1"));
    // KAYITYAPANKUL is the fixture's User from the login, while the context's userCode D01 goes to
    // the request's aktaran.
    QCOMPARE(head.value(0, QStringLiteral("KAYITYAPANKUL")).toString(), User);

    const RowSet extra = erp.query(QStringLiteral("SELECT ACIK3, ACIK4, ACIK8, ACIK9, ACIK11, ACIK14 FROM TBLFATUEK "
                                                  "WHERE FKOD = '6' AND FATIRSNO = :no AND CKOD = :c"),
                                   {{QStringLiteral("no"), r.number}, {QStringLiteral("c"), Customer}});
    QCOMPARE(extra.rowCount(), 1);
    QCOMPARE(extra.value(0, 0).toString(), QStringLiteral("BVAR"));
    QCOMPARE(extra.value(0, 1).toString(), QStringLiteral("YURTİÇİ KARGO"));
    // ACIK8 keeps the whole note with its quotes unchanged, and ACIK9 stays empty because the note
    // fits in one piece.
    QCOMPARE(extra.value(0, 2).toString(), o.note);
    QVERIFY(extra.value(0, 3).toString().isEmpty());
    QCOMPARE(extra.value(0, 4).toString(), QStringLiteral("P07")); // placed by a salesman
    QCOMPARE(extra.value(0, 5).toString(), QStringLiteral("NAKLİYE YAZILACAK"));

    // Ordered by STRA_SIPKONT, so row 0 is the order's first line and row 1 its second, whose
    // STRA_SIPKONT is 2.
    const RowSet lines = erp.query(
        QStringLiteral("SELECT STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_FIAT, STHAR_SATISK * 100000, "
                       "STHAR_SATISK2, DEPO_KODU, STHAR_KDV, EKALAN1, STHAR_ODEGUN, VADE_TARIHI, STRA_SIPKONT, "
                       "STHAR_HTUR, STHAR_GCKOD, PROJE_KODU, STRA_SATISK6 FROM TBLSIPATRA WHERE FISNO = :no "
                       "ORDER BY STRA_SIPKONT"),
        {{QStringLiteral("no"), r.number}});
    QCOMPARE(lines.rowCount(), 2);
    QCOMPARE(lines.value(0, 0).toString(), QStringLiteral("AB123")); // AB123_K2 goes by its real code
    QCOMPARE(lines.value(1, 0).toString(), QStringLiteral("CD456"));
    QCOMPARE(Money::orZero(lines.value(0, 1)), Money::fromInteger(2));
    // Prices that include VAT go with their 18 %: the gross 100 as 118, the
    // line's 171.00 (201.78 with VAT) as 100.89 a piece.
    QCOMPARE(Money::orZero(lines.value(0, 2)), Money::fromInteger(118));
    QCOMPARE(Money::orZero(lines.value(0, 3)), Money::fromDouble(100.89));
    QCOMPARE(Money::orZero(lines.value(0, 4)), Money::fromInteger(110)); // list price x multiplier 1.1
    QCOMPARE(Money::orZero(lines.value(1, 4)), Money::fromInteger(55));
    QCOMPARE(Money::orZero(lines.value(0, 5)), Money::fromInteger(10));
    QCOMPARE(Money::orZero(lines.value(0, 6)), Money::fromInteger(5));
    QCOMPARE(lines.value(0, 7).toInt(), 3);
    QCOMPARE(Money::orZero(lines.value(0, 8)), Money::fromInteger(18));
    QCOMPARE(lines.value(1, 9).toString(), QStringLiteral("satır 2"));
    QCOMPARE(lines.value(0, 10).toInt(), 30); // the condition's payment days
    // Worked number: the request date 2026-12-14 plus the condition's 30 payment days gives the
    // due date 2027-01-13.
    QCOMPARE(lines.value(0, 11).toDate(), QDate(2027, 1, 13));
    QCOMPARE(lines.value(1, 12).toInt(), 2);
    QCOMPARE(lines.value(0, 13).toString(), QStringLiteral("H"));
    QCOMPARE(lines.value(0, 14).toString(), QStringLiteral("C"));
    QCOMPARE(lines.value(0, 15).toString(), QStringLiteral("PRJ1"));
    // The second line's isk6 of -5 set above reaches STRA_SATISK6 unchanged, sign included.
    QCOMPARE(Money::orZero(lines.value(1, 16)), Money::fromInteger(-5));

    const RowSet mark = s.appDb().query(QStringLiteral("SELECT onaylanmis, entegre, entegre_no, aktaran, siparis_yanit, "
                                                       "onay_tarih FROM TB_SIPARIS WHERE siparis_no = :n"),
                                        {{QStringLiteral("n"), no}});
    // A successful transfer sets onaylanmis and entegre to "E", stores the number in entegre_no,
    // the user code in aktaran, the reply, and an onay_tarih.
    QCOMPARE(mark.value(0, 0).toString(), QStringLiteral("E"));
    QCOMPARE(mark.value(0, 1).toString(), QStringLiteral("E"));
    QCOMPARE(mark.value(0, 2).toString(), r.number);
    QCOMPARE(mark.value(0, 3).toString(), QStringLiteral("D01"));
    QCOMPARE(mark.value(0, 4).toString(), QStringLiteral("Yarın sevk edilecek"));
    QVERIFY(!mark.value(0, 5).isNull());

    // The next order takes the next number of the series.
    const TransferResult second = OrderTransfer(c).transfer(request(addOrder(s.appDb())));
    QVERIFY2(second.ok(), qPrintable(second.message));
    QCOMPARE(second.number, QStringLiteral("A00000000000002"));
}

void TestOrderTransfer::salesmanAndConditions_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<int>("branch");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("salesman");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("days");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // The card's salesman P01 and condition BAYI-A with 30 days apply when no salesman is
        // chosen.
        QTest::addRow("%s-card-salesman", backend) << b << false << Customer << 0 << QString() << "P01" << "BAYI-A" << 30;
        // A salesman chosen in the request replaces the card's, while the condition stays.
        QTest::addRow("%s-chosen-salesman", backend) << b << false << Customer << 0 << "P04" << "P04" << "BAYI-A" << 30;
        // A customer without a condition code gets an empty KOSULKODU and 0 payment days.
        QTest::addRow("%s-no-condition-code", backend)
            << b << false << PlainCustomer << 0 << QString() << "P02" << QString() << 0;
        // Branch 1 gets no condition and 0 days even for Customer; this row runs with separate
        // stores only.
        QTest::addRow("%s-branch-without-conditions", backend)
            << b << true << Customer << 1 << QString() << "P01" << QString() << 0;
    }
}

void TestOrderTransfer::salesmanAndConditions()
{
    DERNOVA_STORES(s);
    QFETCH(QString, customer);
    QFETCH(int, branch);
    QFETCH(QString, chosen);
    Order o;
    o.cari = customer;
    o.branch = branch;
    const qint64 no = addOrder(s.appDb(), o);
    TransferRequest req = request(no);
    req.salesman = chosen;
    const TransferResult r = OrderTransfer(s.context()).transfer(req);
    QVERIFY2(r.ok(), qPrintable(r.message));

    // The join reads the head's salesman and condition together with the first line's payment
    // days.
    const RowSet head = s.companyDb().query(
        QStringLiteral("SELECT m.PLA_KODU, m.KOSULKODU, l.STHAR_ODEGUN FROM TBLSIPAMAS m JOIN TBLSIPATRA l "
                       "ON l.FISNO = m.FATIRS_NO WHERE m.FATIRS_NO = :no"),
        {{QStringLiteral("no"), r.number}});
    QVERIFY(!head.isEmpty());
    QTEST(head.value(0, 0).toString(), "salesman");
    QTEST(head.value(0, 1).toString(), "condition");
    QTEST(head.value(0, 2).toInt(), "days");
}

void TestOrderTransfer::noteIsCutIntoThreeTexts_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("pieces");
    // Pieces are at most 100 characters each: 250 gives 100, 100 and 50.
    QTest::newRow("250") << 250 << QList<int>{100, 100, 50};
    QTest::newRow("300") << 300 << QList<int>{100, 100, 100};
    QTest::newRow("100") << 100 << QList<int>{100, 0, 0};
    // An empty note gives three empty texts.
    QTest::newRow("empty") << 0 << QList<int>{0, 0, 0};
}

void TestOrderTransfer::noteIsCutIntoThreeTexts()
{
    QFETCH(int, length);
    QFETCH(QList<int>, pieces);
    QString note;
    // Letters cycle through a to z so pieces from different offsets differ and the concatenation
    // check below is meaningful.
    for (int i = 0; i < length; ++i)
        note.append(QChar(u'a' + i % 26));
    const auto texts = OrderTransfer::noteTexts(note);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(texts[std::size_t(i)].size(), pieces.at(i));
    // The three pieces joined give the note back, so up to 300 characters nothing is lost or
    // reordered.
    QCOMPARE(texts[0] + texts[1] + texts[2], note);
}

void TestOrderTransfer::secondTransferIsRefused()
{
    DERNOVA_STORES(s);
    const qint64 no = addOrder(s.appDb());
    OrderTransfer transfer(s.context());
    // The same OrderTransfer is used for both calls.
    QVERIFY(transfer.transfer(request(no)).ok());
    const TransferResult again = transfer.transfer(request(no));
    QCOMPARE(again.status, TransferResult::Status::AlreadyTransferred);
    // The refused second call adds no ERP head.
    QCOMPARE(erpOrders(s.companyDb(), no), 1);
    // A request number with no row is reported as NotFound.
    QCOMPARE(transfer.transfer(request(987654)).status, TransferResult::Status::NotFound);
}

void TestOrderTransfer::interruptedAndRetried_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<int>("step");
    // Each Step is stored as an int in the column and compared with int(at) in the checkpoint.
    const QList<std::pair<const char *, OrderTransfer::Step>> steps{
        {"claimed", OrderTransfer::Step::Claimed}, {"signed-in", OrderTransfer::Step::SignedIn},
        {"numbered", OrderTransfer::Step::Numbered}, {"line-added", OrderTransfer::Step::LineAdded},
        {"saved", OrderTransfer::Step::Saved},     {"marked", OrderTransfer::Step::Marked}};
    for (const char *backend : {"sqlite", "postgres"})
        for (bool separate : {false, true})
            for (const auto &[name, step] : steps)
                QTest::addRow("%s-%s-%s", backend, separate ? "separate" : "same", name)
                    << QString::fromLatin1(backend) << separate << int(step);
}

void TestOrderTransfer::interruptedAndRetried()
{
    DERNOVA_STORES(s);
    QFETCH(int, step);
    const qint64 no = addOrder(s.appDb());

    OrderTransfer::Context c = s.context();
    // Throws at the chosen step, which the transfer must report as Failed with the thrown text.
    c.checkpoint = [step](OrderTransfer::Step at) {
        if (int(at) == step)
            throw NetsisError(QStringLiteral("kesildi"));
    };
    const TransferResult broken = OrderTransfer(c).transfer(request(no));
    QCOMPARE(broken.status, TransferResult::Status::Failed);
    QCOMPARE(broken.message, QStringLiteral("kesildi"));
    // The request stays "H" whatever step was interrupted, even Marked.
    QCOMPARE(state(s.appDb(), no), QStringLiteral("H"));
    // With the company tables in the application store nothing is left; in
    // another store a saved document may stay, waiting to be found again.
    const int left = erpOrders(s.companyDb(), no);
    // Worked from Step's order: Saved and Marked in the separate arrangement leave one ERP head,
    // while any step in the shared arrangement leaves neither a head nor a line.
    const bool afterSave = step >= int(OrderTransfer::Step::Saved);
    QCOMPARE(left, separate && afterSave ? 1 : 0);
    if (!separate)
        QCOMPARE(value(s.companyDb(), QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA")).toInt(), 0);

    // A fresh context without a checkpoint; even when a saved head was left behind, the retry ends
    // with exactly one head, its number in entegre_no and both lines.
    const TransferResult retried = OrderTransfer(s.context()).transfer(request(no));
    QVERIFY2(retried.ok(), qPrintable(retried.message));
    QCOMPARE(erpOrders(s.companyDb(), no), 1);
    QCOMPARE(state(s.appDb(), no), QStringLiteral("E"));
    QCOMPARE(value(s.appDb(), QStringLiteral("SELECT entegre_no FROM TB_SIPARIS WHERE siparis_no = :n"),
                   {{QStringLiteral("n"), no}})
                 .toString(),
             retried.number);
    QCOMPARE(value(s.companyDb(), QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA WHERE FISNO = :f"),
                   {{QStringLiteral("f"), retried.number}})
                 .toInt(),
             2);
}

void TestOrderTransfer::refusedInputLeavesTheOrderWaiting_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        for (bool separate : {false, true}) {
            const char *arr = separate ? "separate" : "same";
            QTest::addRow("%s-%s-unknown-product", backend, arr)
                << b << separate << "product" << int(TransferResult::Status::Failed) << "Stok kartı bulunamadı: ZZ9";
            QTest::addRow("%s-%s-wrong-password", backend, arr)
                << b << separate << "password" << int(TransferResult::Status::SignInFailed)
                << "Netsis Hata : Netsis kullanıcı adı veya şifresi hatalı.";
            QTest::addRow("%s-%s-unreachable", backend, arr)
                << b << separate << "store" << int(TransferResult::Status::SignInFailed)
                << "NetopenX ayarları bulunamıyor...\nNetsis Server'e bağlanamadı !...";
            // A given number must be exactly 15 characters, so 14 and 16 are both refused and
            // echoed in the message.
            QTest::addRow("%s-%s-short-number", backend, arr)
                << b << separate << "number14" << int(TransferResult::Status::Failed)
                << "Belge numarası 15 karakter olmalı: A0000000000001";
            QTest::addRow("%s-%s-long-number", backend, arr)
                << b << separate << "number16" << int(TransferResult::Status::Failed)
                << "Belge numarası 15 karakter olmalı: A000000000000001";
            QTest::addRow("%s-%s-discount-above-100", backend, arr)
                << b << separate << "discount" << int(TransferResult::Status::Failed)
                << "AB123 kaleminin iskontosu 100'den büyük olamaz.";
            QTest::addRow("%s-%s-no-quantity-prices-with-vat", backend, arr)
                << b << separate << "quantity" << int(TransferResult::Status::Failed)
                << "AB123 kaleminin miktarı sıfırdan büyük olmalı.";
            QTest::addRow("%s-%s-customer-not-in-erp", backend, arr)
                << b << separate << "customer" << int(TransferResult::Status::Failed)
                << "Cari kart bulunamadı: 120.01.001";
        }
    }
}

void TestOrderTransfer::refusedInputLeavesTheOrderWaiting()
{
    DERNOVA_STORES(s);
    QFETCH(QString, fault);
    QFETCH(int, status);
    QFETCH(QString, message);
    Order o;
    if (fault == QLatin1String("product"))
        o.codes = {QStringLiteral("AB123"), QStringLiteral("ZZ9")};
    const qint64 no = addOrder(s.appDb(), o);
    OrderTransfer::Context c = s.context();
    TransferRequest req = request(no);
    if (fault == QLatin1String("password"))
        c.login.password = QStringLiteral("yanlış");
    if (fault == QLatin1String("store"))
        c.companyStore = []() -> Database & { throw NetsisError(QStringLiteral("Netsis Server'e bağlanamadı !...")); };
    if (fault == QLatin1String("number14"))
        req.number = QStringLiteral("A0000000000001");
    if (fault == QLatin1String("number16"))
        req.number = QStringLiteral("A000000000000001");
    if (fault == QLatin1String("discount"))
        s.appDb().exec(QStringLiteral("UPDATE tb_siparisdetay SET isk3 = 101 WHERE siparis_no = :n"), {{QStringLiteral("n"), no}});
    if (fault == QLatin1String("quantity")) {
        s.appDb().exec(QStringLiteral("UPDATE tb_siparisdetay SET miktar = 0 WHERE siparis_no = :n"), {{QStringLiteral("n"), no}});
        // The quantity fault is tested with prices that include VAT, as the row name says.
        c.kdvDahil = true;
    }
    if (fault == QLatin1String("customer"))
        s.companyDb().exec(QStringLiteral("DELETE FROM TBLCASABIT WHERE CARI_KOD = :c"), {{QStringLiteral("c"), Customer}});

    const TransferResult r = OrderTransfer(c).transfer(req);
    QCOMPARE(int(r.status), status);
    QCOMPARE(r.message, message);
    // For every fault the request stays "H" with no aktaran, and none of the three ERP tables gets
    // a row.
    QCOMPARE(state(s.appDb(), no), QStringLiteral("H"));
    QVERIFY(value(s.appDb(), QStringLiteral("SELECT aktaran FROM TB_SIPARIS WHERE siparis_no = :n"),
                  {{QStringLiteral("n"), no}})
                .isNull());
    QCOMPARE(value(s.companyDb(), QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")).toInt(), 0);
    QCOMPARE(value(s.companyDb(), QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA")).toInt(), 0);
    QCOMPARE(value(s.companyDb(), QStringLiteral("SELECT COUNT(*) FROM TBLFATUEK")).toInt(), 0);
}

void TestOrderTransfer::raceOfTwoTransfers()
{
    DERNOVA_STORES(s);
    const qint64 no = addOrder(s.appDb());
    // Two programs, each with its own connections, transfer the same order
    // at the same moment.
    const ConnectionSettings appSettings = s.app->settings();
    const ConnectionSettings companySettings = s.company ? s.company->settings() : appSettings;
    const bool separateStore = separate;
    // Each thread writes only its own slot, indexed by t.
    QList<TransferResult> results(2);
    QList<QThread *> threads;
    std::atomic<int> ready{0};
    for (int t = 0; t < 2; ++t) {
        threads << QThread::create([&, t] {
            // Each thread opens its own connections from the stores' settings; in the shared
            // arrangement company is left closed and companyStore returns app.
            Database app;
            app.open(appSettings);
            Database company;
            if (separateStore)
                company.open(companySettings);
            OrderTransfer::Context c;
            c.app = &app;
            // Captures the thread's own app and company by reference; both live until the thread's
            // transfer returns.
            c.companyStore = [&]() -> Database & { return separateStore ? company : app; };
            c.login = login();
            // Distinct user codes, D01 and D02, for the two desks.
            c.userCode = QStringLiteral("D0%1").arg(t + 1);
            // Both hold their sign-in before either builds.
            c.checkpoint = [&](OrderTransfer::Step at) {
                if (at == OrderTransfer::Step::SignedIn)
                    QThread::msleep(50);
            };
            // Each thread waits until both have built their context, so the two transfers start
            // together.
            ++ready;
            while (ready.load() < 2)
                QThread::yieldCurrentThread();
            results[t] = OrderTransfer(c).transfer(request(no));
        });
    }
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        // Waits up to 30 seconds for each thread before deleting it; QThread::create gives threads
        // with no parent.
        QVERIFY(t->wait(30000));
        delete t;
    }
    const int done = int(results[0].ok()) + int(results[1].ok());
    // Exactly one of the two transfers succeeds.
    QCOMPARE(done, 1);
    // The loser finds the order transferred, or (PostgreSQL) still being
    // transferred by the winner.
    const TransferResult &loser = results[0].ok() ? results[1] : results[0];
    QVERIFY(loser.status == TransferResult::Status::AlreadyTransferred
            || (backend == QLatin1String("postgres") && loser.status == TransferResult::Status::Busy));
    QCOMPARE(erpOrders(s.companyDb(), no), 1);
    // One ERP head and a transferred request, whichever thread won.
    QCOMPARE(state(s.appDb(), no), QStringLiteral("E"));
}

void TestOrderTransfer::transferInProgressIsAnsweredAtOnce()
{
    DERNOVA_STORES(s);
    // Needs a second connection holding a row lock, which the test only sets up on PostgreSQL.
    if (backend != QLatin1String("postgres"))
        QSKIP("one desk writes to an embedded store at a time");
    const qint64 no = addOrder(s.appDb());
    // Another desk's transfer holds the request.
    std::unique_ptr<Database> other = s.app->connect();
    std::optional<Database::Transaction> held;
    // The transaction stays open while held has a value, keeping the row lock taken by FOR UPDATE
    // below.
    held.emplace(*other);
    other->query(QStringLiteral("SELECT siparis_no FROM TB_SIPARIS WHERE siparis_no = :n FOR UPDATE"),
                 {{QStringLiteral("n"), no}});

    // The transfer returns Busy while the row is locked, writes no head and leaves the request
    // "H".
    const TransferResult busy = OrderTransfer(s.context()).transfer(request(no));
    QCOMPARE(busy.status, TransferResult::Status::Busy);
    QCOMPARE(erpOrders(s.companyDb(), no), 0);
    QCOMPARE(state(s.appDb(), no), QStringLiteral("H"));
    // The bulk transfer passes it by.
    const OrderTransfer::BulkResult bulk =
        OrderTransfer(s.context()).transferMany({no}, QStringLiteral("A"), QDate(2026, 12, 14));
    // transferMany lists the locked request as skipped and records no failure.
    QCOMPARE(bulk.skipped, QList<qint64>{no});
    QVERIFY(!bulk.failure);

    held.reset(); // rolled back
    QVERIFY(OrderTransfer(s.context()).transfer(request(no)).ok());
    QCOMPARE(erpOrders(s.companyDb(), no), 1);
}

void TestOrderTransfer::bulkSkipsAndStops()
{
    DERNOVA_STORES(s);
    Order locked;
    // A locked request and one already transferred are put between the others to be skipped.
    locked.locked = QStringLiteral("E");
    Order transferred;
    transferred.state = QStringLiteral("E");
    const qint64 first = addOrder(s.appDb());
    const qint64 lockedNo = addOrder(s.appDb(), locked);
    const qint64 doneNo = addOrder(s.appDb(), transferred);
    const qint64 second = addOrder(s.appDb());
    const qint64 third = addOrder(s.appDb());
    const qint64 fourth = addOrder(s.appDb());

    // The company store goes away after the second transfer.
    int opened = 0;
    OrderTransfer::Context c = s.context();
    // Skipped requests must not open the company store, or the third opening would come before
    // third and the failure would fall on another request.
    c.companyStore = [&]() -> Database & {
        if (++opened > 2)
            throw NetsisError(QStringLiteral("Netsis Server'e bağlanamadı !..."));
        return s.companyDb();
    };
    QList<qint64> printed;
    const OrderTransfer::BulkResult bulk = OrderTransfer(c).transferMany(
        {first, lockedNo, doneNo, second, third, fourth}, QStringLiteral("B"), QDate(2026, 12, 14), {},
        [&](qint64 no, const QString &cari, const QString &number) {
            QCOMPARE(cari, Customer);
            QVERIFY(number.startsWith(QLatin1Char('B')));
            printed << no;
        });
    QCOMPARE(bulk.transferred, (QList<qint64>{first, second}));
    QCOMPARE(printed, bulk.transferred);
    // Skipped requests are listed in the order they were met.
    QCOMPARE(bulk.skipped, (QList<qint64>{lockedNo, doneNo}));
    QVERIFY(bulk.failure.has_value());
    // The run stops at third with SignInFailed, so fourth is never tried and stays "H".
    QCOMPARE(bulk.failedOrder, third);
    QCOMPARE(bulk.failure->status, TransferResult::Status::SignInFailed);
    QCOMPARE(state(s.appDb(), first), QStringLiteral("E"));
    QCOMPARE(state(s.appDb(), second), QStringLiteral("E"));
    QCOMPARE(state(s.appDb(), third), QStringLiteral("H"));
    QCOMPARE(state(s.appDb(), fourth), QStringLiteral("H"));
    QCOMPARE(state(s.appDb(), lockedNo), QStringLiteral("H"));
    // Two heads in total, one for each of first and second.
    QCOMPARE(value(s.companyDb(), QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")).toInt(), 2);
}

void TestOrderTransfer::printedOrder()
{
    DERNOVA_STORES(s);
    Order o;
    // A note with markup characters and quotes checks that the printed header keeps them as they
    // are.
    o.note = QStringLiteral("Not <b>kalın</b> & \"tırnak\"");
    const qint64 no = addOrder(s.appDb(), o);
    OrderTransfer transfer(s.context());
    const TransferResult r = transfer.transfer(request(no));
    QVERIFY(r.ok());
    // Builds the SiparisBas report from the ERP document with two rows, one per line, and header
    // fields holding the number, the customer line and the note.
    const Report report = transfer.printed(0, Customer, r.number);
    QCOMPARE(report.name, QStringLiteral("SiparisBas"));
    QCOMPARE(report.rows.rowCount(), 2);
    QStringList header;
    for (const ReportField &f : report.header)
        header << f.value;
    QVERIFY(header.contains(r.number));
    // The customer line keeps its angle brackets, ampersand and quotes unchanged.
    QVERIFY(header.contains(QStringLiteral("120.01.001 ŞİŞLİ <OTO> & \"PARÇA\"")));
    QVERIFY(header.contains(o.note));
    // A number with no ERP document throws instead of giving an empty report.
    QVERIFY_THROWS_EXCEPTION(NetsisError, transfer.printed(0, Customer, QStringLiteral("YOK000000000001")));
}

QTEST_GUILESS_MAIN(TestOrderTransfer)
#include "tst_ordertransfer.moc"
