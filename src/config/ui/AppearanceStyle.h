#pragma once

#include "common/ui/GridColumn.h"
#include "config/AppearanceColors.h"
#include "config/ServerSettings.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

// The grid colours of the appearance settings: GridStyle for DataGrid, plus
// the row and column styles a window builds its rules from.  Invalid colours
// leave the grid's own.
struct GridColours
{
    GridStyle style;    // odd/even rows, selection, header text, current-cell frame
    QColor campaign;    // campaign rows (StyleKampanya)
    QColor costColumn;  // cost column (MaliyetSatiri)
    QColor styleColor1; // colour classes 1..3 (StyleRenk1..3, RENK1..3)
    QColor styleColor2;
    QColor styleColor3;
};

GridStyle gridStyle(const AppearanceColors &colors);
GridColours gridColours(const AppearanceColors &colors, const ServerSettings &settings);

// The tool bars with the tool-bar gradient, and those whose tool buttons get
// the two button colours.
const QStringList &gradientToolBarNames();
const QStringList &colouredButtonToolBarNames();

// Applies the appearance to a main window and what it holds now:
//  - window colour and text colour (palette);
//  - the tool-bar gradient on tbrMain, RzToolbar1..4 and RzToolbar8, the button
//    colours on the tool buttons of tbrMain and RzToolbar1..4, the text colour
//    on tbrMain;
//  - gradient and text colour of the customer-name bar pnlMusteriAdi;
//  - background of focused editors (a :focus rule in the window's style sheet,
//    which dialogs opened over the window inherit), and the window's colour
//    as the background of every read-only field (line, text and memo boxes),
//    the one look of the program's read-only fields;
//  - gridStyle() on every DataGrid below the window.
// The style-sheet rules sit in a marked block of each widget's style sheet,
// replaced on every call; other rules stay.  Missing widgets are skipped.
void applyAppearance(QWidget *mainWindow, const AppearanceColors &colors);

// The skin: "Black" (any case) is Qt's Fusion style for the whole application,
// with the window, text and selection colours of the appearance in its
// palette.  False, and nothing changes, for any other skin name.
bool applySkin(const AppearanceColors &colors);
