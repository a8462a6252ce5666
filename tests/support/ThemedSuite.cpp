/*
 * Loads the fonts once per process, but the theme, application font and style anew on each call.
 */
#include <support/ThemedSuite.h>

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyle.h>

#include <QApplication>

#include <mutex>

namespace Test {

void applyTheme(const QString& inTheme, const QString& inAccent)
{
    static std::once_flag sFontsLoaded;
    std::call_once(sFontsLoaded, [] { VeskFont::loadApplicationFonts(); });

    if (!VeskStyleTheme::loadGlobalConfig(inTheme, inAccent))
        qFatal("The theme %s could not be loaded", qPrintable(inTheme));
    QApplication::setFont(VeskFont::mainFont());
    // QApplication owns the style it is given and deletes the one it replaces.
    QApplication::setStyle(new VeskStyle);
}

} // namespace Test

#include "moc_ThemedSuite.cpp"
