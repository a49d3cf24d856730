/*
 * Opens the complementary-group maintenance window on a store holding four groups and picks a
 * group through its lookup, once per backend. The handler given to whenModal does the picking
 * inside the lookup: it presses search, makes current the row whose TAMAMLAYICI_ID equals the
 * chosen key, and confirms with btnOk. After that, the window must sit on exactly that group. Its
 * current key, its name field and the ACIKLAMA of its group grid's current row must all match.
 */
#include "../common/ModalDriver.h"
#include "TestStore.h"

#include "common/ui/DataGrid.h"
#include "data/Migrations.h"
#include "lookup/RecordQuery.h"
#include "search/ui/TfrmTamamlayici.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

// The maintenance window of the complementary groups, driven as a user would.
class TestTfrmTamamlayici : public QObject
{
    Q_OBJECT

private slots:
    void groupLookupFindsExactlyTheChosenKey_data();
    void groupLookupFindsExactlyTheChosenKey();
};

void TestTfrmTamamlayici::groupLookupFindsExactlyTheChosenKey_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<qint64>("chosen");
    QTest::addColumn<QString>("name");
    // Each case runs once per backend; the backend column is not fetched in the test function
    // itself.
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        // The list runs by name, so the groups whose keys merely contain the
        // chosen one come first.
        QTest::addRow("%s: 1", b) << backend << qint64(1) << QStringLiteral("ÇAMURLUK SETİ");
        // By name the groups run 10, 21, 1, 2, so for key 2 the group 21 comes first and contains
        // the digit 2.
        QTest::addRow("%s: 2", b) << backend << qint64(2) << QStringLiteral("DEBRİYAJ SETİ");
        QTest::addRow("%s: 21", b) << backend << qint64(21) << QStringLiteral("BUJİ SETİ");
        QTest::addRow("%s: 10", b) << backend << qint64(10) << QStringLiteral("AMORTİSÖR SETİ");
    }
}

void TestTfrmTamamlayici::groupLookupFindsExactlyTheChosenKey()
{
    DERNOVA_STORE(store);
    QFETCH(qint64, chosen);
    QFETCH(QString, name);
    Database &db = store.db();
    Migrations(db).apply();
    {
        // The names go in as A, B, Ç, D, so keys 10 and 21 sit ahead of 1 and 2 in a name-ordered
        // list.
        Database::Statement insert(db, QStringLiteral("INSERT INTO TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID, ACIKLAMA) "
                                                      "VALUES (?, ?)"));
        insert.exec({10, QStringLiteral("AMORTİSÖR SETİ")});
        insert.exec({21, QStringLiteral("BUJİ SETİ")});
        insert.exec({1, QStringLiteral("ÇAMURLUK SETİ")});
        insert.exec({2, QStringLiteral("DEBRİYAJ SETİ")});
    }

    auto *window = new TfrmTamamlayici(db);
    // Keeps the window alive if it is closed, because the test still reads it after the lookup and
    // deletes it itself at the end.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QCOMPARE(window->groups()->rows().rowCount(), 4);
    QVERIFY(window->groups()->currentRow() >= 0);

    bool looked = false;
    whenModal([&](QWidget *lookup) {
        QTest::mouseClick(lookup->findChild<QPushButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
        auto *list = lookup->findChild<DataGrid *>(QStringLiteral("grdRehber"));
        // If the grid is not found the loop does nothing, leaving looked false so the test fails
        // at the check after the click.
        for (int r = 0; list && r < list->rowSet().rowCount(); ++r) {
            if (list->rowSet().value(r, QStringLiteral("TAMAMLAYICI_ID")).toLongLong() == chosen) {
                list->setCurrentRow(r);
                looked = true;
            }
        }
        // btnOk is pressed only after the matching row has been made current, so that row is the
        // one handed back.
        QTest::mouseClick(lookup->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    // This click opens the lookup, and the handler above runs inside it.
    QTest::mouseClick(window->findChild<QToolButton *>(QStringLiteral("btnGrupRehber")), Qt::LeftButton);
    QVERIFY(looked);
    QCOMPARE(window->groups()->value(QStringLiteral("TAMAMLAYICI_ID")).toLongLong(), chosen);
    QCOMPARE(window->groupName()->text(), name);
    // The group grid must follow too: the name in its current row must match the chosen group, not
    // only the edit field.
    const int row = window->groupGrid()->currentRow();
    QCOMPARE(window->groupGrid()->rowSet().value(row, QStringLiteral("ACIKLAMA")).toString(), name);
    delete window;
}

QTEST_MAIN(TestTfrmTamamlayici)
#include "tst_tfrmtamamlayici.moc"
