/*
 * Shows one row as a text control for the name and an icon that paint() draws straight onto the
 * cell. init() builds the control only with a PresetList theme, so a null mName marks a row that
 * stays empty. The icon isn't stored: icon() works it out at each paint from the model, the hover
 * state and the selection. isOnHeart() serves both the press that toggles a favourite and
 * ignoreMouseClick(), so the two agree on where the heart is.
 */
#include <vxwidgets/cells/kinds/VeskListBrowserItem.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/cells/elements/BItemText.h>
#include <vxwidgets/cells/kinds/VeskPresetHearts_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QGraphicsLinearLayout>
#include <QGraphicsSceneEvent>
#include <QPainter>

namespace {

constexpr int kHeartSlack = 3;

const QImage& categoryArrow()
{
    static const QImage sArrow = VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/LeftAndRightArrows/RightArrow.png"));
    return sArrow;
}

} // namespace

VeskListBrowserItem::VeskListBrowserItem(BrowserItem* inCell, VeskBrowserTheme* inTheme,
                                         QGraphicsLinearLayout* inLayout)
    : VeskCellKind(inCell, inLayout)
{
    mTheme.reset(inTheme);
    VeskListBrowserItem::refreshCellStyle(inTheme);
}

int VeskListBrowserItem::listRowHeight()
{
    const QFontMetrics metrics(VeskFont::largeFont());
    // With a descent of 4, an ascent of 15 and capitals 11 high, a row is 3 * 4 + 15 + 11 = 38
    // high.
    return 3 * metrics.descent() + metrics.ascent() + metrics.capHeight();
}

void VeskListBrowserItem::init(VeskBrowserModelItem*)
{
    if (!hasListTheme())
        return;

    mRow = addBar(VeskCellBar::Edge::Bottom);
    mRow->makeRow(0, {6, 6, 6, 6});

    mName = makeControl<BItemText>(mRow);
    mName->setFont(VeskFont::largeFont());
    mName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mName->setDrawForContainers(true);
    mName->setElideToolTip(true);
    mRow->append(mName);
}

bool VeskListBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                       ExploreItemType)
{
    // The style has to match the one this cell was built with, because init() decided by it
    // whether there is a name at all.
    return inMode == VKGVMode::Presets && mTheme && mTheme->implementation() == inTheme->implementation()
           && controller()->isPresetMode();
}

bool VeskListBrowserItem::getFixedHeight(int& outHeight)
{
    if (hasListTheme())
        outHeight = listRowHeight();
    return hasListTheme();
}

void VeskListBrowserItem::refreshCellStyle(VeskBrowserTheme* inTheme)
{
    if (inTheme)
        inTheme->setShowSelectionBand(false);
}

void VeskListBrowserItem::updateText(bool inElideNow)
{
    if (mName)
        mName->showLabel(VeskBrowserLabelType::Name, inElideNow);
}

void VeskListBrowserItem::updatePix()
{
    mBrowserItem->update();
}

void VeskListBrowserItem::updateSubElements()
{
    if (mName)
        mName->update();
}

void VeskListBrowserItem::resized(const QSizeF& inSize)
{
    if (mRow)
        mRow->row()->setMaximumWidth(inSize.width());
}

QImage VeskListBrowserItem::icon() const
{
    // The order counts: a category gets its arrow whatever the model says, a favourite keeps its
    // heart at rest, and other presets offer one only while hovered or selected.
    if (mBrowserItem->isContainer())
        return categoryArrow();
    if (model() && model()->needsFavoriteIcon(key()))
        return presetHeart(true);
    return isHoveredOrSelected() ? presetHeart(false) : QImage();
}

QRect VeskListBrowserItem::iconRect(const QImage& inIcon) const
{
    // Callers have to check mName first. The icon hangs a third of the text's top below it: a name
    // at 6 puts the icon at 6 + 6 / 3 = 8.
    const int textTop = int(mName->y());
    return {QPoint(cellSize().width() - inIcon.width() + inIcon.width() / 3, textTop + textTop / 3),
            inIcon.size() / VXWidgetsGetDevicePixelRatio()};
}

bool VeskListBrowserItem::isOnHeart(const QPointF& inPos) const
{
    if (!mName || mBrowserItem->isContainer())
        return false;
    // The slack widens every side, so a heart of 12 by 12 answers within 18 by 18.
    return QRectF(iconRect(presetHeart(true)).adjusted(-kHeartSlack, -kHeartSlack, kHeartSlack, kHeartSlack))
        .contains(inPos);
}

void VeskListBrowserItem::paint(QPainter* ioPainter)
{
    if (!mName)
        return;

    const VeskStyleTheme& style = VeskStyleTheme::instance();
    mName->setTextColor(isHoveredOrSelected() ? style.highlightedTextColor() : style.windowTextColor());
    if (const QImage image = icon(); !image.isNull())
        ioPainter->drawImage(iconRect(image), image);
}

void VeskListBrowserItem::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    // Scrolling holds back the tooltip alone. The hover state is set regardless, since
    // mousePressEvent() refuses the heart without it.
    if (mName && !isUserScrolling())
        mName->offerToolTip(inEvent->screenPos());
    mBrowserItem->setHovering(true);
}

void VeskListBrowserItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    mBrowserItem->setHovering(false);
}

bool VeskListBrowserItem::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (!mBrowserItem->hovering() || !isOnHeart(inEvent->pos()))
        return false;
    // A copy, since a list of favourites may give this cell to another preset on the spot.
    if (VeskBrowserModel* source = model())
        source->toggleFavorite(VXExploreKey(key()));
    return true;
}

bool VeskListBrowserItem::ignoreMouseClick(const QPoint& inScenePos)
{
    return isOnHeart(mBrowserItem->mapFromScene(inScenePos));
}
