/*
 * Tests the complementary-group maintenance: creating and renaming groups, adding and changing
 * product lines along with the result code each case gives, and removing a line and then a whole
 * group. Every test function takes a fresh store from DERNOVA_STORE and fills it through the local
 * fill. That fill also moves PostgreSQL's key sequence past the fixture's own group key, so new
 * groups get free keys. A group is saved first, and its lines then refer to the key saveGroup
 * returned.
 */
#include "SearchFixture.h"

#include "search/ComplementGroups.h"

#include <QtTest>

// Lets LineResult travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(ComplementGroups::LineResult)

// The fixture, moving the numbering of the groups past the key it writes
// itself (PostgreSQL's identity does not see explicit keys).
static void fill(Database &db)
{
    SearchFixture::fill(db);
    // SQLite needs nothing here; on PostgreSQL, setval to the highest existing key makes the next
    // generated key one above it, so saveGroup does not collide with the fixture's row.
    if (db.backend() == Backend::Postgres)
        db.query(QStringLiteral("SELECT setval(pg_get_serial_sequence('tb_tamamlayici_urun', 'tamamlayici_id'), "
                                "(SELECT MAX(TAMAMLAYICI_ID) FROM TB_TAMAMLAYICI_URUN))"));
}

// The complementary groups and their product lines as the maintenance window
// writes them.
class TestComplementGroups : public QObject
{
    Q_OBJECT

private slots:
    void groupNames_data();
    void groupNames();
    void lines_data();
    void lines();
    void removingAGroupTakesItsLines_data() { TestStore::addBackends(); }
    void removingAGroupTakesItsLines();
};

void TestComplementGroups::groupNames_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        QTest::addRow("%s: name", backend) << b << QStringLiteral("FREN SETİ") << true;
        QTest::addRow("%s: empty", backend) << b << QString() << false;
        QTest::addRow("%s: blanks", backend) << b << QStringLiteral("   ") << false;
        QTest::addRow("%s: quotes", backend) << b << QStringLiteral("O'NUN \"SETİ\"") << true;
    }
}

void TestComplementGroups::groupNames()
{
    QFETCH(QString, name);
    QFETCH(bool, saved);
    DERNOVA_STORE(store);
    fill(store.db());
    // Counted first because the fixture already holds groups.
    const int before = ComplementGroups::groups(store.db()).rowCount();
    // Key 0 asks for a new group; an empty or blank name gives nullopt and adds no row.
    const std::optional<qint64> id = ComplementGroups::saveGroup(store.db(), 0, name);
    QCOMPARE(bool(id), saved);
    const RowSet groups = ComplementGroups::groups(store.db());
    QCOMPARE(groups.rowCount(), before + (saved ? 1 : 0));
    if (saved) {
        // Renaming to blanks is refused the same way as creating with blanks.
        QVERIFY(ComplementGroups::saveGroup(store.db(), *id, QStringLiteral("  ")) == std::nullopt);
        // Renaming with a real name returns the same key, not a new one.
        QCOMPARE(ComplementGroups::saveGroup(store.db(), *id, QStringLiteral("YENİ AD")), id);
        const RowSet again = ComplementGroups::groups(store.db());
        bool renamed = false;
        // Column 0 is the key and column 1 the name; the renamed group must be among the rows.
        for (int r = 0; r < again.rowCount(); ++r)
            renamed |= again.value(r, 0).toLongLong() == *id && again.value(r, 1).toString() == QStringLiteral("YENİ AD");
        QVERIFY(renamed);
    }
}

void TestComplementGroups::lines_data()
{
    using R = ComplementGroups::LineResult;
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("withGroup");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("code");
    QTest::addColumn<R>("result");
    QTest::addColumn<QStringList>("codes");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        // The lines list OC1234 before X9, although the setup saves X9 first.
        QTest::addRow("%s: new line", backend) << b << true << QString() << QStringLiteral("OC1234") << R::Saved
                                              << QStringList{"OC1234", "X9"};
        // A group key of 0 gives NoGroup and leaves the group with its setup line only.
        QTest::addRow("%s: no group", backend) << b << false << QString() << QStringLiteral("OC1234") << R::NoGroup
                                              << QStringList{"X9"};
        QTest::addRow("%s: no code", backend) << b << true << QString() << QStringLiteral("  ") << R::NoCode
                                             << QStringList{"X9"};
        // A code that is not among the fixture's products gives UnknownCode; the quote in it must
        // not turn this into an error.
        QTest::addRow("%s: unknown code", backend) << b << true << QString() << QStringLiteral("YOK'1") << R::UnknownCode
                                                  << QStringList{"X9"};
        // X9 is already in the group from the setup line, so saving it again gives Duplicate.
        QTest::addRow("%s: twice", backend) << b << true << QString() << QStringLiteral("X9") << R::Duplicate
                                           << QStringList{"X9"};
        // With previous set to X9, the line is changed to KRT-1 instead of being added, which
        // leaves one line.
        QTest::addRow("%s: changed code", backend) << b << true << QStringLiteral("X9") << QStringLiteral("KRT-1")
                                                  << R::Saved << QStringList{"KRT-1"};
    }
}

void TestComplementGroups::lines()
{
    QFETCH(bool, withGroup);
    QFETCH(QString, previous);
    QFETCH(QString, code);
    QFETCH(ComplementGroups::LineResult, result);
    QFETCH(QStringList, codes);
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    // Every case starts from a group holding X9 alone, and the case's own saveLine is checked
    // against that.
    const qint64 group = *ComplementGroups::saveGroup(db, 0, QStringLiteral("TEST"));
    QCOMPARE(ComplementGroups::saveLine(db, group, QString(), QStringLiteral("X9")), ComplementGroups::LineResult::Saved);
    QCOMPARE(ComplementGroups::saveLine(db, withGroup ? group : 0, previous, code), result);
    const RowSet rows = ComplementGroups::lines(db, group);
    QStringList found;
    for (int r = 0; r < rows.rowCount(); ++r) {
        found << rows.value(r, QStringLiteral("stok_kodu")).toString();
        // Each line carries its product's name, so a line without a matching product name fails
        // here.
        QVERIFY(!rows.value(r, QStringLiteral("stok_adi")).toString().isEmpty());
    }
    QCOMPARE(found, codes);
}

void TestComplementGroups::removingAGroupTakesItsLines()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const qint64 group = *ComplementGroups::saveGroup(db, 0, QStringLiteral("SİLİNECEK"));
    // The results are not checked here; both codes are fixture products.
    ComplementGroups::saveLine(db, group, QString(), QStringLiteral("X9"));
    ComplementGroups::saveLine(db, group, QString(), QStringLiteral("AB-100"));
    ComplementGroups::removeLine(db, group, QStringLiteral("X9"));
    QCOMPARE(ComplementGroups::lines(db, group).rowCount(), 1);
    ComplementGroups::removeGroup(db, group);
    // Removing the group also removes its remaining AB-100 line.
    QCOMPARE(ComplementGroups::lines(db, group).rowCount(), 0);
    // Counts rows in the table directly, so lines left behind without their group would still be
    // caught even if lines() stopped returning them.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_TAMAMLAYICI_URUN WHERE TAMAMLAYICI_ID = :id"),
                       {{QStringLiteral("id"), group}})
                 .toInt(),
             0);
}

QTEST_GUILESS_MAIN(TestComplementGroups)
#include "tst_complementgroups.moc"
