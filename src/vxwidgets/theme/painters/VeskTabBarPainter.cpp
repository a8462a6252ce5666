#include <vxwidgets/theme/painters/VeskTabBarPainter_p.h>

#include <vxwidgets/theme/VeskStateGroups_p.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

namespace {

VeskLabelContent labelOf(const VeskStyleOptionTab& inOption, int inSpacing)
{
    return {.icon = inOption.icon, .iconSize = inOption.iconSize, .text = inOption.text, .spacing = inSpacing};
}

} // namespace

void VeskTabBarPainter::drawBase(const QStyleOptionTabBarBase& inOption, QPainter* inPainter) const
{
    const QColor color = mTheme->colorPalette().color(VeskStateGroups::groupOf(&inOption), VeskPalette::TabBarBorder);
    drawBottomLine(inPainter, inOption.rect, color, 1);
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
                             mTheme->tabBarRadii(&inOption));
}

void VeskTabBarPainter::drawLabel(const VeskStyleOptionTab& inOption, QPainter* inPainter) const
{
    const QRect face = inOption.rect.marginsRemoved(endInsets(inOption));
    drawControlLabel(labelOf(inOption, mTheme->tabBarSpacing(&inOption)),
                     labelRect(face, mTheme->tabBarPadding(&inOption), mTheme->tabBarRadii(&inOption)), inOption,
                     inPainter);
}

QSize VeskTabBarPainter::sizeFromContents(const VeskStyleOptionTab& inOption, const QWidget* inWidget) const
{
    VeskStyleOptionTab option = inOption;
    mTheme->adjustFontAndColor(&option, nullptr, inWidget, true);
    const QSize contents = labelContentsSize(labelOf(option, mTheme->tabBarSpacing(&option)), option.fontMetrics);
    return paddedLabelSize(contents, mTheme->tabBarPadding(&option), mTheme->tabBarRadii(&option))
        .grownBy(endInsets(option));
}

QMargins VeskTabBarPainter::endInsets(const VeskStyleOptionTab& inOption) const
{
    const VeskCornerRadii radii = mTheme->tabBarRadii(&inOption);
    const bool isOnly = inOption.position == QStyleOptionTab::OnlyOneTab;
    const bool isFirst = isOnly || inOption.position == QStyleOptionTab::Beginning;
    const bool isLast = isOnly || inOption.position == QStyleOptionTab::End;
    return {isFirst ? radii.maxLeft() : 0, 0, isLast ? radii.maxRight() : 0, 0};
}
