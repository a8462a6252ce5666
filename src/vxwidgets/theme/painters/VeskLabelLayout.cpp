/*
 * Splits a rectangle among an icon, a text and a menu arrow, and computes the sizes that the same
 * pieces need. layoutLabel places the pieces, and labelContentsSize adds up their extents with the
 * same spacing and arrow width. The padding helper is shared by labelRect, which takes padding off
 * a control, by paddedLabelSize, which puts it on, and by the wrapped tool button measurement.
 * Nothing is kept between calls.
 */
#include <vxwidgets/theme/painters/VeskLabelLayout.h>

#include <QStyleOptionToolButton>

#include <limits>

namespace {

constexpr int kArrowWidth = VeskLabelContent::kArrowWidth;
constexpr int kTextSlack = VeskLabelContent::kTextSlack;

// The radius replaces the padding even when it is smaller: a left padding of 8 with a radius of 3
// gives 3. Top and bottom are never affected.
QMargins paddingWithRoundedEnds(const QMargins& inPadding, const VeskCornerRadii& inRadii)
{
    return {inRadii.maxLeft() > 0 ? inRadii.maxLeft() : inPadding.left(), inPadding.top(),
            inRadii.maxRight() > 0 ? inRadii.maxRight() : inPadding.right(), inPadding.bottom()};
}

/// Cuts the arrow's strip off the right end of `outRect`.
QRect takeArrowStrip(QRect& outRect, int inSpacing)
{
    // The right edge must move first, since the strip's position is reckoned from the shortened
    // rectangle.
    outRect.setRight(outRect.right() - kArrowWidth - inSpacing);
    return {outRect.right() + inSpacing, outRect.top(), kArrowWidth, outRect.height()};
}

int widestWordWidth(const QString& inText, const QFontMetrics& inMetrics)
{
    // Simplifying turns line breaks and tabs into single spaces, so they separate words too. Text
    // of nothing but white space leaves no words and is measured as it stands.
    const QStringList words = inText.simplified().split(u' ', Qt::SkipEmptyParts);
    int widest = words.isEmpty() ? inMetrics.horizontalAdvance(inText) : 0;
    for (const QString& word : words)
        widest = std::max(widest, inMetrics.horizontalAdvance(word));
    return widest;
}

} // namespace

VeskLabelGeometry layoutLabel(const VeskLabelContent& inContent, const QFontMetrics& inMetrics, const QRect& inRect)
{
    VeskLabelGeometry geometry;
    if (inContent.showsIcon() && inContent.showsText()) {
        geometry.icon = geometry.text = inRect;
        if (inContent.textUnderIcon) {
            geometry.text.setTop(inRect.bottom() - inMetrics.height());
            geometry.icon.setBottom(geometry.text.top() - inContent.spacing);
            geometry.textAlignment = Qt::AlignCenter;
        } else {
            geometry.icon.setWidth(inContent.iconSize.width());
            geometry.text.setLeft(geometry.icon.right() + inContent.spacing);
            geometry.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
    } else if (inContent.showsIcon()) {
        geometry.icon = inRect;
    } else if (!inContent.hideText) {
        geometry.text = inRect;
        geometry.textAlignment = inContent.alignment;
    }

    if (inContent.arrow != Qt::NoArrow) {
        // A reference, so that taking the strip narrows the piece in place. An empty text that
        // isn't hidden still holds the rectangle here, which keeps the arrow at the right end;
        // with no icon and the text hidden, the arrow gets the whole rectangle.
        QRect& neighbour = geometry.text.isValid() ? geometry.text : geometry.icon;
        geometry.arrow = neighbour.isValid() ? takeArrowStrip(neighbour, inContent.spacing) : inRect;
    }
    return geometry;
}

QSize labelContentsSize(const VeskLabelContent& inContent, const QFontMetrics& inMetrics)
{
    const QSize icon = inContent.showsIcon() ? inContent.iconSize : QSize(0, 0);
    QSize text(0, 0);
    if (inContent.showsText())
        text = inMetrics.size(Qt::TextHideMnemonic, inContent.text) + QSize(kTextSlack, 0);
    // The arrow counts as part of the text from here on. A text of 44 with a spacing of 4 becomes
    // 64, while an arrow alone stays 16, without spacing.
    if (inContent.arrow != Qt::NoArrow) {
        text = {addWithSpacing(text.width(), kArrowWidth, inContent.spacing),
                std::max({text.height(), icon.height(), inMetrics.height()})};
    }

    if (text.isEmpty())
        return icon;
    if (inContent.textUnderIcon)
        return {std::max(icon.width(), text.width()), addWithSpacing(icon.height(), text.height(), inContent.spacing)};
    return {addWithSpacing(icon.width(), text.width(), inContent.spacing), std::max(icon.height(), text.height())};
}

QRect labelRect(const QRect& inRect, const QMargins& inPadding, const VeskCornerRadii& inRadii)
{
    const QMargins padding = paddingWithRoundedEnds(inPadding, inRadii);
    QRect rect = inRect.adjusted(padding.left(), 0, -padding.right(), 0);
    if (rect.width() < 0) {
        // Ends that overlap leave no room between them, where they meet, rather than a room of negative width.
        const int meeting = (rect.left() + rect.right() + 1) / 2;
        // QRect's right edge is inclusive, so a right edge one less than the left means zero
        // width. Edges of 15 and 4 meet at 10, giving 10 and 9.
        rect.setLeft(meeting);
        rect.setRight(meeting - 1);
    }
    return rect;
}

QSize paddedLabelSize(const QSize& inContents, const QMargins& inPadding, const VeskCornerRadii& inRadii)
{
    return inContents.grownBy(paddingWithRoundedEnds(inPadding, inRadii));
}

QSize layoutWrappedToolButtonText(const QStyleOptionToolButton& inOption, const QMargins& inPadding,
                                  const VeskCornerRadii& inRadii, int inSpacing, int inWidth)
{
    const QFontMetrics& metrics = inOption.fontMetrics;
    const QMargins padding = paddingWithRoundedEnds(inPadding, inRadii);
    int besideText = padding.left() + padding.right();
    int height = 0;
    if (!inOption.icon.isNull() && inOption.toolButtonStyle != Qt::ToolButtonTextOnly
        && inOption.iconSize.width() > 0) {
        besideText += inOption.iconSize.width() + inSpacing;
        height = std::max(height, inOption.iconSize.height());
    }
    if (inOption.arrowType != Qt::NoArrow) {
        besideText += kArrowWidth + inSpacing;
        height = std::max(height, metrics.height());
    }

    // With 36 beside the text and a widest word of 50, the width is 90, which leaves the text a
    // column of 54.
    const int width = inWidth >= 0 ? inWidth : besideText + kTextSlack + widestWordWidth(inOption.text, metrics);
    if (!inOption.text.isEmpty()) {
        // At least 1 wide, for a given width that the other pieces use up, and practically
        // unlimited in height, so that the wrapped text is measured in full.
        const QRect column(0, 0, std::max(width - besideText, 1), std::numeric_limits<int>::max());
        height = std::max(
            height, metrics.boundingRect(column, Qt::TextHideMnemonic | Qt::TextWordWrap, inOption.text).height());
    }
    height += padding.top() + padding.bottom();
    return {std::max(width, height), height};
}
