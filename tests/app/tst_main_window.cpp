/*
 * Tests TfrmListeMain: the tool bar order and captions, the status bar panels, the timers, the
 * pages, wheel and key routing, activation and coming forward, closing, the preloader with busy
 * scopes, dimming behind modal dialogs, and a start without sign-in. init and cleanup reset the
 * global appState so that flags such as SignedIn cannot leak between tests. Tests that depend on
 * layout or visibility show the window at a fixed 1600 by 900 through showWindow. Replaceable
 * hooks such as closeHooks, shutdownHooks and MessageEcho stand in for prompts and messages, so no
 * test waits for a person.
 */
#include "common/AppState.h"
#include "common/BusyIndicator.h"
#include "app/MainTimers.h"
#include "app/ui/MessageEcho.h"
#include "app/ui/KeyPreviewFilter.h"
#include "app/ui/ModalDimmer.h"
#include "app/ui/TFormArkaplan.h"
#include "app/ui/TfrmListeMain.h"
#include "app/ui/TfrmPreloader.h"
#include "common/Encoding.h"
#include "config/Appearance.h"
#include "config/TProperties.h"
#include "data/TDataListeModul.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <stdexcept>

namespace {

// Runs `act` on the modal window once the event loop of its exec() turns.
void whenModal(std::function<void(QWidget *)> act, int turns = 1000)
{
    // A zero timer runs once an event loop turns, which is inside the caller's exec. If no modal
    // window is active yet, the function queues itself again with one fewer turn. After turns
    // retries it stops silently without calling act.
    QTimer::singleShot(0, qApp, [act = std::move(act), turns]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            act(modal);
            return;
        }
        if (turns > 1)
            whenModal(std::move(act), turns - 1);
    });
}

// A page with a focused line edit above a grid of 200 rows.
struct GridPage
{
    // Edit, grid and model are children of page, so deleting page frees them all. page itself
    // belongs to whoever adds it as a tab, or it is deleted by hand.
    QWidget *page = new QWidget;
    QLineEdit *edit = new QLineEdit(page);
    QTableView *grid = new QTableView(page);
    QStandardItemModel *model = new QStandardItemModel(200, 3, page);

    GridPage()
    {
        for (int row = 0; row < 200; ++row)
            model->setItem(row, 0, new QStandardItem(QString::number(row)));
        grid->setModel(model);
        // With per-item scrolling the vertical scroll bar value is a row number, which the wheel
        // test's expected values rely on.
        grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(edit);
        layout->addWidget(grid, 1);
    }
};

void sendWheel(QWidget *target, int delta, int sideways = 0)
{
    const QPointF local = QPointF(target->rect().center());
    // The delta goes into angleDelta as (sideways, delta), with no pixel delta and no inversion.
    // The event is sent at the centre of the target.
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(sideways, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toolBarButtonsInOrder();
    void customerSelectionFollowsItsAction();
    void statusBarPanels();
    void timersExistDisabled_data();
    void timersExistDisabled();
    void pages();
    void wheelScrollsUnfocusedGridUnderPointer_data();
    void wheelScrollsUnfocusedGridUnderPointer();
    void wheelOutsideTheMainWindowIsLeftAlone();
    void keyPreviewSeesKeysFirst();
    void activeTimeFollowsForeground();
    void comeForwardRestores();
    void closeWithoutSessionAsksNothingAndShutsDown();
    void closeRefusedKeepsRunning();
    void preloaderLooksAndCentres();
    void busyScopeHidesOnException();
    void busyScopesNest();
    void dimmingBehindModalDialogs_data();
    void dimmingBehindModalDialogs();
    void startWithoutSignIn_data();
    void startWithoutSignIn();

private:
    void showWindow(TfrmListeMain &window);
};

void TestMainWindow::init()
{
    // A default AppState clears every flag a previous test may have set.
    appState() = AppState();
}

void TestMainWindow::cleanup()
{
    appState() = AppState();
}

void TestMainWindow::showWindow(TfrmListeMain &window)
{
    window.setWindowState(Qt::WindowNoState);
    // A fixed width of 1600 lets statusBarPanels compute the space left for the last panel.
    window.resize(1600, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void TestMainWindow::toolBarButtonsInOrder()
{
    struct Expected
    {
        const char *name;
        const char *caption;
        const char *hint;
        bool visible;
    };
    // Listed in tool bar order. A null caption marks an icon-only button, which is checked by its
    // tooltip and icon instead. visible is the state right after the window is shown.
    const Expected expected[] = {
        {"btnSepet", "Sepet", nullptr, true},
        {"btnKampanya", "Kampanya ve Duyurular", nullptr, false},
        {"btnTaccat", "", nullptr, true},
        {"btnFinans", "Finans", nullptr, true},
        {"btnStok", "Stok", nullptr, true},
        {"btnSiparis", "Sipariş", nullptr, true},
        {"btnArama", "Arama", nullptr, true},
        {"btnKatalog", "Kataloglar", nullptr, true},
        {"btnPlasiyer", "Plasiyer", nullptr, false},
        {"btnSatisDestek", "Satış\nDestek", nullptr, false},
        {"btnSanalPos", "Sanal Pos", nullptr, false},
        {"btnIstekSikayet", "İstek Öneri", nullptr, true},
        {"btnIade", "İade", nullptr, false},
        {"btnHelp", nullptr, "ROR Ovaduvo", true},
        {"btnRemoteDesktop", nullptr, "Uzaktan Yardım", true},
        {"btnPasswordChange", nullptr, "Şifre değiştir", true},
        {"btnTakipDenetle", "Takip Listesi Denetle", nullptr, true},
        {"RzToolButton1", nullptr, "Kısayol Tuşları", true},
        // Hidden with its action ackCariSecim until a salesman signs in.
        {"btnCariRehber", nullptr, "Cari Rehber", false},
        {"btnVade", nullptr, "Ortalama Vade Hesabı", true},
        {"btnMusteriBilgi", nullptr, "Müşteri Bilgileri", false},
    };

    TfrmListeMain window;
    showWindow(window);
    auto *bar = window.findChild<QToolBar *>(QStringLiteral("tbrMain"));
    QVERIFY(bar);

    QStringList order;
    // Only actions shown as QToolButton are collected, so separators and other widgets are
    // skipped.
    for (QAction *action : bar->actions()) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            order << button->objectName();
    }
    QStringList expectedOrder;
    for (const Expected &e : expected)
        expectedOrder << QLatin1String(e.name);
    QCOMPARE(order, expectedOrder);

    for (const Expected &e : expected) {
        const QString name = QLatin1String(e.name);
        auto *button = bar->findChild<QToolButton *>(name);
        QVERIFY2(button, e.name);
        // isVisible is only meaningful for a shown window, hence showWindow above.
        QVERIFY2(button->isVisible() == e.visible, e.name);
        if (e.caption) {
            QCOMPARE(button->text(), QString::fromUtf8(e.caption));
            QVERIFY2(button->toolButtonStyle() != Qt::ToolButtonIconOnly, e.name);
        } else {
            QCOMPARE(button->toolTip(), QString::fromUtf8(e.hint));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QVERIFY2(!button->icon().isNull(), e.name);
        }
    }

    auto *actSepet = window.findChild<QAction *>(QStringLiteral("actSepet"));
    QVERIFY(actSepet);
    QCOMPARE(bar->findChild<QToolButton *>(QStringLiteral("btnSepet"))->defaultAction(), actSepet);

    // An area shows its button when its condition holds.
    window.setToolButtonVisible(QStringLiteral("btnKampanya"), true);
    QCoreApplication::processEvents(); // the tool bar lays its buttons out again
    QVERIFY(window.toolButton(QStringLiteral("btnKampanya"))->isVisible());
}

void TestMainWindow::customerSelectionFollowsItsAction()
{
    TfrmListeMain window;
    showWindow(window);
    auto *action = window.findChild<QAction *>(QStringLiteral("ackCariSecim"));
    QVERIFY(action);
    // The action starts disabled and hidden. The button follows it through defaultAction, so
    // enabling the action makes the button visible.
    QVERIFY(!action->isEnabled());
    QVERIFY(!action->isVisible());
    QCOMPARE(window.toolButton(QStringLiteral("btnCariRehber"))->defaultAction(), action);

    window.setCustomerSelectionAvailable(true);
    QCoreApplication::processEvents(); // the tool bar lays its buttons out again
    QVERIFY(action->isEnabled());
    QVERIFY(window.toolButton(QStringLiteral("btnCariRehber"))->isVisible());
}

void TestMainWindow::statusBarPanels()
{
    TfrmListeMain window;
    showWindow(window);
    auto *bar = window.findChild<QStatusBar *>(QStringLiteral("StBarMain"));
    QVERIFY(bar);
    QCOMPARE(window.statusBar(), bar);

    // The first five panels have fixed widths that sum to 870.
    const int fixed[] = {160, 380, 100, 80, 150};
    int left = -1;
    for (int i = 0; i < TfrmListeMain::PanelCount; ++i) {
        QLabel *panel = window.panel(i);
        QVERIFY(panel);
        QCOMPARE(panel->parentWidget(), bar);
        // Positions must rise strictly, so a panel out of order fails here.
        QVERIFY2(panel->x() > left, "panels run from left to right");
        left = panel->x();
        if (i < 5) {
            QCOMPARE(panel->minimumWidth(), fixed[i]);
            QCOMPARE(panel->maximumWidth(), fixed[i]);
            QCOMPARE(panel->width(), fixed[i]);
        }
    }
    // The last panel takes the rest of the bar.
    QLabel *last = window.panel(5);
    // Of the 1600-wide window, 870 goes to fixed panels. Allowing 100 for margins and other
    // widgets, the last panel must exceed 630.
    QVERIFY2(last->width() > 1600 - 870 - 100, qPrintable(QString::number(last->width())));
    // An index past the last panel returns null instead of failing.
    QVERIFY(!window.panel(6));

    window.setPanelText(1, QStringLiteral("Ünvanı : Deneme"));
    QCOMPARE(window.panel(1)->text(), QStringLiteral("Ünvanı : Deneme"));
    QCOMPARE(window.panelText(1), QStringLiteral("Ünvanı : Deneme"));
}

void TestMainWindow::timersExistDisabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("interval");
    // Intervals are in milliseconds, so 3600000 is one hour and 60000 is one minute.
    QTest::newRow("tmrTakipListesi") << QStringLiteral("tmrTakipListesi") << 3600000;
    QTest::newRow("tmrReklam") << QStringLiteral("tmrReklam") << 405000;
    QTest::newRow("tmrReklam2") << QStringLiteral("tmrReklam2") << 360000;
    QTest::newRow("tmrSiparisOnay") << QStringLiteral("tmrSiparisOnay") << 60000;
    QTest::newRow("tmrYuruyenYazi") << QStringLiteral("tmrYuruyenYazi") << 30000;
    QTest::newRow("tmrBannerLeft") << QStringLiteral("tmrBannerLeft") << 18000;
    QTest::newRow("tmrBannerRight") << QStringLiteral("tmrBannerRight") << 18000;
    QTest::newRow("tmrFooter") << QStringLiteral("tmrFooter") << 18000;
    QTest::newRow("TimerPos") << QStringLiteral("TimerPos") << 65000;
    QTest::newRow("TimerVersiyonKontrol") << QStringLiteral("TimerVersiyonKontrol") << 600000;
}

void TestMainWindow::timersExistDisabled()
{
    QFETCH(QString, name);
    QFETCH(int, interval);
    TfrmListeMain window;
    const QList<QTimer *> found = window.findChildren<QTimer *>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->interval(), interval);
    // Each timer exists stopped right after construction, and the timers() registry hands out the
    // same object.
    QVERIFY(!found.first()->isActive());
    QCOMPARE(window.timers().timer(name), found.first());
}

void TestMainWindow::pages()
{
    TfrmListeMain window;
    auto *work = window.findChild<QTabWidget *>(QStringLiteral("pgcWorkArea"));
    QVERIFY(work);
    QSignalSpy shown(&window, &TfrmListeMain::pageShown);

    auto *basket = new QWidget;
    auto *search = new QWidget;
    // addPage returns the new tab's index, or -1 for a name already used. twin is parented to the
    // window, so it is freed even though it is refused.
    QCOMPARE(window.addPage(QStringLiteral("tabSepet"), basket), 0);
    QCOMPARE(window.addPage(QStringLiteral("tabArama"), search), 1);
    auto *twin = new QWidget(&window);
    QCOMPARE(window.addPage(QStringLiteral("tabArama"), twin), -1);
    QCOMPARE(work->count(), 2);

    QVERIFY(window.showPage(QStringLiteral("tabArama")));
    QCOMPARE(work->currentWidget(), search);
    QCOMPARE(window.currentPageName(), QStringLiteral("tabArama"));
    QCOMPARE(window.page(QStringLiteral("tabSepet")), basket);
    // An unknown name returns false and leaves the current page as it was.
    QVERIFY(!window.showPage(QStringLiteral("tabYok")));
    QCOMPARE(window.currentPageName(), QStringLiteral("tabArama"));
    // pageShown carries the page name as its first argument.
    QCOMPARE(shown.last().first().toString(), QStringLiteral("tabArama"));
}

void TestMainWindow::wheelScrollsUnfocusedGridUnderPointer_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("sideways");
    QTest::addColumn<int>("expected");
    // The scroll bar value is a row. A notch of -120 moves one row down, zero and a small -15
    // still count as one row down, +120 moves one row up, and a wheel turned only sideways leaves
    // the row alone.
    QTest::newRow("down") << 0 << -120 << 0 << 1;
    QTest::newRow("zero counts as down") << 10 << 0 << 0 << 11;
    QTest::newRow("small step down") << 10 << -15 << 0 << 11;
    QTest::newRow("up") << 10 << 120 << 0 << 9;
    QTest::newRow("sideways wheel") << 10 << 0 << -120 << 10;
}

void TestMainWindow::wheelScrollsUnfocusedGridUnderPointer()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, sideways);
    QFETCH(int, expected);

    TfrmListeMain window;
    GridPage grid;
    window.addPage(QStringLiteral("tabDeneme"), grid.page);
    showWindow(window);
    grid.edit->setFocus();
    QCOMPARE(window.focusWidget(), grid.edit);
    QVERIFY(grid.grid->verticalScrollBar()->maximum() > 20);
    grid.grid->verticalScrollBar()->setValue(start);

    sendWheel(grid.grid->viewport(), delta, sideways);

    QCOMPARE(grid.grid->verticalScrollBar()->value(), expected);
    QCOMPARE(window.focusWidget(), grid.edit);
}

void TestMainWindow::wheelOutsideTheMainWindowIsLeftAlone()
{
    // With one line per step, the platform default would equal the main window's one-row result
    // and the check could not tell them apart.
    if (QApplication::wheelScrollLines() <= 1)
        QSKIP("the platform scrolls one line per wheel step");
    TfrmListeMain window;
    showWindow(window);
    GridPage other;
    other.page->resize(400, 600);
    other.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(other.page));

    sendWheel(other.grid->viewport(), -120);
    // A grid outside the main window moves by the platform's wheelScrollLines rows.
    QCOMPARE(other.grid->verticalScrollBar()->value(), QApplication::wheelScrollLines());
    // This page was never added as a tab, so nothing else deletes it.
    delete other.page;
}

void TestMainWindow::keyPreviewSeesKeysFirst()
{
    TfrmListeMain window;
    GridPage grid;
    window.addPage(QStringLiteral("tabDeneme"), grid.page);
    showWindow(window);
    grid.edit->setFocus();

    QList<int> seen;
    // A handler returning true consumes the key. F5 is consumed, while A passes on to the edit,
    // which then reads "a".
    window.keyPreview().addHandler([&](QKeyEvent *key) {
        seen << key->key();
        return key->key() == Qt::Key_F5;
    });
    QTest::keyClick(grid.edit, Qt::Key_A);
    QTest::keyClick(grid.edit, Qt::Key_F5);
    QCOMPARE(seen, (QList<int>{Qt::Key_A, Qt::Key_F5}));
    QCOMPARE(grid.edit->text(), QStringLiteral("a"));
}

void TestMainWindow::activeTimeFollowsForeground()
{
    TfrmListeMain window;
    auto *counter = window.findChild<QLabel *>(QStringLiteral("tmrAktif"));
    QVERIFY(counter);
    QVERIFY(counter->font().bold());
    QCOMPARE(counter->text(), QStringLiteral("00:00:00"));

    // Both calls flip ProgramActive, and because no time passes activeMinutes stays 0.
    window.ActivePrg();
    QVERIFY(appState().ProgramActive);
    window.DeactivePrg();
    QVERIFY(!appState().ProgramActive);
    QCOMPARE(window.activeMinutes(), 0);
}

void TestMainWindow::comeForwardRestores()
{
    TfrmListeMain window;
    // Not shown yet (the start sequence runs): stays hidden.
    window.comeForward();
    QVERIFY(window.isHidden());

    showWindow(window);
    window.setWindowState(Qt::WindowMinimized);
    QVERIFY(window.isMinimized());
    window.comeForward();
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
}

void TestMainWindow::closeWithoutSessionAsksNothingAndShutsDown()
{
    TfrmListeMain window;
    showWindow(window);
    int questions = 0;
    bool databaseClosed = false;
    // Without SignedIn, closing must not ask anything. The question stub counts calls, and the
    // shutdown hook records that the database was closed.
    window.closeHooks().ask = [&](const QString &) {
        ++questions;
        return false;
    };
    window.shutdownHooks().closeAppDatabase = [&] { databaseClosed = true; };
    window.timers().tmrReklam->start();
    window.timers().TimerPos->start();

    QVERIFY(window.close());
    QCOMPARE(questions, 0);
    QVERIFY(databaseClosed);
    QVERIFY(!window.timers().tmrReklam->isActive());
    QVERIFY(!window.timers().TimerPos->isActive());
}

void TestMainWindow::closeRefusedKeepsRunning()
{
    TfrmListeMain window;
    showWindow(window);
    // Signed in, closing asks first. A refusal keeps the window and its running timers, and
    // consent closes it and stops the timers.
    appState().SignedIn = true;
    QStringList asked;
    bool answer = false;
    window.closeHooks().ask = [&](const QString &question) {
        asked << question;
        return answer;
    };
    window.timers().tmrReklam->start();

    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(window.timers().tmrReklam->isActive());
    QCOMPARE(asked, QStringList{QStringLiteral("Programdan çıkılacak eminmisiniz?.")});

    answer = true;
    QVERIFY(window.close());
    QVERIFY(!window.timers().tmrReklam->isActive());
}

void TestMainWindow::preloaderLooksAndCentres()
{
    TfrmListeMain window;
    showWindow(window);
    auto *preloader = new TfrmPreloader(&window);
    // The preloader keeps the window as parent but is its own top-level window, frameless and on
    // top.
    QCOMPARE(window.findChild<TfrmPreloader *>(QStringLiteral("TfrmPreloader")), preloader);
    QVERIFY(preloader->isWindow());
    QVERIFY(preloader->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(preloader->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(preloader->size(), QSize(179, 42));
    QVERIFY(preloader->isHidden());

    const QList<QLabel *> labels = preloader->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), QStringLiteral("Lütfen Bekleyin..."));
    QCOMPARE(labels.first()->font().pixelSize(), 21);
    QCOMPARE(labels.first()->font().families().value(0), QStringLiteral("Tahoma"));
    QCOMPARE(labels.first()->frameShadow(), QFrame::Sunken);

    preloader->showBusy();
    QVERIFY(preloader->isVisible());
    // The preloader is centred on the main window's frame within two pixels of Manhattan distance.
    const QPoint offset = preloader->frameGeometry().center() - window.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    preloader->hideBusy();
    QVERIFY(!preloader->isVisible());
}

void TestMainWindow::busyScopeHidesOnException()
{
    TfrmListeMain window;
    auto *preloader = new TfrmPreloader(&window);
    bool shownInside = false;
    try {
        // The scope reaches the preloader without being given it and shows it on construction.
        // Unwinding the throw destroys the scope, which hides the preloader.
        BusyScope busy;
        shownInside = preloader->isVisible();
        throw std::runtime_error("query failed");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(shownInside);
    QVERIFY(!preloader->isVisible());
}

void TestMainWindow::busyScopesNest()
{
    TfrmListeMain window;
    auto *preloader = new TfrmPreloader(&window);
    {
        BusyScope outer;
        {
            BusyScope inner;
        }
        // The end of the inner scope leaves the preloader shown while the outer scope is open, so
        // scopes are counted rather than toggled.
        QVERIFY(preloader->isVisible());
    }
    QVERIFY(!preloader->isVisible());
    delete preloader;
    // Without a busy window a scope does nothing.
    BusyScope alone;
    QVERIFY(!BusyIndicator::isShown());
}

void TestMainWindow::dimmingBehindModalDialogs_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("dimmingOn");
    QTest::addColumn<bool>("translucency");
    QTest::addColumn<bool>("dimmed");
    // Dimming happens only when the hooks are installed, the setting is on and translucency is
    // available.
    QTest::newRow("on") << true << true << true << true;
    QTest::newRow("setting off") << true << false << true << false;
    QTest::newRow("before the end of the start") << false << true << true << false;
    // Without compositing the window would be opaque black: no dimming.
    QTest::newRow("no translucency") << true << true << false << false;
}

void TestMainWindow::dimmingBehindModalDialogs()
{
    QFETCH(bool, installed);
    QFETCH(bool, dimmingOn);
    QFETCH(bool, translucency);
    QFETCH(bool, dimmed);

    // The offscreen platform draws every window itself, translucent ones too.
    QVERIFY(TFormArkaplan::windowSystemShowsTranslucency());
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    // Both lambdas are read when a modal window opens, so each row's flags apply at that moment.
    auto *background = new TFormArkaplan(&mainWindow, [&] { return dimmingOn; });
    background->setTranslucencyCheck([&] { return translucency; });
    QCOMPARE(background->objectName(), QStringLiteral("TFormArkaplan"));
    QVERIFY(background->windowFlags() & Qt::FramelessWindowHint);
    // An opacity of 100 out of 255 is about 0.39.
    QCOMPARE(qRound(background->windowOpacity() * 255), 100);
    QCOMPARE(background->palette().color(QPalette::Window), QColor(Qt::black));

    ModalDimmer dimmer([background] { background->ModalBegin(); }, [background] { background->ModalEnd(); });
    // Without install the dimmer never calls ModalBegin, which is the start-sequence row.
    if (installed)
        dimmer.install();

    bool dimmedDuringOuter = false;
    bool dimmedDuringInner = false;
    QRect covered;
    QDialog outer(&mainWindow);
    whenModal([&](QWidget *modal) {
        dimmedDuringOuter = background->isVisible();
        covered = background->geometry();
        // A message over the dialog keeps the screen dimmed when it goes.
        QDialog inner(modal);
        // This handler is queued before inner.exec, so it accepts the inner dialog once that
        // dialog is active.
        whenModal([&](QWidget *innerModal) { static_cast<QDialog *>(innerModal)->accept(); });
        inner.exec();
        dimmedDuringInner = background->isVisible();
        static_cast<QDialog *>(modal)->accept();
    });
    outer.exec();

    QCOMPARE(dimmedDuringOuter, dimmed);
    QCOMPARE(dimmedDuringInner, dimmed);
    if (dimmed)
        QCOMPARE(covered, mainWindow.screen()->geometry());
    QVERIFY(!background->isVisible());
    // A count of zero shows that every ModalBegin was matched by a ModalEnd.
    QCOMPARE(dimmer.openModalWindows(), 0);
}

void TestMainWindow::startWithoutSignIn_data()
{
    QTest::addColumn<bool>("storePresent");
    QTest::newRow("store opens") << true;
    QTest::newRow("settings file missing") << false;
}

void TestMainWindow::startWithoutSignIn()
{
    QFETCH(bool, storePresent);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Settings and registry go to the temporary folder, so the real ones are left untouched. The
    // program key is passed through MetinKodla.
    qputenv("DERNOVA_CONFIG_DIR", dir.path().toUtf8());
    qputenv("DERNOVA_REGISTRY_FILE", dir.filePath(QStringLiteral("registry.ini")).toUtf8());
    qputenv("DERNOVA_PROGRAM_KEY", MetinKodla(QStringLiteral("ana pencere deneme anahtarı")).toUtf8());
    const QString storePath = dir.filePath(QStringLiteral("demo.db"));
    if (storePresent) {
        {
            Database store;
            ConnectionSettings settings;
            settings.database = storePath;
            store.open(settings, false);
        }
        TProperties writer;
        QFile ini(TProperties::iniPath());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The database name is stored enciphered by TProperties, as the reader expects.
        ini.write("[Connect]\nDriver=sqlite\nDataBase=" + writer.encipher(QStringLiteral("demo.db")).toUtf8() + "\n");
    }

    QStringList messages;
    // Messages are captured as lines instead of being shown, so the missing-file case can count
    // them.
    MessageEcho echo([&](const QString &line) { messages << line; });
    TfrmListeMain window;
    TDataListeModul dataModule;
    window.setDataModule(&dataModule);
    window.FormCreate();
    QVERIFY(window.properties());
    QCOMPARE(window.palette().color(QPalette::Window), colorFromValue(AppearanceDefaults::P_FormColor));

    // FormShow succeeds even when the store cannot open, because the failure is reported and shown
    // in panel 1 instead.
    QVERIFY(window.FormShow());
    QVERIFY(!appState().SignedIn);
    QCOMPARE(window.panelText(0), QStringLiteral("Giriş yapılmadı"));
    // Without sign-in, neither the modal hooks nor the timers are started.
    QVERIFY(!window.modalHooksInstalled());
    QVERIFY(!window.timers().tmrReklam->isActive());
    if (storePresent) {
        QVERIFY(messages.isEmpty());
        QVERIFY(dataModule.dbSirket.isOpen());
        QVERIFY2(window.panelText(1).startsWith(QStringLiteral("Veritabanı : ")), qPrintable(window.panelText(1)));
        QVERIFY2(window.panelText(1).contains(QStringLiteral("demo.db")), qPrintable(window.panelText(1)));
    } else {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("MesajGoster(1): Hata : ")), qPrintable(messages.first()));
        QVERIFY(!dataModule.dbSirket.isOpen());
        QCOMPARE(window.panelText(1), QStringLiteral("Veritabanı açılamadı"));
    }

    // ProgramClose closes the database and drops the properties, so both checks below hold for
    // either row.
    window.ProgramClose();
    QVERIFY(!dataModule.dbSirket.isOpen());
    QVERIFY(!window.properties());

    // The variables are cleared so that later tests read their usual settings.
    qunsetenv("DERNOVA_CONFIG_DIR");
    qunsetenv("DERNOVA_REGISTRY_FILE");
    qunsetenv("DERNOVA_PROGRAM_KEY");
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
