#include <vxwidgets/theme/painters/VeskTabBarPainter_p.h>

#include <vxwidgets/theme/VeskStateGroups_p.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QTabBar>

// A tab at the side of its page is a tab from the top turned a quarter: up the bar on the left, down it on the right.
// Its face keeps its rounded corners on the side away from the page, and its label is laid out as on a top tab and
// turned with it, so that both shapes measure alike. Bars below their page keep the look of the top ones.

namespace {

VeskLabelContent labelOf(const VeskStyleOptionTab& inOption, int inSpacing)
{
    return {.icon = inOption.icon, .iconSize = inOption.iconSize, .text = inOption.text, .spacing = inSpacing};
}

bool isSideways(QTabBar::Shape inShape)
{
    switch (inShape) {
    case QTabBar::RoundedWest:
    case QTabBar::RoundedEast:
    case QTabBar::TriangularWest:
    case QTabBar::TriangularEast:
        return true;
    default:
        return false;
    }
}

bool isWest(QTabBar::Shape inShape)
{
    return inShape == QTabBar::RoundedWest || inShape == QTabBar::TriangularWest;
}

/// The corners of a top tab, turned with it to its side.
VeskCornerRadii turnedToSide(const VeskCornerRadii& inRadii, QTabBar::Shape inShape)
{
    if (!isSideways(inShape))
        return inRadii;
    if (isWest(inShape))
        return {inRadii.topRight(), inRadii.bottomRight(), inRadii.topLeft(), inRadii.bottomLeft()};
    return {inRadii.bottomLeft(), inRadii.topLeft(), inRadii.bottomRight(), inRadii.topRight()};
}

/// Maps a top tab of the face's size, transposed and placed at the origin, onto a side tab's face.
QTransform turnOnto(const QRect& inFace, QTabBar::Shape inShape)
{
    if (isWest(inShape))
        return QTransform::fromTranslate(inFace.left(), inFace.top() + inFace.height()).rotate(-90);
    return QTransform::fromTranslate(inFace.left() + inFace.width(), inFace.top()).rotate(90);
}

/// How far a button reaches along its tab, which on a side tab is the button's height.
QSize lyingSize(const QSize& inSize, QTabBar::Shape inShape)
{
    return isSideways(inShape) ? inSize.transposed() : inSize;
}

} // namespace

void VeskTabBarPainter::drawBase(const QStyleOptionTabBarBase& inOption, QPainter* inPainter) const
{
    const QColor color = mTheme->colorPalette().color(VeskStateGroups::groupOf(&inOption), VeskPalette::TabBarBorder);
    Qt::Edge pageSide = Qt::BottomEdge;
    if (isSideways(inOption.shape))
        pageSide = isWest(inOption.shape) ? Qt::RightEdge : Qt::LeftEdge;
    drawEdgeLine(inPainter, inOption.rect, pageSide, color, 1);
}

void VeskTabBarPainter::drawTab(const VeskStyleOptionTab& inOption, QPainter* inPainter, const QWidget* inWidget) const
{
    style()->drawControl(QStyle::CE_TabBarTabShape, &inOption, inPainter, inWidget);

    const VeskPainterGuard guard(inPainter);
    VeskStyleOptionTab label = inOption;
    mTheme->adjustFontAndColor(&label, inPainter, inWidget, false);
    style()->drawControl(QStyle::CE_TabBarTabLabel, &label, inPainter, inWidget);
}

void VeskTabBarPainter::drawShape(const VeskStyleOptionTab& inOption, QPainter* inPainter) const
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setBrush(mTheme->tabBarBackgroundBrush(&inOption));
    inPainter->setPen(mTheme->tabBarBorderPen(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect.marginsRemoved(endInsets(inOption)),
                             turnedToSide(mTheme->tabBarRadii(&inOption), inOption.shape));
}

void VeskTabBarPainter::drawLabel(const VeskStyleOptionTab& inOption, QPainter* inPainter,
                                  const QWidget* inWidget) const
{
    VeskLabelContent content = labelOf(inOption, mTheme->tabBarSpacing(&inOption));
    const TabLayout layout = lyingLayout(inOption);
    content.text = elidedOnce(inOption, inWidget, layoutLabel(content, inOption.fontMetrics, layout.label).text);
    if (!isSideways(inOption.shape)) {
        drawControlLabel(content, layout.label, inOption, inPainter);
        return;
    }

    const VeskPainterGuard guard(inPainter);
    inPainter->setTransform(turnOnto(layout.face, inOption.shape), true);
    drawControlLabel(content, layout.label, inOption, inPainter);
}

void VeskTabBarPainter::drawCloseButton(const QStyleOption& inOption, QPainter* inPainter) const
{
    using enum VeskPalette::PaletteGroup;
    const QStyle::State state = inOption.state;
    const bool enabled = state.testFlag(QStyle::State_Enabled);
    const bool pressed = enabled && state.testFlag(QStyle::State_Sunken);
    const bool hovered = enabled && (pressed || state.testFlag(QStyle::State_Raised));
    const QColor ink = mTheme->colorPalette().color(!enabled  ? Disabled
                                                    : hovered ? Highlighted
                                                              : Normal,
                                                    VeskPalette::ToolButtonText);

    if (hovered)
        drawGlyphButtonFace(inPainter, inOption.rect, ink, pressed, mTheme->toolButtonIconBackgroundRadius(nullptr));

    // Unsmoothed, each diagonal of the glyph's square runs through whole pixels and shows at full strength.
    const QRect box = glyphButtonBox(inOption.rect);
    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing, false);
    inPainter->setPen(QPen(ink, 1));
    inPainter->drawLine(box.topLeft(), box.bottomRight());
    inPainter->drawLine(box.topRight(), box.bottomLeft());
}

/// The bar elides a text that does not fit in its own font, and a label may be set in another one: the current tab's
/// is larger. Elided again, such a text would end in two ellipses, so the label is shortened once, from the bar's
/// whole text, in the bar's manner and the label's own font. A text that the bar left whole stays as it is.
QString VeskTabBarPainter::elidedOnce(const VeskStyleOptionTab& inOption, const QWidget* inWidget,
                                      const QRect& inTextRoom)
{
    const auto* bar = qobject_cast<const QTabBar*>(inWidget);
    if (!bar || bar->elideMode() == Qt::ElideNone || inOption.tabIndex < 0 || inOption.tabIndex >= bar->count()
        || !inTextRoom.isValid())
        return inOption.text;
    const QString whole = bar->tabText(inOption.tabIndex);
    if (whole == inOption.text)
        return inOption.text;
    return inOption.fontMetrics.elidedText(whole, bar->elideMode(), inTextRoom.width(), Qt::TextShowMnemonic);
}

QSize VeskTabBarPainter::sizeFromContents(const VeskStyleOptionTab& inOption, const QWidget* inWidget) const
{
    VeskStyleOptionTab option = inOption;
    mTheme->adjustFontAndColor(&option, nullptr, inWidget, true);
    const QSize contents = labelContentsSize(labelOf(option, mTheme->tabBarSpacing(&option)), option.fontMetrics);
    QSize lying = paddedLabelSize(contents, mTheme->tabBarPadding(&option), mTheme->tabBarRadii(&option));
    // A close button, or whatever else a host puts on the tab, has a room of its own beside the label.
    const QMargins padding = mTheme->tabBarPadding(&option);
    for (const QSize& button : {option.leftButtonSize, option.rightButtonSize}) {
        if (button.isEmpty())
            continue;
        const QSize along = lyingSize(button, option.shape);
        lying.rwidth() += along.width() + mTheme->tabBarSpacing(&option);
        lying.setHeight(std::max(lying.height(), along.height() + padding.top() + padding.bottom()));
    }
    return (isSideways(option.shape) ? lying.transposed() : lying).grownBy(endInsets(option));
}

QRect VeskTabBarPainter::subElementRect(QStyle::SubElement inElement, const VeskStyleOptionTab& inOption) const
{
    const TabLayout layout = lyingLayout(inOption);
    if (inElement == QStyle::SE_TabBarTabText) {
        // Qt elides the text to this width, which runs along the bar also on a side tab.
        const VeskLabelContent content = labelOf(inOption, mTheme->tabBarSpacing(&inOption));
        const QRect text = layoutLabel(content, inOption.fontMetrics, layout.label).text;
        return text.isValid() ? text : layout.label;
    }
    const QRect button = inElement == QStyle::SE_TabBarTabLeftButton ? layout.leftButton : layout.rightButton;
    if (!isSideways(inOption.shape) || !button.isValid())
        return button;
    return turnOnto(layout.face, inOption.shape).mapRect(button);
}

std::optional<QRect> VeskTabBarPainter::scrollButtonRect(QStyle::SubElement inElement, const QStyleOption& inOption,
                                                         const QWidget* inWidget) const
{
    const auto* bar = qobject_cast<const QTabBar*>(inWidget);
    if (!bar || !isSideways(bar->shape()))
        return std::nullopt;

    // Both buttons sit at the bottom end, the one that scrolls back above the other, whatever the bar's proportions.
    const int extent = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, inWidget);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBar_ScrollButtonOverlap, nullptr, inWidget);
    const QRect& rect = inOption.rect;
    const int top = inElement == QStyle::SE_TabBarScrollLeftButton ? rect.bottom() + 1 - 2 * extent + overlap
                                                                   : rect.bottom() + 1 - extent;
    return QRect(rect.left(), top, rect.width(), extent);
}

QMargins VeskTabBarPainter::endInsets(const VeskStyleOptionTab& inOption) const
{
    const VeskCornerRadii radii = turnedToSide(mTheme->tabBarRadii(&inOption), inOption.shape);
    const bool isOnly = inOption.position == QStyleOptionTab::OnlyOneTab;
    const bool isFirst = isOnly || inOption.position == QStyleOptionTab::Beginning;
    const bool isLast = isOnly || inOption.position == QStyleOptionTab::End;
    if (isSideways(inOption.shape))
        return {0, isFirst ? radii.maxTop() : 0, 0, isLast ? radii.maxBottom() : 0};
    return {isFirst ? radii.maxLeft() : 0, 0, isLast ? radii.maxRight() : 0, 0};
}

VeskTabBarPainter::TabLayout VeskTabBarPainter::lyingLayout(const VeskStyleOptionTab& inOption) const
{
    TabLayout layout;
    layout.face = inOption.rect.marginsRemoved(endInsets(inOption));
    const bool sideways = isSideways(inOption.shape);
    const QRect lying = sideways ? QRect(QPoint(), layout.face.size().transposed()) : layout.face;
    layout.label = labelRect(lying, mTheme->tabBarPadding(&inOption), mTheme->tabBarRadii(&inOption));

    // The buttons stand at the ends of the label's room and take it from the label, which therefore never lies
    // under them. A tab read from right to left has its leading button at the right.
    const int spacing = mTheme->tabBarSpacing(&inOption);
    const auto take = [&](const QSize& inButton, bool inAtRight) {
        if (inButton.isEmpty())
            return QRect();
        const QSize size = lyingSize(inButton, inOption.shape);
        QRect& label = layout.label;
        const int top = label.top() + (label.height() - size.height()) / 2;
        const QRect button(QPoint(inAtRight ? label.right() + 1 - size.width() : label.left(), top), size);
        if (inAtRight)
            label.setRight(std::max(label.left() - 1, button.left() - 1 - spacing));
        else
            label.setLeft(std::min(label.right() + 1, button.right() + 1 + spacing));
        return button;
    };
    const bool mirrored = !sideways && inOption.direction == Qt::RightToLeft;
    layout.leftButton = take(inOption.leftButtonSize, mirrored);
    layout.rightButton = take(inOption.rightButtonSize, !mirrored);
    return layout;
}
