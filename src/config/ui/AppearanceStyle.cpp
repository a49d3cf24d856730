/*
 * Turns the appearance colours into palettes and style-sheet rules for a main window, its named
 * tool bars, the pnlMusteriAdi bar and every DataGrid below it, or for the whole application when
 * the skin is Black. Every style-sheet rule goes through setAppearanceRules, which keeps the rules
 * inside a marked block of the widget's own sheet, so a repeated applyAppearance replaces its
 * earlier rules and leaves other rules alone. gridStyle and gridColours copy colours into the grid
 * structures, and gridColours adds the three optional style colours of the server settings.
 * applySkin is independent of applyAppearance and changes only the application-wide style and
 * palette.
 */
#include "config/ui/AppearanceStyle.h"

#include "common/ui/DataGrid.h"
#include "config/Appearance.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

// The markers are style-sheet comments, so the parser ignores them while they still let a later
// call find the block.
const QString kBlockBegin = QStringLiteral("/* dernova-appearance { */");
const QString kBlockEnd = QStringLiteral("/* } dernova-appearance */");

// Puts `rules` into the marked block of the widget's style sheet.
void setAppearanceRules(QWidget *widget, const QString &rules)
{
    QString sheet = widget->styleSheet();
    const qsizetype begin = sheet.indexOf(kBlockBegin);
    // The end marker is searched only after the begin marker, so an end marker standing before it
    // is never matched.
    const qsizetype end = begin >= 0 ? sheet.indexOf(kBlockEnd, begin) : -1;
    const QString block = kBlockBegin + u'\n' + rules + u'\n' + kBlockEnd;
    // On the first call a sheet "QLabel{}" becomes "QLabel{}", a line break and the block; on
    // later calls the span from the begin marker through the end of the end marker is swapped for
    // the new block, so the sheet does not grow.
    if (begin >= 0 && end >= 0)
        sheet.replace(begin, end + kBlockEnd.size() - begin, block);
    else
        sheet = sheet.isEmpty() ? block : sheet + u'\n' + block;
    widget->setStyleSheet(sheet);
}

// Runs from top to bottom: start colour at y 0, stop colour at y 1. QColor::name gives "#rrggbb",
// so any alpha is dropped.
QString vertical(const QColor &start, const QColor &stop)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(start.name(), stop.name());
}

// Runs from left to right, with the start colour at x 0.
QString horizontal(const QColor &start, const QColor &stop)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2)")
        .arg(start.name(), stop.name());
}

// Each rule is keyed by the "#name" object-name selector, so it reaches only that bar and what
// lies inside it. The hover border is the button stop colour darkened by a factor of 1.3, and
// pressed or checked buttons swap the two button colours, which turns the gradient upside down.
QString toolBarRules(const QString &name, const AppearanceColors &c, bool buttons, bool text)
{
    // Without "border: none" a tool bar with a gradient is painted black.
    QString rules = QStringLiteral("#%1 { background: %2; border: none; }")
                        .arg(name, vertical(c.topBarColorStart, c.topBarColorStop));
    if (buttons) {
        rules += QStringLiteral("\n#%1 QToolButton { background: %2; border: 1px solid transparent;"
                                " border-radius: 3px; padding: 2px 6px; }"
                                "\n#%1 QToolButton:hover { border-color: %3; }"
                                "\n#%1 QToolButton:pressed, #%1 QToolButton:checked { background: %4; }")
                     .arg(name, vertical(c.topBarButtonColorStart, c.topBarButtonColorStop),
                          c.topBarButtonColorStop.darker(130).name(),
                          vertical(c.topBarButtonColorStop, c.topBarButtonColorStart));
    }
    if (text) {
        rules += QStringLiteral("\n#%1 QToolButton, #%1 QLabel { color: %2; }")
                     .arg(name, c.topBarTextColor.name());
    }
    return rules;
}

// An unset value gives a default QColor, which is invalid, so the grid keeps its own colour there.
QColor optionalColor(const std::optional<ColorValue> &value)
{
    return value ? colorFromValue(*value) : QColor();
}

} // namespace

GridStyle gridStyle(const AppearanceColors &c)
{
    GridStyle style;
    style.firstRowColor = c.gridFirstColor;
    style.nextRowColor = c.gridNextColor;
    style.selectionColor = c.gridActiveColor;
    style.selectionTextColor = c.gridActiveTextColor;
    style.headerTextColor = c.headerTextColor;
    style.focusColor = c.componentsFocusColor;
    return style;
}

// The campaign and cost colours come from the appearance; the three style colours come from the
// server's settings row.
GridColours gridColours(const AppearanceColors &c, const ServerSettings &settings)
{
    GridColours colours;
    colours.style = gridStyle(c);
    colours.campaign = c.gridKmpColor;
    colours.costColumn = c.gridCostColumn;
    colours.styleColor1 = optionalColor(settings.styleColor1);
    colours.styleColor2 = optionalColor(settings.styleColor2);
    colours.styleColor3 = optionalColor(settings.styleColor3);
    return colours;
}

// Built once on the first call; the returned reference stays valid for the rest of the run.
const QStringList &gradientToolBarNames()
{
    static const QStringList names = {
        QStringLiteral("tbrMain"),    QStringLiteral("RzToolbar1"), QStringLiteral("RzToolbar2"),
        QStringLiteral("RzToolbar3"), QStringLiteral("RzToolbar4"), QStringLiteral("RzToolbar8"),
    };
    return names;
}

// The same names without RzToolbar8, so that bar gets the gradient but keeps its own button look.
const QStringList &colouredButtonToolBarNames()
{
    static const QStringList names = {
        QStringLiteral("tbrMain"),    QStringLiteral("RzToolbar1"), QStringLiteral("RzToolbar2"),
        QStringLiteral("RzToolbar3"), QStringLiteral("RzToolbar4"),
    };
    return names;
}

void applyAppearance(QWidget *mainWindow, const AppearanceColors &c)
{
    if (!mainWindow)
        return;
    // Only the Window and WindowText roles change; children that have no palette of their own
    // inherit them.
    QPalette colours = mainWindow->palette();
    colours.setColor(QPalette::Window, c.formColor);
    colours.setColor(QPalette::WindowText, c.formTextColor);
    mainWindow->setPalette(colours);

    const QString mainBar = QStringLiteral("tbrMain");
    for (const QString &name : gradientToolBarNames()) {
        // findChildren searches the whole tree, so every widget with that object name is styled.
        // WA_StyledBackground makes a plain QWidget paint its style-sheet background.
        for (QWidget *bar : mainWindow->findChildren<QWidget *>(name)) {
            bar->setAttribute(Qt::WA_StyledBackground);
            setAppearanceRules(bar, toolBarRules(name, c, colouredButtonToolBarNames().contains(name),
                                                 name == mainBar));
        }
    }

    // The name bar gets a left-to-right gradient, and its labels and group boxes get the name-bar
    // text colour.
    for (QWidget *bar : mainWindow->findChildren<QWidget *>(QStringLiteral("pnlMusteriAdi"))) {
        bar->setAttribute(Qt::WA_StyledBackground);
        setAppearanceRules(bar, QStringLiteral("#pnlMusteriAdi { background: %1; }"
                                               "\n#pnlMusteriAdi QLabel, #pnlMusteriAdi QGroupBox { color: %2; }")
                                    .arg(horizontal(c.nameBarColorStart, c.nameBarColorStop),
                                         c.nameBarTextColor.name()));
    }

    // Read-only fields show the window's colour, focused or not: they never
    // look like a box to type into.  (The later rule wins over :focus.)
    setAppearanceRules(mainWindow,
                       QStringLiteral("QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:focus,"
                                      " QTextEdit:focus, QPlainTextEdit:focus { background: %1; }"
                                      "\nQLineEdit:read-only, QTextEdit:read-only, QPlainTextEdit:read-only"
                                      " { background: palette(window); }")
                           .arg(c.componentsFocusColor.name()));

    // Only grids that exist now are styled; a grid created later needs its own setGridStyle call.
    const GridStyle style = gridStyle(c);
    for (DataGrid *grid : mainWindow->findChildren<DataGrid *>())
        grid->setGridStyle(style);
}

bool applySkin(const AppearanceColors &c)
{
    // The compare ignores case, so "black" and "BLACK" also select the skin.
    if (c.skin.compare(QLatin1String("Black"), Qt::CaseInsensitive) != 0)
        return false;
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    // When Fusion cannot be created, false is returned before anything has changed.
    if (!fusion)
        return false;
    QApplication::setStyle(fusion);
    // Starts from Fusion's standard palette, then overwrites the window, text and two selection
    // roles.
    QPalette colours = fusion->standardPalette();
    colours.setColor(QPalette::Window, c.formColor);
    colours.setColor(QPalette::WindowText, c.formTextColor);
    colours.setColor(QPalette::Highlight, c.gridActiveColor);
    colours.setColor(QPalette::HighlightedText, c.gridActiveTextColor);
    QApplication::setPalette(colours);
    return true;
}
