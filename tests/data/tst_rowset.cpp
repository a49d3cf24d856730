/*
 * Tests RowSet, a table of named columns whose values must come back with the exact type, content
 * and null state they went in with, and RowSetModel, which shows a RowSet that keeps growing from
 * a RowFeed. ListFeed serves prepared rows in bounded parts and can throw on a chosen part;
 * products builds deterministic rows, so any row can be rebuilt later for comparison.
 * compareExactly is the strict equality used throughout. The model tests cover background growth
 * driven by the event loop, and show that sort() and loadAll() first pull every remaining part
 * synchronously.
 */
#include "common/Money.h"
#include "data/RowFeed.h"
#include "data/RowSet.h"
#include "data/RowSetModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>

// Needed so RowSet::Row can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(RowSet::Row)

namespace {

// A feed over rows given beforehand, handing out at most `part` rows a time;
// it fails on the part that starts at `failAt`.
class ListFeed : public RowFeed
{
public:
    // part caps the rows one next() call hands out; failAt is a read position, and a call starting
    // there throws. The default -1 is never reached, since the position starts at 0 and only
    // grows.
    ListFeed(RowSet rows, int part, int failAt = -1)
        : m_rows(std::move(rows))
        , m_part(part)
        , m_failAt(failAt)
    {
    }
    QStringList columns() const override { return m_rows.columns(); }
    int remaining() const override { return m_rows.rowCount() - m_next; }
    bool atEnd() const override { return m_next >= m_rows.rowCount(); }
    // Returns min(rows, part) rows, cut at the end. For example, with 1000 rows, part 300 and
    // position 900, end = min(1000, 900 + 300) = 1000, so 100 rows come out.
    RowSet next(int rows) override
    {
        // The check comes before the counter, so a failed call is not counted in parts and does
        // not move the position.
        if (m_next == m_failAt)
            throw std::runtime_error("lost connection");
        ++parts;
        RowSet out(m_rows.columns());
        const int end = std::min(m_rows.rowCount(), m_next + std::min(rows, m_part));
        for (; m_next < end; ++m_next)
            out.addRow(m_rows.row(m_next));
        return out;
    }
    // Counts successful next() calls; tests read it to see whether the model has already asked for
    // data.
    int parts = 0;

private:
    RowSet m_rows;
    int m_part;
    int m_failAt;
    int m_next = 0;
};

// n product-like rows: code, name, brand (few values), amount text, integer, date.
RowSet products(int n, int from = 0)
{
    RowSet rows({QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"), QStringLiteral("Marka"),
                 QStringLiteral("LISTE_FIAT"), QStringLiteral("br1_payda"), QStringLiteral("TARIH")});
    // The brand comes from index i % 4, so only four distinct texts repeat. For example, i = 99999
    // gives index 3, the last entry.
    static const char *const brands[] = {"BOSCH", "MAHLE", "FEBI", "DAYCO"};
    for (int i = from; i < from + n; ++i) {
        // Code is K plus i zero-padded to six digits (i = 1099 gives K001099). The amount column
        // holds Money::fromRaw(i * 12345 mod 9999999) converted by toVariant, so i = 4 gives raw
        // 49380. The integer column is i % 7, and the date is 1 January 2024 plus i % 400 days.
        rows.addRow({QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')),
                     QStringLiteral("PARÇA %1 ÖN SOL").arg(i), QString::fromLatin1(brands[i % 4]),
                     Money::fromRaw(qint64(i) * 12345 % 9999999).toVariant(), i % 7,
                     QDate(2024, 1, 1).addDays(i % 400)});
    }
    return rows;
}

// The old row store: QVariants as given.
void compareExactly(const QVariant &actual, const QVariant &expected)
{
    // The checks are strict in order: same meta type, same null state, equal value.
    QCOMPARE(actual.metaType(), expected.metaType());
    QCOMPARE(actual.isNull(), expected.isNull());
    QCOMPARE(actual, expected);
    // QVariant equality on strings treats a null QString and an empty one as equal, so null-ness
    // is compared separately.
    if (expected.typeId() == QMetaType::QString)
        QCOMPARE(actual.toString().isNull(), expected.toString().isNull());
}

} // namespace

// The row store keeps every value as it was given (type, content, null or
// not), orders rows by any column, and holds a large result in a fraction of
// the memory a QVariant per cell takes.  Its model shows a result read in
// parts as it grows; sorting and loadAll() see every row.
class TestRowSet : public QObject
{
    Q_OBJECT

private slots:
    void valuesComeBackAsGiven_data();
    void valuesComeBackAsGiven();
    void rowsAndNames();
    void copiesShareUntilChanged();
    void addedColumnReadsEachRow();
    void appendKeepsValues();
    void sortByColumn_data();
    void sortByColumn();
    void largeResultIsLean();

    void modelGrowsPartByPart();
    void sortWaitsForEveryRow();
    void loadAllReadsTheRest();
    void failedPartStopsLoading();
};

void TestRowSet::valuesComeBackAsGiven_data()
{
    QTest::addColumn<RowSet::Row>("values");
    // An untyped QVariant and a typed null (QVariant constructed from a QMetaType) are different
    // values, and both must survive a round trip.
    const QVariant untyped;
    const QVariant nullText = QVariant(QMetaType::fromType<QString>());
    QTest::newRow("integers") << RowSet::Row{1, untyped, -7, 0, 2147483647};
    QTest::newRow("long integers") << RowSet::Row{qlonglong(1) << 40, qlonglong(-3), QVariant(QMetaType::fromType<qlonglong>())};
    QTest::newRow("doubles") << RowSet::Row{0.1, -2.5e300, 3.0, untyped};
    QTest::newRow("booleans") << RowSet::Row{true, false, untyped};
    // Holds QString() (null), an empty literal, a typed null string and a repeated text, so null,
    // empty and duplicate text stay apart.
    QTest::newRow("texts") << RowSet::Row{QStringLiteral("ŞANZIMAN"), QString(), QStringLiteral(""), nullText,
                                          QStringLiteral("ŞANZIMAN"), QStringLiteral("0986452041")};
    QTest::newRow("amount texts") << RowSet::Row{QStringLiteral("1234.5000"), QStringLiteral("0.0000"),
                                                 QStringLiteral("-0.5000"), nullText, QStringLiteral("99999999999999.9999")};
    // After amount-looking texts come texts that must not be normalised: "1.5", "-0.0000" and
    // "007.0000" return character for character.
    QTest::newRow("amount texts then other text")
        << RowSet::Row{QStringLiteral("10.0000"), QStringLiteral("1.5"), QStringLiteral("-0.0000"),
                       QStringLiteral("007.0000"), QStringLiteral("10.0000"), QStringLiteral("")};
    QTest::newRow("money") << RowSet::Row{QVariant::fromValue(Money::fromRaw(12345678)),
                                          QVariant::fromValue(Money::fromRaw(-1)), untyped};
    // 29 - 1 makes 28 February 2026, a valid date. QDate() is an invalid date, which differs from
    // a typed null date.
    QTest::newRow("dates") << RowSet::Row{QDate(2026, 2, 29 - 1), QDate(), QDate(1899, 12, 30),
                                          QVariant(QMetaType::fromType<QDate>())};
    QTest::newRow("date-times and bytes")
        << RowSet::Row{QDateTime(QDate(2025, 3, 5), QTime(10, 20, 30)), QByteArray("\xff\xd8jpeg", 6), untyped};
    QTest::newRow("mixed types") << RowSet::Row{untyped, 5, QStringLiteral("5"), 5.5, qlonglong(5),
                                                QVariant(QMetaType::fromType<int>()), nullText, true};
}

void TestRowSet::valuesComeBackAsGiven()
{
    QFETCH(RowSet::Row, values);
    // One column holding the values down its rows.
    RowSet rows({QStringLiteral("v")});
    for (const QVariant &v : values)
        rows.addRow({v});
    QCOMPARE(rows.rowCount(), values.size());
    for (int r = 0; r < values.size(); ++r) {
        compareExactly(rows.value(r, 0), values.at(r));
        QCOMPARE(rows.isNull(r, 0), values.at(r).isNull());
    }
    // The same values as one row.
    QStringList names;
    for (int i = 0; i < values.size(); ++i)
        names << QStringLiteral("c%1").arg(i);
    // Second pass: all values side by side in one row, read back through row().
    RowSet wide(names);
    wide.addRow(values);
    const RowSet::Row back = wide.row(0);
    QCOMPARE(back.size(), values.size());
    for (int i = 0; i < values.size(); ++i)
        compareExactly(back.at(i), values.at(i));
}

void TestRowSet::rowsAndNames()
{
    RowSet rows({QStringLiteral("STOK_KODU"), QStringLiteral("Adi")});
    // A row shorter than the column list is filled with nulls, so "Adi" reads as an untyped
    // QVariant.
    rows.addRow({QStringLiteral("A1")}); // a short row is filled with nulls
    // Name lookup ignores case, and a missing name gives -1.
    QCOMPARE(rows.columnIndex(QStringLiteral("stok_kodu")), 0);
    QCOMPARE(rows.columnIndex(QStringLiteral("yok")), -1);
    QCOMPARE(rows.value(0, QStringLiteral("ADI")), QVariant());
    // Reading by an unknown name throws std::out_of_range, while an out-of-range row or column
    // index (lines below) gives a null QVariant or an empty Row.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.value(0, QStringLiteral("yok")));
    QCOMPARE(rows.value(1, 0), QVariant());
    QCOMPARE(rows.value(0, 5), QVariant());
    QCOMPARE(rows.row(3), RowSet::Row());
    QVERIFY(RowSet().isEmpty());
    QCOMPARE(RowSet().columnCount(), 0);
}

void TestRowSet::copiesShareUntilChanged()
{
    const RowSet original = products(10);
    RowSet copy = original;
    // The short row puts "YENİ" in column 0 and nulls elsewhere. Sorting column 0 in descending
    // order brings it before every "K…" code, while the original keeps its 10 rows and its order.
    copy.addRow({QStringLiteral("YENİ")});
    copy.reorder(copy.sortedOrder(0, Qt::DescendingOrder));
    QCOMPARE(original.rowCount(), 10);
    QCOMPARE(original.value(0, 0).toString(), QStringLiteral("K000000"));
    QCOMPARE(copy.rowCount(), 11);
    QCOMPARE(copy.value(0, 0).toString(), QStringLiteral("YENİ"));
}

// A column added to a copy is computed from each row's values and leaves the
// rows it was copied from as they were.
void TestRowSet::addedColumnReadsEachRow()
{
    const RowSet original = products(5);
    RowSet wider = original;
    // The callback captures wider itself and reads column 0 of the same row, so "K000004".right(2)
    // gives "04"; row 3 gets a null value on purpose.
    wider.addColumn(QStringLiteral("KOD_SONU"), [&wider](int r) -> QVariant {
        return r == 3 ? QVariant() : QVariant(wider.value(r, 0).toString().right(2));
    });
    QCOMPARE(original.columnCount() + 1, wider.columnCount());
    // The new column is appended last and is found by name regardless of case.
    QCOMPARE(wider.columnIndex(QStringLiteral("kod_sonu")), original.columnCount());
    QCOMPARE(wider.rowCount(), 5);
    QCOMPARE(wider.value(4, QStringLiteral("KOD_SONU")).toString(), QStringLiteral("04"));
    QVERIFY(wider.value(3, QStringLiteral("KOD_SONU")).isNull());
    QCOMPARE(wider.value(4, 0), original.value(4, 0));
    QVERIFY(!original.hasColumn(QStringLiteral("KOD_SONU")));

    RowSet none;
    // Adding a column to a RowSet without columns or rows creates the column and never calls the
    // callback, because there are no rows.
    none.addColumn(QStringLiteral("X"), [](int) -> QVariant { return 1; });
    QCOMPARE(none.columns(), QStringList{QStringLiteral("X")});
    QCOMPARE(none.rowCount(), 0);
}

void TestRowSet::appendKeepsValues()
{
    RowSet all = products(300);
    RowSet first = products(120);
    // products(120) followed by products(180, 120) yields the same rows as products(300), so both
    // sets must match cell by cell.
    first.append(products(180, 120));
    RowSet odd({QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"), QStringLiteral("Marka"),
                QStringLiteral("LISTE_FIAT"), QStringLiteral("br1_payda"), QStringLiteral("TARIH")});
    // This row puts an int under a text column, the text "7" under the integer column and a null
    // QDateTime under the date column. append() must keep each value as given, not convert it to
    // the column's earlier type.
    odd.addRow({1, QVariant(), QStringLiteral("X"), QStringLiteral("1.5"), QStringLiteral("7"), QDateTime()});
    first.append(odd);
    all.append(odd);
    QCOMPARE(first.rowCount(), 301);
    for (int r = 0; r < all.rowCount(); ++r) {
        for (int c = 0; c < all.columnCount(); ++c)
            compareExactly(first.value(r, c), all.value(r, c));
    }
}

void TestRowSet::sortByColumn_data()
{
    QTest::addColumn<RowSet::Row>("values");
    QTest::addColumn<Qt::SortOrder>("order");
    // Each entry is the index a row had before sorting, listed in sorted order.
    QTest::addColumn<QList<int>>("expected"); // former rows in their new order
    const QVariant null;
    QTest::newRow("text, Turkish alphabet")
        << RowSet::Row{QStringLiteral("ŞAFT"), QStringLiteral("SAFT"), QStringLiteral("çubuk"), QStringLiteral("CAM"),
                       null, QStringLiteral("İTME"), QStringLiteral("IŞIK"), QStringLiteral("SAFT")}
        << Qt::AscendingOrder << QList<int>{4, 3, 2, 6, 5, 1, 7, 0};
    // Descending gives B (row 0), B (row 2), A, then the null. Nulls rank lowest, so they come
    // last here and first in ascending order.
    QTest::newRow("text, descending keeps equal rows in order")
        << RowSet::Row{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B"), null}
        << Qt::DescendingOrder << QList<int>{0, 2, 1, 3};
    QTest::newRow("integers") << RowSet::Row{10, -2, null, 3, 10} << Qt::AscendingOrder << QList<int>{2, 1, 3, 0, 4};
    // Sorted by numeric value: -20 < 9.4999 < 9.5 < 100; compared letter by letter, "100…" would
    // come before "9…".
    QTest::newRow("amount texts by value, not by letter")
        << RowSet::Row{QStringLiteral("100.0000"), QStringLiteral("9.5000"), QStringLiteral("-20.0000"),
                       QStringLiteral("9.4999")}
        << Qt::AscendingOrder << QList<int>{2, 3, 1, 0};
    QTest::newRow("money")
        << RowSet::Row{QVariant::fromValue(Money::fromRaw(5)), QVariant::fromValue(Money::fromRaw(-5)), null}
        << Qt::DescendingOrder << QList<int>{0, 1, 2};
    QTest::newRow("dates") << RowSet::Row{QDate(2025, 1, 2), QDate(2024, 12, 31), QDate(2025, 1, 1)}
                           << Qt::AscendingOrder << QList<int>{1, 2, 0};
    QTest::newRow("doubles") << RowSet::Row{2.5, -1.0, 2.25} << Qt::AscendingOrder << QList<int>{1, 2, 0};
}

void TestRowSet::sortByColumn()
{
    QFETCH(RowSet::Row, values);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QList<int>, expected);
    // The second column holds each row's original index, so after reorder() every row can be
    // traced back to its source.
    RowSet rows({QStringLiteral("v"), QStringLiteral("row")});
    for (int r = 0; r < values.size(); ++r)
        rows.addRow({values.at(r), r});
    const std::vector<int> sorted = rows.sortedOrder(0, order);
    QCOMPARE(QList<int>(sorted.begin(), sorted.end()), expected);
    rows.reorder(sorted);
    for (int r = 0; r < rows.rowCount(); ++r) {
        QCOMPARE(rows.value(r, 1).toInt(), expected.at(r));
        compareExactly(rows.value(r, 0), values.at(expected.at(r)));
    }
}

void TestRowSet::largeResultIsLean()
{
    // 100,000 rows of six columns: a QVariant per cell alone took 32 bytes,
    // with the texts' own memory over 300 bytes a row.
    RowSet rows = products(100000);
    // squeeze() comes before measuring, so spare capacity from growing to 100,000 rows is not
    // counted.
    rows.squeeze();
    // The limit is 100,000 × 130 bytes = 13,000,000 bytes; the failure message shows the measured
    // size.
    QVERIFY2(rows.memoryUse() < 100000 * 130, qPrintable(QString::number(rows.memoryUse())));
    QCOMPARE(rows.value(99999, 0).toString(), QStringLiteral("K099999"));
    QCOMPARE(rows.value(99999, 2).toString(), QStringLiteral("DAYCO"));
    // Row 4's amount is Money::fromRaw(4 × 12345), and comparing the texts avoids depending on the
    // stored variant type.
    QCOMPARE(rows.value(4, 3).toString(), Money::fromRaw(4 * 12345).toString());
}

void TestRowSet::modelGrowsPartByPart()
{
    RowSetModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy loaded(&model, &RowSetModel::loaded);
    auto *feed = new ListFeed(products(1000, 100), 300);
    // The model takes ownership of the feed through unique_ptr, while the raw pointer stays
    // readable for the parts counter during the test.
    model.setRows(products(100), std::unique_ptr<RowFeed>(feed));
    // The first rows are there at once, the rest still to come.
    QCOMPARE(model.rowCount(), 100);
    QVERIFY(model.isLoading());
    // The expected total is the 100 rows given plus the feed's 1000 remaining rows; parts is still
    // 0, so setRows reads nothing itself.
    QCOMPARE(model.expectedRows(), 1100);
    QCOMPARE(feed->parts, 0);
    QVERIFY(loaded.wait(5000));
    QCOMPARE(model.rowCount(), 1100);
    QVERIFY(!model.isLoading());
    // 1000 rows in parts of at most 300 give four insertions, and the first starts at row 100,
    // right after the initial rows.
    QCOMPARE(inserted.count(), 4); // parts of 300, 300, 300, 100
    QCOMPARE(inserted.first().at(1).toInt(), 100);
    // The last row comes from products(1000, 100), whose indices run from 100 to 1099.
    QCOMPARE(model.data(model.index(1099, 0)).toString(), QStringLiteral("K001099"));
}

void TestRowSet::sortWaitsForEveryRow()
{
    RowSetModel model;
    model.setRows(products(50), std::make_unique<ListFeed>(products(950, 50), 200));
    const QPersistentModelIndex k10 = model.index(10, 0);
    // Descending by amount: the largest amount of all 1,000 rows comes first.
    model.sort(3, Qt::DescendingOrder);
    QVERIFY(!model.isLoading());
    QCOMPARE(model.rowCount(), 1000);
    // Starting from the largest raw value makes the first comparison pass, whatever amount comes
    // first.
    Money previous = Money::fromRaw(std::numeric_limits<qint64>::max());
    for (int r = 0; r < model.rowCount(); ++r) {
        const Money amount = *Money::fromVariant(model.data(model.index(r, 3)));
        QVERIFY(amount <= previous);
        previous = amount;
    }
    // The persistent index stays on its product.
    QCOMPARE(k10.data().toString(), QStringLiteral("K000010"));
    QCOMPARE(model.data(model.index(k10.row(), 3)), products(11).value(10, 3));
}

void TestRowSet::loadAllReadsTheRest()
{
    RowSetModel model;
    QSignalSpy loaded(&model, &RowSetModel::loaded);
    model.setRows(products(10), std::make_unique<ListFeed>(products(500, 10), 100));
    // loadAll() reads every part synchronously (500 rows in parts of 100) and emits loaded once at
    // the end.
    model.loadAll();
    QCOMPARE(model.rowCount(), 510);
    QCOMPARE(loaded.count(), 1);
    // A set without rest is there at once.
    model.setRowSet(products(3));
    QVERIFY(!model.isLoading());
    QCOMPARE(loaded.count(), 2);
}

void TestRowSet::failedPartStopsLoading()
{
    RowSetModel model;
    // With parts of 100 and failAt 200, the first two next() calls move the position to 200 and
    // the third throws.
    model.setRows(products(10), std::make_unique<ListFeed>(products(500, 10), 100, 200));
    // The feed's exception passes out of loadAll() to the caller.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, model.loadAll());
    // The rows before the failed part stay; nothing more is read.
    QVERIFY(!model.isLoading());
    QCOMPARE(model.rowCount(), 10);
}

QTEST_GUILESS_MAIN(TestRowSet)
#include "tst_rowset.moc"
