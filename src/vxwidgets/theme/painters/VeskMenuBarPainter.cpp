/*
 * Paints a menu bar's items and its bare stretches, and measures them. Each method works on its
 * own copy of the option, so what the theme or a cleared state flag changes there never reaches
 * the caller. Painting and measuring an item both take their padding from the theme's
 * menuBarItemPadding, and the two must stay in step.
 */
#include <vxwidgets/theme/painters/VeskMenuBarPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyle.h>

#include <QStyleOptionMenuItem>

void VeskMenuBarPainter::drawItem(const QStyleOptionMenuItem& inOption, QPainter* inPainter,
                                  const QWidget* inWidget) const
{
    QStyleOptionMenuItem option = inOption;
    mTheme->adjustMenuBarFontAndColor(&option, inWidget, false);

    const VeskPainterGuard guard(inPainter);
    if (option.state & QStyle::State_Sunken) {
        const int radius = mTheme->menuBarItemRadius(&option);
        inPainter->setPen(mTheme->menuBarLineColor(&option));
        inPainter->setBrush(mTheme->menuBarBackgroundBrush(&option));
        // Round at the top and square at the bottom, where the face meets the open menu.
        drawRoundedRectWithRadii(inPainter, option.rect, radius, radius, 0, 0);
    }

    inPainter->setFont(option.font);
    inPainter->setPen(paletteColor(option, QPalette::Text));
    inPainter->drawText(option.rect.marginsRemoved(mTheme->menuBarItemPadding(&option)),
                        Qt::AlignCenter | Qt::TextDontClip | mnemonicFlags(option, inWidget), option.text);
}

void VeskMenuBarPainter::drawEmptyArea(const QStyleOptionMenuItem& inOption, QPainter* inPainter) const
{
    QStyleOptionMenuItem option = inOption;
    // The theme sees the whole option when it picks the brush, so a leftover press or selection
    // must not tint the bare bar.
    option.state &= ~(QStyle::State_Selected | QStyle::State_Sunken);
    inPainter->fillRect(option.rect, mTheme->menuBarBackgroundBrush(&option));
}

QSize VeskMenuBarPainter::sizeFromContents(QStyle::ContentsType inType, const QStyleOptionMenuItem& inOption,
                                           const QSize& inContentsSize, const QWidget* inWidget) const
{
    QStyleOptionMenuItem option = inOption;
    mTheme->adjustMenuBarFontAndColor(&option, inWidget, true);
    const QSize text(option.fontMetrics.horizontalAdvance(option.text), option.fontMetrics.height());
    const QSize item = text.grownBy(mTheme->menuBarItemPadding(&option));
    // Other contents keep their width and get at least an item's height: 300 by 10 with an item 24
    // high gives 300 by 24.
    return inType == QStyle::CT_MenuBarItem
               ? item
               : QSize(inContentsSize.width(), std::max(inContentsSize.height(), item.height()));
}
