#pragma once

#include <vxwidgets/theme/painters/VeskLabelLayout.h>

#include <QStyle>

class VeskStyle;
class VeskStyleTheme;

/// The base of the painters to which VeskStyle hands its work, one for each family of controls.
///
/// A painter is given only options of its own type; the widget may be null. It reads the theme each time
/// it paints, leaves the QPainter's state as it found it, and asks style() for nested elements, so that a subclass
/// of the style, or a proxy over it, sees those too.
class VeskStylePainter
{
public:
    VeskStylePainter(const VeskStyle* inStyle, const VeskStyleTheme* inTheme)
        : mStyle(inStyle)
        , mTheme(inTheme)
    {
    }

    /// The colour of a role in the option's palette, active or disabled as the option is.
    static QColor paletteColor(const QStyleOption& inOption, QPalette::ColorRole inRole);

protected:
    /// Draws the content into `inRect` in the option's state and palette. The painter's font must be the one that the
    /// option's metrics describe. Returns whether there was anything to draw.
    bool drawControlLabel(const VeskLabelContent& inContent, const QRect& inRect, const QStyleOption& inOption,
                          QPainter* inPainter) const;

    /// Disabled, active under the mouse, or normal.
    static QIcon::Mode iconMode(QStyle::State inState);
    static QIcon::State iconState(QStyle::State inState);
    /// The text flags that take out a mnemonic's ampersand, and underline its letter where the style does that.
    int mnemonicFlags(const QStyleOption& inOption, const QWidget* inWidget) const;

    /// The style to ask for nested elements, metrics and rectangles: a proxy placed over VeskStyle, if there is one.
    const QStyle* style() const;

    const VeskStyle* const mStyle;
    const VeskStyleTheme* const mTheme;
};
