// The banners, the footer pictures and the scrolling line of the real main
// window on the demo store, wired by the program itself: a customer signs
// in, the pictures come from their loaders, a double-click on the left
// banner runs its search on the search page, one on the right banner opens
// its address, one on a footer picture without text or brand does nothing,
// and F11 and "Footer Aç" show and hide the bands.

#include "../common/ModalDriver.h"
#include "../common/UrlCatcher.h"
#include "../messaging/BannerFixture.h"

#include "app/MainTimers.h"
#include "app/ui/DernovaApplication.h"
#include "app/ui/ProgramWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/TDataListeModul.h"
#include "lookup/TurkishFold.h"
#include "messaging/ui/BannerPicture.h"
#include "messaging/ui/MarqueeStatus.h"
#include "TestStore.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Runs dernova-admin from the directory in DERNOVA_BIN_DIR with the given arguments, with standard
// output and error merged into one channel. It succeeds only if the process finishes within 300000
// ms (five minutes), exits normally and returns code 0. The output is read even when the run
// fails, so callers such as QVERIFY2 can show why it failed.
bool runAdmin(const QStringList &args, QString *output = nullptr)
{
    QProcess admin;
    admin.setProcessChannelMode(QProcess::MergedChannels);
    admin.start(qEnvironmentVariable("DERNOVA_BIN_DIR") + QStringLiteral("/dernova-admin"), args);
    const bool ok = admin.waitForFinished(300000) && admin.exitStatus() == QProcess::NormalExit && admin.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(admin.readAll());
    return ok;
}

// Accepts the message dialogs and message windows of the start.
class MessageCloser
{
public:
    MessageCloser()
    {
        // A zero-interval timer fires on each pass of the event loop, including the nested loops
        // of modal dialogs, and accepts whichever QDialog is the active modal widget at that
        // moment.
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->accept();
        });
        m_timer.start(0);
    }

private:
    // The timer is owned by the closer, so destroying the closer stops the closing; this is why
    // its scope is limited to the sign-in step.
    QTimer m_timer;
};

} // namespace

class TestBannerWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // The rows come from TestStore::addBackends and supply the "backend" column that the test
    // fetches to choose the store.
    void doubleClickRunsTheBannersSearch_data() { TestStore::addBackends(); }
    void doubleClickRunsTheBannersSearch();

private:
    // Holds the configuration, the QSettings files, the SQLite file and Ayarlar.ini, and is
    // removed along with the test object.
    QTemporaryDir m_dir;
    // Names of the PostgreSQL databases created by the test, collected so that cleanupTestCase can
    // drop them.
    QStringList m_pgDatabases;
};

// Points the program's configuration directory and user-scope QSettings at the temporary directory
// before any window is built, so the test never touches real user settings.
void TestBannerWiring::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("DERNOVA_CONFIG_DIR", QFile::encodeName(m_dir.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    TurkishFold::install();
}

void TestBannerWiring::cleanupTestCase()
{
    // With no PostgreSQL database created (SQLite only, or PostgreSQL skipped), this returns
    // without connecting to a server.
    if (m_pgDatabases.isEmpty())
        return;
    try {
        Database server;
        server.open(TestStore::serverSettings());
        for (const QString &name : std::as_const(m_pgDatabases)) // our own hex names
            server.executeScript(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    } catch (const DbError &e) {
        // A failed drop only logs a warning, so it cannot turn a passing run into a failing one.
        qWarning("could not drop the test databases: %s", qPrintable(e.message()));
    }
}

void TestBannerWiring::doubleClickRunsTheBannersSearch()
{
    QFETCH(QString, backend);
    ConnectionSettings settings;
    QStringList storeArgs;
    if (backend == QLatin1String("sqlite")) {
        settings.database = m_dir.filePath(QStringLiteral("demo.db"));
        storeArgs = {QStringLiteral("--sqlite"), settings.database};
    } else {
        // Without a configured server the row is skipped, unless PostgreSQL is marked as required,
        // in which case the row fails.
        if (!TestStore::postgresConfigured()) {
            if (TestStore::postgresRequired())
                QFAIL("PostgreSQL is required but DERNOVA_PG_PORT is not set");
            QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");
        }
        // A random 64-bit number in hexadecimal gives each run its own database; for example,
        // 0x1a2b becomes "t_banner_1a2b". The name is recorded before the database is created, so
        // it is dropped even if a later step fails.
        const QString name = QStringLiteral("t_banner_%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
        m_pgDatabases << name;
        settings = TestStore::serverSettings(name);
        storeArgs = {QStringLiteral("--pg-host"), settings.host, QStringLiteral("--pg-port"), QString::number(settings.port),
                     QStringLiteral("--pg-user"), settings.userName, QStringLiteral("--pg-database"), name};
    }
    QString output;
    // Creates the demo store with 200 products; on failure, the admin tool's output becomes the
    // failure message.
    QVERIFY2(runAdmin(QStringList{QStringLiteral("create")} + storeArgs
                          + QStringList{QStringLiteral("--demo"), QStringLiteral("--products"), QStringLiteral("200")},
                      &output),
             qPrintable(output));
    // Writes Ayarlar.ini into the temporary configuration directory, using the same store
    // arguments as the creation step.
    QVERIFY(runAdmin(QStringList{QStringLiteral("write-ini"), QStringLiteral("--ini"),
                                 m_dir.filePath(QStringLiteral("Ayarlar.ini")), QStringLiteral("--login-kind"),
                                 QStringLiteral("1"), QStringLiteral("--terminal"), QStringLiteral("1")}
                     + storeArgs));

    // One left banner searching for a product code, one right banner with an
    // address, one footer picture with "A" but neither text nor brand.
    QString code;
    {
        Database db;
        db.open(settings);
        // The lowest product code in the demo data becomes the left banner's search term and is
        // later expected in the first row of the result grid.
        code = db.scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TBLSTSABIT")).toString();
        QVERIFY(!code.isEmpty());
        // Emptying both tables leaves exactly the three fixture rows below as banners and footer
        // pictures.
        db.exec(QStringLiteral("DELETE FROM TB_BANNER"));
        db.exec(QStringLiteral("DELETE FROM TB_FOOTER"));
        BannerFixture::Row left = BannerFixture::row(QStringLiteral("L"), BannerFixture::When::Valid, QStringLiteral("A"), code);
        left.picture = BannerFixture::jpeg(690, 304);
        BannerFixture::add(db, left);
        BannerFixture::Row right = BannerFixture::row(QStringLiteral("R"), BannerFixture::When::Valid, QStringLiteral("W"));
        // The space and the quotes in the address are there to check the encoding that the browser
        // receives.
        right.link = QStringLiteral("https://www.dernova.test/kampanya \"yaz\"");
        right.picture = BannerFixture::jpeg(690, 304, Qt::green);
        BannerFixture::add(db, right);
        BannerFixture::Row footer = BannerFixture::row(QString(), BannerFixture::When::Valid, QStringLiteral("A"));
        footer.picture = BannerFixture::jpeg(1200, 54, Qt::yellow);
        BannerFixture::add(db, footer);
    }

    // main constructs a DernovaApplication, so this cast succeeds only under this test's own main.
    auto *app = qobject_cast<DernovaApplication *>(qApp);
    QVERIFY(app);
    // Resets the global state, so the SignedIn check afterwards reflects only this test's sign-in.
    appState() = AppState();
    TDataListeModul data;
    TfrmListeMain window;
    ProgramWiring wiring(window, data, *app);
    wiring.install();
    window.FormCreate();
    window.setDataModule(&data);
    // When the sign-in dialog opens modally, this handler fills in the user code and password and
    // clicks its button, just as a customer would.
    whenModalNamed(QStringLiteral("TfrmGirisEkrani"), [](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("edtUserCode"))->setText(QStringLiteral("120.01.001"));
        dialog->findChild<QLineEdit *>(QStringLiteral("edtPassword"))->setText(QStringLiteral("1234"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnGiris")), Qt::LeftButton);
    });
    {
        MessageCloser messages;
        // FormShow runs the sign-in; the closer accepts the other dialogs that appear at start-up,
        // and it is destroyed right after so later dialogs stay open.
        QVERIFY(window.FormShow());
    }
    QVERIFY(appState().SignedIn);
    window.show();
    // Waits until the window is exposed, so the mouse and key events below reach visible widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *strip = window.findChild<QWidget *>(QStringLiteral("pnlBanner"));
    auto *footerPanel = window.findChild<QWidget *>(QStringLiteral("pnlFooter"));
    auto *left = window.findChild<BannerPicture *>(QStringLiteral("imgBannerLeft"));
    auto *right = window.findChild<BannerPicture *>(QStringLiteral("imgBannerRight"));
    auto *footer = window.findChild<BannerPicture *>(QStringLiteral("imgFooter"));
    auto *marquee = window.findChild<MarqueeStatus *>(QStringLiteral("MarqueeStatus"));
    QVERIFY(strip && footerPanel && left && right && footer && marquee);
    QVERIFY(strip->isVisible());
    QVERIFY(footerPanel->isVisible());
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("ledHaber"))->isVisible());
    // The loaders' pictures arrive; the scrolling line shows its first text.
    QTRY_VERIFY_WITH_TIMEOUT(left->hasPicture() && right->hasPicture() && footer->hasPicture(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(marquee->caption(), QStringLiteral("Yeni fiyat listemiz yayında: fren ve filtre gruplarında "
                                                                 "güncel fiyatlar sepete işlendi."),
                              5000);
    // Each text stays for its own duration: 20 s, then the next one's 15 s.
    QTimer *scrolling = window.timers().tmrYuruyenYazi;
    QCOMPARE(scrolling->interval(), 20000);
    QVERIFY(scrolling->isActive());
    // Invoking the timeout signal directly emits it synchronously, so the scrolling line advances
    // to the next text and resets the interval from 20000 to 15000 without waiting 20 seconds.
    QMetaObject::invokeMethod(scrolling, "timeout", Qt::DirectConnection);
    QCOMPARE(marquee->caption(), QStringLiteral("Ay sonuna kadar verilen fren grubu siparişlerinde kargo ücretsiz!"));
    QCOMPARE(scrolling->interval(), 15000);
    QVERIFY(marquee->isRunning());

    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"));
    auto *brand = window.findChild<QComboBox *>(QStringLiteral("cmbMarka"));
    auto *grid = window.findChild<DataGrid *>(QStringLiteral("grdAramaView"));
    QVERIFY(edit && brand && grid);
    // Each search that runs adds one row to TB_ARAMA, so this count shows whether a double-click
    // ran a search.
    const auto searches = [&] { return data.dbSirket.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).toInt(); };
    const int before = searches();

    // A double-click on the left banner: its text searched, the criteria
    // emptied again afterwards.
    window.toolAction(QStringLiteral("btnSepet"))->trigger();
    // The basket page was opened just before, so being on tabArama afterwards proves that the
    // double-click switched pages.
    QTest::mouseDClick(left, Qt::LeftButton);
    QCOMPARE(window.currentPageName(), QStringLiteral("tabArama"));
    QCOMPARE(searches(), before + 1);
    QVERIFY(grid->rowSet().rowCount() >= 1);
    QCOMPARE(grid->rowSet().value(0, QStringLiteral("stok_kodu")).toString(), code);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(brand->currentText().isEmpty());
    // The left banner's timer is still active after the search ran from it.
    QVERIFY(window.timers().tmrBannerLeft->isActive());

    // "A" without text and brand: nothing runs.
    QTest::mouseDClick(footer, Qt::LeftButton);
    // The count is unchanged, so the footer double-click ran no search.
    QCOMPARE(searches(), before + 1);
    QVERIFY(window.timers().tmrFooter->isActive());

    // "W": the address goes to the user's browser, encoded.
    UrlCatcher browser;
    // Routes https addresses to the catcher's open slot instead of a real browser, and removes the
    // handler right after so nothing else is caught.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QTest::mouseDClick(right, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(browser.urls.size(), 1);
    // With full encoding, the space becomes %20 and each quote becomes %22.
    QCOMPARE(browser.urls.first().toString(QUrl::FullyEncoded),
             QStringLiteral("https://www.dernova.test/kampanya%20%22yaz%22"));
    // Opening the address ran no search either.
    QCOMPARE(searches(), before + 1);

    // F11 hides and shows the banner strip; "Footer Aç" the footer.
    auto *banners = window.findChild<QAction *>(QStringLiteral("actBannerEkrani"));
    auto *actFooter = window.findChild<QAction *>(QStringLiteral("actFooter"));
    QVERIFY(banners && actFooter);
    QCOMPARE(banners->shortcut(), QKeySequence(Qt::Key_F11));
    QCOMPARE(actFooter->text(), QStringLiteral("Footer Aç"));
    QVERIFY(banners->isVisible() && actFooter->isVisible());
    // Activating the window lets the F11 key press reach its shortcut.
    window.activateWindow();
    // The first F11 hides the strip because it starts out visible; triggering the action again
    // shows it.
    QTest::keyClick(&window, Qt::Key_F11);
    QVERIFY(!strip->isVisible());
    banners->trigger();
    QVERIFY(strip->isVisible());
    // Each trigger of the footer action flips the footer panel's visibility, from visible to
    // hidden and back.
    actFooter->trigger();
    QVERIFY(!footerPanel->isVisible());
    actFooter->trigger();
    QVERIFY(footerPanel->isVisible());

    // Closes the signed-in program before the window, the wiring and the data module go out of
    // scope.
    window.ProgramClose();
}

// Builds a DernovaApplication instead of using QTEST_MAIN, because the test needs qApp to be that
// type.
int main(int argc, char **argv)
{
    DernovaApplication app(argc, argv);
    TestBannerWiring test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bannerwiring.moc"
