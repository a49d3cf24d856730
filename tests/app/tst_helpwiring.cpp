/*
 * Exercises the help actions that HelpWiring installs on the main window's tool bar: the about
 * box, the shortcut key list, the remote support message and the calculator. Each test builds a
 * fresh Main, so a user and a window exist and are wired. Where the action opens a modal window,
 * the test registers a handler first and then triggers the action. The handler reads what the
 * window shows and closes it.
 */
#include "../common/ModalDriver.h"

#include "app/ui/HelpWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/FileVersion.h"
#include "common/ui/TfrmCalculator.h"
#include "common/ui/TfrmUyari.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// The help entries of the main tool bar as the program wires them.
class TestHelpWiring : public QObject
{
    Q_OBJECT

private slots:
    void aboutShowsTheVersion();
    void keyListFollowsTheUser_data();
    void keyListFollowsTheUser();
    void remoteSupportWithoutTheProgramIsTold();
    void oneCalculatorOnTop();
};

namespace {

// Members are built in declaration order, so user and window exist before help binds to them.
// install runs in the constructor, so every test starts with wired actions.
struct Main
{
    TProgramUser user;
    TfrmListeMain window;
    HelpWiring help{window, user};
    Main() { help.install(); }
    // Looks an action up by object name through toolAction. The tests dereference the result
    // without a check.
    QAction *action(const char *name) { return window.toolAction(QLatin1String(name)); }
};

} // namespace

void TestHelpWiring::aboutShowsTheVersion()
{
    Main m;
    QString caption, text;
    // The handler is registered before the trigger on the next lines so that it is waiting when
    // the about window opens. Clicking its OK button closes the window again.
    whenModalNamed(QStringLiteral("TfrmAbout"), [&](QWidget *about) {
        caption = about->windowTitle();
        text = about->findChild<QLabel *>(QStringLiteral("lblVersiyon"))->text();
        about->findChild<QPushButton *>(QStringLiteral("btnTamam"))->click();
    });
    m.action("btnHelp")->trigger();
    QCOMPARE(caption, QStringLiteral("ROR Ovaduvo"));
    // Only containment is checked, so the label may carry other text around the version.
    QVERIFY2(text.contains(programVersion()), qPrintable(text));
}

void TestHelpWiring::keyListFollowsTheUser_data()
{
    QTest::addColumn<bool>("salesman");
    QTest::newRow("customer") << false;
    QTest::newRow("salesman") << true;
}

void TestHelpWiring::keyListFollowsTheUser()
{
    QFETCH(bool, salesman);
    Main m;
    // This is set after wiring but before the trigger, so the test expects the key list to read
    // the user when it opens, not when it is installed.
    m.user.Plasiyermi = salesman ? QStringLiteral("E") : QStringLiteral("H");
    QStringList firstKeys;
    bool second = false;
    whenModalNamed(QStringLiteral("TfrmTusBilgi"), [&](QWidget *keys) {
        auto *list = keys->findChild<QTableWidget *>(QStringLiteral("lstMusteri"));
        for (int r = 0; r < list->rowCount(); ++r)
            firstKeys << list->item(r, 0)->text() + u' ' + list->item(r, 1)->text();
        // Only the presence of the second list is checked, not its rows.
        second = keys->findChild<QTableWidget *>(QStringLiteral("lstPlasiyer")) != nullptr;
        keys->close();
    });
    m.action("RzToolButton1")->trigger();
    QCOMPARE(firstKeys.value(0), QStringLiteral("Enter Bul"));
    QVERIFY(firstKeys.contains(QStringLiteral("Ctrl + H Hesap Makinası")));
    QCOMPARE(second, salesman);
}

void TestHelpWiring::remoteSupportWithoutTheProgramIsTold()
{
    Main m;
    QString told;
    whenModal([&](QWidget *box) {
        if (auto *message = qobject_cast<TfrmUyari *>(box))
            told = message->message();
        box->close();
    });
    m.action("btnRemoteDesktop")->trigger();
    QVERIFY2(told.startsWith(QStringLiteral("Uzak destek programı bulunamadı: ")), qPrintable(told));
    QVERIFY(told.contains(QStringLiteral("vuzaviravuDORE.exe")));
}

// Ctrl+H opens the calculator on top of the program; again it brings the
// same window forward; closed, it is freed.
void TestHelpWiring::oneCalculatorOnTop()
{
    Main m;
    auto *action = m.window.findChild<QAction *>(QStringLiteral("ackCalculator"));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    action->trigger();
    QPointer<TfrmCalculator> calculator = m.help.calculator();
    QVERIFY(calculator && calculator->isVisible());
    QVERIFY(calculator->windowFlags() & Qt::WindowStaysOnTopHint);
    // The keys 12+30 followed by Return must leave 42 on the display.
    QTest::keyClicks(calculator, QStringLiteral("12+30"));
    QTest::keyClick(calculator, Qt::Key_Return);
    QCOMPARE(calculator->display(), QStringLiteral("42"));
    action->trigger();
    // A second trigger returns the existing window rather than building a new one.
    QCOMPARE(m.help.calculator(), calculator.data());
    calculator->close();
    // QTRY_VERIFY keeps processing events until the pointer clears, so deletion after close may be
    // deferred.
    QTRY_VERIFY(!calculator);
}

QTEST_MAIN(TestHelpWiring)
#include "tst_helpwiring.moc"
