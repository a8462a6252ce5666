/*
 * Chooses the colour at each call: a valid fixed colour first, then the theme's foreground, then
 * the window text colour.
 */
#include <vxwidgets/cells/elements/BItemColor.h>

#include <vxwidgets/theme/VeskStyleTheme.h>

BItemColor BItemColor::foregroundOf(VeskBrowserTheme* inTheme)
{
    BItemColor color;
    color.mTheme.reset(inTheme);
    return color;
}

QColor BItemColor::resolve() const
{
    if (mFixed.isValid())
        return mFixed;
    return mTheme ? mTheme->foregroundColor() : VeskStyleTheme::instance().windowTextColor();
}
