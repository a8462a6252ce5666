#pragma once

#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

class VXNDPresetCategory;

/// Makes cell themes and their fonts, and keeps themes in the preset service so that users can pick them by name.
/// Every object that it hands out comes with a reference for the caller. For the GUI thread only.
class VXWIDGETS_EXPORT VeskBrowserThemeFactory
{
public:
    VeskBrowserThemeFactory() = delete;

    /// The theme of a photo grid, whatever the name.
    [[nodiscard]] static VeskBrowserTheme* createTheme(const QString& inName);

    /// The font of a cell's texts or, with inGlyph, of its stars, hearts and arrows.
    static QFont getFont(VeskBrowserTheme::Size inSize, bool inGlyph);

    /// The category that holds the themes; it is created when there is none.
    static VXErrorStatus getThemeCategoryCopy(VXNDPresetCategory*& outCategory);

    /// An unknown uuid succeeds with null.
    static VXErrorStatus getThemeCopy(const std::string& inUuid, VeskBrowserTheme*& outTheme);

    /// Replaces the preset from which the theme came, or makes a new one and gives the theme its uuid.
    static VXErrorStatus saveTheme(VeskBrowserTheme* ioTheme, std::string& outUuid);
};
