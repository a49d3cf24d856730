/*
 * Exercises the messaging wiring of the main window through its toolbar actions, salesman tabs,
 * representative panel, ad timers and alert popups, checking the current page, load counts,
 * database rows and opened URLs. Each test builds a Window. It creates the form and points the
 * server addresses at inline data URLs. It installs the sales support wiring before the messaging
 * wiring and swaps the URL opener for one that only records. The Window sets the shared signed-in
 * flag as its last step and clears it when destroyed, so a test that changes the flag leaves
 * nothing behind for the next one.
 */
#include "../messaging/MessageFixture.h"
#include "TestStore.h"

#include "app/MainTimers.h"
#include "app/ui/MessagingWiring.h"
#include "app/ui/SalesSupportWiring.h"
#include "orders/ui/ApprovalQueuePage.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "common/web/WebPage.h"
#include "config/TProperties.h"
#include "messaging/ui/CampaignPage.h"
#include "messaging/ui/MessageDisplay.h"
#include "messaging/ui/NotificationPage.h"
#include "messaging/ui/PopupMessage.h"
#include "messaging/ui/TfrmBildirim.h"
#include "messaging/ui/WebTabPage.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Messages and notifications in the main window.
class TestMessagingWiring : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before the application object exists, so the web process setup
    // runs ahead of any widget.
    static void initMain() { WebPage::prepareProcess(); }

    struct Window
    {
        TfrmListeMain window;
        TProgramUser user;
        QTabWidget salesmanTabs;
        SalesSupportWiring *support;
        MessagingWiring *wiring;
        // Every URL handed to the replacement opener, in call order; the chat button test reads
        // the first.
        QList<QUrl> opened;

        explicit Window(Database &db)
        {
            // Runs before anything else touches the form's properties or pages.
            window.FormCreate();
            ServerSettings &s = window.properties()->server();
            // Inline data URLs keep every page load off the network, and each distinct title lets
            // a test tell which address a web view holds.
            s.DuyuruWebAdres = QStringLiteral("data:text/html,<title>D</title>");
            s.KampanyaWeAdres = QStringLiteral("data:text/html,<title>K</title>");
            s.katalogAdresi = QStringLiteral("data:text/html,<title>T</title>");
            s.Company = QStringLiteral("Dernova");
            // These values come back in the other tests. P01 matches the TB_PLSKAYIT row of the
            // representative test, and terminal 2 with customer C1 is expected as "2/C1" in
            // TB_REKLAMDETAY.
            user.CariKodu = QStringLiteral("C1");
            user.CariPlasiyerKodu = QStringLiteral("P01");
            user.TerninalNo = 2;
            // A neutral starting page, so that showing the campaign or catalogue page is an
            // observable change.
            window.addPage(QStringLiteral("tabArama"), new QWidget);
            // The support wiring is installed first because installPages takes it as an argument.
            support = new SalesSupportWiring(window, db);
            support->install();
            wiring = new MessagingWiring(window, db, user);
            wiring->install();
            // The salesman page has its region aging tab before.
            salesmanTabs.addTab(new QWidget, QStringLiteral("Bölge Yaşlandırma"));
            // The notification page goes into the tab widget after the existing placeholder tab,
            // which is why the test looks it up with indexOf.
            wiring->installPages(&salesmanTabs, support);
            // Returning true reports every URL as opened without launching anything.
            wiring->setUrlOpener([this](const QUrl &url) {
                opened << url;
                return true;
            });
            window.show();
            appState().SignedIn = true;
        }
        ~Window() { appState().SignedIn = false; }
    };

private slots:
    void pagesFromTheToolButtons();
    void notificationPage();
    void representativePanelAndChat();
    void timersShowTheirMessages();
    void alertClickShowsOrderApprovals();
};

void TestMessagingWiring::pagesFromTheToolButtons()
{
    Database db;
    Window w(db);
    // Starts from the neutral page so the toolbar action must switch pages.
    w.window.showPage(QStringLiteral("tabArama"));
    w.window.toolAction(QStringLiteral("btnKampanya"))->trigger();
    QCOMPARE(w.window.currentPageName(), QStringLiteral("tabKampanya"));
    CampaignPage *campaigns = w.wiring->campaignPage();
    // The first trigger both shows the page and loads the announcements view once, from the
    // announcement address.
    QCOMPARE(campaigns->announcements()->loads(), 1);
    QCOMPARE(campaigns->announcements()->web()->address(), QUrl(QStringLiteral("data:text/html,<title>D</title>")));
    // Pressed again on the page, and shown again later: loads every time.
    w.window.toolAction(QStringLiteral("btnKampanya"))->trigger();
    QCOMPARE(campaigns->announcements()->loads(), 2);

    // The toolbar action name and the page name are spelled differently; both are used as they
    // stand.
    w.window.toolAction(QStringLiteral("btnTaccat"))->trigger();
    QCOMPARE(w.window.currentPageName(), QStringLiteral("tabTeccat"));
    WebTabPage *catalogue = w.wiring->cataloguePage();
    QCOMPARE(catalogue->web()->objectName(), QStringLiteral("WebBrowserTeccat"));
    QCOMPARE(catalogue->web()->address(), QUrl(QStringLiteral("data:text/html,<title>T</title>")));
    w.window.toolAction(QStringLiteral("btnKampanya"))->trigger();
    // Leaving the campaign page for the catalogue and coming back still reloads the announcements,
    // making a third load.
    QCOMPARE(campaigns->announcements()->loads(), 3);
    w.window.toolAction(QStringLiteral("btnTaccat"))->trigger();
    QCOMPARE(catalogue->loads(), 1); // the catalogue loads once per run
}

void TestMessagingWiring::notificationPage()
{
    TestStore store(QStringLiteral("sqlite"));
    Migrations(store.db()).apply();
    // Inserted before the Window exists, so the notification page's grid finds the row when its
    // tab becomes current.
    store.db().exec(QStringLiteral("INSERT INTO TB_PLASIYERBILDIRIM (BASLIK, ACIKLAMA) VALUES ('Toplantı', 'Perşembe')"));
    Window w(store.db());
    w.salesmanTabs.show();
    // indexOf gives -1 if installPages did not add the page to these tabs.
    const int index = w.salesmanTabs.indexOf(w.wiring->notificationPage());
    QVERIFY(index >= 0);
    QCOMPARE(w.salesmanTabs.tabText(index), QStringLiteral("Plasiyer Bildirim Ekranı"));
    // The grid is inspected only after its tab is made current.
    w.salesmanTabs.setCurrentIndex(index);
    DataGrid *grid = w.wiring->notificationPage()->grid();
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Başlık"));
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Açıklama"));
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Perşembe"));
}

void TestMessagingWiring::representativePanelAndChat()
{
    TestStore store(QStringLiteral("sqlite"));
    Migrations(store.db()).apply();
    Window w(store.db());
    auto *panel = w.window.findChild<QGroupBox *>(QStringLiteral("grpTemsilci"));
    // With no TB_PLSKAYIT row for the user's salesman code P01 yet, loading hides the panel.
    w.wiring->loadRepresentative();
    QVERIFY(!panel->isVisible()); // no card
    store.db().exec(QStringLiteral("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL, EMAIL) "
                                   "VALUES ('P01', 'AHMET YILMAZ', '0532 410 11 01', 'p01@dernova.test')"));
    // The panel is reloaded by an explicit call; inserting the row alone does not refresh it.
    w.wiring->loadRepresentative();
    QVERIFY(panel->isVisible());
    QCOMPARE(w.window.findChild<QLabel *>(QStringLiteral("lblTemsilciAdi"))->text(), QStringLiteral("AHMET YILMAZ"));
    QCOMPARE(w.window.findChild<QLabel *>(QStringLiteral("lblTemsilciCep"))->text(), QStringLiteral("0532 410 11 01"));
    QCOMPARE(w.window.findChild<QLabel *>(QStringLiteral("lblTemsilciMail"))->text(), QStringLiteral("p01@dernova.test"));
    QTest::mouseClick(w.window.findChild<QToolButton *>(QStringLiteral("btnTemsilciChat")), Qt::LeftButton);
    QCOMPARE(w.opened.size(), 1);
    // Worked example: the card's '0532 410 11 01' is expected as phone=905324101101, with spaces
    // dropped and the leading 0 replaced by 90.
    QCOMPARE(w.opened.first().query(), QStringLiteral("phone=905324101101"));
    QCOMPARE(w.opened.first().host(), QStringLiteral("api.whatsapp.com"));
}

void TestMessagingWiring::timersShowTheirMessages()
{
    TestStore store(QStringLiteral("sqlite"));
    MessageFixture::fill(store.db());
    Window w(store.db());
    QTimer *timer = w.window.timers().tmrReklam;
    // Started first so the test can see that showing a message stops it.
    timer->start();
    // Emits the timer's timeout synchronously instead of waiting for the interval.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    const auto windows = w.wiring->display()->openWindows();
    QCOMPARE(windows.size(), 1);
    // The title is the Company value set in the Window's server settings.
    QCOMPARE(windows.first()->windowTitle(), QStringLiteral("Dernova"));
    QCOMPARE(windows.first()->findChild<QLabel *>(QStringLiteral("lblCompany"))->text(), QStringLiteral("MIREL"));
    QVERIFY(!timer->isActive());
    // Clicking the message window restarts the timer and records the view with terminal number and
    // customer code.
    QTest::mouseClick(windows.first(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(timer->isActive());
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT terminal_no || '/' || musteri_id FROM TB_REKLAMDETAY")).toString(),
             QStringLiteral("2/C1"));
    // Once the program ends, a closing window switches nothing on again.
    w.window.timers().tmrReklam2->start();
    // Pushes every stored display time into the past before the second timer fires.
    store.db().exec(QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = '2000-01-01 00:00:00'"));
    QMetaObject::invokeMethod(w.window.timers().tmrReklam2, "timeout", Qt::DirectConnection);
    QCOMPARE(w.wiring->display()->openWindows().size(), 1);
    appState().SignedIn = false;
    // Signed out before the click, so closing this window must leave the second timer stopped.
    QTest::mouseClick(w.wiring->display()->openWindows().first(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!w.window.timers().tmrReklam2->isActive());
}

void TestMessagingWiring::alertClickShowsOrderApprovals()
{
    Database db;
    Window w(db);
    QWidget *approvals = w.support->approvalQueue();
    QCOMPARE(approvals->objectName(), QStringLiteral("tabSiparisOnay"));
    w.window.showPage(QStringLiteral("tabArama"));
    // The QPointer turns null once the popup is destroyed, which the final check waits for.
    QPointer<PopupMessage> popup = PopupMessage::alert(QStringLiteral("C1 ÖRNEK OTO"), QStringLiteral("4"));
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(20, 20));
    // Clicking the alert moves from the neutral page to the sales support page and makes the
    // approval queue its current tab.
    QCOMPARE(w.window.currentPageName(), QStringLiteral("tabSatisDestek"));
    QCOMPARE(w.support->tabs()->currentWidget(), approvals);
    // QTRY_VERIFY keeps the event loop running, so a deferred deletion of the popup has time to
    // happen.
    QTRY_VERIFY(popup.isNull());
}

QTEST_MAIN(TestMessagingWiring)
#include "tst_messagingwiring.moc"
