/*
 * Gives the whole application its fonts, theme and style; a failed load only logs a warning and
 * the rest still runs.
 */
#include "Theme.h"

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyle.h>

#include <QApplication>

namespace Gallery {

void loadFonts()
{
    if (!VeskFont::loadApplicationFonts())
        qWarning("Some of the embedded fonts could not be loaded");
    QApplication::setFont(VeskFont::mainFont());
}

void applyTheme(const QString& inTheme, const QString& inAccent)
{
    // Comes before setStyle(), which polishes the widgets at once with whatever theme is then
    // loaded.
    if (!VeskStyleTheme::loadGlobalConfig(inTheme, inAccent))
        qWarning("The theme %s could not be loaded", qPrintable(inTheme));

    // Setting a style polishes the application and every widget anew.
    QApplication::setStyle(new VeskStyle);
}

} // namespace Gallery
