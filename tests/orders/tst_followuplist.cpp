/*
 * Tests FollowUp (the stock follow-up list) and SupplierBrands over SearchFixture's catalogue, on
 * both backends. The helpers add entries and read back their INCKEYNO, list a customer's followed
 * codes through Procedures::ap_TakipListesi, count TB_SEPET rows, and build the basket fields a
 * move writes. The tests cover which stock states count as arrived, moving ticked rows to the
 * basket all or nothing, one entry per customer and product, codes containing quotes, removal
 * limited to the owning customer, the listing by salesman, and brand lookup.
 */
#include "../search/SearchFixture.h"

#include "orders/FollowUpList.h"
#include "search/SupplierBrands.h"

#include <QtTest>

#include <stdexcept>

using namespace SearchFixture;

// The follow-up list over the small catalogue of SearchFixture, whose stock
// states are: 0986452041 1VAR, KRT-1 2KRT, YOL-1 3YOL, MAL-1 3MAL, X9 4SU.
class TestFollowUpList : public QObject
{
    Q_OBJECT

    static qint64 follow(Database &db, const QString &code, qint64 quantity, const QString &customer = Customer)
    {
        // Returns -1 when add does not report Added; otherwise the key of the customer's row for
        // the code. The lookup relies on there being one row per customer and code, which
        // productIsFollowedOnce checks.
        if (FollowUp::add(db, customer, code, Money::fromInteger(quantity)) != FollowUp::AddResult::Added)
            return -1;
        return db.scalar(QStringLiteral("SELECT INCKEYNO FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU = :c AND STOK_KODU = :s"),
                         {{QStringLiteral("c"), customer}, {QStringLiteral("s"), code}})
            .toLongLong();
    }

    static QStringList followed(Database &db, const QString &customer = Customer)
    {
        // Codes are returned in the order the procedure lists them.
        return codes(Procedures::ap_TakipListesi(db, customer));
    }

    static int basketRows(Database &db, const QString &code)
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c AND stok_kodu = :s"),
                         {{QStringLiteral("c"), Customer}, {QStringLiteral("s"), code}})
            .toInt();
    }

    static BasketLine writer()
    {
        // Every row moved to the basket must carry exactly these fields, as
        // tickedRowsMoveToTheBasket checks.
        BasketLine w;
        w.cariKodu = Customer;
        w.plasiyermi = QStringLiteral("E");
        w.plasiyerKodu = QStringLiteral("P01");
        w.terminalNo = 2;
        w.kayitId = QStringLiteral("P01");
        return w;
    }

private slots:
    void arrivalFollowsTheStockStatus_data();
    void arrivalFollowsTheStockStatus();
    void tickedRowsMoveToTheBasket_data() { TestStore::addBackends(); }
    void tickedRowsMoveToTheBasket();
    void moveIsAllOrNothing_data() { TestStore::addBackends(); }
    void moveIsAllOrNothing();
    void productIsFollowedOnce_data();
    void productIsFollowedOnce();
    void quotedStockCode_data() { TestStore::addBackends(); }
    void quotedStockCode();
    void removeStaysInTheCustomersList_data() { TestStore::addBackends(); }
    void removeStaysInTheCustomersList();
    void salesmanSeesHisCustomers_data() { TestStore::addBackends(); }
    void salesmanSeesHisCustomers();
    void supplierBrands_data() { TestStore::addBackends(); }
    void supplierBrands();
};

void TestFollowUpList::arrivalFollowsTheStockStatus_data()
{
    // status is the stok_durum the procedure shows for the code, and arrived is whether isArrived
    // accepts it. Only 1VAR and 2KRT count as arrived.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("arrived");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        QTest::addRow("%s in stock", backend) << b << "0986452041" << "1VAR" << true;
        QTest::addRow("%s critical", backend) << b << "KRT-1" << "2KRT" << true;
        QTest::addRow("%s on the way", backend) << b << "YOL-1" << "3YOL" << false;
        QTest::addRow("%s goods receipt", backend) << b << "MAL-1" << "3MAL" << false;
        QTest::addRow("%s brought in when ordered", backend) << b << "X9" << "4SU" << false;
    }
}

void TestFollowUpList::arrivalFollowsTheStockStatus()
{
    DERNOVA_STORE(store);
    QFETCH(QString, code);
    QFETCH(QString, status);
    QFETCH(bool, arrived);
    Database &db = store.db();
    fill(db);
    const qint64 key = follow(db, code, 4);
    QVERIFY(key > 0);
    follow(db, code, 1, OtherCustomer); // another customer's entry never shows

    const RowSet list = Procedures::ap_TakipListesi(db, Customer);
    QCOMPARE(codes(list), QStringList{code});
    QCOMPARE(list.value(0, "stok_durum").toString(), status);
    QCOMPARE(list.value(0, "INCKEYNO").toLongLong(), key);
    // The quantity 4 given to follow comes back as miktar.
    QCOMPARE(Money::fromVariant(list.value(0, "miktar")), std::optional(Money::fromInteger(4)));
    QCOMPARE(FollowUp::isArrived(status), arrived);

    // arrivals keeps only arrived rows, with a fixed column order. A new entry has onay 0, since
    // it has not been ticked.
    const RowSet arrivals = FollowUp::arrivals(db, Customer);
    QCOMPARE(codes(arrivals), arrived ? QStringList{code} : QStringList{});
    if (arrived) {
        QCOMPARE(arrivals.columns(), (QStringList{"INCKEYNO", "stok_kodu", "stok_adi", "miktar", "stok_durum", "onay",
                                                  "MARKA", "URETICI_KODU"}));
        QCOMPARE(arrivals.value(0, "onay").toInt(), 0);
    }
}

void TestFollowUpList::tickedRowsMoveToTheBasket()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const qint64 krt = follow(db, QStringLiteral("KRT-1"), 5);
    const qint64 ab = follow(db, QStringLiteral("AB-100"), 2);
    const qint64 x9 = follow(db, QStringLiteral("X9"), 7);
    // setTick returns the number of rows changed, so a row of the given customer yields 1.
    QCOMPARE(FollowUp::setTick(db, krt, Customer, true), 1);
    QCOMPARE(FollowUp::setTick(db, x9, Customer, true), 1);
    QCOMPARE(FollowUp::setTick(db, ab, OtherCustomer, true), 0); // not that customer's row

    // Only ticked rows among the given keys move. ab is unticked, so it stays, and the count is 2.
    QCOMPARE(FollowUp::moveToBasket(db, {krt, ab, x9}, writer()), 2);

    QCOMPARE(followed(db), QStringList{"AB-100"});
    QCOMPARE(basketRows(db, QStringLiteral("AB-100")), 0);
    const RowSet basket = db.query(QStringLiteral("SELECT stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
                                                  "kayit_id, cep_isk, sp_not, OZELFIYAT FROM TB_SEPET "
                                                  "WHERE cari_kodu = :c AND stok_kodu IN ('KRT-1', 'X9') ORDER BY stok_kodu"),
                                   {{QStringLiteral("c"), Customer}});
    QCOMPARE(codes(basket), (QStringList{"KRT-1", "X9"}));
    // The expected quantities follow the basket query's stok_kodu order: KRT-1, then X9.
    const qint64 quantities[] = {5, 7};
    for (int r = 0; r < 2; ++r) {
        QCOMPARE(Money::fromVariant(basket.value(r, "miktar")), std::optional(Money::fromInteger(quantities[r])));
        QCOMPARE(basket.value(r, "plasiyermi").toString(), QStringLiteral("E"));
        QCOMPARE(basket.value(r, "plasiyer_kodu").toString(), QStringLiteral("P01"));
        QCOMPARE(basket.value(r, "terminal_no").toInt(), 2);
        QCOMPARE(basket.value(r, "kayit_id").toString(), QStringLiteral("P01"));
        // The basket fields that writer does not set are written as zero or empty.
        QCOMPARE(Money::fromVariant(basket.value(r, "cep_isk")), std::optional(Money()));
        QCOMPARE(basket.value(r, "sp_not").toString(), QString());
        QCOMPARE(Money::fromVariant(basket.value(r, "OZELFIYAT")), std::optional(Money()));
    }
    // Moved rows are gone: a second press moves nothing.
    QCOMPARE(FollowUp::moveToBasket(db, {krt, ab, x9}, writer()), 0);
}

void TestFollowUpList::moveIsAllOrNothing()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const qint64 krt = follow(db, QStringLiteral("KRT-1"), 5);
    const qint64 ab = follow(db, QStringLiteral("AB-100"), 2);
    const qint64 x9 = follow(db, QStringLiteral("X9"), 7);
    // The last ticked line is one the basket refuses (above the largest
    // quantity), after the first has been written.
    db.exec(QStringLiteral("UPDATE TB_STOKTAKIPLISTESI SET MIKTAR = :m WHERE INCKEYNO = :k"),
            {{QStringLiteral("m"), QStringLiteral("2000000")}, {QStringLiteral("k"), x9}});
    FollowUp::setTick(db, krt, Customer, true);
    FollowUp::setTick(db, x9, Customer, true);

    // The throw comes after KRT-1 was written. The checks below show KRT-1 is not in the basket
    // and all three entries are still followed, so nothing of the move remained.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FollowUp::moveToBasket(db, {krt, ab, x9}, writer()));

    QCOMPARE(followed(db), (QStringList{"KRT-1", "AB-100", "X9"}));
    QCOMPARE(basketRows(db, QStringLiteral("KRT-1")), 0);
    QCOMPARE(basketRows(db, QStringLiteral("X9")), 0);
}

void TestFollowUpList::productIsFollowedOnce_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("customer");  // of the second addition
    QTest::addColumn<qint64>("quantity");   // of the second addition
    QTest::addColumn<int>("result");        // FollowUp::AddResult
    QTest::addColumn<int>("rows");          // of the product afterwards
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        // After the first addition (Customer, quantity 3): the same customer is refused as
        // AlreadyFollowed even with quantity 0, so the duplicate check comes before the quantity
        // check. Another customer with 9 is Added, giving 2 rows; with 0 it gets NoQuantity.
        QTest::addRow("%s same customer", backend) << b << Customer << qint64(9)
                                                   << int(FollowUp::AddResult::AlreadyFollowed) << 1;
        QTest::addRow("%s same customer, no quantity", backend)
            << b << Customer << qint64(0) << int(FollowUp::AddResult::AlreadyFollowed) << 1;
        QTest::addRow("%s other customer", backend) << b << OtherCustomer << qint64(9)
                                                    << int(FollowUp::AddResult::Added) << 2;
        QTest::addRow("%s other customer, no quantity", backend)
            << b << OtherCustomer << qint64(0) << int(FollowUp::AddResult::NoQuantity) << 1;
    }
}

void TestFollowUpList::productIsFollowedOnce()
{
    DERNOVA_STORE(store);
    QFETCH(QString, customer);
    QFETCH(qint64, quantity);
    QFETCH(int, result);
    QFETCH(int, rows);
    Database &db = store.db();
    fill(db);
    const QString code = QStringLiteral("YOL-1");
    QCOMPARE(FollowUp::add(db, Customer, code, Money::fromInteger(3)), FollowUp::AddResult::Added);
    QVERIFY(FollowUp::isFollowed(db, Customer, code));
    QCOMPARE(FollowUp::isFollowed(db, OtherCustomer, code), false);

    QCOMPARE(int(FollowUp::add(db, customer, code, Money::fromInteger(quantity))), result);

    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKTAKIPLISTESI WHERE STOK_KODU = :s"),
                       {{QStringLiteral("s"), code}})
                 .toInt(),
             rows);
    // The first entry keeps its quantity.
    QCOMPARE(Money::fromVariant(Procedures::ap_TakipListesi(db, Customer).value(0, "miktar")),
             std::optional(Money::fromInteger(3)));
}

void TestFollowUpList::quotedStockCode()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    // The code holds a quote, a semicolon and a comment marker. Every FollowUp call below must
    // treat it as plain text.
    const QString code = QStringLiteral("O'R-1';--");
    db.exec(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, MARKA, BR1_PAYDA, LISTE_FIAT, KDV_ORANI, "
                           "KRITIK_MIKTAR, FABRIKA_STOK) VALUES (:k, 'TIRNAKLI PARÇA', 'DAYKO', 1, 10, 20, 0, 0)"),
            {{QStringLiteral("k"), code}});
    // Stock 9 in warehouse 1 makes this code arrived, so arrivals lists it and not YOL-1.
    db.exec(QStringLiteral("INSERT INTO TBLSTOKDEPO (STOK_KODU, DEPO_KODU, BAKIYE, MALKABUL, YOLDA) VALUES (:k, 1, 9, 0, 0)"),
            {{QStringLiteral("k"), code}});
    follow(db, QStringLiteral("YOL-1"), 1);
    const qint64 key = follow(db, code, 2);
    QVERIFY(key > 0);
    QVERIFY(FollowUp::isFollowed(db, Customer, code));
    QCOMPARE(FollowUp::add(db, Customer, code, Money::fromInteger(2)), FollowUp::AddResult::AlreadyFollowed);
    QCOMPARE(codes(FollowUp::arrivals(db, Customer)), QStringList{code});
    QCOMPARE(followed(db), (QStringList{"YOL-1", code}));
    QCOMPARE(FollowUp::remove(db, key, Customer), 1);
    QCOMPARE(followed(db), QStringList{"YOL-1"});
}

void TestFollowUpList::removeStaysInTheCustomersList()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const qint64 key = follow(db, QStringLiteral("X9"), 1);
    follow(db, QStringLiteral("X9"), 1, OtherCustomer);
    // Removal needs both the key and its customer: OtherCustomer cannot remove Customer's row.
    QCOMPARE(FollowUp::remove(db, key, OtherCustomer), 0);
    QCOMPARE(followed(db), QStringList{"X9"});
    QCOMPARE(FollowUp::remove(db, key, Customer), 1);
    QCOMPARE(followed(db), QStringList{});
    // The other customer's own X9 entry is untouched.
    QCOMPARE(followed(db, OtherCustomer), QStringList{"X9"});
}

void TestFollowUpList::salesmanSeesHisCustomers()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    // Only Customer is given salesman P01, so only its entry is listed for P01.
    db.exec(QStringLiteral("UPDATE TB_CARISABIT SET PLASIYER_KODU = 'P01' WHERE cari_kod = :c"),
            {{QStringLiteral("c"), Customer}});
    follow(db, QStringLiteral("0986452041"), 1);
    follow(db, QStringLiteral("KRT-1"), 1, OtherCustomer);

    const RowSet own = Procedures::ap_TakipListesiTum(db, QStringLiteral("P01"));
    QCOMPARE(own.rowCount(), 1);
    QCOMPARE(own.value(0, "CARI_KOD").toString(), Customer);
    QCOMPARE(own.value(0, "CARI_ISIM").toString(), QStringLiteral("ŞİŞLİ OTO"));
    QCOMPARE(own.value(0, "STOK_KODU").toString(), QStringLiteral("0986452041"));
    QCOMPARE(own.value(0, "PLASIYER_KODU").toString(), QStringLiteral("P01"));
    QCOMPARE(own.value(0, "MARKA").toString(), QStringLiteral("BOSCHAN"));
    QCOMPARE(Money::fromVariant(own.value(0, "STOK_BAKIYE")), std::optional(Money::fromInteger(50)));
    QCOMPARE(Money::fromVariant(own.value(0, "LISTE_FIAT")), std::optional(Money::fromInteger(1000)));
    QVERIFY(!own.value(0, "KAYIT_ZAMANI").isNull());

    // An unknown salesman lists nothing. nullopt lists both customers' entries.
    QCOMPARE(Procedures::ap_TakipListesiTum(db, QStringLiteral("P99")).rowCount(), 0);
    QCOMPARE(Procedures::ap_TakipListesiTum(db, std::nullopt).rowCount(), 2);
}

void TestFollowUpList::supplierBrands()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const QStringList brands = SupplierBrands::load(db);
    // The brands come back sorted. firstStartingWith returns the index of the first brand starting
    // with the prefix, or -1 for no match, for a prefix of another case, and for an empty prefix.
    QCOMPARE(brands, (QStringList{"BOSCHAN", "DAYKO", "FEBIR", "MAHLEX"}));
    QCOMPARE(SupplierBrands::firstStartingWith(brands, QStringLiteral("D")), 1);
    QCOMPARE(SupplierBrands::firstStartingWith(brands, QStringLiteral("d")), -1); // case counts
    QCOMPARE(SupplierBrands::firstStartingWith(brands, QStringLiteral("Z")), -1);
    QCOMPARE(SupplierBrands::firstStartingWith(brands, QString()), -1);
}

QTEST_GUILESS_MAIN(TestFollowUpList)
#include "tst_followuplist.moc"
