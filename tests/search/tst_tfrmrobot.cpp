/*
 * Drives the word-list form TfrmRobot through its widgets on each backend, as a user would. Tests
 * type into the correct-word and wrong-words fields, leave the correct-word field, and click Save,
 * Delete or Insert. They then check both the form's state and the tb_robot rows through
 * RobotWords. Window owns the shown form over a migrated store, and entries counts the stored
 * rows. Entries stored directly with RobotWords::save reach the form's list only after reloadList.
 */
#include "../common/ModalDriver.h"
#include "TestStore.h"

#include "common/ui/DataGrid.h"
#include "data/Migrations.h"
#include "lookup/RecordQuery.h"
#include "search/RobotWords.h"
#include "search/ui/TfrmRobot.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The window of the word list, driven as a user would.
class TestTfrmRobot : public QObject
{
    Q_OBJECT

private slots:
    void newEntryIsFolded_data() { TestStore::addBackends(); }
    void newEntryIsFolded();
    // The hand-built data functions add the backend column themselves, with one row per backend
    // and case.
    void refusedWithoutBothWords_data();
    void refusedWithoutBothWords();
    void existingWordOpensItsEntry_data() { TestStore::addBackends(); }
    void existingWordOpensItsEntry();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void newEntryAfterViewingOne_data();
    void newEntryAfterViewingOne();
};

namespace {

struct Window
{
    // Migrations are applied to db, and WA_DeleteOnClose is turned off so that closing the form
    // never deletes it; the destructor is its only delete.
    explicit Window(Database &db)
        : form(new TfrmRobot(db))
    {
        Migrations(db).apply();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
    }
    ~Window() { delete form; }

    // The field is cleared first, so typing replaces its text rather than appending to it.
    void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->clear();
        // Key by key, Turkish letters too (QTest::keyClicks knows ASCII only).
        for (const QChar ch : text) {
            // A key press that carries only text, with Qt::Key_unknown, inserts the character into
            // the QLineEdit.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
    }
    // Typing alone does not trigger anything. Calling correctWordLeft stands in for focus leaving
    // the field, and the tests see the upper-casing and the lookup of an existing entry only after
    // it.
    void leaveCorrectWord(const QString &text)
    {
        type(form->correctWord(), text);
        form->correctWordLeft();
    }

    TfrmRobot *form;
};

// Counts tb_robot rows directly, without going through the form's list.
int entries(Database &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_robot")).toInt();
}

} // namespace

void TestTfrmRobot::newEntryIsFolded()
{
    DERNOVA_STORE(store);
    Window w(store.db());
    // A fresh form starts in Insert state.
    QCOMPARE(w.form->state(), TBaseForm::State::Insert);
    w.leaveCorrectWord(QStringLiteral("şişe"));
    // The field shows the upper-cased Turkish word, while d_kelime below is stored with Ş and İ
    // folded: ŞİŞE is stored as SISE.
    QCOMPARE(w.form->correctWord()->text(), QStringLiteral("ŞİŞE"));
    w.type(w.form->wrongWords(), QStringLiteral("sise, şse"));
    QTest::mouseClick(w.form->saveButton(), Qt::LeftButton);
    const RowSet all = RobotWords::page(store.db(), 0);
    QCOMPARE(all.rowCount(), 1);
    QCOMPARE(all.value(0, QStringLiteral("d_kelime")).toString(), QStringLiteral("SISE"));
    // The wrong spellings are folded the same way with separator and spacing kept: "sise, şse"
    // becomes "SISE, SSE".
    QCOMPARE(all.value(0, QStringLiteral("y_kelime")).toString(), QStringLiteral("SISE, SSE"));
    // Afterwards: an empty panel, the list read again.
    QVERIFY(w.form->correctWord()->text().isEmpty());
    QVERIFY(w.form->wrongWords()->text().isEmpty());
    QVERIFY(!w.form->record()->hasRecord());
    QCOMPARE(w.form->list()->rowSet().rowCount(), 1);
}

void TestTfrmRobot::refusedWithoutBothWords_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("wrong");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        QTest::addRow("%s: no wrong spelling", backend) << b << QStringLiteral("ŞİŞE") << QString();
        // A wrong spelling made only of spaces counts as none.
        QTest::addRow("%s: blank wrong spelling", backend) << b << QStringLiteral("ŞİŞE") << QStringLiteral("   ");
        QTest::addRow("%s: no correct word", backend) << b << QString() << QStringLiteral("SİSE");
    }
}

void TestTfrmRobot::refusedWithoutBothWords()
{
    QFETCH(QString, correct);
    QFETCH(QString, wrong);
    DERNOVA_STORE(store);
    Window w(store.db());
    // Empty cells skip the typing, leaving that field untouched.
    if (!correct.isEmpty())
        w.leaveCorrectWord(correct);
    if (!wrong.isEmpty())
        w.type(w.form->wrongWords(), wrong);
    QTest::mouseClick(w.form->saveButton(), Qt::LeftButton);
    QCOMPARE(entries(store.db()), 0);
    // A refused save keeps Insert state, leaves Save enabled and keeps the typed word.
    QCOMPARE(w.form->state(), TBaseForm::State::Insert);
    QVERIFY(w.form->saveButton()->isEnabled());
    QCOMPARE(w.form->correctWord()->text(), correct);
}

void TestTfrmRobot::existingWordOpensItsEntry()
{
    DERNOVA_STORE(store);
    Window w(store.db());
    // The returned key is compared below with the form's inckeyno, so the entry opened must be
    // this one.
    const qint64 key = *RobotWords::save(store.db(), 0, QStringLiteral("BALATA"), QStringLiteral("BLATA"));
    w.form->reloadList();
    // Lower-case input still finds BALATA, and the form switches to Browse with that entry loaded.
    w.leaveCorrectWord(QStringLiteral("balata"));
    QCOMPARE(w.form->state(), TBaseForm::State::Browse);
    QCOMPARE(w.form->record()->value(QStringLiteral("inckeyno")).toLongLong(), key);
    QCOMPARE(w.form->wrongWords()->text(), QStringLiteral("BLATA"));
    // Changing its wrong spellings updates it, no second entry appears.
    w.type(w.form->wrongWords(), QStringLiteral("BLATA BALTA"));
    // Typing into the wrong-words field of a loaded entry moves the form to Edit, so Save updates
    // the entry rather than inserting one.
    QCOMPARE(w.form->state(), TBaseForm::State::Edit);
    QTest::mouseClick(w.form->saveButton(), Qt::LeftButton);
    QCOMPARE(entries(store.db()), 1);
    QCOMPARE(RobotWords::byKey(store.db(), key).value(0, QStringLiteral("y_kelime")).toString(),
             QStringLiteral("BLATA BALTA"));
}

void TestTfrmRobot::deleteAsksFirst_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("yes");
    for (const char *backend : {"sqlite", "postgres"}) {
        QTest::addRow("%s: no keeps it", backend) << QString::fromLatin1(backend) << false;
        QTest::addRow("%s: yes deletes it", backend) << QString::fromLatin1(backend) << true;
    }
}

void TestTfrmRobot::deleteAsksFirst()
{
    QFETCH(bool, yes);
    DERNOVA_STORE(store);
    Window w(store.db());
    RobotWords::save(store.db(), 0, QStringLiteral("BALATA"), QStringLiteral("BLATA"));
    RobotWords::save(store.db(), 0, QStringLiteral("FILTRE"), QStringLiteral("FLTRE"));
    w.form->reloadList();
    // Loads list row 0, which the next check expects to be BALATA; Delete is then enabled.
    w.form->loadListRow(0);
    QCOMPARE(w.form->correctWord()->text(), QStringLiteral("BALATA"));
    QVERIFY(w.form->deleteButton()->isEnabled());
    QString asked;
    // whenModal is set up before the click because the confirmation dialog blocks inside the
    // click. The callback reads lblMessage when present and answers yes or no.
    whenModal([&](QWidget *modal) {
        asked = modal->findChild<QLabel *>(QStringLiteral("lblMessage"))
            ? modal->findChild<QLabel *>(QStringLiteral("lblMessage"))->text()
            : QString();
        auto *dialog = qobject_cast<QDialog *>(modal);
        yes ? dialog->accept() : dialog->reject();
    });
    QTest::mouseClick(w.form->deleteButton(), Qt::LeftButton);
    QCOMPARE(asked, QStringLiteral("Kayıt Silinecek eminmisiniz"));
    // Yes removes BALATA from the table and from the list; no leaves both entries.
    QCOMPARE(entries(store.db()), yes ? 1 : 2);
    QCOMPARE(w.form->list()->rowSet().rowCount(), yes ? 1 : 2);
    QCOMPARE(RobotWords::byWord(store.db(), QStringLiteral("BALATA")).rowCount(), yes ? 0 : 1);
}

void TestTfrmRobot::newEntryAfterViewingOne_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("fromList");
    for (const char *backend : {"sqlite", "postgres"}) {
        QTest::addRow("%s: double-click in the list", backend) << QString::fromLatin1(backend) << true;
        QTest::addRow("%s: its word typed", backend) << QString::fromLatin1(backend) << false;
    }
}

// "Kayıt Ekle" after looking at an entry starts a new one: saving it leaves
// the entry looked at as it was.
void TestTfrmRobot::newEntryAfterViewingOne()
{
    QFETCH(bool, fromList);
    DERNOVA_STORE(store);
    Window w(store.db());
    const qint64 balata = *RobotWords::save(store.db(), 0, QStringLiteral("BALATA"), QStringLiteral("BLATA"));
    const qint64 filtre = *RobotWords::save(store.db(), 0, QStringLiteral("FILTRE"), QStringLiteral("FLTRE"));
    w.form->reloadList();
    if (fromList) {
        // The window must be exposed before visualRect gives a valid cell area.
        QVERIFY(QTest::qWaitForWindowExposed(w.form));
        DataGrid *list = w.form->list();
        // Row 1 is the FILTRE entry, as the checks below confirm. The single click selects the
        // cell before the double-click opens it.
        const QModelIndex cell = list->model()->index(1, 1);
        QVERIFY(list->visualRect(cell).isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
    } else {
        // The other path reaches the same entry by typing its word and leaving the field.
        w.leaveCorrectWord(QStringLiteral("FILTRE"));
    }
    QCOMPARE(w.form->state(), TBaseForm::State::Browse);
    QCOMPARE(w.form->record()->value(QStringLiteral("inckeyno")).toLongLong(), filtre);
    QCOMPARE(w.form->correctWord()->text(), QStringLiteral("FILTRE"));
    QCOMPARE(w.form->wrongWords()->text(), QStringLiteral("FLTRE"));

    // Insert empties both fields and returns to Insert state, so the following save must add a new
    // entry instead of overwriting FILTRE.
    QTest::mouseClick(w.form->insertButton(), Qt::LeftButton);
    QCOMPARE(w.form->state(), TBaseForm::State::Insert);
    QVERIFY(w.form->correctWord()->text().isEmpty());
    QVERIFY(w.form->wrongWords()->text().isEmpty());
    w.leaveCorrectWord(QStringLiteral("amortisör"));
    w.type(w.form->wrongWords(), QStringLiteral("AMORTİSOR AMRTİSÖR"));
    QTest::mouseClick(w.form->saveButton(), Qt::LeftButton);

    // Three entries: FILTRE and BALATA unchanged, and the new one folded so that "AMORTİSOR
    // AMRTİSÖR" becomes "AMORTISOR AMRTISOR".
    QCOMPARE(entries(store.db()), 3);
    QCOMPARE(RobotWords::byKey(store.db(), filtre).value(0, QStringLiteral("d_kelime")).toString(), QStringLiteral("FILTRE"));
    QCOMPARE(RobotWords::byKey(store.db(), filtre).value(0, QStringLiteral("y_kelime")).toString(), QStringLiteral("FLTRE"));
    QCOMPARE(RobotWords::byKey(store.db(), balata).value(0, QStringLiteral("y_kelime")).toString(), QStringLiteral("BLATA"));
    const RowSet added = RobotWords::byWord(store.db(), QStringLiteral("AMORTISOR"));
    QCOMPARE(added.rowCount(), 1);
    QCOMPARE(added.value(0, QStringLiteral("y_kelime")).toString(), QStringLiteral("AMORTISOR AMRTISOR"));
    QCOMPARE(w.form->list()->rowSet().rowCount(), 3);
}

// QTEST_MAIN with widgets included gives the shown form its application object; the moc include
// serves the class declared here.
QTEST_MAIN(TestTfrmRobot)
#include "tst_tfrmrobot.moc"
