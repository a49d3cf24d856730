/*
 * Tests PosWiring inside the main window: the Sanal Pos tool button and its receipts page, the
 * payment page after an order placement, the once-per-start read of the second payment system,
 * payment alerts by user type, and the salesman report tab. Window turns the server's virtual POS
 * on with a loopback base URL and makes the user a staff salesman with the given code. It also
 * hands the wiring a callback that returns the mark and clears it in one step, so a test sets mark
 * to stand for an order just placed. The destructor clears SignedIn and closes every live popup,
 * so popups from one test do not reach the next.
 */
#include "../pos/PosFixture.h"
#include "TestStore.h"

#include "app/MainTimers.h"
#include "app/ui/PosWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "common/web/WebPage.h"
#include "config/SettingsEffects.h"
#include "config/TProperties.h"
#include "config/ui/ApplySettingsEffects.h"
#include "messaging/ui/PopupMessage.h"
#include "pos/PaymentAlert.h"
#include "pos/PosProcedures.h"
#include "pos/ui/SanalPosPage.h"
#include "pos/ui/SanalPosReportPage.h"
#include "reports/Report.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace PosFixture;

// The virtual POS in the main window.
class TestPosWiring : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before the application object is created, which is where WebPage
    // prepares the process.
    static void initMain() { WebPage::prepareProcess(); }

    struct Window
    {
        TfrmListeMain window;
        TProgramUser user;
        QTabWidget salesmanTabs;
        PosWiring *wiring;
        bool mark = false;
        QList<Report> printed;

        explicit Window(Database &db, const QString &staffCode = QStringLiteral("D01"))
        {
            window.FormCreate();
            ServerSettings &s = window.properties()->server();
            s.SanalPos = true;
            // A loopback address on port 1 serves as the POS base; the tests only compare
            // addresses built from it.
            s.SanalPosUrl = QStringLiteral("http://127.0.0.1:1/pos");
            user.CariKodu = Customer;
            user.KullaniciTipi = 2;
            user.Plasiyermi = QStringLiteral("E");
            user.PlasiyerKodu = staffCode;
            user.KullaniciKodu = staffCode;
            window.addPage(QStringLiteral("tabArama"), new QWidget);
            salesmanTabs.addTab(new QWidget, QStringLiteral("Bölge Yaşlandırma"));
            // std::exchange returns the current mark and sets it false, so each call sees a set
            // mark at most once.
            wiring = new PosWiring(window, db, user, [this] { return std::exchange(mark, false); });
            // The POS wiring adds its report page to salesmanTabs, which starts with one tab.
            wiring->install(&salesmanTabs);
            // Reports the wiring prints are collected in printed.
            wiring->setPrintHandler([this](const Report &r) { printed << r; });
            window.showPage(QStringLiteral("tabArama"));
            window.show();
            appState().SignedIn = true;
        }
        ~Window()
        {
            appState().SignedIn = false;
            for (PopupMessage *p : PopupMessage::live())
                p->close();
            // Delivers any queued deferred deletions now, before the next test builds its own
            // window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The inner tab of the POS page that is currently in front.
        QWidget *inner() const { return wiring->page()->pages()->currentWidget(); }
    };

private slots:
    // Each test with addBackends data runs once for every backend TestStore adds.
    void toolButtonOpensTheReceipts_data() { TestStore::addBackends(); }
    void toolButtonOpensTheReceipts();
    void orderPlacementLandsOnThePaymentPage_data() { TestStore::addBackends(); }
    void orderPlacementLandsOnThePaymentPage();
    void secondSystemReadOnce_data() { TestStore::addBackends(); }
    void secondSystemReadOnce();
    void paymentAlerts_data();
    void paymentAlerts();
    void paymentAlertsReachEveryStaffUser_data() { TestStore::addBackends(); }
    void paymentAlertsReachEveryStaffUser();
    void salesmanReportTab();
};
void TestPosWiring::toolButtonOpensTheReceipts()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Window w(store.db());
    QAction *button = w.window.toolAction(QStringLiteral("btnSanalPos"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Sanal Pos"));
    button->trigger();
    QCOMPARE(w.window.currentPageName(), QStringLiteral("tabSanalPOS"));
    QCOMPARE(w.inner()->objectName(), QStringLiteral("tabPosMakbuz"));
    // The fixture has three receipts; the page opens with the last one (row 2) selected.
    QCOMPARE(w.wiring->page()->receipts()->model()->rowCount(), 3);
    QCOMPARE(w.wiring->page()->receipts()->currentRow(), 2);
    // Again from the page itself: still the receipts, read anew.
    store.db().exec(QStringLiteral("DELETE FROM TB_SANALPOS_ISLEM WHERE ISLEMNO = :n"),
                    {{QStringLiteral("n"), QStringLiteral("700002")}});
    // Triggering again from the page rereads the receipts, 3 then 2 after 700002 is deleted, and
    // opening receipts never creates a payment request.
    button->trigger();
    QCOMPARE(w.wiring->page()->receipts()->model()->rowCount(), 2);
    QCOMPARE(paymentRequests(store.db()), 0);
}

void TestPosWiring::orderPlacementLandsOnThePaymentPage()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Window w(store.db());
    // The order placement: its request made, the mark set, the page up.
    w.mark = true;
    // With the mark set, showPaymentPage brings up tabPos and consumes the mark without creating a
    // payment request.
    w.wiring->showPaymentPage();
    QCOMPARE(w.window.currentPageName(), QStringLiteral("tabSanalPOS"));
    QCOMPARE(w.inner()->objectName(), QStringLiteral("tabPos"));
    QVERIFY(!w.mark);
    QCOMPARE(paymentRequests(store.db()), 0);
    const QUrl order(QStringLiteral("http://127.0.0.1:1/pos/Home/IndexNewLite?SiparisOnNo=55"));
    // Loads the given order URL into the page's web view as is.
    w.wiring->openPayment(order, false);
    QCOMPARE(w.wiring->page()->web()->address(), order);

    // The next showing is a direct payment of its own.
    w.window.showPage(QStringLiteral("tabArama"));
    // Leaving and coming back with no mark counts as a direct payment: one request is created and
    // the address carries its number from lastPaymentNo.
    w.window.showPage(QStringLiteral("tabSanalPOS"));
    QCOMPARE(paymentRequests(store.db()), 1);
    QCOMPARE(w.wiring->page()->web()->address().toString(QUrl::FullyEncoded),
             QStringLiteral("http://127.0.0.1:1/pos/Home/IndexNewLite?SiparisOnNo=")
                 + QString::number(w.wiring->page()->lastPaymentNo()));

    // An order placement while the payment page is in front: still no
    // second request.
    w.mark = true;
    // An order placement with the payment page already in front consumes the mark but leaves the
    // request count at 1.
    w.wiring->showPaymentPage();
    QVERIFY(!w.mark);
    QCOMPARE(paymentRequests(store.db()), 1);
}

void TestPosWiring::secondSystemReadOnce()
{
    DERNOVA_STORE(store);
    fill(store.db());
    {
        // Scoped so this window is gone before the row is inserted; with no row, the second system
        // stays hidden.
        Window w(store.db());
        w.wiring->DigerSanalPos();
        QVERIFY(!w.wiring->page()->secondSystemShown());
    }
    store.db().exec(QStringLiteral("INSERT INTO tb_snlps_DigerOdemeSistemleri (SISTEM_ADI, ISAKTIF, URL) "
                                   "VALUES (:n, 1, :u)"),
                    {{QStringLiteral("n"), Pos::SecondPaymentSystemName},
                     {QStringLiteral("u"), QStringLiteral("http://127.0.0.1:1/ikinci")}});
    // A fresh window after the insert reads the row and shows the second system with its URL.
    Window w(store.db());
    w.wiring->DigerSanalPos();
    QVERIFY(w.wiring->page()->secondSystemShown());
    QCOMPARE(w.wiring->page()->secondSystemUrl(), QStringLiteral("http://127.0.0.1:1/ikinci"));
    // Read once per start.
    store.db().exec(QStringLiteral("DELETE FROM tb_snlps_DigerOdemeSistemleri"));
    // Deleting the row does not hide the system again, because the wiring reads it only once.
    w.wiring->DigerSanalPos();
    QVERIFY(w.wiring->page()->secondSystemShown());
}

void TestPosWiring::paymentAlerts_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("userType");
    QTest::addColumn<bool>("posMessage");
    QTest::addColumn<bool>("alerted");
    // For each backend only staff (type 2) with the flag are alerted; salesmen (type 1) and
    // customers (type 0) are not, even with it.
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        QTest::addRow("%s: staff with the flag", backend) << b << 2 << true << true;
        QTest::addRow("%s: staff without the flag", backend) << b << 2 << false << false;
        QTest::addRow("%s: salesman with the flag", backend) << b << 1 << true << false;
        QTest::addRow("%s: customer", backend) << b << 0 << true << false;
    }
}

void TestPosWiring::paymentAlerts()
{
    DERNOVA_STORE(store);
    QFETCH(int, userType);
    QFETCH(bool, posMessage);
    QFETCH(bool, alerted);
    fill(store.db());
    addFreshPayments(store.db());
    Window w(store.db());
    w.user.KullaniciTipi = userType;
    w.user.PosMessage = posMessage;
    int sounds = 0;
    // Counts the sounds instead of playing them.
    w.wiring->setPlaySound([&sounds] { ++sounds; });

    // The settings switch TimerPos on at the start for exactly these users.
    EffectsContext context;
    context.posMessage = posMessage;
    const SettingsEffects effects =
        settingsEffects(w.window.properties()->server(), userType, userType != 0, context);
    applySettingsEffects(&w.window, effects, SettingsEffects::ReadPart);
    QTimer *timer = w.window.timers().TimerPos;
    // TimerPos has a 65000 ms interval in every row and is running only for the users who are
    // alerted.
    QCOMPARE(timer->interval(), 65000);
    QCOMPARE(timer->isActive(), alerted);

    // Two rounds of the timer, whoever runs them.
    const bool first = w.wiring->alert()->tick();
    const bool second = w.wiring->alert()->tick();
    const bool third = w.wiring->alert()->tick();
    QCOMPARE(first, alerted);
    QCOMPARE(second, alerted);
    QVERIFY(!third);
    QCOMPARE(sounds, alerted ? 2 : 0);
    QStringList headers, texts;
    for (PopupMessage *p : PopupMessage::live()) {
        headers << p->headerText();
        texts << p->messageText();
    }
    if (alerted) {
        // Popups appear in payment order, with amounts in Turkish grouping and decimal comma.
        QCOMPARE(headers, (QStringList{"Uyari (400,00 TL Ödeme)", "Uyari (1.000,00 TL Ödeme)"}));
        QCOMPARE(texts, (QStringList{"120.01.002 KADIKÖY YEDEK", "120.01.003 BORNOVA PARÇA"}));
    } else {
        QVERIFY(headers.isEmpty());
        // Users who are not alerted leave TB_SANALPOS_BILDIRIM empty.
        QCOMPARE(store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SANALPOS_BILDIRIM")).toInt(), 0);
    }
}

// Two staff users with the payment-message right, each at his terminal, and
// D01 at a second terminal: each user is told of each new payment once,
// whoever asks first.
void TestPosWiring::paymentAlertsReachEveryStaffUser()
{
    DERNOVA_STORE(store);
    fill(store.db());
    addFreshPayments(store.db());
    // Two more connections to the same store act as separate terminals.
    auto second = store.connect();
    auto third = store.connect();
    Window d01(store.db(), QStringLiteral("D01"));
    Window d02(*second, QStringLiteral("D02"));
    Window d01Again(*third, QStringLiteral("D01"));
    for (Window *w : {&d01, &d02, &d01Again}) {
        w->user.PosMessage = true;
        w->wiring->setPlaySound([] {});
    }
    const auto titles = [](const QString &user) {
        QStringList out;
        for (PopupMessage *p : PopupMessage::live()) {
            if (p->property("user").toString() == user)
                out << p->headerText();
        }
        return out;
    };
    // Tags popups that have no user yet with the user whose tick just made them, so titles can
    // group them per user.
    const auto tagNew = [](const QString &user) {
        for (PopupMessage *p : PopupMessage::live()) {
            if (!p->property("user").isValid())
                p->setProperty("user", user);
        }
    };

    // The order is D01, D02, D01 at its second terminal, then D02, and each tick finds something
    // new for its user.
    QVERIFY(d01.wiring->alert()->tick());
    tagNew(QStringLiteral("D01"));
    QVERIFY(d02.wiring->alert()->tick());
    tagNew(QStringLiteral("D02"));
    QVERIFY(d01Again.wiring->alert()->tick());
    tagNew(QStringLiteral("D01"));
    QVERIFY(d02.wiring->alert()->tick());
    tagNew(QStringLiteral("D02"));
    // Everything told: nobody gets another alert.
    QVERIFY(!d01.wiring->alert()->tick());
    QVERIFY(!d02.wiring->alert()->tick());
    QVERIFY(!d01Again.wiring->alert()->tick());

    const QStringList both = {QStringLiteral("Uyari (400,00 TL Ödeme)"), QStringLiteral("Uyari (1.000,00 TL Ödeme)")};
    QCOMPARE(titles(QStringLiteral("D01")), both);
    QCOMPARE(titles(QStringLiteral("D02")), both);
}

void TestPosWiring::salesmanReportTab()
{
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    fill(store.db());
    Window w(store.db());
    // The wiring adds "Sanal POS Raporu" as the second tab, and that tab's widget is the wiring's
    // report page.
    QCOMPARE(w.salesmanTabs.count(), 2);
    QCOMPARE(w.salesmanTabs.tabText(1), QStringLiteral("Sanal POS Raporu"));
    QCOMPARE(w.salesmanTabs.widget(1), static_cast<QWidget *>(w.wiring->reportPage()));
}

QTEST_MAIN(TestPosWiring)
#include "tst_poswiring.moc"
