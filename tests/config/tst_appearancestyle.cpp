/*
 * Checks that the appearance colours read from the settings reach widget palettes, style sheets,
 * grid styles and the application-wide skin. Each test builds a fresh Window and passes it with a
 * colour set to applyAppearance. It then inspects the style sheets, palettes or grabbed pixels of
 * the children that Window gives object names. sample() supplies colours that differ from each
 * other, so a comparison shows which field ended up where. The skin test changes the application
 * style and does not restore it, so it runs as the last slot.
 */
#include "ConfigTestEnv.h"

#include "common/ui/DataGrid.h"
#include "config/AppearanceColors.h"
#include "config/TProperties.h"
#include "config/ui/AppearanceStyle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Colours that differ from each other and from the defaults.
AppearanceColors sample()
{
    AppearanceColors c;
    // Black is the one skin that skin_data expects to switch the application to the fusion style.
    c.skin = QStringLiteral("Black");
    c.formColor = QColor(0x10, 0x20, 0x30);
    c.formTextColor = QColor(0xF0, 0xE0, 0xD0);
    c.topBarColorStart = QColor(0x40, 0x00, 0x00);
    c.topBarColorStop = QColor(0x00, 0x00, 0xC0);
    c.topBarTextColor = QColor(0x01, 0x02, 0x03);
    c.topBarButtonColorStart = QColor(0xAA, 0xBB, 0x01);
    c.topBarButtonColorStop = QColor(0xAA, 0xBB, 0x02);
    c.nameBarColorStart = QColor(0x11, 0x22, 0x33);
    c.nameBarColorStop = QColor(0x44, 0x55, 0x66);
    c.nameBarTextColor = QColor(0x77, 0x88, 0x99);
    c.headerTextColor = QColor(0x05, 0x05, 0x05);
    c.gridFirstColor = QColor(0x06, 0x06, 0x06);
    c.gridNextColor = QColor(0x07, 0x07, 0x07);
    c.gridCostColumn = QColor(0x08, 0x08, 0x08);
    c.gridKmpColor = QColor(0x09, 0x09, 0x09);
    c.gridActiveColor = QColor(0x0A, 0x0A, 0x0A);
    c.gridActiveTextColor = QColor(0x0B, 0x0B, 0x0B);
    c.componentsFocusColor = QColor(0xFE, 0xFD, 0xFC);
    return c;
}

// A main window with one toolbar added through addToolBar, a second QToolBar and a plain QWidget
// placed in the central layout, a name panel with a label, an unnamed line edit and a grid. Every
// widget is a descendant of main, so they are all deleted with the Window.
struct Window
{
    QMainWindow main;
    QToolBar *tbrMain;
    QToolBar *RzToolbar1;
    // Declared as a plain QWidget: toolBars() checks that it gets the bar gradient but not the
    // toolbar-button rules.
    QWidget *RzToolbar8;
    QWidget *pnlMusteriAdi;
    QLabel *lblMusteriAdi;
    DataGrid *grid;

    Window()
    {
        tbrMain = main.addToolBar(QStringLiteral("main"));
        tbrMain->setObjectName(QStringLiteral("tbrMain"));
        tbrMain->setMovable(false);
        tbrMain->addAction(QStringLiteral("Sepet"));
        // Parented to main but not added through addToolBar, so it sits in the central layout like
        // an ordinary widget and is still styled as a toolbar.
        RzToolbar1 = new QToolBar(&main);
        RzToolbar1->setObjectName(QStringLiteral("RzToolbar1"));
        RzToolbar1->addAction(QStringLiteral("Bul"));
        auto *central = new QWidget(&main);
        auto *layout = new QVBoxLayout(central);
        RzToolbar8 = new QWidget(central);
        RzToolbar8->setObjectName(QStringLiteral("RzToolbar8"));
        pnlMusteriAdi = new QWidget(central);
        pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
        lblMusteriAdi = new QLabel(QStringLiteral("ÖRNEK CARİ"), pnlMusteriAdi);
        (new QVBoxLayout(pnlMusteriAdi))->addWidget(lblMusteriAdi);
        grid = new DataGrid(central);
        layout->addWidget(RzToolbar1);
        layout->addWidget(RzToolbar8);
        layout->addWidget(pnlMusteriAdi);
        // Unnamed; it exists so the window has a QLineEdit for the QLineEdit:focus rule that
        // focusedEditors looks for.
        layout->addWidget(new QLineEdit(central));
        layout->addWidget(grid);
        main.setCentralWidget(central);
    }
};

// Compares per channel within tolerance and ignores alpha, because pixels grabbed from a rendered
// gradient only approach the stop colours. Example: #400000 against #4a0300 passes, since the
// differences 10, 3 and 0 are all at most 12.
bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestAppearanceStyle : public QObject
{
    Q_OBJECT

private slots:
    void colorsFromProperties();
    void windowColours();
    void toolBars();
    void toolBarIsPaintedWithTheGradient();
    void nameBar();
    void focusedEditors();
    void rulesAreReplacedNotStacked();
    void grids();
    void gridColoursWithStyleClasses();
    void skin_data();
    void skin();
};

// Uses the settings environment from ConfigTestEnv; only a subset of the fields returned by
// appearanceColors is checked.
void TestAppearanceStyle::colorsFromProperties()
{
    ConfigTestEnv env;
    QVERIFY(env.valid());
    const TProperties p;
    const AppearanceColors c = appearanceColors(p);
    QCOMPARE(c.skin, QStringLiteral("Black"));
    QCOMPARE(c.formColor, QColor(230, 230, 230));
    QCOMPARE(c.topBarColorStart, QColor(69, 69, 69));
    QCOMPARE(c.topBarButtonColorStart, QColor(255, 237, 191));
    QCOMPARE(c.topBarButtonColorStop, QColor(255, 186, 82));
    QCOMPARE(c.nameBarColorStart, QColor(197, 221, 244));
    QCOMPARE(c.nameBarColorStop, QColor(150, 150, 160));
    QCOMPARE(c.gridNextColor, QColor(255, 255, 164));
    QCOMPARE(c.gridCostColumn, QColor(255, 169, 83));
    QCOMPARE(c.gridKmpColor, QColor(198, 255, 198));
    QCOMPARE(c.gridActiveColor, QColor(36, 36, 36));
    QCOMPARE(c.gridActiveTextColor, QColor(255, 255, 255));
}

void TestAppearanceStyle::windowColours()
{
    Window w;
    applyAppearance(&w.main, sample());
    QCOMPARE(w.main.palette().color(QPalette::Window), sample().formColor);
    QCOMPARE(w.main.palette().color(QPalette::WindowText), sample().formTextColor);
}

void TestAppearanceStyle::toolBars()
{
    Window w;
    const AppearanceColors c = sample();
    applyAppearance(&w.main, c);
    // QColor::name() gives lower-case #rrggbb, so the style sheet must write its stops in exactly
    // that form for contains() to match.
    const QString gradient = QStringLiteral("stop:0 %1, stop:1 %2").arg(c.topBarColorStart.name(), c.topBarColorStop.name());
    const QString buttons = QStringLiteral("stop:0 %1, stop:1 %2")
                                .arg(c.topBarButtonColorStart.name(), c.topBarButtonColorStop.name());
    // The toolbars are cast to QWidget so that all three elements of the braced list have one
    // type.
    for (QWidget *bar : {static_cast<QWidget *>(w.tbrMain), static_cast<QWidget *>(w.RzToolbar1), w.RzToolbar8}) {
        const QString sheet = bar->styleSheet();
        QVERIFY2(sheet.contains(QLatin1String("qlineargradient")) && sheet.contains(gradient), qPrintable(sheet));
        QVERIFY2(sheet.contains(QLatin1String("border: none")), qPrintable(sheet));
    }
    QVERIFY(w.tbrMain->styleSheet().contains(buttons));
    QVERIFY(w.RzToolbar1->styleSheet().contains(buttons));
    // The QWidget bar gets the gradient and border rule but not the toolbar-button gradient.
    QVERIFY(!w.RzToolbar8->styleSheet().contains(buttons));
    QVERIFY(w.tbrMain->styleSheet().contains(QStringLiteral("color: %1").arg(c.topBarTextColor.name())));
    // Searches for the bare colour name, so RzToolbar1's sheet may not use the top-bar text colour
    // anywhere.
    QVERIFY(!w.RzToolbar1->styleSheet().contains(c.topBarTextColor.name()));
}

void TestAppearanceStyle::toolBarIsPaintedWithTheGradient()
{
    Window w;
    AppearanceColors c = sample();
    applyAppearance(&w.main, c);
    // The window is sized and shown, and exposure is awaited, so that grab() returns real painted
    // pixels.
    w.main.resize(600, 400);
    w.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main));
    const QImage image = w.tbrMain->grab().toImage();
    QVERIFY(image.height() > 8);
    // Samples a column three pixels in from the right edge. The top row must be near the start
    // colour and the bottom row near the stop colour, so the bar gradient runs from top to bottom.
    const int x = image.width() - 3;
    QVERIFY2(near(image.pixelColor(x, 0), c.topBarColorStart), qPrintable(image.pixelColor(x, 0).name()));
    QVERIFY2(near(image.pixelColor(x, image.height() - 1), c.topBarColorStop),
             qPrintable(image.pixelColor(x, image.height() - 1).name()));
    const QImage nameBar = w.pnlMusteriAdi->grab().toImage();
    // On the name bar the middle of the rightmost column must be near the stop colour.
    QVERIFY2(near(nameBar.pixelColor(nameBar.width() - 1, nameBar.height() / 2), c.nameBarColorStop),
             qPrintable(nameBar.pixelColor(nameBar.width() - 1, nameBar.height() / 2).name()));
}

void TestAppearanceStyle::nameBar()
{
    Window w;
    const AppearanceColors c = sample();
    applyAppearance(&w.main, c);
    const QString sheet = w.pnlMusteriAdi->styleSheet();
    QVERIFY2(sheet.contains(QStringLiteral("#pnlMusteriAdi { background: qlineargradient(")), qPrintable(sheet));
    QVERIFY(sheet.contains(QStringLiteral("stop:0 %1, stop:1 %2").arg(c.nameBarColorStart.name(), c.nameBarColorStop.name())));
    QVERIFY(sheet.contains(QStringLiteral("color: %1").arg(c.nameBarTextColor.name())));
    // A plain QWidget paints a style-sheet background only with this attribute set, so the
    // gradient rule alone would not show.
    QVERIFY(w.pnlMusteriAdi->testAttribute(Qt::WA_StyledBackground));
    // The label's palette reflects the sheet's colour only after the widgets are polished, so the
    // window is shown before the palette check.
    w.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main));
    QCOMPARE(w.lblMusteriAdi->palette().color(QPalette::WindowText), c.nameBarTextColor);
}

void TestAppearanceStyle::focusedEditors()
{
    Window w;
    applyAppearance(&w.main, sample());
    const QString sheet = w.main.styleSheet();
    QVERIFY2(sheet.contains(QLatin1String("QLineEdit:focus")), qPrintable(sheet));
    QVERIFY(sheet.contains(QStringLiteral("background: %1").arg(sample().componentsFocusColor.name())));
}

void TestAppearanceStyle::rulesAreReplacedNotStacked()
{
    Window w;
    // A rule already present on the panel must survive both applyAppearance calls below.
    w.pnlMusteriAdi->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    AppearanceColors c = sample();
    applyAppearance(&w.main, c);
    c.nameBarColorStart = QColor(0x12, 0x34, 0x56);
    // The second call replaces the panel's #pnlMusteriAdi rule instead of appending one; the count
    // of 1 and the absence of the old start colour prove it.
    applyAppearance(&w.main, c);
    const QString sheet = w.pnlMusteriAdi->styleSheet();
    QVERIFY(sheet.contains(QStringLiteral("QLabel { font-weight: bold; }")));
    QCOMPARE(sheet.count(QStringLiteral("#pnlMusteriAdi {")), 1);
    QVERIFY(sheet.contains(QStringLiteral("#123456")));
    QVERIFY(!sheet.contains(sample().nameBarColorStart.name()));
}

void TestAppearanceStyle::grids()
{
    Window w;
    const AppearanceColors c = sample();
    applyAppearance(&w.main, c);
    // Held by reference; each grid style field must equal the matching sample colour.
    const GridStyle &style = w.grid->gridStyle();
    QCOMPARE(style.firstRowColor, c.gridFirstColor);
    QCOMPARE(style.nextRowColor, c.gridNextColor);
    QCOMPARE(style.selectionColor, c.gridActiveColor);
    QCOMPARE(style.selectionTextColor, c.gridActiveTextColor);
    QCOMPARE(style.headerTextColor, c.headerTextColor);
    QCOMPARE(style.focusColor, c.componentsFocusColor);
}

void TestAppearanceStyle::gridColoursWithStyleClasses()
{
    ServerSettings s;
    // Server style colours are packed values made by rgbValue. styleColor2 is left unset and must
    // come back as an invalid QColor.
    s.styleColor1 = rgbValue(255, 0, 0);
    s.styleColor3 = rgbValue(0, 0, 255);
    const GridColours g = gridColours(sample(), s);
    QCOMPARE(g.campaign, sample().gridKmpColor);
    QCOMPARE(g.costColumn, sample().gridCostColumn);
    QCOMPARE(g.styleColor1, QColor(255, 0, 0));
    QVERIFY(!g.styleColor2.isValid());
    QCOMPARE(g.styleColor3, QColor(0, 0, 255));
    QCOMPARE(g.style.nextRowColor, sample().gridNextColor);
}

void TestAppearanceStyle::skin_data()
{
    // Only the exact skin name Black switches to fusion; another name and the empty string both
    // leave the style as it was.
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("fusion");
    QTest::newRow("Other") << "Blue" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("Black") << "Black" << true;
}

void TestAppearanceStyle::skin()
{
    QFETCH(QString, skin);
    QFETCH(bool, fusion);
    // Recorded so the non-Black rows can show that applySkin left the application style alone.
    const QString before = QApplication::style()->name();
    AppearanceColors c = sample();
    c.skin = skin;
    QCOMPARE(applySkin(c), fusion);
    if (fusion) {
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        // With fusion, the application palette takes formColor as Window and gridActiveColor as
        // Highlight.
        QCOMPARE(QApplication::palette().color(QPalette::Window), c.formColor);
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), c.gridActiveColor);
    } else {
        QCOMPARE(QApplication::style()->name(), before);
    }
}

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(TestAppearanceStyle)
#include "tst_appearancestyle.moc"
