/*
 * Tests the sales-support page that SalesSupportWiring installs into a TfrmListeMain: its tabs and
 * buttons, the approval poll on the main window's timer, the hooks that open order windows, and
 * the lock and transfer actions of the approval queue. Each case builds a main window and a wiring
 * over a database, calls install() and then drives buttons, actions, tabs and the timer. Windows
 * that open modally are answered by whenModal or whenModalNamed callbacks registered before the
 * click that opens them, because the click does not return while such a window is open.
 * addWaitingOrder seeds a customer with one order, and Office wires the order-transfer side as
 * well.
 */
#include "../common/ModalDriver.h"
#include "TestStore.h"

#include "app/MainTimers.h"
#include "app/ui/OrderTransferWiring.h"
#include "app/ui/SalesSupportWiring.h"
#include "app/ui/TFormArkaplan.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "common/ui/OperationsPanel.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "data/TDataListeModul.h"
#include "data/Migrations.h"
#include "orders/ui/ApprovalQueuePage.h"
#include "orders/ui/BalanceOperationsPage.h"
#include "orders/ui/ShippingListPage.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

// The sales-support page: its tool button, its tabs, the staff windows its
// buttons open, the approval poll on the main window's timer and the hooks
// of the order windows.
class TestSalesSupport : public QObject
{
    Q_OBJECT

private slots:
    void pageAndButtons();
    // Each _data function fills rows through TestStore::addBackends, so the case with the same
    // name runs once for each row it adds.
    void wordListOpensFromItsButton_data() { TestStore::addBackends(); }
    void wordListOpensFromItsButton();
    void timerPollsTheQueue_data() { TestStore::addBackends(); }
    void timerPollsTheQueue();
    void pausedPollResumes();
    void approvalsInFrontNeedTheActiveProgram();
    void orderHooksRunWithoutDimming_data() { TestStore::addBackends(); }
    void orderHooksRunWithoutDimming();
    void entriesFollowTheirWindows_data() { TestStore::addBackends(); }
    void entriesFollowTheirWindows();
    void bulkTransferAsksAndResumesThePoll_data() { TestStore::addBackends(); }
    void bulkTransferAsksAndResumesThePoll();
    void lockAndUnlockFromTheQueue_data() { TestStore::addBackends(); }
    void lockAndUnlockFromTheQueue();
    void look();
};

void TestSalesSupport::pageAndButtons()
{
    TfrmListeMain window;
    Database db;
    SalesSupportWiring wiring(window, db);
    wiring.install();
    // A second install must not add the page's tabs or buttons again: the counts below still show
    // five tabs and four buttons.
    wiring.install();
    QCOMPARE(window.page(QStringLiteral("tabSatisDestek")), wiring.page());
    QCOMPARE(wiring.tabs()->count(), 5);
    QStringList titles;
    for (int i = 0; i < wiring.tabs()->count(); ++i)
        titles << wiring.tabs()->tabText(i);
    QCOMPARE(titles, (QStringList{"İşlemler", "Sipariş Onay", "Sipariş Bakiye İşlemleri", "Sevke Hazır",
                                  "Sevk Edilemeyen"}));
    // A desktop alert finds the approvals by this name.
    QCOMPARE(wiring.tabs()->findChild<QWidget *>(QStringLiteral("tabSiparisOnay")),
             static_cast<QWidget *>(wiring.approvalQueue()));
    // The order of these names is the order of the buttons on the page.
    QCOMPARE(wiring.operations()->buttonNames(),
             (QStringList{"btnMuadil", "btnTamamlayici", "btnRobot", "btnSiparisIrsaliye"}));
    QCOMPARE(wiring.operations()->button(QStringLiteral("btnSiparisIrsaliye"))->text(),
             QStringLiteral("Sipariş İrsaliyeleştirme"));
    QCOMPARE(wiring.operations()->button(QStringLiteral("btnMuadil"))->text(), QStringLiteral("Muadil Ürün Tanımlama"));
    QCOMPARE(wiring.operations()->button(QStringLiteral("btnTamamlayici"))->text(),
             QStringLiteral("Tamamlayıcı Ürün Tanımlama"));
    QCOMPARE(wiring.operations()->button(QStringLiteral("btnRobot"))->text(), QStringLiteral("Robot Kelime Kayıtları"));
    // A later tab and button join the same page.
    wiring.tabs()->addTab(new QWidget, QStringLiteral("Sipariş Onay"));
    int pressed = 0;
    wiring.operations()->addButton(QStringLiteral("btnOther"), QStringLiteral("Başka"), [&] { ++pressed; });
    QTest::mouseClick(wiring.operations()->button(QStringLiteral("btnOther")), Qt::LeftButton);
    QCOMPARE(pressed, 1);
    // Six, because the added tab counts even though its title repeats the existing "Sipariş Onay".
    QCOMPARE(wiring.tabs()->count(), 6);

    // Another page is brought forward first, so the check below proves that the tool action
    // switches to the sales-support page rather than finding it already current.
    window.showPage(QStringLiteral("tabArama"));
    window.toolAction(QStringLiteral("btnSatisDestek"))->trigger();
    QCOMPARE(window.currentPageName(), QStringLiteral("tabSatisDestek"));
}

void TestSalesSupport::wordListOpensFromItsButton()
{
    DERNOVA_STORE(store);
    Migrations(store.db()).apply();
    TfrmListeMain window;
    SalesSupportWiring wiring(window, store.db());
    wiring.install();
    QString opened;
    bool inserting = false;
    // The watcher is registered before the click. It records which window opened and whether its
    // save button is enabled, and closes the window so the click can return.
    whenModal([&](QWidget *modal) {
        opened = modal->objectName();
        inserting = modal->findChild<QPushButton *>(QStringLiteral("btnSave"))
            && modal->findChild<QPushButton *>(QStringLiteral("btnSave"))->isEnabled();
        modal->close();
    });
    QTest::mouseClick(wiring.operations()->button(QStringLiteral("btnRobot")), Qt::LeftButton);
    QCOMPARE(opened, QStringLiteral("TfrmRobot"));
    QVERIFY(inserting);
    // Once the robot window is closed, no modal window is left behind.
    QVERIFY(!QApplication::activeModalWidget());
}

namespace {

// Adds one customer and one order for it, with the given lock flag, the lock reason 'Vade aşımı'
// and a total of 10. The callers pass "H" for an unlocked order and "E" for a locked one.
void addWaitingOrder(Database &db, const char *customer, const char *kilitli)
{
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim) VALUES (:c, :n)"),
            {{QStringLiteral("c"), QString::fromLatin1(customer)},
             {QStringLiteral("n"), QStringLiteral("OTO ") + QString::fromLatin1(customer)}});
    db.exec(QStringLiteral("INSERT INTO TB_SIPARIS (cari_kodu, kayit_carikodu, kilitli, kilit_aciklama, genel_toplam) "
                           "VALUES (:c, :c2, :k, 'Vade aşımı', 10)"),
            {{QStringLiteral("c"), QString::fromLatin1(customer)},
             {QStringLiteral("c2"), QString::fromLatin1(customer)},
             {QStringLiteral("k"), QString::fromLatin1(kilitli)}});
}

// A staff member's main window with the sales-support page and the order
// windows wired as the program wires them.
struct Office
{
    explicit Office(TestStore &store)
    {
        Migrations(store.db()).apply();
        data.connectSirket(store.settings());
        user.KullaniciKodu = QStringLiteral("D01");
        wiring.install();
        transfers.install();
    }
    // Members are built in declaration order: wiring needs window and data.dbSirket, and transfers
    // needs wiring. The install calls come in the constructor body, after every member exists.
    TDataListeModul data;
    TProgramUser user;
    TfrmListeMain window;
    SalesSupportWiring wiring{window, data.dbSirket};
    OrderTransferWiring transfers{window, data, user, wiring, {}};
};

} // namespace

void TestSalesSupport::timerPollsTheQueue()
{
    DERNOVA_STORE(store);
    Migrations(store.db()).apply();
    addWaitingOrder(store.db(), "120.01.001", "H");
    TfrmListeMain window;
    SalesSupportWiring wiring(window, store.db());
    wiring.install();
    QTimer *timer = window.timers().tmrSiparisOnay;
    // The installed poll runs every 60000 ms and is switched off, and installing does not load the
    // queue, so the row count starts at 0.
    QCOMPARE(timer->interval(), 60000);
    QVERIFY(!timer->isActive());
    QCOMPARE(wiring.approvalQueue()->rows().rowCount(), 0);
    // A 10 ms interval lets QTRY_COMPARE see the poll load the single waiting order within its
    // wait.
    timer->setInterval(10);
    timer->start();
    QTRY_COMPARE(wiring.approvalQueue()->rows().rowCount(), 1);
    timer->stop();
}

void TestSalesSupport::pausedPollResumes()
{
    TfrmListeMain window;
    Database db;
    SalesSupportWiring wiring(window, db);
    wiring.install();
    QTimer *timer = window.timers().tmrSiparisOnay;
    // Not switched on: a pause leaves it off.
    wiring.pausePoll();
    wiring.resumePoll();
    QVERIFY(!timer->isActive());
    timer->start();
    // Pauses are counted. After two pauses the first resume leaves the timer off and the second
    // one restarts it, and a further resume neither starts anything nor goes below zero.
    wiring.pausePoll();
    wiring.pausePoll();
    QVERIFY(!timer->isActive());
    QVERIFY(wiring.isPollPaused());
    wiring.resumePoll();
    QVERIFY(!timer->isActive());
    wiring.resumePoll();
    QVERIFY(timer->isActive());
    QVERIFY(!wiring.isPollPaused());
    // A resume too many changes nothing.
    wiring.resumePoll();
    QVERIFY(timer->isActive());
    timer->stop();
}

void TestSalesSupport::approvalsInFrontNeedTheActiveProgram()
{
    TfrmListeMain window;
    Database db;
    SalesSupportWiring wiring(window, db);
    wiring.install();
    // ProgramActive is shared program state, so its old value is restored at the end of the case.
    const bool wasActive = appState().ProgramActive;
    appState().ProgramActive = true;
    window.showPage(QStringLiteral("tabSatisDestek"));
    wiring.tabs()->setCurrentIndex(0);
    // Index 0 is "İşlemler", so approvals are not in front even though the page is shown.
    QVERIFY(!wiring.approvalsInFront());
    wiring.tabs()->setCurrentWidget(wiring.approvalQueue());
    QVERIFY(wiring.approvalsInFront());
    appState().ProgramActive = false;
    QVERIFY(!wiring.approvalsInFront());
    appState().ProgramActive = true;
    // With another page in front, the approval tab being current on its own page no longer counts.
    window.addPage(QStringLiteral("tabBaska"), new QWidget);
    QVERIFY(window.showPage(QStringLiteral("tabBaska")));
    QVERIFY(!wiring.approvalsInFront());
    appState().ProgramActive = wasActive;
}

void TestSalesSupport::orderHooksRunWithoutDimming()
{
    DERNOVA_STORE(store);
    Migrations(store.db()).apply();
    addWaitingOrder(store.db(), "120.01.001", "H");
    TfrmListeMain window;
    // A dimming background and the modal hooks are installed so the test can tell whether the
    // hooks were taken down while an order hook runs.
    window.setDimmingBackground(new TFormArkaplan(&window, [] { return true; }));
    window.installModalHooks();
    SalesSupportWiring wiring(window, store.db());
    wiring.install();
    QList<qint64> opened;
    QStringList merged;
    // Both flags start true, so the checks below fail unless the hook actually ran with the modal
    // hooks removed.
    bool dimmedDuringOrder = true;
    bool dimmedDuringMerge = true;
    SalesSupportWiring::Hooks hooks;
    hooks.openOrder = [&](qint64 no) {
        opened << no;
        dimmedDuringOrder = window.modalHooksInstalled();
    };
    hooks.openMerging = [&](const QString &cari, bool fromLog) {
        merged << cari + (fromLog ? "+log" : "");
        dimmedDuringMerge = window.modalHooksInstalled();
    };
    wiring.setHooks(hooks);
    ApprovalQueuePage *queue = wiring.approvalQueue();
    QVERIFY(queue->reload());
    queue->grid()->setCurrentRow(0);
    queue->openCurrent();
    QCOMPARE(opened.size(), 1);
    QVERIFY(!dimmedDuringOrder);
    QVERIFY(window.modalHooksInstalled());
    QTest::mouseClick(wiring.operations()->button(QStringLiteral("btnSiparisIrsaliye")), Qt::LeftButton);
    // The merge button calls openMerging with an empty customer and fromLog false, hence no "+log"
    // suffix.
    QCOMPARE(merged, QStringList{QString()});
    QVERIFY(!dimmedDuringMerge);
    // After each hook returns, the modal hooks are installed again.
    QVERIFY(window.modalHooksInstalled());
}

// An entry whose window the program has not got stays hidden and a row
// double-click without one does nothing; once the window is there, the entry
// shows and leads to it.
void TestSalesSupport::entriesFollowTheirWindows()
{
    DERNOVA_STORE(store);
    Migrations(store.db()).apply();
    addWaitingOrder(store.db(), "120.01.001", "H");
    TfrmListeMain window;
    SalesSupportWiring wiring(window, store.db());
    wiring.install();
    auto *lock = wiring.approvalQueue()->findChild<QWidget *>(QStringLiteral("btnKilit"));
    QPushButton *merging = wiring.operations()->button(QStringLiteral("btnSiparisIrsaliye"));
    QVERIFY(lock && merging);
    // No hooks are set yet, so the lock button and the merge button stay hidden.
    QVERIFY(lock->isHidden());
    QVERIFY(merging->isHidden());
    ApprovalQueuePage *queue = wiring.approvalQueue();
    QVERIFY(queue->reload());
    queue->grid()->setCurrentRow(0);
    // A message would block openCurrent(); the watcher closes it and tells.
    auto modalShown = std::make_shared<bool>(false);
    whenModal([modalShown](QWidget *modal) {
        *modalShown = true;
        modal->close();
    }, 50);
    queue->openCurrent();
    QTest::qWait(200); // the watcher's turns run out here, not in the next case
    QVERIFY(!*modalShown);

    QStringList merged;
    SalesSupportWiring::Hooks hooks;
    hooks.lockOrder = [](qint64, bool, const QString &) {};
    hooks.openMerging = [&merged](const QString &cari, bool) { merged << cari; };
    // Setting lockOrder and openMerging is what makes the lock button and the merge button appear.
    wiring.setHooks(hooks);
    QVERIFY(!lock->isHidden());
    QVERIFY(!merging->isHidden());
    merging->click();
    QCOMPARE(merged, QStringList{QString()});
}

// "Netsis'e Aktar ve Yazdır" through the program's transfer: with the queue
// empty it asks for a selection, with an order it asks first and, answered
// "Hayır", transfers nothing; the poll stops meanwhile and goes on after.
void TestSalesSupport::bulkTransferAsksAndResumesThePoll()
{
    DERNOVA_STORE(store);
    Office office(store);
    TDataListeModul &data = office.data;
    TfrmListeMain &window = office.window;
    SalesSupportWiring &wiring = office.wiring;
    QTimer *timer = window.timers().tmrSiparisOnay;
    // The timer is started so the test can see it paused while a question is open and running
    // again afterwards.
    timer->start();
    ApprovalQueuePage *queue = wiring.approvalQueue();
    QAction *bulk = queue->findChild<QAction *>(QStringLiteral("mnNetsisAktar"));

    QStringList seen;
    bool pausedWhileAsking = false;
    // The answer lambda registers a fresh watcher before each trigger. Warnings are recorded and
    // closed, while questions are recorded with a '?' prefix and answered with "btnNo".
    const auto answer = [&] {
        whenModal([&](QWidget *modal) {
            pausedWhileAsking = pausedWhileAsking || wiring.isPollPaused();
            if (auto *box = qobject_cast<TfrmUyari *>(modal)) {
                seen << box->message();
                modal->close();
            } else if (auto *question = qobject_cast<TfrmSorgu *>(modal)) {
                seen << QLatin1Char('?') + question->message();
                question->findChild<QPushButton *>(QStringLiteral("btnNo"))->click();
            }
        });
    };
    QVERIFY(queue->reload());
    answer();
    bulk->trigger();
    // With nothing selected, only the NoSelection warning appears and no question is asked.
    QCOMPARE(seen, QStringList{OrderTransferWiring::NoSelection});

    addWaitingOrder(data.dbSirket, "120.01.001", "H");
    QVERIFY(queue->reload());
    queue->grid()->setCurrentRow(0);
    answer();
    bulk->trigger();
    QCOMPARE(seen.last(), QLatin1Char('?') + OrderTransferWiring::Question);
    // The flag is combined with ||, so a single check that saw the poll paused is enough.
    QVERIFY(pausedWhileAsking);
    QVERIFY(!wiring.isPollPaused());
    QVERIFY(timer->isActive());
    // Answering "Hayır" leaves the order unapproved with onaylanmis at "H".
    QCOMPARE(data.dbSirket.scalar(QStringLiteral("SELECT onaylanmis FROM TB_SIPARIS")).toString(), QStringLiteral("H"));
    timer->stop();
}

// "Kilitle / Aç" of the approval queue through the program's wiring: the
// lock window locks the focused request with a password and opens it only
// with that password; the queue shows the lock after each.
void TestSalesSupport::lockAndUnlockFromTheQueue()
{
    DERNOVA_STORE(store);
    Office office(store);
    TDataListeModul &data = office.data;
    SalesSupportWiring &wiring = office.wiring;
    addWaitingOrder(data.dbSirket, "120.01.001", "H");
    ApprovalQueuePage *queue = wiring.approvalQueue();
    auto *lock = queue->findChild<QPushButton *>(QStringLiteral("btnKilit"));
    QVERIFY(lock && !lock->isHidden());
    QVERIFY(queue->reload());
    queue->grid()->setCurrentRow(0);

    QStringList seen;
    // Each password in turn is typed and "Tamam" pressed; the window's
    // caption and its messages go into `seen`.
    const auto answer = [&](const QStringList &passwords, const QString &reason) {
        // The passwords and reason are captured by copy because the callback runs later, when the
        // lock window opens. seen is captured by reference because it outlives the whole case.
        whenModalNamed(QStringLiteral("TfrmSiparisKilit"), [&seen, passwords, reason](QWidget *dialog) {
            seen << dialog->windowTitle();
            auto *reasonBox = dialog->findChild<QLineEdit *>(QStringLiteral("edtAciklama"));
            // When the reason box is read-only, no reason is typed.
            if (!reasonBox->isReadOnly())
                reasonBox->setText(reason);
            for (const QString &password : passwords) {
                dialog->findChild<QLineEdit *>(QStringLiteral("edtSifre"))->setText(password);
                // A watcher for the message box is registered before each "Tamam" click. Its
                // callback records the warning text and closes the box.
                whenModal([&seen](QWidget *box) {
                    if (auto *message = qobject_cast<TfrmUyari *>(box)) {
                        seen << message->message();
                        box->close();
                    }
                }, 20);
                dialog->findChild<QPushButton *>(QStringLiteral("btnTamam"))->click();
                // The short wait lets the dialog close. If it is still visible, the password was
                // refused and "(açık)" is recorded before the next password is tried.
                QTest::qWait(50);
                if (!dialog->isVisible())
                    return;
                seen << QStringLiteral("(açık)");
            }
            dialog->close();
        });
    };
    const auto lockState = [&] {
        return data.dbSirket.scalar(QStringLiteral("SELECT kilitli FROM TB_SIPARIS")).toString();
    };

    // For example, the empty first password is refused without any message and records "(açık)".
    // "gizli" then locks the order, and its confirmation is recorded.
    answer({QString(), QStringLiteral("gizli")}, QStringLiteral("Vade aşımı"));
    lock->click();
    QCOMPARE(seen, (QStringList{QStringLiteral("Sipariş Kilitle"), QStringLiteral("(açık)"),
                                QStringLiteral("Sipariş İşleme Kilitlenmiştir..")}));
    QCOMPARE(lockState(), QStringLiteral("E"));
    // The queue's row shows "E" after the lock with no reload by the test.
    QCOMPARE(queue->rows().value(0, QStringLiteral("kilitli")).toString(), QStringLiteral("E"));

    seen.clear();
    // Row 0 is selected again so the second click acts on the same order.
    queue->grid()->setCurrentRow(0);
    // For example, "yanlış" brings the wrong-password warning and keeps the window open, and
    // "gizli" then unlocks the order, giving four entries in seen.
    answer({QStringLiteral("yanlış"), QStringLiteral("gizli")}, QString());
    lock->click();
    QCOMPARE(seen, (QStringList{QStringLiteral("Sipariş Kilit Aç"), QStringLiteral("Girdiğiniz şifre hatalı"),
                                QStringLiteral("(açık)"), QStringLiteral("Sipariş Kilidi Açılmıştır..")}));
    QCOMPARE(lockState(), QStringLiteral("H"));
    QCOMPARE(queue->rows().value(0, QStringLiteral("kilitli")).toString(), QStringLiteral("H"));
}

// The page with a few orders, as a picture for the eye
// (DERNOVA_SHOT=/tmp/x.png).
void TestSalesSupport::look()
{
    // The picture is taken with the sqlite store only, with one unlocked and one locked order.
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    Migrations(store.db()).apply();
    addWaitingOrder(store.db(), "120.01.001", "H");
    addWaitingOrder(store.db(), "120.01.002", "E");
    TfrmListeMain window;
    SalesSupportWiring wiring(window, store.db());
    wiring.install();
    window.resize(1200, 600);
    window.show();
    window.showPage(QStringLiteral("tabSatisDestek"));
    wiring.tabs()->setCurrentWidget(wiring.approvalQueue());
    QCOMPARE(wiring.approvalQueue()->rows().rowCount(), 2);
    const QString shot = qEnvironmentVariable("DERNOVA_SHOT");
    // Without DERNOVA_SHOT set, only the row count is checked and no picture is saved.
    if (!shot.isEmpty())
        QVERIFY(window.grab().save(shot));
}

// QTEST_MAIN creates the application object, which the widgets in every case need.
QTEST_MAIN(TestSalesSupport)
#include "tst_salessupport.moc"
