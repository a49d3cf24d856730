/*
 * Exercises the base record window: its column of four action buttons, which buttons each state
 * enables, how clicks reach the overridable record hooks, how Enter moves the focus, and that
 * closing deletes the window. RecordForm stands in for a concrete window. It logs each hook call
 * in order and lets a test decide whether a current record exists. Tests that keep a form on the
 * stack clear WA_DeleteOnClose first, because the base form sets it and a close would otherwise
 * delete an object the stack still owns.
 */
#include "lookup/ui/TBaseForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// Lets TBaseForm::State be used as a QTest data column in buttonStates_data.
Q_DECLARE_METATYPE(TBaseForm::State)

namespace {

// A record window with two editors that records what the buttons asked for.
class RecordForm : public TBaseForm
{
public:
    // Fills the work area with two line edits and a plain-text area, the order the Enter test
    // walks through. It starts in Browse, so delete and insert are enabled as the browse row of
    // buttonStates_data expects.
    explicit RecordForm(QWidget *parent = nullptr)
        : TBaseForm(parent)
    {
        auto *layout = new QVBoxLayout(workArea());
        first = new QLineEdit(workArea());
        second = new QLineEdit(workArea());
        notes = new QPlainTextEdit(workArea());
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(notes);
        setState(State::Browse);
    }

    // Names of the hooks the buttons reached, in call order; buttonsDriveTheRecord compares the
    // whole list.
    QStringList calls;
    // Returned by hasCurrentRecord; deleteNeedsARecord sets it to false to check that delete is
    // then never reached.
    bool hasRecord = true;
    QLineEdit *first;
    QLineEdit *second;
    QPlainTextEdit *notes;

protected:
    // Each of these hooks logs first and then runs the base version, which moves the state: Insert
    // after insert, Browse after post and cancel.
    void insertRecord() override
    {
        calls << QStringLiteral("insert");
        TBaseForm::insertRecord();
    }
    void postRecord() override
    {
        calls << QStringLiteral("post");
        TBaseForm::postRecord();
    }
    void cancelRecord() override
    {
        calls << QStringLiteral("cancel");
        TBaseForm::cancelRecord();
    }
    // Delete only logs, so no base behaviour runs and the state stays as it was.
    void deleteRecord() override { calls << QStringLiteral("delete"); }
    bool hasCurrentRecord() const override { return hasRecord; }
};

} // namespace

class TestTBaseForm : public QObject
{
    Q_OBJECT

private slots:
    void buttons();
    void buttonStates_data();
    void buttonStates();
    void buttonsDriveTheRecord();
    void deleteNeedsARecord();
    void enterMovesToTheNextControl();
    void closingFreesTheWindow();
};

void TestTBaseForm::buttons()
{
    TBaseForm form;
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lblActions"))->text(), QStringLiteral("İşlemler"));
    const QList<QPair<QPushButton *, QString>> expected = {{form.cancelButton(), QStringLiteral("Vazgeç")},
                                                           {form.saveButton(), QStringLiteral("Kaydet")},
                                                           {form.deleteButton(), QStringLiteral("Kayıt Sil")},
                                                           {form.insertButton(), QStringLiteral("Kayıt Ekle")}};
    // The buttons are listed top to bottom, so each y must exceed the one before; show() lays the
    // form out before positions are read.
    int lastY = -1;
    for (const auto &[button, text] : expected) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->size(), QSize(62, 60));
        form.show();
        QVERIFY(button->y() > lastY);
        lastY = button->y();
    }
    QVERIFY(form.testAttribute(Qt::WA_DeleteOnClose));
    // The form lives on the stack, so the deletion flag checked above is turned off before the
    // form goes out of scope.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
}

void TestTBaseForm::buttonStates_data()
{
    QTest::addColumn<TBaseForm::State>("state");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("insert");
    // Browse allows starting a new record or deleting the current one, Edit and Insert allow only
    // saving or cancelling, and Closed disables all four.
    QTest::newRow("browse") << TBaseForm::State::Browse << false << false << true << true;
    QTest::newRow("edit") << TBaseForm::State::Edit << true << true << false << false;
    QTest::newRow("insert") << TBaseForm::State::Insert << true << true << false << false;
    QTest::newRow("closed") << TBaseForm::State::Closed << false << false << false << false;
}

void TestTBaseForm::buttonStates()
{
    QFETCH(TBaseForm::State, state);
    QFETCH(bool, cancel);
    QFETCH(bool, save);
    QFETCH(bool, remove);
    QFETCH(bool, insert);
    // From every other state into this one.
    for (TBaseForm::State from : {TBaseForm::State::Closed, TBaseForm::State::Browse, TBaseForm::State::Edit,
                                  TBaseForm::State::Insert}) {
        // A fresh form for each starting state shows that the enabled buttons depend only on the
        // target state, not on the transition into it.
        TBaseForm form;
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.setState(from);
        form.setState(state);
        QCOMPARE(form.state(), state);
        QCOMPARE(form.cancelButton()->isEnabled(), cancel);
        QCOMPARE(form.saveButton()->isEnabled(), save);
        QCOMPARE(form.deleteButton()->isEnabled(), remove);
        QCOMPARE(form.insertButton()->isEnabled(), insert);
    }
}

void TestTBaseForm::buttonsDriveTheRecord()
{
    RecordForm form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    // The click runs insertRecord, which leaves the form in Insert with the insert button
    // disabled; save then posts and returns to Browse.
    QTest::mouseClick(form.insertButton(), Qt::LeftButton);
    QCOMPARE(form.state(), TBaseForm::State::Insert);
    QVERIFY(!form.insertButton()->isEnabled());
    QTest::mouseClick(form.saveButton(), Qt::LeftButton);
    QCOMPARE(form.state(), TBaseForm::State::Browse);
    // Edit is set directly, because no button enabled in Browse leads into it.
    form.setState(TBaseForm::State::Edit);
    QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
    QCOMPARE(form.state(), TBaseForm::State::Browse);
    // With hasRecord still true, delete reaches deleteRecord and becomes the fourth logged entry.
    QTest::mouseClick(form.deleteButton(), Qt::LeftButton);
    QCOMPARE(form.calls,
             (QStringList{QStringLiteral("insert"), QStringLiteral("post"), QStringLiteral("cancel"),
                          QStringLiteral("delete")}));
}

void TestTBaseForm::deleteNeedsARecord()
{
    RecordForm form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.hasRecord = false;
    // With no current record the click stops before deleteRecord, so nothing is logged.
    QTest::mouseClick(form.deleteButton(), Qt::LeftButton);
    QVERIFY(form.calls.isEmpty());
}

void TestTBaseForm::enterMovesToTheNextControl()
{
    RecordForm form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.first->setFocus();
    QCOMPARE(QApplication::focusWidget(), form.first);
    // Return and keypad Enter both move the focus forward, from first to second and then on to the
    // notes area.
    QTest::keyClick(form.first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form.second);
    QTest::keyClick(form.second, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), form.notes);
    // A text area keeps its line breaks.
    QTest::keyClicks(form.notes, QStringLiteral("a"));
    QTest::keyClick(form.notes, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form.notes);
    QCOMPARE(form.notes->toPlainText(), QStringLiteral("a\n"));
    // Enter on a button moves on too instead of pressing it.
    form.insertButton()->setFocus();
    // No insert entry is logged and the focus has left the button, while the window stays open.
    QTest::keyClick(form.insertButton(), Qt::Key_Return);
    QVERIFY(form.calls.isEmpty());
    QVERIFY(QApplication::focusWidget() != form.insertButton());
    QVERIFY(form.isVisible());
}

void TestTBaseForm::closingFreesTheWindow()
{
    // The form is created on the heap without a parent. The QPointer becomes null once the
    // deferred deletion from WA_DeleteOnClose has run, and QTRY_VERIFY spins the event loop until
    // that happens.
    QPointer<TBaseForm> form = new TBaseForm;
    form->show();
    form->close();
    QTRY_VERIFY(form.isNull());
}

QTEST_MAIN(TestTBaseForm)
#include "tst_tbaseform.moc"
