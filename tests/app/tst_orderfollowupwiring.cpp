/*
 * Exercises the order follow-up wiring of the main window. This covers the order page reached from
 * btnSiparis with its order and balance tabs, the salesman's balance and delivery note tabs, and
 * the follow-up list tab added by a second wiring. The Window fills in the user's customer codes
 * and registers a neutral page and the salesman tab widget as pages. It passes hooks that record
 * invoice openings and balance-to-basket requests as strings. Most tests run once per store
 * backend, fill the store from OrderFollowUpFixture and sign in only after the Window is built.
 * Modal dialogs are answered by whenModalNamed handlers registered before the action that opens
 * them.
 */
#include "../common/ModalDriver.h"
#include "../orders/OrderFollowUpFixture.h"

#include "app/ui/FollowUpWiring.h"
#include "app/ui/OrderFollowUpWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "orders/FollowUpList.h"
#include "orders/ui/FollowUpPage.h"
#include "orders/ui/OrderFollowUpPage.h"
#include "orders/ui/SalesmanDeliveryNotesPage.h"
#include "orders/ui/SalesmanOrderBalancesPage.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace OrderFollowUpFixture;

namespace {

// Collects one named column from the grid's row set as strings, in row order; an empty grid gives
// an empty list.
QStringList column(const DataGrid *grid, const QString &name)
{
    QStringList out;
    for (int r = 0; r < grid->rowSet().rowCount(); ++r)
        out << grid->rowSet().value(r, name).toString();
    return out;
}

} // namespace

// The order tab and the salesman's lists in the main window, signed in as
// the demo customer 120.01.001.
class TestOrderFollowUpWiring : public QObject
{
    Q_OBJECT

    struct Window
    {
        TfrmListeMain window;
        TProgramUser user;
        // Created in the member initializer so it can serve both as the main window's salesman
        // page and as the target passed to install.
        QTabWidget *salesmanTabs = new QTabWidget;
        OrderFollowUpWiring *wiring;
        QStringList invoices; // what reached the invoice detail
        QStringList balances; // what reached the basket's balance operation

        explicit Window(Database &db)
        {
            user.CariKodu = Customer;
            user.KullaniciKodu = Customer;
            window.addPage(QStringLiteral("tabArama"), new QWidget);
            window.addPage(QStringLiteral("tabPlasiyer"), salesmanTabs);
            OrderFollowUpWiring::Hooks h;
            // Joins number, customer, ISO date and name with '/', so each invoice opening becomes
            // one comparable string.
            h.openInvoice = [this](const QString &no, const QString &cari, const QDate &tarih, const QString &isim) {
                invoices << QStringList{no, cari, tarih.toString(Qt::ISODate), isim}.join(QLatin1Char('/'));
            };
            // Records stock code, order number and remaining amount joined with '/', and answers
            // false for every call.
            h.addBalanceToBasket = [this](const QString &stok, const QString &fis, Money kalan) {
                balances << stok + QLatin1Char('/') + fis + QLatin1Char('/') + kalan.toString();
                return false;
            };
            wiring = new OrderFollowUpWiring(window, db, user, h);
            wiring->install(nullptr, salesmanTabs);
            // Starts on the neutral page so triggering btnSiparis is a visible page change.
            window.showPage(QStringLiteral("tabArama"));
            window.resize(1200, 760);
            window.show();
        }
        // The constructor leaves the flag alone; each test signs in after building the Window.
        ~Window() { appState().SignedIn = false; }

        OrderFollowUpPage *page() const { return wiring->page(); }
    };

private slots:
    // Each of these data functions adds the backend rows, so the test body runs once per store
    // backend.
    void orderTabShowsTheCustomersOrders_data() { TestStore::addBackends(); }
    void orderTabShowsTheCustomersOrders();
    void nothingLoadsSignedOut_data() { TestStore::addBackends(); }
    void nothingLoadsSignedOut();
    void balancesTab_data() { TestStore::addBackends(); }
    void balancesTab();
    void salesmanLists_data() { TestStore::addBackends(); }
    void salesmanLists();
    // Crosses both backends with three customer restrictions and the order and delivery note
    // numbers each one should admit.
    void salesmanListsKeepTheRestriction_data();
    void salesmanListsKeepTheRestriction();
    void followUpListIsAmongTheOrderPages_data() { TestStore::addBackends(); }
    void followUpListIsAmongTheOrderPages();
};

// "Sipariş" shows the order tab with the unapproved orders, the lines follow
// the focused order, and "Sipariş içeriğini sepete ekle" asks and copies the
// order into the basket.
void TestOrderFollowUpWiring::orderTabShowsTheCustomersOrders()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderFollowUpFixture::fill(db);
    Window w(db);
    // Signed in before the toolbar action, because loading while signed out yields no orders.
    appState().SignedIn = true;
    QAction *siparis = w.window.toolAction(QStringLiteral("btnSiparis"));
    QVERIFY(siparis);
    siparis->trigger();
    QCOMPARE(w.window.currentPageName(), OrderFollowUpPage::Name);
    QTabWidget *tabs = w.page()->tabs();
    QCOMPARE(tabs->tabText(0), QStringLiteral("Onaylanmamış Siparişler"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Onaylanmış Siparişler"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Sipariş Bakiyeleri"));
    OrderRequestsTab *unapproved = w.page()->unapproved();
    QCOMPARE(tabs->currentWidget(), unapproved);
    // Order 102 comes before 101, and the line grid follows the first row, order 102 with its
    // single line X9.
    QCOMPARE(column(unapproved->orders(), QStringLiteral("siparis_no")), (QStringList{"102", "101"}));
    QCOMPARE(column(unapproved->lines(), QStringLiteral("stok_kodu")), QStringList{"X9"});
    QVERIFY(!unapproved->orders()->isColumnVisible(QStringLiteral("grdOnaysizentegre_no")));
    // Moving to order 101 reloads the line grid with its three stock codes, including GONE-1.
    unapproved->orders()->setCurrentRow(1);
    QCOMPARE(column(unapproved->lines(), QStringLiteral("stok_kodu")), (QStringList{"0986452041", "OC1234", "GONE-1"}));
    // A short wait lets the layout settle before a screenshot is saved to the temp directory; the
    // image is not checked.
    QTest::qWait(50);
    w.window.grab().save(QDir::temp().filePath(QStringLiteral("dernova-order-tab.png")));

    // The question answered "no" changes nothing.
    whenModalNamed(QStringLiteral("TfrmSorgu"), [](QWidget *question) {
        QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("btnNo")), Qt::LeftButton);
    });
    unapproved->copyAction()->trigger();
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET")).toInt(), 0);

    QString question;
    QString message;
    // The warning appears while the Yes click is being handled, so its handler is registered
    // inside the question's handler.
    whenModalNamed(QStringLiteral("TfrmSorgu"), [&](QWidget *dialog) {
        question = dialog->findChild<QLabel *>(QStringLiteral("lblMessage"))->text();
        whenModalNamed(QStringLiteral("TfrmUyari"), [&](QWidget *box) {
            message = static_cast<TfrmUyari *>(box)->message();
            static_cast<TfrmUyari *>(box)->accept();
        });
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnYes")), Qt::LeftButton);
    });
    unapproved->copyAction()->trigger();
    QCOMPARE(question, QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?"));
    // GONE-1 has left the catalogue: the message names it.
    QVERIFY2(message.contains(QStringLiteral("GONE-1")), qPrintable(message));
    // Two of the three lines reach the basket, since GONE-1 is skipped, and each basket row
    // carries the customer code as kayit_id.
    const RowSet basket = db.query(QStringLiteral("SELECT stok_kodu, kayit_id FROM TB_SEPET ORDER BY stok_kodu"));
    QCOMPARE(basket.rowCount(), 2);
    QCOMPARE(basket.value(0, 0).toString(), QStringLiteral("0986452041"));
    QCOMPARE(basket.value(0, 1).toString(), Customer);

    // An order whose products all exist: the success message.
    unapproved->orders()->setCurrentRow(0);
    whenModalNamed(QStringLiteral("TfrmSorgu"), [&](QWidget *dialog) {
        whenModalNamed(QStringLiteral("TfrmUyari"), [&](QWidget *box) {
            message = static_cast<TfrmUyari *>(box)->message();
            static_cast<TfrmUyari *>(box)->accept();
        });
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnYes")), Qt::LeftButton);
    });
    unapproved->copyAction()->trigger();
    QCOMPARE(message, QStringLiteral("Siparişin tüm kalemleri sepete eklendi"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE stok_kodu = 'X9'")).toInt(), 1);

    // The approved list, with its own columns.
    tabs->setCurrentWidget(w.page()->approved());
    // The approved grid shows the integration number column that the unapproved grid hides.
    QCOMPARE(column(w.page()->approved()->orders(), QStringLiteral("entegre_no")), QStringList{ErpOrder});
    QVERIFY(w.page()->approved()->orders()->isColumnVisible(QStringLiteral("grdOnaylientegre_no")));
    QCOMPARE(column(w.page()->approved()->lines(), QStringLiteral("KAYIT_ID")), QStringList{"P01"});
}

void TestOrderFollowUpWiring::nothingLoadsSignedOut()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderFollowUpFixture::fill(db);
    Window w(db);
    // Signed out after construction, so the first trigger shows the page with an empty order grid.
    appState().SignedIn = false;
    w.window.toolAction(QStringLiteral("btnSiparis"))->trigger();
    QCOMPARE(w.window.currentPageName(), OrderFollowUpPage::Name);
    QVERIFY(w.page()->unapproved()->orders()->rowSet().isEmpty());
    // Signed in, the page read again shows them.
    appState().SignedIn = true;
    // Triggering the action again rereads the orders, now both of them.
    w.window.toolAction(QStringLiteral("btnSiparis"))->trigger();
    QCOMPARE(w.page()->unapproved()->orders()->rowSet().rowCount(), 2);
}

void TestOrderFollowUpWiring::balancesTab()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderFollowUpFixture::fill(db);
    Window w(db);
    appState().SignedIn = true;
    w.window.toolAction(QStringLiteral("btnSiparis"))->trigger();
    OrderBalancesTab *balances = w.page()->balances();
    // The default range runs from the first day of last year to the last day of this year.
    const QDate today = QDate::currentDate();
    QCOMPARE(balances->fromDate()->date(), QDate(today.year() - 1, 1, 1));
    QCOMPARE(balances->toDate()->date(), QDate(today.year(), 12, 31));
    // Setting the dates does not reload; showBalances is called explicitly.
    balances->setDates(QDate(2024, 1, 1), QDate(2025, 12, 31));
    w.page()->showBalances();
    // Two balances fall inside the widened range, in the order S2 then the ERP order.
    QCOMPARE(column(balances->grid(), QStringLiteral("FISNO")), (QStringList{"S2", ErpOrder}));
    QVERIFY(balances->operationsButton()->isEnabled());
    QVERIFY(!balances->grid()->isColumnVisible(QStringLiteral("grdSiparisBakiyeSTOK_BAKIYE")));

    // Row 1 is the ERP order; the hook receives its stock code, order number and a remaining
    // quantity of 6 written with four decimals.
    balances->grid()->setCurrentRow(1);
    balances->basketAction()->trigger();
    QCOMPARE(w.balances, QStringList{QStringLiteral("ŞK-777/") + ErpOrder + QStringLiteral("/6.0000")});

    // "Sipariş İşlemleri" opens the balance operations on the loaded rows;
    // "İptal" leaves the log as it was.
    int rowsShown = -1;
    // The dialog lists the same two rows the balance grid has loaded; cancelling must leave the
    // fixture's single log row untouched.
    whenModalNamed(QStringLiteral("TfrmSiparisBakiyeIslem"), [&rowsShown](QWidget *dialog) {
        rowsShown = dialog->findChild<DataGrid *>(QStringLiteral("grdBakiyeIslem"))->rowSet().rowCount();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnIptal")), Qt::LeftButton);
    });
    QTest::mouseClick(balances->operationsButton(), Qt::LeftButton);
    QCOMPARE(rowsShown, 2);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM")).toInt(), 1);

    // No balance in the range: no operations.
    balances->setDates(QDate(2025, 1, 1), QDate(2025, 1, 2));
    QTest::mouseClick(balances->findChild<QPushButton *>(QStringLiteral("btnGetir")), Qt::LeftButton);
    QVERIFY(balances->grid()->rowSet().isEmpty());
    QVERIFY(!balances->operationsButton()->isEnabled());
}

void TestOrderFollowUpWiring::salesmanLists()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderFollowUpFixture::fill(db);
    Window w(db);
    appState().SignedIn = true;
    // The user is changed after the wiring was built, and the refreshes below pick up the change.
    w.user.Plasiyermi = QStringLiteral("E");
    w.user.PlasiyerKodu = QStringLiteral("P01");
    w.user.CariPlasiyerKodu = QStringLiteral("P01");
    // Installing the wiring added exactly two salesman tabs.
    QCOMPARE(w.salesmanTabs->count(), 2);
    QCOMPARE(w.salesmanTabs->tabText(0), QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    QCOMPARE(w.salesmanTabs->tabText(1), QStringLiteral("İrsaliyeler"));

    SalesmanOrderBalancesPage *balances = w.wiring->salesmanBalances();
    QTest::mouseClick(balances->findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
    // Only orders of customers whose salesman is P01, four of them.
    QCOMPARE(column(balances->grid(), QStringLiteral("fisno")), (QStringList{ErpOrder, "S2", "S5", "S7"}));
    // 6 + 3 + 4 + 1 still to come, worth 420 + 1567.50 + 40 + 10.
    QCOMPARE(balances->grid()->footerValue(QStringLiteral("grdPlsSiparisBakiyeKALANMIK")).value_or(Money()), Money::fromInteger(14));
    QCOMPARE(balances->grid()->footerValue(QStringLiteral("grdPlsSiparisBakiyekalantutar")).value_or(Money()),
             *Money::parse(QStringLiteral("2037.50")));
    // Without a salesman code every customer's.
    w.user.CariPlasiyerKodu.clear();
    // refresh() reloads the same way the btnYenile click does.
    balances->refresh();
    QCOMPARE(balances->grid()->rowSet().rowCount(), 5);

    w.user.CariPlasiyerKodu = QStringLiteral("P01");
    SalesmanDeliveryNotesPage *notes = w.wiring->salesmanDeliveryNotes();
    QTest::mouseClick(notes->findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
    QCOMPARE(column(notes->grid(), QStringLiteral("FATIRS_NO")), QStringList{"IRS1"});
    // The footer sums the general total column of the single delivery note, 336.
    QCOMPARE(notes->grid()->footerValue(QStringLiteral("grdPlsIrsaliyeGENELTOPLAM")).value_or(Money()), Money::fromInteger(336));
    // Row 0, column 1: the double-click passes that note's number, customer, date and name to the
    // openInvoice hook.
    emit notes->grid()->rowDoubleClicked(0, 1);
    QCOMPARE(w.invoices, QStringList{QStringLiteral("IRS1/120.01.001/2025-05-22/ŞİŞLİ OTO")});
}

void TestOrderFollowUpWiring::salesmanListsKeepTheRestriction_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("restriction");
    QTest::addColumn<QStringList>("balances");
    QTest::addColumn<QStringList>("notes");
    // Every restriction row is repeated for both backends, and the backend name is part of the row
    // tag.
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        // A salesman restricted to P02 sees S6 and IRS2, while P01 gives the same four orders as
        // in salesmanLists.
        QTest::addRow("P02's customers, %s", b) << backend << "PLASIYER=P02" << QStringList{"S6"} << QStringList{"IRS2"};
        QTest::addRow("P01's customers, %s", b)
            << backend << "PLASIYER=P01" << QStringList{ErpOrder, "S2", "S5", "S7"} << QStringList{"IRS1"};
        // A group that matches no customer must give empty lists, not everything.
        QTest::addRow("a group without customers, %s", b) << backend << "GRUP=YOK" << QStringList{} << QStringList{};
    }
}

// "Müşteri Sipariş Bakiyeleri" and "İrsaliyeler" of a salesman without a
// salesman code list the customers his restrictions admit, not everyone's.
void TestOrderFollowUpWiring::salesmanListsKeepTheRestriction()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderFollowUpFixture::fill(db);
    QFETCH(QString, restriction);
    QFETCH(QStringList, balances);
    QFETCH(QStringList, notes);
    Window w(db);
    appState().SignedIn = true;
    // Salesman P07 with no customer salesman code, so only the parsed restriction limits the
    // lists.
    w.user.KullaniciTipi = 1;
    w.user.Plasiyermi = QStringLiteral("E");
    w.user.PlasiyerKodu = QStringLiteral("P07");
    w.user.CariPlasiyerKodu.clear();
    w.user.PlasiyerCariKisit = parseCustomerRestrictions(restriction);

    SalesmanOrderBalancesPage *balancePage = w.wiring->salesmanBalances();
    // Each page is made current before its refresh button is clicked.
    w.salesmanTabs->setCurrentWidget(balancePage);
    QTest::mouseClick(balancePage->findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
    QCOMPARE(column(balancePage->grid(), QStringLiteral("fisno")), balances);

    SalesmanDeliveryNotesPage *notePage = w.wiring->salesmanDeliveryNotes();
    w.salesmanTabs->setCurrentWidget(notePage);
    QTest::mouseClick(notePage->findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
    QCOMPARE(column(notePage->grid(), QStringLiteral("FATIRS_NO")), notes);
}

void TestOrderFollowUpWiring::followUpListIsAmongTheOrderPages()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderFollowUpFixture::fill(db);
    // The follow-up entry exists before the wiring is installed; add reports Added for a new stock
    // code.
    QCOMPARE(FollowUp::add(db, Customer, QStringLiteral("KRT-1"), Money::fromInteger(2)), FollowUp::AddResult::Added);
    Window w(db);
    appState().SignedIn = true;
    auto *followUp = new FollowUpWiring(w.window, db, w.user, {});
    // The first two pointers are null and the order page's tab widget is the third argument, so
    // the follow-up list becomes a fourth tab of the order page.
    followUp->install(nullptr, nullptr, w.page()->tabs());
    QTabWidget *tabs = w.page()->tabs();
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(3), QStringLiteral("Takip Edilecek Stok Listesi"));
    // The follow-up list is only a tab here; no separate main window page is registered under its
    // name.
    QVERIFY(!w.window.page(FollowUpPage::Name));
    w.window.toolAction(QStringLiteral("btnSiparis"))->trigger();
    // Showing the order page leaves the follow-up grid empty, and it loads only once its tab
    // becomes current.
    QVERIFY(followUp->page()->grid()->rowSet().isEmpty());
    tabs->setCurrentWidget(followUp->page());
    QCOMPARE(followUp->page()->grid()->rowSet().rowCount(), 1);
    QCOMPARE(followUp->page()->grid()->rowSet().value(0, QStringLiteral("stok_kodu")).toString(), QStringLiteral("KRT-1"));
}

QTEST_MAIN(TestOrderFollowUpWiring)
#include "tst_orderfollowupwiring.moc"
