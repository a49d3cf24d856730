/*
 * Tests the stock movement look-ups and procedures on the backends the data functions list:
 * customer codes by group, fiscal years, previous product codes, the running balance and amounts
 * of ap_GetStokHareket, the first discount shown in percent, ap_GetCariStokHareket per customer,
 * and MovementCode's switch between current and previous code. Each database test opens a store
 * with DERNOVA_STORE, fills it with ProductInfoFixture::fill and reads results back through the
 * column helper.
 */
#include "ProductInfoFixture.h"

#include "common/Money.h"
#include "productinfo/MovementCode.h"
#include "productinfo/StockMovements.h"

#include <QtTest>

// The look-ups and procedures of the stock movement windows.
class TestStockMovements : public QObject
{
    Q_OBJECT

    static QStringList column(const RowSet &rows, const char *name)
    {
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r) {
            const QVariant v = rows.value(r, QLatin1String(name));
            // A string that Money::parse accepts is shown as its double, so stored "14.0000"
            // compares as "14"; any other value, or text that is not money, falls back to
            // QVariant::toString.
            const auto m = v.typeId() == QMetaType::QString ? Money::parse(v.toString()) : std::nullopt;
            out << (m ? QString::number(m->toDouble()) : v.toString());
        }
        return out;
    }

private slots:
    void customerList_data()
    {
        TestStore::addBackends();
    }
    void customerList()
    {
        DERNOVA_STORE(store);
        // Every database test fills a fresh store with the same fixture, so all expected codes and
        // documents below come from it.
        ProductInfoFixture::fill(store.db());
        // A customer without a group sees only its own code.
        QCOMPARE(StockMovements::customerCodes(store.db(), QString(), SearchFixture::OtherCustomer),
                 QStringList{SearchFixture::OtherCustomer});
        // The group YOK likewise yields only the own code.
        QCOMPARE(StockMovements::customerCodes(store.db(), QStringLiteral("YOK"), SearchFixture::OtherCustomer),
                 QStringList{SearchFixture::OtherCustomer});
        // The group ŞİŞLİ yields two codes, in this order.
        QCOMPARE(StockMovements::customerCodes(store.db(), QStringLiteral("ŞİŞLİ"), SearchFixture::Customer),
                 QStringList({"120.01.001", "120.01.003"}));
        // Years come as name and year pairs, the later year first; the name is what
        // ap_GetStokHareket takes as its year argument.
        QCOMPARE(StockMovements::fiscalYears(store.db()),
                 QList<FiscalYear>({{"DERNOVA2025", "2025"}, {"DERNOVA2024", "2024"}}));
        QCOMPARE(StockMovements::previousCode(store.db(), QStringLiteral("0986452041")), QStringLiteral("0986-OLD"));
        // A code without a previous code gives an empty string rather than an error.
        QCOMPARE(StockMovements::previousCode(store.db(), QStringLiteral("OC1234")), QString());
    }

    // The running balance starts from the lines before the year, so the
    // second year goes on from the first.
    void runningBalance_data()
    {
        TestStore::addBackends();
    }
    void runningBalance()
    {
        DERNOVA_STORE(store);
        Database &db = store.db();
        ProductInfoFixture::fill(db);
        const QString code = QStringLiteral("0986452041");
        // Rows come back with B0002 before A0001; std::nullopt means no salesman filter.
        const RowSet y2024 = Procedures::ap_GetStokHareket(db, code, 0, QStringLiteral("DERNOVA2024"), std::nullopt);
        QCOMPARE(column(y2024, "FISNO"), QStringList({"B0002", "A0001"}));
        // The balance runs down the rows: 14 after B0002's +10 means 4 was carried in from before
        // 2024, and A0001's -3 then leaves 11.
        QCOMPARE(column(y2024, "YBAKIYE"), QStringList({"14", "11"}));
        QCOMPARE(column(y2024, "CLC_GIRIS_MIK"), QStringList({"10", "0"}));
        QCOMPARE(column(y2024, "CLC_CIKIS_MIK"), QStringList({"0", "3"}));
        // BAKIYE is the signed quantity of a single line: the G line counts +10, the C line -3.
        QCOMPARE(column(y2024, "BAKIYE"), QStringList({"10", "-3"}));
        QCOMPARE(column(y2024, "STHAR_GCKOD"), QStringList({"G", "C"}));
        QCOMPARE(y2024.value(0, QStringLiteral("STHAR_TARIH")).toDate(), QDate(2024, 3, 1));
        // The sale: 3 x 1000 gross, 3 x 800 net, VAT 20 %; first discount 20 %.
        QCOMPARE(column(y2024, "KDVLI").at(1), QStringLiteral("960"));
        // Worked: tutar is 3 x 1000 = 3000, the 20 % discount leaves 2400, VAT of 20 % on that is
        // 480, and KDVLI above is the unit 800 x 1.2 = 960.
        QCOMPARE(column(y2024, "tutar").at(1), QStringLiteral("3000"));
        QCOMPARE(column(y2024, "iskonto_yapilmis_tutar").at(1), QStringLiteral("2400"));
        QCOMPARE(column(y2024, "kdv_tutar").at(1), QStringLiteral("480"));
        QCOMPARE(column(y2024, "STHAR_SATISK1").at(1), QStringLiteral("20"));
        // ACIKLAMA shows the text ŞİŞLİ OTO on the C line but the code 320.01.001 on the G line.
        QCOMPARE(column(y2024, "ACIKLAMA").at(1), QStringLiteral("ŞİŞLİ OTO"));
        QCOMPARE(column(y2024, "ACIKLAMA").at(0), QStringLiteral("320.01.001"));

        const RowSet y2025 = Procedures::ap_GetStokHareket(db, code, 0, QStringLiteral("DERNOVA2025"), std::nullopt);
        QCOMPARE(column(y2025, "FISNO"), QStringList({"A0002", "A0003"}));
        // 2025 goes on from 2024's closing 11: A0002 brings it to 9 and A0003 to 8.
        QCOMPARE(column(y2025, "YBAKIYE"), QStringList({"9", "8"}));

        // A salesman sees his lines and those without a salesman.
        const RowSet p01 = Procedures::ap_GetStokHareket(db, code, 0, QStringLiteral("DERNOVA2025"), QStringLiteral("P01"));
        // With salesman P01 only A0003 is left; A0002 drops out.
        QCOMPARE(column(p01, "FISNO"), QStringList({"A0003"}));
        // An unknown year yields an empty result, not an error.
        QCOMPARE(Procedures::ap_GetStokHareket(db, code, 0, QStringLiteral("YOK"), std::nullopt).rowCount(), 0);
    }

    // "Sat. İsk.1": the ERP keeps the first discount divided by 100000 with
    // six decimals; the line shows it in percent again, whatever the rate.
    void firstDiscount_data()
    {
        // Each of the two backends gets all thirteen rates; stored times 100000 is the expected
        // percent, e.g. 0.000125 gives 12.5, and the last two rates carry more than six decimals
        // so the conversion must not round to six.
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("percent");
        for (const char *b : {"sqlite", "postgres"}) {
            const QString backend = QLatin1String(b);
            const struct
            {
                const char *stored;
                const char *percent;
            } rates[] = {{"0.000230", "23"},   {"0.000070", "7"},    {"0.000333", "33.3"}, {"0.000125", "12.5"},
                         {"0.000200", "20"},   {"0.000005", "0.5"},  {"0.000999", "99.9"}, {"0.000455", "45.5"},
                         {"0.000001", "0.1"},  {"0.000000", "0"},    {"0.001000", "100"},
                         {"0.0003333", "33.33"}, {"0.000123456", "12.3456"}};
            // %% in the row name prints a literal percent sign.
            for (const auto &rate : rates)
                QTest::addRow("%s %s %%", b, rate.percent) << backend << rate.stored << rate.percent;
        }
    }
    void firstDiscount()
    {
        DERNOVA_STORE(store);
        QFETCH(QString, stored);
        QFETCH(QString, percent);
        Database &db = store.db();
        ProductInfoFixture::fill(db);
        // Exactly one row must change, so the rate lands on A0001 alone; it is bound as text.
        QCOMPARE(db.exec(QStringLiteral("UPDATE TBLSTHAR SET STHAR_SATISK = :rate WHERE FISNO = 'A0001'"),
                         {{QStringLiteral("rate"), stored}}),
                 1);
        const RowSet all = Procedures::ap_GetStokHareket(db, QStringLiteral("0986452041"), 0,
                                                         QStringLiteral("DERNOVA2024"), std::nullopt);
        // A0001 is the second row of the 2024 list, as runningBalance shows, so index 1 is the
        // changed line.
        QCOMPARE(column(all, "FISNO").at(1), QStringLiteral("A0001"));
        // Compared as Money, so 20 and 20.000000 count as equal.
        QCOMPARE(Money::fromVariant(all.value(1, QStringLiteral("STHAR_SATISK1"))), Money::parse(percent));
        // The customer view of 120.01.001 in 2024 holds only A0001, at index 0, and must convert
        // the rate the same way.
        const RowSet own = Procedures::ap_GetCariStokHareket(db, QStringLiteral("0986452041"), QStringLiteral("120.01.001"),
                                                             QStringLiteral("DERNOVA2024"), std::nullopt);
        QCOMPARE(Money::fromVariant(own.value(0, QStringLiteral("STHAR_SATISK1"))), Money::parse(percent));
    }

    void customerMovements_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("documents");
        for (const char *b : {"sqlite", "postgres"}) {
            const QString backend = QLatin1String(b);
            // Five cases per backend: own lines per year, 120.01.003 seeing A0002 in 2025, the
            // previous code 0986-OLD finding A0000, and 120.01.002 with no lines giving an empty
            // list.
            QTest::addRow("%s own 2024", b) << backend << "0986452041" << "120.01.001" << "DERNOVA2024" << QStringList{"A0001"};
            QTest::addRow("%s own 2025", b) << backend << "0986452041" << "120.01.001" << "DERNOVA2025" << QStringList{"A0003"};
            QTest::addRow("%s group 2025", b) << backend << "0986452041" << "120.01.003" << "DERNOVA2025" << QStringList{"A0002"};
            QTest::addRow("%s previous code", b) << backend << "0986-OLD" << "120.01.001" << "DERNOVA2024" << QStringList{"A0000"};
            QTest::addRow("%s none", b) << backend << "0986452041" << "120.01.002" << "DERNOVA2024" << QStringList{};
        }
    }
    void customerMovements()
    {
        DERNOVA_STORE(store);
        QFETCH(QString, stok);
        QFETCH(QString, cari);
        QFETCH(QString, year);
        QFETCH(QStringList, documents);
        ProductInfoFixture::fill(store.db());
        // The whole FISNO column is compared, so order and count both matter.
        QCOMPARE(column(Procedures::ap_GetCariStokHareket(store.db(), stok, cari, year, std::nullopt), "FISNO"), documents);
    }

    // Twice is back; without a previous code nothing changes.
    void codeToggle()
    {
        // The previous code is given with spaces around it; code() returns it trimmed after a
        // toggle.
        MovementCode code(QStringLiteral("0986452041"), QStringLiteral(" 0986-OLD "));
        QCOMPARE(code.code(), QStringLiteral("0986452041"));
        // toggle() returns true when it switched, and current() is false while the previous code
        // is in use.
        QVERIFY(code.toggle());
        QVERIFY(!code.current());
        QCOMPARE(code.code(), QStringLiteral("0986-OLD"));
        QVERIFY(code.toggle());
        QVERIFY(code.current());
        QCOMPARE(code.code(), QStringLiteral("0986452041"));

        // With an empty previous code toggle() fails and the current code stays.
        MovementCode without(QStringLiteral("OC1234"), QString());
        QVERIFY(!without.toggle());
        QVERIFY(without.current());
        QCOMPARE(without.code(), QStringLiteral("OC1234"));
    }
};

// Runs without a GUI application, as these tests open no window.
QTEST_GUILESS_MAIN(TestStockMovements)
#include "tst_stockmovements.moc"
