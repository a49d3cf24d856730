/*
 * Tests EquivalentGroups: join gives a set of product codes a new shared MUADILID key, and
 * separate sets a code's key back to 0 while the other members and other groups keep theirs. Keys
 * are checked both in TB_STOKSABIT and through the quick-stock search, which lists a group by its
 * key. The last test runs two connections joining at the same time and checks that no key is
 * handed out twice between them.
 */
#include "SearchFixture.h"

#include "search/EquivalentGroups.h"
#include "search/SearchProcedures.h"

#include <QSet>
#include <QtTest>

#include <latch>
#include <thread>

// Joining products into equivalence groups and taking them out.
class TestEquivalentGroups : public QObject
{
    Q_OBJECT

private slots:
    void joinThreeSeparateOne_data() { TestStore::addBackends(); }
    void joinThreeSeparateOne();
    void keysPassKeysInUse_data() { TestStore::addBackends(); }
    void keysPassKeysInUse();
    void concurrentJoinsGetDifferentKeys_data() { TestStore::addBackends(); }
    void concurrentJoinsGetDifferentKeys();
};

static int groupOf(Database &db, const QString &code)
{
    // A NULL key also reads as 0, since toInt on a null value gives 0.
    return db.scalar(QStringLiteral("SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = :k"), {{QStringLiteral("k"), code}})
        .toInt();
}

static QStringList quickCodes(const RowSet &rows)
{
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, QStringLiteral("STOK_KODU")).toString();
    return out;
}

void TestEquivalentGroups::joinThreeSeparateOne()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    SearchFixture::fill(db);
    const QStringList three{"X9", "AB-100", "KRT-1"};
    const int key = EquivalentGroups::join(db, three);
    // The new key must be above the fixture's group 7.
    QVERIFY(key > 7); // the fixture's group 7 is taken
    for (const QString &code : three)
        QCOMPARE(groupOf(db, code), key);
    // Searching by the key lists exactly the three joined codes.
    QCOMPARE(quickCodes(Procedures::ap_HizliStok(db, QString(), QString(), QString::number(key))),
             (QStringList{"AB-100", "KRT-1", "X9"}));

    // Only AB-100 leaves the group; the other two keep the key.
    EquivalentGroups::separate(db, {QStringLiteral("AB-100")});
    QCOMPARE(groupOf(db, QStringLiteral("AB-100")), 0);
    QCOMPARE(groupOf(db, QStringLiteral("X9")), key);
    QCOMPARE(groupOf(db, QStringLiteral("KRT-1")), key);
    QCOMPARE(quickCodes(Procedures::ap_HizliStok(db, QString(), QString(), QString::number(key))),
             (QStringList{"KRT-1", "X9"}));
    // Group 7 is untouched.
    QCOMPARE(groupOf(db, QStringLiteral("OC1234")), 7);
}

void TestEquivalentGroups::keysPassKeysInUse()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    SearchFixture::fill(db);
    const int first = EquivalentGroups::join(db, {QStringLiteral("X9")});
    // A key written by other means is never handed out.
    db.exec(QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = :k WHERE STOK_KODU = 'KRT-1'"),
            {{QStringLiteral("k"), first + 50}});
    const int second = EquivalentGroups::join(db, {QStringLiteral("AB-100")});
    // The new key is one above the highest key in the table.
    QCOMPARE(second, first + 51);
    // An empty list gives key 0.
    QCOMPARE(EquivalentGroups::join(db, {}), 0);
}

void TestEquivalentGroups::concurrentJoinsGetDifferentKeys()
{
    DERNOVA_STORE(store);
    SearchFixture::fill(store.db());
    constexpr int Rounds = 15;
    const QList<QStringList> work{{"X9", "AB-100"}, {"KRT-1", "YOL-1"}};
    QList<QList<int>> keys(work.size());
    QStringList errors(work.size());
    // Both threads wait here after opening their connections, so their joins overlap instead of
    // running one after the other.
    std::latch start(work.size());
    std::vector<std::thread> staff;
    for (int t = 0; t < work.size(); ++t) {
        staff.emplace_back([&, t] {
            try {
                // Each thread opens its own connection from the store's settings instead of
                // sharing store.db().
                Database db;
                db.open(store.settings());
                start.arrive_and_wait();
                // Each thread writes only its own keys[t] slot, and both slots exist before the
                // threads start.
                for (int i = 0; i < Rounds; ++i)
                    keys[t] << EquivalentGroups::join(db, work.at(t));
            } catch (const std::exception &e) {
                // Caught here because an exception leaving a std::thread's function ends the
                // program; the message is checked on the main thread.
                errors[t] = QString::fromUtf8(e.what());
            }
        });
    }
    for (std::thread &t : staff)
        t.join();
    for (const QString &e : errors)
        QVERIFY2(e.isEmpty(), qPrintable(e));
    QSet<int> distinct;
    for (const QList<int> &k : keys) {
        QCOMPARE(k.size(), Rounds);
        for (int key : k)
            distinct.insert(key);
    }
    // 2 threads × 15 rounds = 30 keys, all different.
    QCOMPARE(distinct.size(), Rounds * int(work.size()));
}

QTEST_GUILESS_MAIN(TestEquivalentGroups)
#include "tst_equivalentgroups.moc"
