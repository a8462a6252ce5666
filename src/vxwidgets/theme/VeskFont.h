#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QFont>
#include <QList>

class QWidget;

/// The library's typeface and its named text sizes.
///
/// Each size follows the user's choice of larger text; its Immutable twin does not, and is for places that cannot grow.
/// The fonts are cached, and references to them hold until unloadApplicationFonts(). For the GUI thread only.
class VXWIDGETS_EXPORT VeskFont : public QFont
{
public:
    static const QString kPublicSansFontFamily;
    /// The dynamic properties that mark a widget whose font and text colour the theme manages.
    static constexpr const char* kThemeGroupProperty = "_veskThemePaletteGroup";
    static constexpr const char* kThemeRoleProperty = "_veskThemePaletteRole";

    /// These add the user's modifier to the size, but do not scale it for the display.
    VeskFont();
    explicit VeskFont(int inPointSize);
    VeskFont(const QString& inFamily, int inPointSize);

    /// Registers the embedded faces; true if all of them loaded. The host calls it once the application exists.
    static bool loadApplicationFonts();
    /// Removes the faces from the font database and lets the cached fonts go. It may be called at any time, after the
    /// application object has gone and from a static at exit too.
    static void unloadApplicationFonts();

    static QString getFontFamily();
    /// The embedded font whose private-use characters are icons. The size is taken as it is.
    static QFont glyphFont(int inPointSize);

    /// The points that the user adds to all text: 0, 2 or 4. Other values are ignored.
    static int userSelectedFontPointSizeModifier();
    static void setUserSelectedFontPointSizeModifier(int inModifier);

    /// Sets a font on a widget and all below it, except on the descendants that take their font from the theme.
    static void setFont(const QFont& inFont, QWidget* inRoot);
    static void setFont(const QFont& inFont, const QList<QWidget*>& inWidgets);

    static const QFont& extraSmallFont() { return getFontImpl(extraSmallFontSize()); }
    static const QFont& extraSmallFontImmutable() { return getFontImpl(extraSmallFontSizeImmutable()); }
    static int extraSmallFontSize() { return userSize(kExtraSmall); }
    static int extraSmallFontSizeImmutable() { return fixedSize(kExtraSmall); }

    static const QFont& extraSmallFontPlus() { return getFontImpl(extraSmallFontPlusSize()); }
    static const QFont& extraSmallFontPlusImmutable() { return getFontImpl(extraSmallFontPlusSizeImmutable()); }
    static int extraSmallFontPlusSize() { return userSize(kExtraSmallPlus); }
    static int extraSmallFontPlusSizeImmutable() { return fixedSize(kExtraSmallPlus); }

    static const QFont& smallFont() { return getFontImpl(smallFontSize()); }
    static const QFont& smallFontImmutable() { return getFontImpl(smallFontSizeImmutable()); }
    static int smallFontSize() { return userSize(kSmall); }
    static int smallFontSizeImmutable() { return fixedSize(kSmall); }

    static const QFont& smallFontPlus() { return getFontImpl(smallFontPlusSize()); }
    static const QFont& smallFontPlusImmutable() { return getFontImpl(smallFontPlusSizeImmutable()); }
    static int smallFontPlusSize() { return userSize(kSmallPlus); }
    static int smallFontPlusSizeImmutable() { return fixedSize(kSmallPlus); }

    static const QFont& mainFont() { return getFontImpl(mainFontSize()); }
    static const QFont& mainFontImmutable() { return getFontImpl(mainFontSizeImmutable()); }
    static int mainFontSize() { return userSize(kMain); }
    static int mainFontSizeImmutable() { return fixedSize(kMain); }

    static const QFont& fontPlus() { return getFontImpl(fontPlusSize()); }
    static const QFont& fontPlusImmutable() { return getFontImpl(fontPlusSizeImmutable()); }
    static int fontPlusSize() { return userSize(kMainPlus); }
    static int fontPlusSizeImmutable() { return fixedSize(kMainPlus); }

    static const QFont& largeFont() { return getFontImpl(largeFontSize()); }
    static const QFont& largeFontImmutable() { return getFontImpl(largeFontSizeImmutable()); }
    static int largeFontSize() { return userSize(kLarge); }
    static int largeFontSizeImmutable() { return fixedSize(kLarge); }

    static const QFont& largeFontPlus() { return getFontImpl(largeFontPlusSize()); }
    static const QFont& largeFontPlusImmutable() { return getFontImpl(largeFontPlusSizeImmutable()); }
    static int largeFontPlusSize() { return userSize(kLargePlus); }
    static int largeFontPlusSizeImmutable() { return fixedSize(kLargePlus); }

    static const QFont& extraLargeFont() { return getFontImpl(extraLargeFontSize()); }
    static const QFont& extraLargeFontImmutable() { return getFontImpl(extraLargeFontSizeImmutable()); }
    static int extraLargeFontSize() { return userSize(kExtraLarge); }
    static int extraLargeFontSizeImmutable() { return fixedSize(kExtraLarge); }

private:
    static constexpr int kExtraSmall = 8;
    static constexpr int kExtraSmallPlus = 9;
    static constexpr int kSmall = 9;
    static constexpr int kSmallPlus = 10;
    static constexpr int kMain = 11;
    static constexpr int kMainPlus = 12;
    static constexpr int kLarge = 13;
    static constexpr int kLargePlus = 14;
    static constexpr int kExtraLarge = 18;

    static int userSize(int inBaseSize);
    static int fixedSize(int inBaseSize);
    static const QFont& getFontImpl(int inPointSize);

    void init();
};
