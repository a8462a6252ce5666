#pragma once

// How buttons, combo boxes and tabs arrange an icon, a text and a menu arrow. Measuring and painting share these
// rules, so that a control's size hint fits what it draws.

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskCornerRadii.h>
#include <vxwidgets/theme/VeskIconPalette.h>
#include <vxwidgets/theme/VeskPalette.h>

#include <QIcon>
#include <QPalette>

class QFontMetrics;
class QStyleOptionToolButton;

/// What a control's label shows. Name only the fields that differ from the defaults.
struct VeskLabelContent
{
    /// The strip that the menu arrow is centred in.
    static constexpr int kArrowWidth = 16;
    /// Added to a text's measured width, and allowed for again before the text is elided.
    static constexpr int kTextSlack = 4;

    QIcon icon = {};
    VeskIconPalette::IconTintings tintings = VeskIconPalette::IconTintingNone;
    QSize iconSize = {}; ///< The icon is drawn no larger than this.
    QString text = {};
    Qt::Alignment alignment = Qt::AlignCenter; ///< Of a text that has no icon beside or above it.
    Qt::ArrowType arrow = Qt::NoArrow;
    int spacing = 0;
    bool hideText = false;
    bool hideIcon = false;
    bool textUnderIcon = false;
    bool wordWrap = false;                                   ///< Wrap a long text instead of eliding it.
    QPalette::ColorRole textRole = QPalette::ButtonText;     ///< Also colours the arrow and the foreground tint.
    VeskPalette::PaletteRole tintRole = VeskPalette::Accent; ///< The alternate tint.

    bool showsIcon() const { return !hideIcon && !icon.isNull(); }
    bool showsText() const { return !hideText && !text.isEmpty(); }
};

/// Where a label's pieces go. A piece that has no place has an invalid rectangle.
struct VeskLabelGeometry
{
    QRect icon;
    QRect text;
    QRect arrow;
    Qt::Alignment textAlignment;
};

/// The sum of two lengths, with the spacing between them when both are there.
constexpr int addWithSpacing(int inFirst, int inSecond, int inSpacing)
{
    return inFirst + inSecond + (inFirst > 0 && inSecond > 0 ? inSpacing : 0);
}

VXWIDGETS_EXPORT VeskLabelGeometry layoutLabel(const VeskLabelContent& inContent, const QFontMetrics& inMetrics,
                                               const QRect& inRect);

/// The size that the content needs, unwrapped and without padding.
VXWIDGETS_EXPORT QSize labelContentsSize(const VeskLabelContent& inContent, const QFontMetrics& inMetrics);

/// A control's rectangle less its left and right padding. A rounded end takes the place of its side's padding. The
/// result is never of negative width: in a control too narrow for both ends it has none.
VXWIDGETS_EXPORT QRect labelRect(const QRect& inRect, const QMargins& inPadding, const VeskCornerRadii& inRadii);

/// The size of a control around its contents. A rounded end takes the place of its side's padding.
VXWIDGETS_EXPORT QSize paddedLabelSize(const QSize& inContents, const QMargins& inPadding,
                                       const VeskCornerRadii& inRadii);

/// The size of a tool button whose text wraps beside the icon, at `inWidth` or, when that is negative, at the least
/// width that breaks no word. Never narrower than tall.
VXWIDGETS_EXPORT QSize layoutWrappedToolButtonText(const QStyleOptionToolButton& inOption, const QMargins& inPadding,
                                                   const VeskCornerRadii& inRadii, int inSpacing, int inWidth);
