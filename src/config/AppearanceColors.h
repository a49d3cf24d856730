#pragma once

#include <QColor>
#include <QString>

class TProperties;

// The appearance settings as colours, ready for the window side.
struct AppearanceColors
{
    QString skin;                  // P_Skin
    QColor formColor;              // P_FormColor: main window background
    QColor formTextColor;          // P_FormTextColor: main window text
    QColor topBarColorStart;       // P_TopBarColorStart: tool-bar gradient
    QColor topBarColorStop;        // P_TopBarColorStop
    QColor topBarTextColor;        // P_TopBarTextColor: text of tbrMain
    QColor topBarButtonColorStart; // P_TopBarButtonColorStart: tool buttons
    QColor topBarButtonColorStop;  // P_TopBarButtonColorStop
    QColor nameBarColorStart;      // P_NameBarColorStart: customer-name bar gradient
    QColor nameBarColorStop;       // P_NameBarColorStop
    QColor nameBarTextColor;       // P_NameBarTextColor
    QColor headerTextColor;        // P_HeaderTextColor: grid header text
    QColor gridFirstColor;         // P_GridFirstColor: odd grid rows
    QColor gridNextColor;          // P_GridNextColor: even grid rows
    QColor gridCostColumn;         // P_GridCostCoulmn: cost column
    QColor gridKmpColor;           // P_GridKmpColor: campaign rows
    QColor gridActiveColor;        // P_GridActiveColor: selected row
    QColor gridActiveTextColor;    // P_GridActiveTextColor: its text
    QColor componentsFocusColor;   // P_ComponentsFocusColor: focused editors

    friend bool operator==(const AppearanceColors &, const AppearanceColors &) = default;
};

AppearanceColors appearanceColors(const TProperties &properties);
