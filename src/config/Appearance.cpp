/*
 * Converts between QColor and the packed settings value, which has red in the lowest byte. Also
 * lists every appearance property name with its default colour.
 */
#include "config/Appearance.h"

QColor colorFromValue(ColorValue value)
{
    // Unpacks byte by byte and ignores the top byte: rgbValue(255, 169, 83) is 0x53A9FF and comes
    // back as red 255, green 169, blue 83.
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

ColorValue colorValue(const QColor &color)
{
    // Converting to RGB first makes a colour held in another spec give its RGB components; alpha
    // is dropped.
    const QColor rgb = color.toRgb();
    return rgbValue(unsigned(rgb.red()), unsigned(rgb.green()), unsigned(rgb.blue()));
}

QList<NamedColor> defaultAppearanceColors()
{
    namespace D = AppearanceDefaults;
    const auto entry = [](const char *name, ColorValue value) {
        return NamedColor{QString::fromLatin1(name), colorFromValue(value)};
    };
    // The list keeps the order written here, and the names are the settings' property names as
    // plain strings.
    return {
        entry("P_FormColor", D::P_FormColor),
        entry("P_FormTextColor", D::P_FormTextColor),
        entry("P_TopBarColorStart", D::P_TopBarColorStart),
        entry("P_TopBarColorStop", D::P_TopBarColorStop),
        entry("P_TopBarTextColor", D::P_TopBarTextColor),
        entry("P_TopBarButtonColorStart", D::P_TopBarButtonColorStart),
        entry("P_TopBarButtonColorStop", D::P_TopBarButtonColorStop),
        entry("P_NameBarColorStart", D::P_NameBarColorStart),
        entry("P_NameBarColorStop", D::P_NameBarColorStop),
        entry("P_NameBarTextColor", D::P_NameBarTextColor),
        entry("P_HeaderTextColor", D::P_HeaderTextColor),
        entry("P_GridFirstColor", D::P_GridFirstColor),
        entry("P_GridNextColor", D::P_GridNextColor),
        entry("P_GridCostCoulmn", D::P_GridCostCoulmn),
        entry("P_GridKmpColor", D::P_GridKmpColor),
        entry("P_GridActiveColor", D::P_GridActiveColor),
        entry("P_GridActiveTextColor", D::P_GridActiveTextColor),
        entry("P_ComponentsFocusColor", D::P_ComponentsFocusColor),
    };
}
