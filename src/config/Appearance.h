#pragma once

#include <QColor>
#include <QList>
#include <QString>

// A colour as the settings keep it: red in the lowest byte, green in the next,
// blue in the third; the top byte is zero.
using ColorValue = quint32;

constexpr ColorValue rgbValue(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}

QColor colorFromValue(ColorValue value);
ColorValue colorValue(const QColor &color);

// Default colours of the appearance settings.
namespace AppearanceDefaults {
inline constexpr ColorValue P_FormColor = rgbValue(230, 230, 230);
inline constexpr ColorValue P_FormTextColor = rgbValue(0, 0, 0);
inline constexpr ColorValue P_TopBarColorStart = rgbValue(69, 69, 69);
inline constexpr ColorValue P_TopBarColorStop = rgbValue(255, 255, 255);
inline constexpr ColorValue P_TopBarTextColor = rgbValue(0, 0, 0);
inline constexpr ColorValue P_TopBarButtonColorStart = rgbValue(255, 237, 191);
inline constexpr ColorValue P_TopBarButtonColorStop = rgbValue(255, 186, 82);
inline constexpr ColorValue P_NameBarColorStart = rgbValue(197, 221, 244);
inline constexpr ColorValue P_NameBarColorStop = rgbValue(150, 150, 160);
inline constexpr ColorValue P_NameBarTextColor = rgbValue(255, 255, 255);
inline constexpr ColorValue P_HeaderTextColor = rgbValue(0, 0, 0);
inline constexpr ColorValue P_GridFirstColor = rgbValue(255, 255, 255);
inline constexpr ColorValue P_GridNextColor = rgbValue(255, 255, 164);
inline constexpr ColorValue P_GridCostCoulmn = rgbValue(255, 169, 83);
inline constexpr ColorValue P_GridKmpColor = rgbValue(198, 255, 198);
inline constexpr ColorValue P_GridActiveColor = rgbValue(36, 36, 36);
inline constexpr ColorValue P_GridActiveTextColor = rgbValue(255, 255, 255);
inline constexpr ColorValue P_ComponentsFocusColor = rgbValue(255, 255, 255);
} // namespace AppearanceDefaults

struct NamedColor
{
    QString property; // "P_FormColor", ...
    QColor color;
};

// Every appearance colour with its default, in a fixed order.
QList<NamedColor> defaultAppearanceColors();
