/*
 * Builds an AppearanceColors from a TProperties. The skin is copied as it is, and each stored
 * colour value is unpacked with colorFromValue into one field per P_ property.
 */
#include "config/AppearanceColors.h"

#include "config/Appearance.h"
#include "config/TProperties.h"

AppearanceColors appearanceColors(const TProperties &p)
{
    AppearanceColors c;
    c.skin = p.P_Skin();
    c.formColor = colorFromValue(p.P_FormColor());
    c.formTextColor = colorFromValue(p.P_FormTextColor());
    c.topBarColorStart = colorFromValue(p.P_TopBarColorStart());
    c.topBarColorStop = colorFromValue(p.P_TopBarColorStop());
    c.topBarTextColor = colorFromValue(p.P_TopBarTextColor());
    c.topBarButtonColorStart = colorFromValue(p.P_TopBarButtonColorStart());
    c.topBarButtonColorStop = colorFromValue(p.P_TopBarButtonColorStop());
    c.nameBarColorStart = colorFromValue(p.P_NameBarColorStart());
    c.nameBarColorStop = colorFromValue(p.P_NameBarColorStop());
    c.nameBarTextColor = colorFromValue(p.P_NameBarTextColor());
    c.headerTextColor = colorFromValue(p.P_HeaderTextColor());
    c.gridFirstColor = colorFromValue(p.P_GridFirstColor());
    c.gridNextColor = colorFromValue(p.P_GridNextColor());
    // The field gridCostColumn is fed from the setting spelled P_GridCostCoulmn, the same name the
    // defaults list uses.
    c.gridCostColumn = colorFromValue(p.P_GridCostCoulmn());
    c.gridKmpColor = colorFromValue(p.P_GridKmpColor());
    c.gridActiveColor = colorFromValue(p.P_GridActiveColor());
    c.gridActiveTextColor = colorFromValue(p.P_GridActiveTextColor());
    c.componentsFocusColor = colorFromValue(p.P_ComponentsFocusColor());
    return c;
}
