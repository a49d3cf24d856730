/*
 * Table-driven checks of StockStatus. StockStatus::code turns one product's per-warehouse balance,
 * receipt and on-the-way quantities, plus its minimum order, critical quantity and supplier-stock
 * flag, into a status code for one warehouse. codeForFilter maps a filter value such as S1 to one
 * of those codes. Each code_data row fixes the inputs and the four codes expected.
 */
#include "search/StockStatus.h"

#include <QtTest>

namespace {

// Whole-number Money from an int, so the tables can stay in plain ints.
Money m(int value)
{
    return Money::fromInteger(value);
}

} // namespace

class TestStockStatus : public QObject
{
    Q_OBJECT

private slots:
    void code_data();
    void code();
    void filterValues_data();
    void filterValues();
};

// One product: the four warehouses as "balance/receipt/on the way" and the
// product's minimum order, critical quantity and supplier stock.
void TestStockStatus::code_data()
{
    QTest::addColumn<QList<int>>("stock"); // 12 numbers: warehouse 1 to 4, three each
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("critical");
    QTest::addColumn<bool>("supplier");
    QTest::addColumn<QStringList>("codes");

    const QList<int> none(12, 0);
    // Warehouses 3 and 4 hold nothing but 1 and 2 do, so those two report 3ARA instead of 5YOK.
    QTest::newRow("enough in stock") << QList<int>{10, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0} << 1 << 2 << false
                                     << QStringList{"1VAR", "1VAR", "3ARA", "3ARA"};
    QTest::newRow("exactly the minimum, above critical") << QList<int>{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 4 << 3 << false
                                                         << QStringList{"1VAR", "3ARA", "3ARA", "3ARA"};
    QTest::newRow("below the minimum is critical") << QList<int>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 4 << 0 << false
                                                   << QStringList{"2KRT", "3ARA", "3ARA", "3ARA"};
    // A balance of 2 is not below the minimum of 1, but reaching the critical quantity of 2 alone
    // makes it 2KRT.
    QTest::newRow("at the critical quantity is critical") << QList<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 1 << 2 << false
                                                          << QStringList{"2KRT", "3ARA", "3ARA", "3ARA"};
    // Only balances elsewhere give 3ARA: warehouse 2's 4 on the way still leaves warehouses 3 and
    // 4 at 5YOK.
    QTest::newRow("receipt before on the way") << QList<int>{0, 1, 1, 0, 0, 4, 0, 0, 0, 0, 0, 0} << 1 << 1 << false
                                               << QStringList{"3MAL", "3YOL", "5YOK", "5YOK"};
    QTest::newRow("negative balance counts as none") << QList<int>{-3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 1 << 1 << false
                                                     << QStringList{"3YOL", "5YOK", "5YOK", "5YOK"};
    QTest::newRow("supplier stock: main only") << none << 1 << 1 << true << QStringList{"3TOP", "5YOK", "5YOK", "5YOK"};
    // Warehouse 4's balance of 6 gives warehouse 1 3ARA ahead of its supplier stock, which would
    // otherwise give 3TOP.
    QTest::newRow("another warehouse before the supplier") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0} << 1 << 0 << true
                                                           << QStringList{"3ARA", "3ARA", "3ARA", "1VAR"};
    // A critical quantity of 0 turns "nothing" into 4SU; compare the last row, where 5 gives 5YOK.
    QTest::newRow("not kept in stock: by order") << none << 1 << 0 << false << QStringList{"4SU", "4SU", "4SU", "4SU"};
    QTest::newRow("supplier stock, not kept") << none << 1 << 0 << true << QStringList{"3TOP", "4SU", "4SU", "4SU"};
    QTest::newRow("nothing anywhere") << none << 1 << 5 << false << QStringList{"5YOK", "5YOK", "5YOK", "5YOK"};
}

void TestStockStatus::code()
{
    QFETCH(QList<int>, stock);
    QFETCH(int, minimum);
    QFETCH(int, critical);
    QFETCH(bool, supplier);
    QFETCH(QStringList, codes);

    StockStatus::ProductStock p;
    for (int w = 0; w < StockStatus::Warehouses; ++w)
        p.warehouses[size_t(w)] = {m(stock.at(3 * w)), m(stock.at(3 * w + 1)), m(stock.at(3 * w + 2))};
    p.minimumOrder = m(minimum);
    p.criticalQuantity = m(critical);
    p.supplierHasStock = supplier;
    QStringList got;
    for (int w = 0; w < StockStatus::Warehouses; ++w)
        got << StockStatus::code(p, w);
    QCOMPARE(got, codes);
}

void TestStockStatus::filterValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("code"); // empty: no code
    QTest::newRow("S1") << "S1" << "1VAR";
    QTest::newRow("S2") << "S2" << "2KRT";
    QTest::newRow("S3") << "S3" << "3YOL";
    QTest::newRow("S4") << "S4" << "4SU";
    QTest::newRow("S5") << "S5" << "5YOK";
    QTest::newRow("S6") << "S6" << "3ARA";
    QTest::newRow("S7") << "S7" << "3MAL";
    QTest::newRow("S8") << "S8" << "3TOP";
    // S9, S0, a blank, lower case and a longer value give no code: only exact values S1 to S8
    // match.
    QTest::newRow("S9") << "S9" << "";
    QTest::newRow("S0") << "S0" << "";
    QTest::newRow("blank") << " " << "";
    QTest::newRow("lower case") << "s1" << "";
    QTest::newRow("longer") << "S10" << "";
}

void TestStockStatus::filterValues()
{
    QFETCH(QString, value);
    QFETCH(QString, code);
    const std::optional<QString> got = StockStatus::codeForFilter(value);
    QCOMPARE(got.value_or(QString()), code);
    // An empty expected code means nullopt, which keeps "no code" apart from a code that is an
    // empty string.
    QCOMPARE(got.has_value(), !code.isEmpty());
}

QTEST_GUILESS_MAIN(TestStockStatus)
#include "tst_stockstatus.moc"
