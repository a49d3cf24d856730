// The real main window of a customer, a salesman and a staff member on the
// demo store, walked control by control: every tool button, menu entry, grid
// pop-up entry, push button and shortcut the user can reach must lead
// somewhere in the program's own wiring, every hook a shown control needs
// must be set, and every change the settings make must find its control.
// Then the controls that did nothing before are used as the user would.

#include "../common/ModalDriver.h"
#include "../common/UrlCatcher.h"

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
#include "lookup/ui/TfrmMusteriBilgi.h"
#include "TestStore.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <map>

namespace {

// QObject::isSignalConnected is protected; a pointer to it taken through a
// class that makes it public calls it on any object.
struct SignalPeek : QObject
{
    using QObject::isSignalConnected;
};

template<typename Signal>
bool connected(const QObject *object, Signal signal)
{
    return (object->*(&SignalPeek::isSignalConnected))(QMetaMethod::fromSignal(signal));
}

QString describe(const QObject *object)
{
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += u' ' + object->objectName();
    if (const auto *action = qobject_cast<const QAction *>(object))
        text += QStringLiteral(" \"") + action->text() + u'"';
    else if (const auto *button = qobject_cast<const QAbstractButton *>(object))
        text += QStringLiteral(" \"") + button->text() + u'"';
    return text;
}

// Qt's own parts of composite widgets (tab scrollers, spin arrows, calendars).
bool qtInternal(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QTabBar *>(w)
            || qobject_cast<const QAbstractSpinBox *>(w))
            return true;
    }
    return false;
}

// Whether the user can get to a widget of the main window: nothing on the
// way up is hidden; a page of a tab widget counts while its tab shows (the
// work area's pages come forward through their buttons); a separate window
// while it is open.
bool reachable(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (w->isWindow())
            return w->isVisible();
        const QWidget *parent = w->parentWidget();
        if (qobject_cast<const QStackedWidget *>(parent)) {
            if (const auto *tabs = qobject_cast<const QTabWidget *>(parent->parentWidget())) {
                const int index = tabs->indexOf(const_cast<QWidget *>(w));
                if (index >= 0 && !tabs->isTabVisible(index) && tabs->objectName() != QLatin1String("pgcWorkArea"))
                    return false;
            }
            continue;
        }
        if (w->isHidden())
            return false;
    }
    return true;
}

// A pop-up menu can be opened while the widget that owns it can be reached
// (a submenu: while its entry shows in a menu that can be opened).
bool menuReachable(const QMenu *menu, const QWidget *window)
{
    if (auto *owner = qobject_cast<const QMenu *>(menu->parentWidget()))
        return menu->menuAction()->isVisible() && menuReachable(owner, window);
    return menu->parentWidget() && reachable(menu->parentWidget(), window);
}

bool actionReachable(const QAction *action, const QWidget *window)
{
    for (QObject *place : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(place)) {
            if (menuReachable(menu, window))
                return true;
        } else if (auto *bar = qobject_cast<QToolBar *>(place)) {
            if (reachable(bar, window))
                return true;
        } else if (auto *widget = qobject_cast<QWidget *>(place)) {
            // Added to a widget: reached through its shortcut.
            if (!action->shortcut().isEmpty() && reachable(widget, window))
                return true;
        }
    }
    return false;
}

// Every reachable control of the window that leads nowhere, described.
QStringList deadControls(TfrmListeMain &window)
{
    QStringList dead;
    for (QAction *action : window.findChildren<QAction *>()) {
        // A widget placed on a tool bar is walked as a widget.
        if (action->isSeparator() || qobject_cast<QWidgetAction *>(action) || !action->isVisible()
            || !action->isEnabled() || action->menu() || !actionReachable(action, &window))
            continue;
        const bool leads = connected(action, &QAction::triggered) || connected(action, &QAction::toggled)
                        || (action->actionGroup() && connected(action->actionGroup(), &QActionGroup::triggered));
        if (!leads)
            dead << describe(action);
    }
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        // Choices are read by the command that uses them.
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            continue;
        if (!button->isEnabled() || qtInternal(button, &window) || !reachable(button, &window))
            continue;
        if (auto *tool = qobject_cast<QToolButton *>(button); tool && (tool->defaultAction() || tool->menu()))
            continue; // its action is walked above
        if (auto *push = qobject_cast<QPushButton *>(button); push && push->menu())
            continue;
        const bool leads = connected(button, &QAbstractButton::clicked) || connected(button, &QAbstractButton::pressed)
                        || connected(button, &QAbstractButton::released) || connected(button, &QAbstractButton::toggled)
                        || (button->group() && connected(button->group(), &QButtonGroup::buttonClicked))
                        || (button->group() && connected(button->group(), &QButtonGroup::idClicked));
        if (!leads)
            dead << describe(button);
    }
    for (QShortcut *shortcut : window.findChildren<QShortcut *>()) {
        auto *owner = qobject_cast<QWidget *>(shortcut->parent());
        if (!shortcut->isEnabled() || (owner && !reachable(owner, &window)))
            continue;
        if (!connected(shortcut, &QShortcut::activated))
            dead << describe(shortcut) + u' ' + shortcut->key().toString();
    }
    // The hooks that shown controls of pages and areas need.
    QList<QObject *> objects = window.findChildren<QObject *>();
    objects.prepend(&window);
    for (QObject *object : objects) {
        if (object->metaObject()->indexOfMethod("unsetHooks()") < 0)
            continue;
        QStringList unset;
        QMetaObject::invokeMethod(object, "unsetHooks", Qt::DirectConnection, Q_RETURN_ARG(QStringList, unset));
        for (const QString &hook : std::as_const(unset))
            dead << describe(object) + QStringLiteral(" hook ") + hook;
    }
    return dead;
}

// Closes the message dialogs and message windows that open while it lives
// and keeps the dialogs' texts.
class MessageCloser
{
public:
    MessageCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *message = qobject_cast<TfrmUyari *>(modal)) {
                texts << message->message();
                message->accept();
            } else if (modal && modal->objectName() == QLatin1String("TfrmBildirim")) {
                qobject_cast<QDialog *>(modal)->accept();
            }
        });
        m_timer.start(0);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

struct AdminRun
{
    bool ok = false;
    QString output;
};

AdminRun runAdmin(const QStringList &args)
{
    QProcess admin;
    admin.setProcessChannelMode(QProcess::MergedChannels);
    admin.start(qEnvironmentVariable("DERNOVA_BIN_DIR") + QStringLiteral("/dernova-admin"), args);
    AdminRun r;
    r.ok = admin.waitForFinished(300000) && admin.exitStatus() == QProcess::NormalExit && admin.exitCode() == 0;
    r.output = QString::fromLocal8Bit(admin.readAll());
    return r;
}

enum class UserKind { Customer, Salesman, Staff };

// The setting changes whose controls belong to areas that are not built yet;
// any other change that finds no control carries a wrong name.
const QStringList kNotBuiltYet = {
    // the date ranges of the salesman analyses and bonuses, the search log,
    // the collections and the order analysis
    QStringLiteral("dtSipBas"), QStringLiteral("dtSipBit"), QStringLiteral("dtPlsPrimBas"), QStringLiteral("dtPlsPrimBit"),
    QStringLiteral("dtTumPlsPrimBas"), QStringLiteral("dtTumPlsPrimBit"), QStringLiteral("dtSorguBas"),
    QStringLiteral("dtSorguBit"), QStringLiteral("dtTahsilatBas"), QStringLiteral("dtTahsilatBit"),
    QStringLiteral("dtPAnalizIlk"), QStringLiteral("dtPAnalizSon"),
    // the stock page's report menu and its columns
    QStringLiteral("mmBugungiren"), QStringLiteral("mmEnCokSatan"), QStringLiteral("mmMarkaSatis"),
    QStringLiteral("grdBugunViewBugunMiktar"), QStringLiteral("grdBugunViewAracMarka"), QStringLiteral("grdEnCokSatanAracMarka"),
    QStringLiteral("grdFiyatDegisenAracMarka"), QStringLiteral("grdHareketsizStokAracMarka"),
    // the agreement menu of the client customisation
    QStringLiteral("mmMuafakatname"),
};

} // namespace

Q_DECLARE_METATYPE(UserKind)

class TestControlWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyControlLeadsSomewhere_data();
    void everyControlLeadsSomewhere();

private:
    struct Store
    {
        QStringList args; // dernova-admin's store options
        ConnectionSettings settings;
        QString error;
    };
    const Store &store(const QString &backend);
    // Signs the user in on the store; false when the start did not end working.
    // A salesman or staff member chooses `customer` in the lookup at start
    // (the first row when empty).
    bool start(const Store &s, UserKind kind, const QString &customer, TDataListeModul &data, TfrmListeMain &window,
               ProgramWiring &wiring);

    void pendingPapersColumns(TfrmListeMain &window, UserKind kind);
    void customerInformation(TfrmListeMain &window, ProgramWiring &wiring, UserKind kind);
    void basketEquivalents(TfrmListeMain &window, ProgramWiring &wiring, TDataListeModul &data);
    void eDocumentLinks(TfrmListeMain &window);

    QTemporaryDir m_dir;
    std::map<QString, Store> m_stores;
    QStringList m_pgDatabases;
};

void TestControlWalk::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("DERNOVA_CONFIG_DIR", QFile::encodeName(m_dir.path()));
    qunsetenv("DERNOVA_EBELGE_PORTAL");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    TurkishFold::install();
}

void TestControlWalk::cleanupTestCase()
{
    if (m_pgDatabases.isEmpty())
        return;
    try {
        Database server;
        server.open(TestStore::serverSettings());
        for (const QString &name : std::as_const(m_pgDatabases)) // our own hex names
            server.executeScript(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    } catch (const DbError &e) {
        qWarning("could not drop the test databases: %s", qPrintable(e.message()));
    }
}

const TestControlWalk::Store &TestControlWalk::store(const QString &backend)
{
    auto it = m_stores.find(backend);
    if (it != m_stores.end())
        return it->second;
    Store s;
    if (backend == QLatin1String("sqlite")) {
        s.settings.backend = Backend::Sqlite;
        s.settings.database = m_dir.filePath(QStringLiteral("demo.db"));
        s.args = {QStringLiteral("--sqlite"), s.settings.database};
    } else {
        const QString name = QStringLiteral("t_walk_%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
        m_pgDatabases << name;
        s.settings = TestStore::serverSettings(name);
        s.args = {QStringLiteral("--pg-host"), s.settings.host, QStringLiteral("--pg-port"),
                  QString::number(s.settings.port), QStringLiteral("--pg-user"), s.settings.userName,
                  QStringLiteral("--pg-database"), name};
    }
    const AdminRun created = runAdmin(QStringList{QStringLiteral("create")} + s.args
                                      + QStringList{QStringLiteral("--demo"), QStringLiteral("--products"),
                                                    QStringLiteral("200")});
    if (!created.ok)
        s.error = created.output;
    return m_stores.emplace(backend, s).first->second;
}

bool TestControlWalk::start(const Store &s, UserKind kind, const QString &chosen, TDataListeModul &data,
                            TfrmListeMain &window, ProgramWiring &wiring)
{
    const bool customer = kind == UserKind::Customer;
    if (!runAdmin(QStringList{QStringLiteral("write-ini"), QStringLiteral("--ini"),
                              m_dir.filePath(QStringLiteral("Ayarlar.ini")), QStringLiteral("--login-kind"),
                              customer ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("--terminal"),
                              QStringLiteral("1")}
                  + s.args)
             .ok)
        return false;
    appState() = AppState();
    wiring.install();
    window.FormCreate();
    window.setDataModule(&data);
    const QString code = kind == UserKind::Customer ? QStringLiteral("120.01.001")
                       : kind == UserKind::Salesman ? QStringLiteral("P01")
                                                    : QStringLiteral("D01");
    whenModalNamed(QStringLiteral("TfrmGirisEkrani"), [code](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("edtUserCode"))->setText(code);
        dialog->findChild<QLineEdit *>(QStringLiteral("edtPassword"))->setText(QStringLiteral("1234"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnGiris")), Qt::LeftButton);
    });
    if (!customer) {
        whenModalNamed(QStringLiteral("TBaseRehberForm"), [chosen](QWidget *lookup) {
            if (auto *code = lookup->findChild<QLineEdit *>(QStringLiteral("cari_kod")))
                code->setText(chosen);
            QTest::mouseClick(lookup->findChild<QPushButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
            if (auto *grid = lookup->findChild<DataGrid *>(QStringLiteral("grdRehber")))
                grid->setCurrentRow(0);
            QTest::mouseClick(lookup->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
    }
    bool working = false;
    {
        MessageCloser warnings;
        working = window.FormShow();
    }
    if (!working || !appState().SignedIn)
        return false;
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

void TestControlWalk::everyControlLeadsSomewhere_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<UserKind>("kind");
    for (const char *backend : {"sqlite", "postgres"}) {
        QTest::addRow("%s customer", backend) << QString::fromLatin1(backend) << UserKind::Customer;
        QTest::addRow("%s salesman", backend) << QString::fromLatin1(backend) << UserKind::Salesman;
        QTest::addRow("%s staff", backend) << QString::fromLatin1(backend) << UserKind::Staff;
    }
}

void TestControlWalk::everyControlLeadsSomewhere()
{
    QFETCH(QString, backend);
    QFETCH(UserKind, kind);
    if (backend == QLatin1String("postgres") && !TestStore::postgresConfigured()) {
        if (TestStore::postgresRequired())
            QFAIL("PostgreSQL is required but DERNOVA_PG_PORT is not set");
        QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");
    }
    const Store &s = store(backend);
    QVERIFY2(s.error.isEmpty(), qPrintable(s.error));

    auto *app = qobject_cast<DernovaApplication *>(qApp);
    QVERIFY(app);
    TDataListeModul data;
    TfrmListeMain window;
    ProgramWiring wiring(window, data, *app);
    // Staff serve a customer with e-documents.
    QString chosen;
    if (kind == UserKind::Staff) {
        Database db;
        db.open(s.settings);
        chosen = db.scalar(QStringLiteral("SELECT MIN(CARI_KOD) FROM TB_EBELGE")).toString();
        QVERIFY(!chosen.isEmpty());
    }
    QVERIFY(start(s, kind, chosen, data, window, wiring));
    if (!chosen.isEmpty())
        QCOMPARE(wiring.user().CariKodu, chosen);

    const QStringList dead = deadControls(window);
    QVERIFY2(dead.isEmpty(), qPrintable(QStringLiteral("leading nowhere:\n  ") + dead.join(QStringLiteral("\n  "))));

    QStringList unmatched = window.unmatchedSettingNames();
    unmatched.removeIf([](const QString &name) { return kNotBuiltYet.contains(name); });
    QVERIFY2(unmatched.isEmpty(), qPrintable(QStringLiteral("settings changes without a control: ")
                                             + unmatched.join(QStringLiteral(", "))));

    pendingPapersColumns(window, kind);
    if (QTest::currentTestFailed())
        return;
    customerInformation(window, wiring, kind);
    if (QTest::currentTestFailed())
        return;
    basketEquivalents(window, wiring, data);
    if (QTest::currentTestFailed())
        return;
    if (kind == UserKind::Staff)
        eDocumentLinks(window);
    window.ProgramClose();
}

// "Ciro Tarihi" shows for salesmen and staff, "Ciro Edilen" for staff.
void TestControlWalk::pendingPapersColumns(TfrmListeMain &window, UserKind kind)
{
    auto *papers = window.findChild<DataGrid *>(QStringLiteral("grdEvrakView"));
    QVERIFY(papers);
    QCOMPARE(papers->isColumnVisible(QStringLiteral("grdEvrakViewCiroTarih")), kind != UserKind::Customer);
    QCOMPARE(papers->isColumnVisible(QStringLiteral("grdEvrakViewCiroAdi")), kind == UserKind::Staff);
}

// Ctrl+X "Müşteri Bilgileri": the current customer's title, address, place
// and telephone, for salesmen and staff.
void TestControlWalk::customerInformation(TfrmListeMain &window, ProgramWiring &wiring, UserKind kind)
{
    auto *action = window.findChild<QAction *>(QStringLiteral("actMusteriBilgileri"));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    const bool forUser = kind != UserKind::Customer;
    QCOMPARE(action->isEnabled(), forUser);
    QCOMPARE(window.toolAction(QStringLiteral("btnMusteriBilgi")), action);
    QCOMPARE(action->isVisible(), forUser);
    QString title;
    whenModalNamed(QStringLiteral("TfrmMusteriBilgi"), [&title](QWidget *dialog) {
        if (auto *info = qobject_cast<TfrmMusteriBilgi *>(dialog))
            title = info->titleText();
        qobject_cast<QDialog *>(dialog)->accept();
    }, 200);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(title, forUser ? wiring.user().Cariisim : QString());
    if (forUser)
        QVERIFY(!title.isEmpty());
}

// A double-click on "M" of a basket line with equivalents opens the
// equivalents window of its group; the basket comes back after it.
void TestControlWalk::basketEquivalents(TfrmListeMain &window, ProgramWiring &wiring, TDataListeModul &data)
{
    Database &db = data.dbSirket;
    const QString product = db.scalar(QStringLiteral(
                                          "SELECT MIN(o.STOK_KODU) FROM TB_STOKSABIT o JOIN TBLSTSABIT s "
                                          "ON s.STOK_KODU = o.STOK_KODU WHERE o.MUADILID <> 0 AND s.LISTE_FIAT > 0 "
                                          "AND EXISTS (SELECT 1 FROM TB_STOKSABIT e WHERE e.MUADILID = o.MUADILID "
                                          "AND e.STOK_KODU <> o.STOK_KODU)"))
                                .toString();
    QVERIFY(!product.isEmpty());
    const TProgramUser &u = wiring.user();
    db.exec(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :c AND stok_kodu = :s"),
            {{QStringLiteral("c"), u.CariKodu}, {QStringLiteral("s"), product}});
    db.exec(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                           "terminal_no, cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay) VALUES (:c, :s, 1, :pm, :pk, "
                           ":t, 0, :k, '', 0, 1)"),
            {{QStringLiteral("c"), u.CariKodu},
             {QStringLiteral("s"), product},
             {QStringLiteral("pm"), u.Plasiyermi},
             {QStringLiteral("pk"), u.PlasiyerKodu},
             {QStringLiteral("t"), u.TerninalNo},
             {QStringLiteral("k"), u.isSalesman() ? u.PlasiyerKodu : u.CariKodu}});
    window.toolAction(QStringLiteral("btnSepet"))->trigger();
    QCOMPARE(window.currentPageName(), QStringLiteral("tabSepet"));
    auto *basket = window.findChild<DataGrid *>(QStringLiteral("GridSepet"));
    QVERIFY(basket);
    int line = -1;
    for (int r = 0; r < basket->rowSet().rowCount(); ++r) {
        if (basket->rowSet().value(r, QStringLiteral("stok_kodu")).toString() == product)
            line = r;
    }
    QVERIFY(line >= 0);
    QVERIFY(basket->rowSet().value(line, QStringLiteral("muadil")).toInt() > 0);
    const QModelIndex cell = basket->model()->index(line, basket->columnIndex(QStringLiteral("grdv_spt_Muadil")));
    int equivalents = -1;
    whenModalNamed(QStringLiteral("TfrmMuadilSiparis"), [&equivalents](QWidget *dialog) {
        if (auto *grid = dialog->findChild<DataGrid *>(QStringLiteral("grdMuadilView")))
            equivalents = grid->model()->rowCount();
        qobject_cast<QDialog *>(dialog)->reject();
    });
    // The view's double-click on the cell.
    emit basket->doubleClicked(cell);
    QVERIFY2(equivalents > 0, "the equivalents window did not open with the group");
}

// The "Yazdır" cell of an e-document movement: without a portal address the
// user is told so; with one the portal page opens.
void TestControlWalk::eDocumentLinks(TfrmListeMain &window)
{
    UrlCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    const auto useLink = [&] {
        MessageCloser messages;
        window.toolAction(QStringLiteral("btnFinans"))->trigger();
        auto *load = window.findChild<QPushButton *>(QStringLiteral("btnCariHesap"));
        QTest::mouseClick(load, Qt::LeftButton);
        auto *movements = window.findChild<DataGrid *>(QStringLiteral("grdCarihareketView"));
        int row = -1;
        for (int r = 0; movements && r < movements->rowSet().rowCount(); ++r) {
            if (movements->rowSet().value(r, QStringLiteral("EBELGE_YAZI")).toString() == QStringLiteral("Yazdır"))
                row = r;
        }
        if (row < 0)
            return QStringList{QStringLiteral("no e-document row")};
        const QModelIndex cell =
            movements->model()->index(row, movements->columnIndex(QStringLiteral("grdCarihareketViewEBelge")));
        emit movements->doubleClicked(cell);
        return messages.texts;
    };
    const QStringList told = useLink();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("E-Belge portal adresi")), qPrintable(told.first()));
    QVERIFY(browser.urls.isEmpty());

    qputenv("DERNOVA_EBELGE_PORTAL", "https://portal.dernova.test");
    const QStringList quiet = useLink();
    qunsetenv("DERNOVA_EBELGE_PORTAL");
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QVERIFY2(quiet.isEmpty(), qPrintable(quiet.join(u'\n')));
    QCOMPARE(browser.urls.size(), 1);
    QCOMPARE(browser.urls.first().host(), QStringLiteral("portal.dernova.test"));
    QCOMPARE(browser.urls.first().path(), QStringLiteral("/home/index"));
}

int main(int argc, char **argv)
{
    DernovaApplication app(argc, argv);
    TestControlWalk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controlwalk.moc"
