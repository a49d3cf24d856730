/*
 * Tests FinanceWiring inside a real TfrmListeMain, using the account fixture. The Window helper
 * builds the window, a salesman user and terminal rights, installs the wiring with recorders in
 * place of printing and aging, and shows a placeholder search page. Tests open the area through
 * the "btnFinans" tool action, click the page's buttons or call the wiring directly. They then
 * read totals, grid rows, recorded reports and the current page. User and rights are plain fields
 * that the tests change after install, to act out a customer change or other rights.
 */
#include "../account/AccountFixture.h"

#include "account/ui/FinancePage.h"
#include "app/ui/FinanceWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/ui/DataGrid.h"
#include "reports/Report.h"
#include "session/TProgramUser.h"
#include "session/TerminalRights.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace AccountFixture;

// The finance area in the main window: the tool button, the page's buttons,
// the statement of any customer and the reset on a customer change.
class TestFinanceWiring : public QObject
{
    Q_OBJECT

    struct Window
    {
        TfrmListeMain window;
        TProgramUser user;
        TerminalRights rights;
        FinanceWiring *wiring;
        QList<Report> printed;
        int agingRuns = 0;
        int previousYearRuns = 0;

        explicit Window(Database &db)
        {
            user.CariKodu = Customer;
            user.KullaniciKodu = QStringLiteral("P01");
            user.Plasiyermi = QStringLiteral("E");
            wiring = new FinanceWiring(window, db, user, rights);
            wiring->install();
            // Reports and the aging run go to these recorders, so a test can count calls and read
            // report headers without opening anything.
            wiring->setPrintHandler([this](const Report &r) { printed << r; });
            wiring->setAgingHandler([this] { ++agingRuns; });
            // A placeholder search page is shown first, so the switch to tabFinans after the tool
            // action is a real page change that can be checked.
            window.addPage(QStringLiteral("tabArama"), new QWidget);
            window.showPage(QStringLiteral("tabArama"));
            window.show();
        }
        QPushButton *button(const char *name) { return wiring->page()->button(QLatin1String(name)); }
    };

private slots:
    void finansShowsTheMovements_data() { TestStore::addBackends(); }
    void finansShowsTheMovements();
    void statementOfAnyCustomer_data() { TestStore::addBackends(); }
    void statementOfAnyCustomer();
    void agingAndPreviousYearReachTheirHandlers_data();
    void agingAndPreviousYearReachTheirHandlers();
};

void TestFinanceWiring::finansShowsTheMovements()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Window w(store.db());
    QCOMPARE(w.window.page(QStringLiteral("tabFinans")), static_cast<QWidget *>(w.wiring->page()));
    QAction *finans = w.window.toolAction(QStringLiteral("btnFinans"));
    QVERIFY(finans);
    QCOMPARE(finans->text(), QStringLiteral("Finans"));
    finans->trigger();
    QCOMPARE(w.window.currentPageName(), QStringLiteral("tabFinans"));
    QCOMPARE(w.wiring->page()->pages()->currentWidget()->objectName(), QStringLiteral("tabCariHareket"));

    QTest::mouseClick(w.button("btnCariHesap"), Qt::LeftButton);
    QLineEdit *bakiye = w.wiring->page()->totalBox(QStringLiteral("numBakiye"));
    QCOMPARE(bakiye->text(), QStringLiteral("900,00"));
    QCOMPARE(w.wiring->page()->grid(QStringLiteral("grdCarihareketView"))->model()->rowCount(), 5);

    // Another customer was chosen.
    w.user.CariKodu = EvenCustomer;
    // This is the wiring's reset for a customer change: after it, the movements grid is empty and
    // the balance box shows zero in the same comma format.
    w.wiring->clearAccountMovements();
    QCOMPARE(w.wiring->page()->grid(QStringLiteral("grdCarihareketView"))->model()->rowCount(), 0);
    QCOMPARE(bakiye->text(), QStringLiteral("0,00"));
}

void TestFinanceWiring::statementOfAnyCustomer()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Window w(store.db());
    w.window.toolAction(QStringLiteral("btnFinans"))->trigger();
    QTest::mouseClick(w.button("btnCariPrint"), Qt::LeftButton);
    QCOMPARE(w.printed.size(), 1);
    QCOMPARE(w.printed.first().name, QStringLiteral("CariHareketReport"));
    // The statement header holds the customer code at index 0 and the name at index 1.
    QCOMPARE(w.printed.first().header.at(1).value, CustomerName);

    w.wiring->printStatement(EvenCustomer);
    QCOMPARE(w.printed.size(), 2);
    QCOMPARE(w.printed.last().header.at(0).value, EvenCustomer);
    QCOMPARE(w.printed.last().rows.rowCount(), 2);
    // Nothing printed, nothing said, without movements.
    w.wiring->printStatement(EmptyCustomer);
    QCOMPARE(w.printed.size(), 2);
}

void TestFinanceWiring::agingAndPreviousYearReachTheirHandlers_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("aging allowed") << true;
    QTest::newRow("aging not allowed") << false;
}

void TestFinanceWiring::agingAndPreviousYearReachTheirHandlers()
{
    QFETCH(bool, right);
    // The data here has only the right column, so the store is made on SQLite directly rather than
    // through the backend rows.
    TestStore store(QStringLiteral("sqlite"));
    fill(store.db());
    Window w(store.db());
    // The right changes after install and before the page opens, so the test expects the button to
    // follow the rights as they stand when the page opens.
    w.rights.yaslandirmaGorme = right;
    w.window.toolAction(QStringLiteral("btnFinans"))->trigger();
    QCOMPARE(!w.button("btnYaslandirma")->isHidden(), right);
    // click() still runs on a hidden but enabled button, so a count of 0 without the right shows
    // more than hiding: the button is disabled too, or the wiring refuses the run.
    w.button("btnYaslandirma")->click();
    QCOMPARE(w.agingRuns, right ? 1 : 0);
    // "Önceki Sene " shows once there is a report behind it.
    QVERIFY(w.button("btnOncekiSene")->isHidden());
    // No hook counts as unset while the previous-year handler is missing; the button just stays
    // hidden.
    QCOMPARE(w.wiring->unsetHooks(), QStringList());
    w.wiring->setPreviousYearHandler([&w] { ++w.previousYearRuns; });
    QVERIFY(!w.button("btnOncekiSene")->isHidden());
    QCOMPARE(w.button("btnOncekiSene")->text(), QStringLiteral("Önceki Sene "));
    w.button("btnOncekiSene")->click();
    QCOMPARE(w.previousYearRuns, 1);

    auto *aging = new QWidget;
    // The bare widget has no object name, so tabYaslandirma is the name the wiring gives the aging
    // tab inside the finance page.
    w.wiring->setAgingPage(aging);
    w.wiring->showAgingPage();
    QCOMPARE(w.window.currentPageName(), QStringLiteral("tabFinans"));
    QCOMPARE(w.wiring->page()->pages()->currentWidget()->objectName(), QStringLiteral("tabYaslandirma"));
}

QTEST_MAIN(TestFinanceWiring)
#include "tst_financewiring.moc"
