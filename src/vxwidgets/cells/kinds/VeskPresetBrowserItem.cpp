/*
 * Paints a preset or a category as a tile. init() picks the layout by the theme's style:
 * PresetTile gets a picture area, Square paints over the whole cell, and any other style leaves
 * the parts null, hence the checks. Painting a preview also stores mPictureRect, which places the
 * heart; while it is empty, hasHeart() is false and the insert marker has no rectangle, so neither
 * can be hit. Categories never set it.
 */
#include <vxwidgets/cells/kinds/VeskPresetBrowserItem.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/cells/elements/BItemText.h>
#include <vxwidgets/cells/elements/BItemWidget.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QGraphicsLinearLayout>
#include <QGraphicsSceneEvent>
#include <QPainter>

namespace {

constexpr int kLargestPreview = 1280;

const QImage& insertMarker()
{
    static const QImage sMarker = VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/Browse/BrowseInsert.png"));
    return sMarker;
}

QSize wholeSize(const QGraphicsWidget* inWidget)
{
    return {int(inWidget->size().width()), int(inWidget->size().height())};
}

QSize previewSize(const QSize& inArea, int inBorder)
{
    const QSize border(inBorder, inBorder);
    // The border comes off the limit as well as the area: with a border of 4, no more than 1276 by
    // 1276 is asked for.
    return BItemPixmap::fitSize(QSize(kLargestPreview, kLargestPreview) - border, inArea - border);
}

/// Centres a picture in the area, with the border at both ends of its longer side. A picture that is yet to come is
/// taken to have the area's shape.
QRect fittedRect(const QSize& inPicture, const QSize& inArea, int inBorder)
{
    // Also keeps the divisions below from dividing by zero, as an empty picture borrows the area's
    // shape.
    if (inArea.isEmpty())
        return {};

    const QSizeF shape = inPicture.isEmpty() ? inArea : inPicture;
    const QSizeF room = inArea - QSize(inBorder, inBorder);
    // Example: a picture of 300 by 200 in an area of 200 by 200 with a border of 4 has room for
    // 196. It becomes 192 wide and 200 * 196 / 300 = 130 high, at (4, 34). A square picture takes
    // the second branch.
    QSizeF size = shape.width() > shape.height()
                      ? QSizeF(room.width() - inBorder, shape.height() * room.width() / shape.width())
                      : QSizeF(shape.width() * room.height() / shape.height(), room.height() - inBorder);

    QPointF corner((inArea.width() - size.width()) / 2, (inArea.height() - size.height()) / 2);
    // A shorter side that just fills the area is kept off the edges too.
    const int inset = inBorder / 2;
    if (corner.x() == 0) {
        corner.rx() = inset;
        size.rwidth() -= inBorder;
    }
    // Example: a 2:1 picture in an area of 204 by 100 with a border of 4 comes out exactly 100
    // high. It is moved down to 2 and cut to 96.
    if (corner.y() == 0) {
        corner.ry() = inset;
        size.rheight() -= inBorder;
    }
    // The shorter side can exceed an area of a very different shape, and a border wider than the
    // area makes sizes negative. Both are brought back into range, as is a negative corner below.
    size = size.boundedTo(inArea).expandedTo({0, 0});
    return {qMax(0, int(corner.x())), qMax(0, int(corner.y())), int(size.width()), int(size.height())};
}

} // namespace

void VeskPresetBrowserItem::init(VeskBrowserModelItem*)
{
    // Without a theme the style is None, so no part is built and the tile stays blank.
    const VeskBrowserCellStyle style = mTheme ? mTheme->implementation() : VeskBrowserCellStyle::None;
    if (style == VeskBrowserCellStyle::PresetTile) {
        mPictureArea = addPictureArea();
        mPictureArea->setMaximumSize(990, 990);
        if (mBrowserItem->isContainer())
            mLayout->setStretchFactor(mPictureArea, 1);
        addNameBar();
    } else if (style == VeskBrowserCellStyle::Square) {
        mSquareArea = addPictureArea();
        mSquareArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        addNameBar();
    }
}

QGraphicsWidget* VeskPresetBrowserItem::addPictureArea()
{
    auto* area = new BItemWidget(mBrowserItem);
    area->setMinimumSize(80, 65);
    addPart(area);
    return area;
}

void VeskPresetBrowserItem::addNameBar()
{
    mNameBar = addBar(VeskCellBar::Edge::Bottom);
    mNameBar->makeRow(0, {2, 0, 2, 1});

    mName = makeControl<BItemText>(mNameBar);
    mName->setDrawForContainers(true);
    mName->setElideToolTip(true);
    mNameBar->append(mName);
}

void VeskPresetBrowserItem::updateControlVisibility(bool)
{
    if (mNameBar)
        mNameBar->setDocked(!mBrowserItem->isTinyMode());
}

void VeskPresetBrowserItem::updateText(bool inElideNow)
{
    if (mName)
        mName->showLabel(VeskBrowserLabelType::Name, inElideNow);
}

void VeskPresetBrowserItem::updateSubElements()
{
    if (mPictureArea)
        mPictureArea->update();
}

void VeskPresetBrowserItem::resized(const QSizeF& inSize)
{
    if (mNameBar)
        mNameBar->row()->setMaximumWidth(inSize.width());
    // Replaces the limit of 990 from init() with the cell's own size.
    if (mPictureArea)
        mPictureArea->setMaximumSize(inSize - QSizeF(2, 2));
}

void VeskPresetBrowserItem::offerToolTip(const QPoint& inScreenPos) const
{
    if (mName)
        mName->offerToolTip(inScreenPos);
}

QPoint VeskPresetBrowserItem::heartPosition(const QSize& inHeart) const
{
    // topRight() is the last column inside the picture. For a picture 192 wide at x = 4 that is
    // 195, so a heart 16 wide starts at 195 - 16 - 1 = 178.
    return mPictureRect.topRight() + QPoint(-inHeart.width() - 1, 1);
}

bool VeskPresetBrowserItem::hasHeart() const
{
    return !mPictureRect.isEmpty() && VeskPresetTileCellKind::hasHeart();
}

void VeskPresetBrowserItem::setInsertMarkerPosition(std::optional<QPoint> inPosition)
{
    mInsertMarkerPosition = inPosition;
    updatePix();
}

QRect VeskPresetBrowserItem::insertMarkerRect() const
{
    if (!mInsertMarkerPosition || !isLit() || !hasHeart())
        return {};

    // The marker may be a third of the cell's height wide and as high as the heart is wide. In a
    // cell 120 high with a heart 16 wide the box is 40 by 16, and an image of 60 by 30 shrinks to
    // 32 by 16.
    const QSize room(cellSize().height() / 3, heartSize().width());
    return {*mInsertMarkerPosition, insertMarker().size().scaled(room, Qt::KeepAspectRatio)};
}

bool VeskPresetBrowserItem::isOnControl(const QPoint& inPos) const
{
    return insertMarkerRect().contains(inPos) || VeskPresetTileCellKind::isOnControl(inPos);
}

bool VeskPresetBrowserItem::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    // An empty rectangle contains no point, so without a marker each press goes to the base.
    if (!insertMarkerRect().contains(inEvent->pos().toPoint()))
        return VeskPresetTileCellKind::mousePressEvent(inEvent);

    controller()->emitInsertPreset(VXExploreKey(key()));
    return true;
}

void VeskPresetBrowserItem::paint(QPainter* ioPainter)
{
    if (mSquareArea)
        paintSquarePreview(ioPainter);
    else if (mPictureArea && mBrowserItem->isContainer())
        paintCategory(ioPainter);
    else if (mPictureArea)
        paintFittedPreview(ioPainter);

    // Has to follow the picture, which would otherwise cover the heart, and which has just updated
    // the rectangle that places it.
    paintHeart(ioPainter);
    if (const QRect marker = insertMarkerRect(); !marker.isEmpty()) {
        ioPainter->setRenderHint(QPainter::SmoothPixmapTransform);
        ioPainter->drawImage(marker, insertMarker());
    }
}

void VeskPresetBrowserItem::paintCategory(QPainter* ioPainter) const
{
    const QSize area = wholeSize(mPictureArea);
    const QImage image = picture(area);
    if (image.isNull())
        return;

    const int ratio = VXWidgetsGetDevicePixelRatio();
    // The image is counted in device pixels: one 200 wide at a ratio of 2 takes 100, and in an
    // area 120 wide it starts at 20 / 2 + 0.5 = 10.5.
    const QSize size(image.width() / ratio, image.height() / ratio);
    const QSizeF spare = area - size;
    ioPainter->drawImage(QRectF(QPointF(spare.width() / 2 + 0.5, spare.height() / 2 + 0.5), size), image);
}

void VeskPresetBrowserItem::paintFittedPreview(QPainter* ioPainter)
{
    const QSize area = wholeSize(mPictureArea);
    const int border = BItemPixmap::calculateBorderCorrection(mPictureArea->geometry(), controller());
    const QImage preview = picture(previewSize(area, border));

    // Set even if the preview is still null. The rectangle then takes the area's shape, so the
    // heart needn't wait.
    mPictureRect = fittedRect(preview.size(), area, border);
    mPreview.paint(ioPainter, preview, preview.rect(), mPictureRect);
    paintSliderBackdrop(ioPainter, mPictureRect);
}

void VeskPresetBrowserItem::paintSquarePreview(QPainter* ioPainter)
{
    const int border = BItemPixmap::calculateBorderCorrection(mBrowserItem->geometry(), controller());
    const QImage preview = picture(VeskCroppedPicture::requestSize(previewSize(cellSize(), border)));

    // The heart sits on the picture's corner, so it waits for the picture.
    if (!preview.isNull()) {
        mPictureRect = QRect({}, cellSize()).adjusted(2, 2, -2, -2);
        // However small the preview: stretching all of it over the tile would distort it.
        mPreview.paint(ioPainter, preview, VeskCroppedPicture::middleSquare(preview.size(), {0, 0}), mPictureRect);
        paintSliderBackdrop(ioPainter, mPictureRect);
    }
    // No null check is needed, as init() makes the name bar along with the square area. An alpha
    // of 204 out of 255 lets a fifth of the picture show through behind the name.
    if (mNameBar->isVisible())
        ioPainter->fillRect(mNameBar->geometry(), QColor(0, 0, 0, 204));
}
