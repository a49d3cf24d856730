/*
 * Drives the message windows as a user would. These are the borderless TfrmBildirim, which shows a
 * text or picture message and closes on a click; MessageDisplay, which fetches due messages on
 * timer ticks or at start and records them when their window closes; the self-fading PopupMessage
 * alerts; and the tabbed web pages, which load on showing. Timer ticks are emitted by hand through
 * invokeMethod. A modal window that blocks its caller is closed from a zero-delay single shot so
 * the call can return. Store-backed tests run once per backend with the fixture data.
 */
#include "MessageFixture.h"
#include "TestStore.h"

#include "common/web/WebPage.h"
#include "messaging/ui/CampaignPage.h"
#include "messaging/ui/MessageDisplay.h"
#include "messaging/ui/PopupMessage.h"
#include "messaging/ui/TfrmBildirim.h"
#include "messaging/ui/WebTabPage.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace MessageFixture;
using Messages::Source;

namespace {

// A periodic text message numbered 1, enough for a window without touching a store.
Messages::Message textMessage(const QString &text)
{
    Messages::Message m;
    m.source = Source::Periodic;
    m.tip = QStringLiteral("M");
    m.text = text;
    m.number = 1;
    return m;
}

// The same message turned into a picture message: tip R, empty text and the given bytes.
Messages::Message pictureMessage(const QByteArray &picture)
{
    Messages::Message m = textMessage(QString());
    m.tip = QStringLiteral("R");
    m.picture = picture;
    return m;
}

int recordCount(Database &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_REKLAMDETAY")).toInt();
}

// Clicks near the top-left corner of the given widget; clickCloses shows that a click on the
// window or either label closes it.
void clickAway(QWidget *window)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace

class TestMessageWindows : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object, so prepareProcess runs
    // before any application exists.
    static void initMain() { WebPage::prepareProcess(); }

private slots:
    void textShowsAsWritten();
    void pictureSize_data();
    void pictureSize();
    void clickCloses();
    void timerSources_data() { TestStore::addBackends(); }
    void timerSources();
    void startMessage_data() { TestStore::addBackends(); }
    void startMessage();
    void errors();
    void popupFadesAndFreesItself();
    void popupClick();
    void popupWithModalDialogOpen();
    void webPagesLoad();
};

void TestMessageWindows::textShowsAsWritten()
{
    TfrmBildirim w(textMessage(QuotedText), QStringLiteral("Dernova Satış Masası"), QStringLiteral("MIREL"));
    w.show();
    // Text messages use a fixed 400 x 250 window.
    QCOMPARE(w.size(), QSize(400, 250));
    QCOMPARE(w.windowTitle(), QStringLiteral("Dernova Satış Masası"));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    auto *text = w.findChild<QLabel *>(QStringLiteral("lblMesaj"));
    QCOMPARE(text->text(), QuotedText);
    // Plain text format shows QuotedText exactly as stored, without rich-text interpretation.
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QVERIFY(text->isVisible());
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblCompany"))->text(), QStringLiteral("MIREL"));
    // The picture label stays hidden for text messages; pictureSize checks the reverse.
    QVERIFY(!w.findChild<QLabel *>(QStringLiteral("imgResim"))->isVisible());
    // Centred on the desktop.
    QCOMPARE(w.frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
}

void TestMessageWindows::pictureSize_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QSize>("expected");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QTest::newRow("800 x 600") << png(800, 600) << QSize(800, 600);
    QTest::newRow("small") << png(120, 90) << QSize(120, 90);
    // Bytes that do not decode, or no bytes at all, still give a picture window at a fixed 408 x
    // 371.
    QTest::newRow("unreadable") << QByteArray("not a picture") << QSize(408, 371);
    QTest::newRow("missing") << QByteArray() << QSize(408, 371);
    // Larger than the screen: fitted, proportions kept.
    QTest::newRow("larger than the screen") << png(screen.width() * 2, screen.height() * 2) << screen;
}

void TestMessageWindows::pictureSize()
{
    QFETCH(QByteArray, picture);
    QFETCH(QSize, expected);
    TfrmBildirim w(pictureMessage(picture), QString(), QStringLiteral("MIREL"));
    w.show();
    QCOMPARE(w.size(), expected);
    QVERIFY(w.findChild<QLabel *>(QStringLiteral("imgResim"))->isVisible());
    QVERIFY(!w.findChild<QLabel *>(QStringLiteral("lblMesaj"))->isVisible());
}

void TestMessageWindows::clickCloses()
{
    // Each target must close the dialog and emit finished exactly once. The window is matched by
    // its own object name, and the labels through findChild.
    for (const char *target : {"TfrmBildirim", "lblMesaj", "lblCompany"}) {
        TfrmBildirim w(textMessage(QStringLiteral("x")), QString(), QString());
        QSignalSpy finished(&w, &QDialog::finished);
        w.show();
        QWidget *on = w.objectName() == QLatin1String(target) ? static_cast<QWidget *>(&w)
                                                               : w.findChild<QWidget *>(QLatin1String(target));
        clickAway(on);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!w.isVisible());
    }
}

// The two timer sources: each its own window, its own record, its own timer.
void TestMessageWindows::timerSources()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const Messages::User user{QString(), QStringLiteral("C1"), 1};
    // running returns true here, while startMessage leaves it empty; the message callback is left
    // empty because this test expects no errors.
    MessageDisplay display(db, {.user = [&] { return user; },
                                .company = [] { return QStringLiteral("Dernova"); },
                                .title = [] { return QStringLiteral("MIREL"); },
                                .message = {},
                                .running = [] { return true; }},
                           nullptr);
    QTimer periodic, repeated;
    // Long intervals keep the timers from firing on their own; every tick below is emitted
    // directly with invokeMethod, which runs the connected slot at once.
    periodic.setInterval(405000);
    repeated.setInterval(360000);
    display.attachTimers(&periodic, &repeated);
    periodic.start();
    repeated.start();

    QMetaObject::invokeMethod(&periodic, "timeout", Qt::DirectConnection);
    QCOMPARE(display.openWindows().size(), 1);
    TfrmBildirim *first = display.openWindows().first();
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("lblMesaj"))->text(), QuotedText);
    // The message window opens modal.
    QCOMPARE(QApplication::activeModalWidget(), first);
    QVERIFY(!periodic.isActive()); // no second window from the same timer
    QVERIFY(repeated.isActive());
    // Nothing is recorded while the window is open; the record is written when it closes.
    QCOMPARE(recordCount(db), 0);

    // Nothing is due from the repeated source: its timer runs on.
    QMetaObject::invokeMethod(&repeated, "timeout", Qt::DirectConnection);
    QCOMPARE(display.openWindows().size(), 1);
    QVERIFY(repeated.isActive());

    clickAway(first);
    QCOMPARE(recordCount(db), 1);
    // Closing restarts the periodic timer that opening stopped.
    QVERIFY(periodic.isActive());
    // The window leaves openWindows only after the event loop runs, hence QTRY.
    QTRY_VERIFY(display.openWindows().isEmpty());

    // Seen: the next tick has nothing.  An hour later the repeated source
    // shows it again and moves its time on.
    QMetaObject::invokeMethod(&periodic, "timeout", Qt::DirectConnection);
    QVERIFY(display.openWindows().isEmpty());
    // 3700 seconds back is past the hour, so the repeated source finds the message due.
    db.exec(QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = :t"),
            {{QStringLiteral("t"), storeTime(db, storeNow(db).addSecs(-3700))}});
    QMetaObject::invokeMethod(&repeated, "timeout", Qt::DirectConnection);
    QCOMPARE(display.openWindows().size(), 1);
    // The repeated timer stops while its own window is open, as the periodic one did.
    QVERIFY(!repeated.isActive());
    clickAway(display.openWindows().first());
    QVERIFY(repeated.isActive());
    // Still one row: the repeat updated the existing record's time.
    QCOMPARE(recordCount(db), 1);
    const QDateTime shown = [&] {
        const QVariant v = db.scalar(QStringLiteral("SELECT GOSTERIM_ZAMANI FROM TB_REKLAMDETAY"));
        // The column may come back as a QDateTime or as text, depending on the backend, so both
        // forms are read.
        return v.typeId() == QMetaType::QDateTime ? v.toDateTime()
                                                  : QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }();
    QVERIFY(shown.secsTo(storeNow(db)) < 60);
}

void TestMessageWindows::startMessage()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    QStringList errors;
    MessageDisplay display(db, {.user = [] { return Messages::User{QStringLiteral("P01"), QString(), 1}; },
                                .company = {}, .title = {},
                                .message = [&](const QString &text, int) { errors << text; },
                                .running = {}},
                           nullptr);
    QString shown;
    // showStartMessage blocks in the window's own event loop, so this zero-delay shot runs inside
    // that loop, reads the active modal window and closes it with a click.
    QTimer::singleShot(0, this, [&] {
        auto *w = qobject_cast<TfrmBildirim *>(QApplication::activeModalWidget());
        QVERIFY(w);
        shown = w->findChild<QLabel *>(QStringLiteral("lblMesaj"))->text();
        clickAway(w);
    });
    display.showStartMessage(); // returns when the window is closed
    QCOMPARE(shown, QStringLiteral("Hoş geldiniz"));
    // Start messages are never recorded, and closing normally reports no error.
    QCOMPARE(recordCount(db), 0);
    QVERIFY(errors.isEmpty());
}

// A start message error is shown; a timer source's error is not, and its
// timer runs on.
void TestMessageWindows::errors()
{
    TestStore store(QStringLiteral("sqlite"));
    // The store opens but has no tables, so every message query fails.
    QVERIFY(store.available()); // no tables at all
    QStringList shown;
    MessageDisplay display(store.db(), {.user = [] { return Messages::User{QString(), QStringLiteral("C1"), 1}; },
                                        .company = {}, .title = {},
                                        .message = [&](const QString &text, int kind) {
                                            shown << QString::number(kind) + u':' + text;
                                        },
                                        .running = [] { return true; }},
                           nullptr);
    display.showStartMessage();
    QCOMPARE(shown.size(), 1);
    // The start error reaches the message callback with kind 1 and text beginning with the fixed
    // "Hata : " prefix.
    QVERIFY2(shown.first().startsWith(QLatin1String("1:Hata : ")), qPrintable(shown.first()));
    QTimer periodic;
    // Only the periodic timer is attached; the repeated one is null.
    display.attachTimers(&periodic, nullptr);
    periodic.start(405000);
    QMetaObject::invokeMethod(&periodic, "timeout", Qt::DirectConnection);
    // The failed tick leaves the timer running, reports nothing further and opens no window.
    QVERIFY(periodic.isActive());
    QCOMPARE(shown.size(), 1);
    QVERIFY(display.openWindows().isEmpty());
}

void TestMessageWindows::popupFadesAndFreesItself()
{
    QList<qreal> steps;
    QElapsedTimer clock;
    clock.start();
    qint64 fadeOutStarted = -1;
    // alert shows the popup at once at opacity 0 and deletes it after fading out, so a QPointer is
    // used to see it go.
    QPointer<PopupMessage> popup = PopupMessage::alert(QuotedText, QStringLiteral("3"));
    connect(popup, &PopupMessage::opacityChanged, this, [&](qreal o) {
        // Once FadeInSteps values have arrived, the next one is the first step out, so its time
        // marks the start of fading out.
        if (steps.size() == PopupMessage::FadeInSteps)
            fadeOutStarted = clock.elapsed();
        steps << o;
    });
    QCOMPARE(popup->headerText(), QStringLiteral("Uyari (3)"));
    QCOMPARE(popup->messageText(), QuotedText);
    QVERIFY(popup->isVisible());
    QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // The popup lies inside the available screen area and within 20 pixels of its bottom-right
    // corner.
    QVERIFY(free.contains(popup->geometry()));
    QVERIFY(popup->geometry().right() > free.right() - 20);
    QVERIFY(popup->geometry().bottom() > free.bottom() - 20);
    QCOMPARE(popup->windowOpacity(), 0.0);
    // A second alert stands above the first.
    QPointer<PopupMessage> second = PopupMessage::alert(QStringLiteral("ikinci"), QStringLiteral("1"));
    QVERIFY(second->geometry().bottom() < popup->geometry().top());

    // Fading in should finish well within 2 s and leave the popup fully opaque while it stays.
    QTRY_COMPARE_WITH_TIMEOUT(popup->phase(), PopupMessage::Phase::Staying, 2000);
    QCOMPARE(popup->windowOpacity(), 1.0);
    // After the stay and fade-out the popup deletes itself; the second one, shown a moment later,
    // goes shortly after.
    QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), 6000);
    QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 2000);
    // Expected opacities are 0.1 up to 1.0 in ten steps, then 0.9 down to 0.0 in ten steps: twenty
    // values.
    QList<qreal> expected;
    for (int i = 1; i <= 10; ++i)
        expected << i / 10.0;
    for (int i = 9; i >= 0; --i)
        expected << i / 10.0;
    QCOMPARE(steps.size(), expected.size());
    for (int i = 0; i < steps.size(); ++i)
        QVERIFY2(qFuzzyCompare(1 + steps[i], 1 + expected[i]), qPrintable(QString::number(i)));
    // 10 x 25 ms in, then 3000 ms before the first step out; a coarse timer
    // may fire up to 5 % early.
    QVERIFY2(fadeOutStarted >= 3000 * 95 / 100 + 250, qPrintable(QString::number(fadeOutStarted)));
}

void TestMessageWindows::popupClick()
{
    int handled = 0;
    // The click handler is static and shared by every popup, so it is cleared at the end to keep
    // it out of later tests.
    PopupMessage::setClickHandler([&] { ++handled; });
    QPointer<PopupMessage> popup = PopupMessage::alert(QStringLiteral("C1 ÖRNEK"), QStringLiteral("2"));
    QSignalSpy clicked(popup.data(), &PopupMessage::clicked);
    // One click emits clicked and calls the handler once, and then the popup frees itself.
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(handled, 1);
    QTRY_VERIFY(popup.isNull());
    PopupMessage::setClickHandler({});
}

// While a dialog is open the alert shows, takes nothing from the dialog,
// frees itself, and even its click leaves the dialog open and modal.
void TestMessageWindows::popupWithModalDialogOpen()
{
    QDialog dialog;
    auto *edit = new QLineEdit(&dialog);
    dialog.setModal(true);
    dialog.show();
    // The dialog is made active and the line edit focused before any alert, so the checks below
    // can show that the alert changes neither.
    QApplication::setActiveWindow(&dialog);
    edit->setFocus();
    QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    int handled = 0;
    PopupMessage::setClickHandler([&] { ++handled; });

    QPointer<PopupMessage> popup = PopupMessage::alert(QStringLiteral("siparis"), QStringLiteral("1"));
    QVERIFY(popup->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    QCOMPARE(QApplication::focusWidget(), edit);
    QTRY_COMPARE_WITH_TIMEOUT(popup->phase(), PopupMessage::Phase::Staying, 2000);
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), 6000);
    QVERIFY(dialog.isVisible());

    QPointer<PopupMessage> clickedOne = PopupMessage::alert(QStringLiteral("siparis"), QStringLiteral("2"));
    // click() is called directly instead of through a mouse event; the handler still runs once,
    // and the dialog stays open and modal.
    clickedOne->click();
    QCOMPARE(handled, 1);
    QTRY_VERIFY(clickedOne.isNull());
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    PopupMessage::setClickHandler({});
}

void TestMessageWindows::webPagesLoad()
{
    const QString announcements = QStringLiteral("data:text/html,<title>D</title>");
    const QString campaigns = QStringLiteral("data:text/html,<title>K</title>");
    // Each tab gets its address from its own getter when it loads.
    CampaignPage page([&] { return announcements; }, [&] { return campaigns; });
    // Tab labels must match exactly, including their padding spaces.
    QCOMPARE(page.tabs()->tabText(0), QStringLiteral("   Duyurular   "));
    QCOMPARE(page.tabs()->tabText(1), QStringLiteral("   Kampanyalar  "));
    page.show();
    page.pageShown();
    // Showing the page loads only the current tab, announcements; campaigns stay unloaded until
    // their tab is selected.
    QCOMPARE(page.announcements()->loads(), 1);
    QCOMPARE(page.announcements()->web()->address(), QUrl(announcements));
    QCOMPARE(page.campaigns()->loads(), 0);
    page.tabs()->setCurrentIndex(1);
    QCOMPARE(page.campaigns()->loads(), 1);
    QCOMPARE(page.campaigns()->web()->objectName(), QStringLiteral("WebKampanyalar"));
    // The reload goes to the tab now current, campaigns.
    page.pageShown(); // every showing loads again
    QCOMPARE(page.campaigns()->loads(), 2);

    // The catalogue page loads the first time only; its button reloads.
    WebTabPage catalogue(QStringLiteral("WebBrowserTeccat"), WebTabPage::Loading::FirstShowing,
                         [] { return QStringLiteral("data:text/html,<title>T</title>"); });
    catalogue.pageShown();
    catalogue.pageShown();
    QCOMPARE(catalogue.loads(), 1);
    QTest::mouseClick(catalogue.refreshButton(), Qt::LeftButton);
    QCOMPARE(catalogue.loads(), 2);
    QCOMPARE(catalogue.refreshButton()->text(), QStringLiteral("Sayfayı Yenile"));
}

QTEST_MAIN(TestMessageWindows)
#include "tst_messagewindows.moc"
