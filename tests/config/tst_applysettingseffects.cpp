/*
 * Checks that the UI changes derived from server settings reach the right controls of a main
 * window. settingsEffects turns the settings, a user type, a salesman flag and an optional
 * EffectsContext into a SettingsEffects value. applySettingsEffects or applyUiChanges then changes
 * the named controls under the window and returns the names they could not apply. The effects are
 * split into read, page and client parts that can be applied one at a time. honourSettingsEffects
 * and SettingsEffectsApplier carry the effects to pages built after the window was first set up.
 * The Window fixture starts many controls in the state opposite to what the tested settings
 * produce, so a change that does nothing fails.
 */
#include "common/ui/DataGrid.h"
#include "config/SettingsEffects.h"
#include "config/ui/ApplySettingsEffects.h"
#include "config/ui/SettingsEffectsApplier.h"

#include <QAction>
#include <QBuffer>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A small main window with some of the controls the settings switch.
struct Window
{
    QMainWindow main;
    QToolBar *tbrMain;
    QWidget *pnlMusteriAdi;
    QMenu *menu;
    QTabWidget *pgcWorkArea;
    QTabWidget *pgcFinans;
    DataGrid *grdAramaView;
    QLineEdit *edtHizliArama;
    QPushButton *btnGorunum;
    QDateEdit *dtSipBas;
    QLabel *imgPOS;
    QWidget *pnlKampanya;
    QList<QLabel *> panels;
    QObject *timers;

    Window()
    {
        // Gives the main window an object name.
        main.setObjectName(QStringLiteral("TfrmListeMain"));
        tbrMain = main.addToolBar(QStringLiteral("main"));
        tbrMain->setObjectName(QStringLiteral("tbrMain"));
        // Adds five toolbar actions; only btnSepet starts visible, so the user-type rows can show
        // that the settings turn the others on.
        for (const char *name : {"btnSepet", "btnTaccat", "btnSatisDestek", "btnPlasiyer", "btnIade"}) {
            QAction *action = tbrMain->addAction(QLatin1String(name));
            // widgetForAction returns the tool button made for the action. The object name goes on
            // that button, not on the action, and action() below searches by the button's name.
            tbrMain->widgetForAction(action)->setObjectName(QLatin1String(name));
            action->setVisible(QLatin1String(name) == QLatin1String("btnSepet"));
        }
        menu = main.menuBar()->addMenu(QStringLiteral("Liste"));
        QAction *excel = menu->addAction(QStringLiteral("Excel'e Aktar"));
        excel->setObjectName(QStringLiteral("mnItemArama_Excel"));
        // Starts hidden; only the staff user type must show it.
        excel->setVisible(false);
        // Parented to main but never added to a menu, so it is reachable only as a QObject child
        // through findChild. It starts disabled so the salesman rows can enable it.
        auto *info = new QAction(QStringLiteral("Müşteri Bilgileri"), &main);
        info->setObjectName(QStringLiteral("actMusteriBilgileri"));
        info->setEnabled(false);

        auto *central = new QWidget(&main);
        auto *layout = new QVBoxLayout(central);
        pnlMusteriAdi = new QWidget(central);
        pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
        layout->addWidget(pnlMusteriAdi);

        pgcWorkArea = new QTabWidget(central);
        // Created without a parent; addTab reparents it into the tab widget.
        auto *search = new QWidget;
        search->setObjectName(QStringLiteral("tabArama"));
        auto *searchLayout = new QVBoxLayout(search);
        edtHizliArama = new QLineEdit(search);
        edtHizliArama->setObjectName(QStringLiteral("edtHizliArama"));
        btnGorunum = new QPushButton(QStringLiteral("Katalog Görünüm"), search);
        btnGorunum->setObjectName(QStringLiteral("btnGorunum"));
        // Starts hidden; only the client part for the matching brand shows it.
        btnGorunum->hide();
        grdAramaView = new DataGrid(search);
        grdAramaView->setObjectName(QStringLiteral("grdAramaView"));
        // The captions here are the starting texts that the page and client parts overwrite. The
        // picture column's field and width are what catalogueView changes.
        grdAramaView->setColumns({
            {.name = QStringLiteral("grdAramaViewResim"), .field = QStringLiteral("STOK_KUCUK_IMG"), .width = 60},
            {.name = QStringLiteral("grdAramaViewBakiye"), .caption = QStringLiteral("Bakiye"), .width = 50},
            {.name = QStringLiteral("grdAramaViewBakiye1"), .caption = QStringLiteral("Bakiye 1"), .width = 50},
            {.name = QStringLiteral("grdAramaViewBakiye2"), .caption = QStringLiteral("Bakiye 2"), .width = 50},
            {.name = QStringLiteral("grdAramaViewIsk1"), .caption = QStringLiteral("İSK1"), .width = 40},
            {.name = QStringLiteral("grdAramaViewNetMaliyet"), .caption = QStringLiteral("Net Fiyat"), .width = 70},
        });
        searchLayout->addWidget(edtHizliArama);
        searchLayout->addWidget(btnGorunum);
        searchLayout->addWidget(grdAramaView);
        pgcWorkArea->addTab(search, QStringLiteral("Arama"));

        auto *finance = new QWidget;
        auto *financeLayout = new QVBoxLayout(finance);
        pgcFinans = new QTabWidget(finance);
        pgcFinans->addTab(new QWidget, QStringLiteral("Ekstre"));
        pgcFinans->addTab(new QWidget, QStringLiteral("Cari Hareket"));
        financeLayout->addWidget(pgcFinans);
        // Starts on a fixed early date so the page part's new start date is visible.
        dtSipBas = new QDateEdit(QDate(2000, 1, 1), finance);
        dtSipBas->setObjectName(QStringLiteral("dtSipBas"));
        financeLayout->addWidget(dtSipBas);
        imgPOS = new QLabel(finance);
        imgPOS->setObjectName(QStringLiteral("imgPOS"));
        financeLayout->addWidget(imgPOS);
        pnlKampanya = new QWidget(finance);
        pnlKampanya->setObjectName(QStringLiteral("pnlKampanya"));
        financeLayout->addWidget(pnlKampanya);
        pgcWorkArea->addTab(finance, QStringLiteral("Finans"));
        layout->addWidget(pgcWorkArea);
        main.setCentralWidget(central);

        // Three status-bar labels: the settings put their text in the last one and must leave the
        // first one empty.
        for (int i = 0; i < 3; ++i) {
            auto *label = new QLabel(main.statusBar());
            main.statusBar()->addWidget(label);
            panels << label;
        }

        // The timers hang under a plain QObject child rather than a widget. findChild searches
        // recursively, so timer() still finds them.
        timers = new QObject(&main);
        for (const char *name : {"tmrSiparisOnay", "TimerPos", "tmrYuruyenYazi", "tmrBannerLeft",
                                 "tmrBannerRight", "tmrFooter"}) {
            auto *timer = new QTimer(timers);
            timer->setObjectName(QLatin1String(name));
            // Every timer starts with a one-minute interval, so a test can tell whether the
            // settings changed it or only started the timer.
            timer->setInterval(60000);
        }
    }

    // Returns the toolbar action whose tool button carries the given object name, or nullptr when
    // none does.
    QAction *action(const char *button) const
    {
        for (QAction *a : tbrMain->actions()) {
            if (tbrMain->widgetForAction(a)->objectName() == QLatin1String(button))
                return a;
        }
        return nullptr;
    }
    // A recursive findChild from the main window, which reaches the timers under their QObject
    // holder.
    QTimer *timer(const char *name) const { return main.findChild<QTimer *>(QLatin1String(name)); }
    QString columnCaption(const char *name) const
    {
        return grdAramaView->columns().at(grdAramaView->columnIndex(QLatin1String(name))).caption;
    }
};

// Builds a 4 by 3 red image encoded as PNG in memory; posPicture checks for that size, which shows
// the bytes were decoded into a pixmap.
QByteArray png()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestApplySettingsEffects : public QObject
{
    Q_OBJECT

private slots:
    void userTypes_data();
    void userTypes();
    void windowTextsAndBars();
    void bannerTimersTickOnceAtOnce();
    void missingNamesAreSkipped();
    void pagePreparation();
    void catalogueView();
    void posPicture();
    void clientCustomisation_data();
    void clientCustomisation();
    void partsApplySeparately();
    void everyKindOfObject();
    void laterPageHonoursTheEffects();
    void applierKeepsPartsForLaterPages();
};

void TestApplySettingsEffects::userTypes_data()
{
    QTest::addColumn<int>("userType");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<bool>("staffShown");
    QTest::addColumn<bool>("salesmanShown");
    QTest::addColumn<bool>("orderTimer");
    // User types 0, 1 and 2: the staff items show only for type 2, the salesman items for types 1
    // and 2, and the order timer runs only for type 2 (siparisMessage is set in every row).
    QTest::newRow("customer") << 0 << false << false << false << false;
    QTest::newRow("salesman") << 1 << true << false << true << false;
    QTest::newRow("staff") << 2 << true << true << true << true;
}

void TestApplySettingsEffects::userTypes()
{
    QFETCH(int, userType);
    QFETCH(bool, salesman);
    QFETCH(bool, staffShown);
    QFETCH(bool, salesmanShown);
    QFETCH(bool, orderTimer);
    Window w;
    // Switched on beforehand: the settings must also hide and stop.
    w.action("btnSatisDestek")->setVisible(true);
    // Running beforehand; posMessage is false, so every row must end with this timer stopped.
    w.timer("TimerPos")->start();

    EffectsContext context;
    context.siparisMessage = true;
    context.posMessage = false;
    applySettingsEffects(&w.main, settingsEffects(ServerSettings(), userType, salesman, context));

    QCOMPARE(w.action("btnSatisDestek")->isVisible(), staffShown);
    QCOMPARE(w.main.findChild<QAction *>(QStringLiteral("mnItemArama_Excel"))->isVisible(), staffShown);
    QCOMPARE(w.action("btnPlasiyer")->isVisible(), salesmanShown);
    QCOMPARE(w.main.findChild<QAction *>(QStringLiteral("actMusteriBilgileri"))->isEnabled(), salesmanShown);
    QCOMPARE(w.timer("tmrSiparisOnay")->isActive(), orderTimer);
    // The order timer is started without any change to its interval.
    QCOMPARE(w.timer("tmrSiparisOnay")->interval(), 60000);
    QVERIFY(!w.timer("TimerPos")->isActive());
    // The settings leave the basket button as it was.
    QVERIFY(w.action("btnSepet")->isVisible());
}

void TestApplySettingsEffects::windowTextsAndBars()
{
    // Runs once with the switches on and once off, with a fresh Window each time, so neither pass
    // inherits the other's state.
    for (const bool on : {true, false}) {
        Window w;
        ServerSettings s;
        s.Company = QStringLiteral("Mirel B2B Sipariş");
        s.statusBarText = QStringLiteral("Çağrı merkezi 444");
        s.customerNameBarVisible = on;
        s.catalogueButtonVisible = on;
        s.catalogueCaption = QStringLiteral("E-Katalog");
        s.scrollingTextVisible = on;
        applySettingsEffects(&w.main, settingsEffects(s, 0, false));
        QCOMPARE(w.main.windowTitle(), s.Company);
        QCOMPARE(w.panels.last()->text(), s.statusBarText);
        QVERIFY(w.panels.first()->text().isEmpty());
        QCOMPARE(w.pnlMusteriAdi->isHidden(), !on);
        QCOMPARE(w.action("btnTaccat")->isVisible(), on);
        // The catalogue caption is applied whether or not the button is shown.
        QCOMPARE(w.action("btnTaccat")->text(), QStringLiteral("E-Katalog"));
        QCOMPARE(w.timer("tmrYuruyenYazi")->isActive(), on);
    }
}

// Applying starts the side-banner timers and makes each fire once straight away. The counts are
// read right after the call with no event loop running, so that first tick must be delivered
// during applySettingsEffects itself.
void TestApplySettingsEffects::bannerTimersTickOnceAtOnce()
{
    Window w;
    int left = 0, right = 0, footer = 0;
    QObject::connect(w.timer("tmrBannerLeft"), &QTimer::timeout, [&] { ++left; });
    QObject::connect(w.timer("tmrBannerRight"), &QTimer::timeout, [&] { ++right; });
    QObject::connect(w.timer("tmrFooter"), &QTimer::timeout, [&] { ++footer; });
    ServerSettings s;
    s.sideBannersActive = true;
    s.FooterIsActive = false;
    s.BannerSure = 7;
    applySettingsEffects(&w.main, settingsEffects(s, 0, false));
    QCOMPARE(left, 1);
    QCOMPARE(right, 1);
    QCOMPARE(footer, 0);
    QVERIFY(w.timer("tmrBannerLeft")->isActive());
    // BannerSure is in seconds: 7 gives an interval of 7 × 1000 = 7000 ms for both side banners.
    QCOMPARE(w.timer("tmrBannerLeft")->interval(), 7000);
    QCOMPARE(w.timer("tmrBannerRight")->interval(), 7000);
    // With FooterIsActive false, the footer timer neither fires nor starts.
    QVERIFY(!w.timer("tmrFooter")->isActive());
}

void TestApplySettingsEffects::missingNamesAreSkipped()
{
    Window w;
    // Staff with the salesman flag: names with no control in this window are returned, each once
    // even if several changes name it. Names that do exist, such as a tool button or a grid
    // column, are not returned.
    const QStringList missing = applySettingsEffects(&w.main, settingsEffects(ServerSettings(), 2, true));
    QVERIFY(missing.contains(QStringLiteral("rdoSevkiyatYeri")));
    QVERIFY(missing.contains(QStringLiteral("btnSiparisIslem")));
    QVERIFY(!missing.contains(QStringLiteral("btnSatisDestek")));
    QVERIFY(!missing.contains(QStringLiteral("grdAramaViewIsk1")));
    QCOMPARE(missing.count(QStringLiteral("rdoSevkiyatYeri")), 1);
    // With a null root there is nothing to search, and the result is empty rather than a list of
    // every name.
    QVERIFY(applyUiChanges(nullptr, {UiChange::visible(QStringLiteral("x"), true)}).isEmpty());
}

void TestApplySettingsEffects::pagePreparation()
{
    Window w;
    ServerSettings s;
    s.IskKolon1 = QStringLiteral("Genel İsk.");
    s.StokDurumCaption = QStringLiteral("Merkez");
    EffectsContext context;
    // The start date follows context.today: it becomes the first of January of the year before
    // today's year.
    context.today = QDate(2024, 6, 15);
    context.campaignColor = QColor(198, 255, 198);
    applySettingsEffects(&w.main, settingsEffects(s, 0, false, context));
    QCOMPARE(w.dtSipBas->date(), QDate(2023, 1, 1));
    QCOMPARE(w.columnCaption("grdAramaViewIsk1"), QStringLiteral("Genel İsk."));
    QCOMPARE(w.columnCaption("grdAramaViewBakiye"), QStringLiteral("Merkez"));
    // The page part selects the finance tabs' second page and leaves the work area on its first
    // tab.
    QCOMPARE(w.pgcFinans->tabText(w.pgcFinans->currentIndex()), QStringLiteral("Cari Hareket"));
    QCOMPARE(w.pgcWorkArea->currentIndex(), 0);
    QVERIFY(w.pnlKampanya->autoFillBackground());
    // The campaign panel is painted in the context's campaign colour through its palette, which is
    // why autoFillBackground must be on.
    QCOMPARE(w.pnlKampanya->palette().color(QPalette::Window), QColor(198, 255, 198));
}

void TestApplySettingsEffects::catalogueView()
{
    Window w;
    ServerSettings s;
    s.catalogueView = true;
    applySettingsEffects(&w.main, settingsEffects(s, 0, false));
    const int picture = w.grdAramaView->columnIndex(QStringLiteral("grdAramaViewResim"));
    // The catalogue view switches the picture column to the large-image field, widens it to 200
    // and flips the view button to its list caption with tag 1.
    QCOMPARE(w.grdAramaView->columns().at(picture).field, QStringLiteral("STOK_IMG"));
    QCOMPARE(w.grdAramaView->columnWidth(picture), 200);
    QCOMPARE(w.btnGorunum->text(), QStringLiteral("Liste Görünüm"));
    QCOMPARE(w.btnGorunum->property("tag"), QVariant(1));
}

void TestApplySettingsEffects::posPicture()
{
    Window w;
    ServerSettings s;
    s.posImage = png();
    applySettingsEffects(&w.main, settingsEffects(s, 0, false));
    QCOMPARE(w.imgPOS->pixmap().size(), QSize(4, 3));
}

void TestApplySettingsEffects::clientCustomisation_data()
{
    // Only the exact brand text of the first two rows turns the client changes on; the lower-case
    // spelling does not.
    QTest::addColumn<QString>("brand");
    QTest::addColumn<bool>("bakiyeShown");
    QTest::addColumn<bool>("applied");
    QTest::newRow("Mirel, balance shown") << "Mirel" << true << true;
    QTest::newRow("Mirel, balance hidden") << "Mirel" << false << true;
    QTest::newRow("other brand") << "Başka" << true << false;
    QTest::newRow("lower-case mirel") << "mirel" << false << false;
}

void TestApplySettingsEffects::clientCustomisation()
{
    QFETCH(QString, brand);
    QFETCH(bool, bakiyeShown);
    QFETCH(bool, applied);
    Window w;
    // Bakiye starts at bakiyeShown and Bakiye1 and Bakiye2 start at its opposite. When applied,
    // the latter two follow Bakiye. Example: with bakiyeShown false and applied, they go from true
    // to false; when not applied, they stay true.
    w.grdAramaView->setColumnVisible(QStringLiteral("grdAramaViewBakiye"), bakiyeShown);
    w.grdAramaView->setColumnVisible(QStringLiteral("grdAramaViewBakiye1"), !bakiyeShown);
    w.grdAramaView->setColumnVisible(QStringLiteral("grdAramaViewBakiye2"), !bakiyeShown);
    const int widthBefore = w.edtHizliArama->maximumWidth();

    EffectsContext context;
    context.companyBr = brand;
    // Only the client part is applied; the user type and salesman flag are set for the rows that
    // expect the changes.
    applySettingsEffects(&w.main, settingsEffects(ServerSettings(), 1, true, context), SettingsEffects::ClientPart);

    const bool expectedBakiye = applied ? bakiyeShown : !bakiyeShown;
    QCOMPARE(w.grdAramaView->isColumnVisible(QStringLiteral("grdAramaViewBakiye1")), expectedBakiye);
    QCOMPARE(w.grdAramaView->isColumnVisible(QStringLiteral("grdAramaViewBakiye2")), expectedBakiye);
    QCOMPARE(w.columnCaption("grdAramaViewNetMaliyet"), applied ? QStringLiteral("Maliyet") : QStringLiteral("Net Fiyat"));
    // When applied, the quick-search box is limited to 400 pixels; otherwise its maximum width
    // stays as it was.
    QCOMPARE(w.edtHizliArama->maximumWidth(), applied ? 400 : widthBefore);
    QCOMPARE(w.btnGorunum->isHidden(), !applied);
}

void TestApplySettingsEffects::partsApplySeparately()
{
    Window w;
    ServerSettings s;
    s.Company = QStringLiteral("Başlık");
    s.IskKolon1 = QStringLiteral("Genel");
    EffectsContext context;
    context.companyBr = QStringLiteral("Mirel");
    const SettingsEffects e = settingsEffects(s, 0, false, context);

    // The read part sets the window title but leaves column captions and the view button to the
    // later parts.
    applySettingsEffects(&w.main, e, SettingsEffects::ReadPart);
    QCOMPARE(w.main.windowTitle(), QStringLiteral("Başlık"));
    QCOMPARE(w.columnCaption("grdAramaViewIsk1"), QStringLiteral("İSK1"));
    QVERIFY(w.btnGorunum->isHidden());

    applySettingsEffects(&w.main, e, SettingsEffects::PagePart);
    QCOMPARE(w.columnCaption("grdAramaViewIsk1"), QStringLiteral("Genel"));
    QVERIFY(w.btnGorunum->isHidden());

    // Only the client part shows the view button.
    applySettingsEffects(&w.main, e, SettingsEffects::ClientPart);
    QVERIFY(!w.btnGorunum->isHidden());
}

void TestApplySettingsEffects::everyKindOfObject()
{
    Window w;
    auto *plain = new QLabel(QStringLiteral("x"), w.pnlMusteriAdi);
    plain->setObjectName(QStringLiteral("lblDuz"));
    w.pgcWorkArea->widget(1)->setObjectName(QStringLiteral("tabFinans"));
    w.menu->setObjectName(QStringLiteral("mmListe"));
    w.action("btnSepet")->setVisible(true);

    // One list addresses a plain label, a tab page, a menu, a toolbar button, a grid column and a
    // tab caption given by its page's name. The result holds only the label, because a date change
    // does not apply to a label.
    const QStringList missing = applyUiChanges(&w.main, {
        UiChange::visible(QStringLiteral("lblDuz"), false),
        UiChange::visible(QStringLiteral("tabFinans"), false),
        UiChange::visible(QStringLiteral("mmListe"), false),
        UiChange::visible(QStringLiteral("btnSepet"), false),
        UiChange::visible(QStringLiteral("grdAramaViewIsk1"), false),
        UiChange::caption(QStringLiteral("tabArama"), QStringLiteral("Ürün Arama")),
        UiChange::caption(QStringLiteral("btnSepet"), QStringLiteral("Sepetim")),
        UiChange::date(QStringLiteral("lblDuz"), QDate(2024, 1, 1)),
    });
    QVERIFY(plain->isHidden());
    // Hiding a tab page's object hides its tab, and hiding a menu hides its menu action.
    QVERIFY(!w.pgcWorkArea->isTabVisible(1));
    QVERIFY(!w.menu->menuAction()->isVisible());
    QVERIFY(!w.action("btnSepet")->isVisible());
    QVERIFY(!w.grdAramaView->isColumnVisible(QStringLiteral("grdAramaViewIsk1")));
    QCOMPARE(w.pgcWorkArea->tabText(0), QStringLiteral("Ürün Arama"));
    QCOMPARE(w.action("btnSepet")->text(), QStringLiteral("Sepetim"));
    // A date for a label does not apply: reported, nothing else happens.
    QCOMPARE(missing, QStringList{QStringLiteral("lblDuz")});
}

void TestApplySettingsEffects::laterPageHonoursTheEffects()
{
    Window w;
    ServerSettings s;
    s.IskKolon1 = QStringLiteral("Genel 1");
    s.IskKolon6 = QStringLiteral("Kampanya İsk.");
    EffectsContext context;
    context.companyBr = QStringLiteral("Mirel");
    // Stores the effects as the current ones, so honourSettingsEffects can later reach them
    // without being handed them.
    setCurrentSettingsEffects(settingsEffects(s, 1, true, context));
    applySettingsEffects(&w.main, currentSettingsEffects());

    // The basket page is built afterwards, inside the main window.
    auto *basket = new QWidget;
    auto *lblGenel1 = new QLabel(basket);
    lblGenel1->setObjectName(QStringLiteral("lblGenel1"));
    auto *grid = new DataGrid(basket);
    grid->setColumns({
        {.name = QStringLiteral("grdv_spt_KmpIsk"), .caption = QStringLiteral("İSK6"), .width = 40},
        {.name = QStringLiteral("Grdv_Spt_NetToplam"), .caption = QStringLiteral("Net"), .width = 40},
        {.name = QStringLiteral("Grdv_Spt_Bakiye1"), .caption = QStringLiteral("B1"), .width = 40},
    });
    w.pgcWorkArea->addTab(basket, QStringLiteral("Sepet"));
    // The search grid's balance column is hidden after the effects were applied; the basket grid's
    // Bakiye1 column must copy that state.
    w.grdAramaView->setColumnVisible(QStringLiteral("grdAramaViewBakiye"), false);

    // Applies the current effects to a page built afterwards: the label caption and both column
    // captions come from the stored settings and brand.
    honourSettingsEffects(basket);
    QCOMPARE(lblGenel1->text(), QStringLiteral("Genel 1"));
    QCOMPARE(grid->columns().at(0).caption, QStringLiteral("Kampanya İsk."));
    QCOMPARE(grid->columns().at(1).caption, QStringLiteral("Toplam"));
    // Follows the search grid's balance column, found through the window.
    QVERIFY(!grid->isColumnVisible(QStringLiteral("Grdv_Spt_Bakiye1")));
    // Clears the stored effects so they do not carry over into other tests.
    setCurrentSettingsEffects(SettingsEffects());
}

// The applier gives a page added after a part that part, and reports the
// names that neither the window nor a later page answered to.
void TestApplySettingsEffects::applierKeepsPartsForLaterPages()
{
    Window w;
    SettingsEffects e;
    e.readChanges << UiChange::visible(QStringLiteral("grdEvrakViewCiroAdi"), true)
                  << UiChange::caption(QStringLiteral("lblYok"), QStringLiteral("x"));
    e.pageChanges << UiChange::caption(QStringLiteral("lblGenel1"), QStringLiteral("Genel 1"));
    SettingsEffectsApplier applier;
    // Neither named control exists yet, so both read changes are kept as unmatched, in list order.
    applier.apply(&w.main, e, SettingsEffects::ReadPart);
    QCOMPARE(applier.unmatched(), (QStringList{QStringLiteral("grdEvrakViewCiroAdi"), QStringLiteral("lblYok")}));

    // The finance page comes later, with the column hidden by default.
    auto *finance = new QWidget;
    auto *papers = new DataGrid(finance);
    papers->setColumns({{.name = QStringLiteral("grdEvrakViewCiroAdi"), .caption = QStringLiteral("Ciro Edilen"),
                         .width = 40, .visible = false}});
    auto *lblGenel1 = new QLabel(finance);
    lblGenel1->setObjectName(QStringLiteral("lblGenel1"));
    w.pgcWorkArea->addTab(finance, QStringLiteral("Finans"));
    // The new page receives only the parts already applied, here the read part. The column is
    // shown, lblGenel1 stays untouched and the column's name leaves the unmatched list.
    applier.pageAdded(finance);
    QVERIFY(papers->isColumnVisible(QStringLiteral("grdEvrakViewCiroAdi")));
    QCOMPARE(lblGenel1->text(), QString()); // the page part comes later
    QCOMPARE(applier.unmatched(), QStringList{QStringLiteral("lblYok")});

    // The page part is applied to the whole window, which now contains the finance page, so
    // lblGenel1 gets its caption.
    applier.apply(&w.main, e, SettingsEffects::PagePart);
    QCOMPARE(lblGenel1->text(), QStringLiteral("Genel 1"));
    QCOMPARE(applier.appliedParts(), SettingsEffects::ReadPart | SettingsEffects::PagePart);

    // A control that joins the window without being added as a page gets its
    // change with the next part.
    auto *lblYok = new QLabel(w.pnlMusteriAdi);
    lblYok->setObjectName(QStringLiteral("lblYok"));
    // The caption x exists only in the read part, so applying the client part also retries the
    // earlier changes that were still unmatched.
    applier.apply(&w.main, e, SettingsEffects::ClientPart);
    QCOMPARE(lblYok->text(), QStringLiteral("x"));
    QCOMPARE(applier.unmatched(), QStringList());
}

// QTEST_MAIN creates a QApplication, which the widgets here need.
QTEST_MAIN(TestApplySettingsEffects)
#include "tst_applysettingseffects.moc"
