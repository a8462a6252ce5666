/*
 * Paints a cell's thumbnail with its overlays and handles hovers and clicks on them. A paint asks
 * the model for an image of the size from requestedSize(), lets fitted() shrink it if it is still
 * too large, centres it and records its place in mPixmapRect, from which most overlays take their
 * position. Hover and click tests on the culling badges rely on what the last paint recorded, so
 * they find nothing after the rectangle is cleared until the next paint. A new geometry clears it
 * when the size changes, and also selects the border for later paints.
 */
#include <vxwidgets/cells/elements/BItemPixmap.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/VeskBadgeDecorator.h>
#include <vxwidgets/cells/elements/CullBadges.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QGraphicsSceneEvent>
#include <QPainter>
#include <QtMath>

namespace {

constexpr int kTinyBorder = 10;
// In logical pixels; the border comes off before the device pixel ratio is multiplied in.
constexpr int kLargestRequest = 1280;
constexpr double kContainerScale = 0.65;
/// The width of the selection frame, by which a selected picture is cropped.
constexpr int kSelectionInset = 2;

/// On a thumbnail below this width, in device pixels, a preset's overlay shrinks.
constexpr int kNarrowThumbnail = 110;
constexpr int kNarrowOverlay = 30;

constexpr QColor kDurationFill(0, 0, 0, 204);

// Cuts fractions off, as rounding up could give a pixel more than the cell has.
QSize truncated(const QSizeF& inSize)
{
    return {int(inSize.width()), int(inSize.height())};
}

QSize logicalSize(const QImage& inImage)
{
    const int ratio = VXWidgetsGetDevicePixelRatio();
    return {inImage.width() / ratio, inImage.height() / ratio};
}

QRect centred(const QSize& inSize, const QSize& inRoom)
{
    // Half the spare room is rounded up, so 39 spare pixels give an offset of 20. The lower limit
    // keeps room for the selection frame even if nothing is spare.
    const auto offset = [](int inSpare) { return std::max(kSelectionInset, qCeil(inSpare * 0.5)); };
    return {QPoint(offset(inRoom.width() - inSize.width()), offset(inRoom.height() - inSize.height())), inSize};
}

QRectF shrunk(const QRectF& inRect, qreal inBy)
{
    return inRect.adjusted(inBy, inBy, -inBy, -inBy);
}

} // namespace

BItemPixmap::BItemPixmap(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemWidget(inParent)
    , BItem(inItem)
    , mBadges(std::make_unique<VeskBadgeDecorator>(inItem))
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Otherwise Qt would guess from the text whether it is rich text.
    mDuration.setTextFormat(Qt::PlainText);
}

// Defined here because the unique_ptr needs the complete VeskBadgeDecorator to delete it, and the
// header has just a forward declaration.
BItemPixmap::~BItemPixmap() = default;

int BItemPixmap::calculateBorderCorrection(const QRectF& inRect, VeskBrowserController* inController)
{
    // A width of 84 gives 4 and one of 149 gives 6. From 150 on the mode decides, and a missing
    // controller counts as 12.
    if (inRect.width() < 85)
        return 4;
    if (inRect.width() < 150)
        return 6;
    return !inController || inController->isQVBMode() || inController->mode() == VKGVMode::Plain ? 12 : 4;
}

QSize BItemPixmap::fitSize(QSize inBound, QSize inSize)
{
    const auto clamped = [](int inLength, int inLimit) { return inLength == 0 ? 0 : std::min(inLength, inLimit); };
    // A cell 10 high with a border of 12 comes in with a height of -2, which ends up as 30. A
    // length of 0 stays 0 whatever the limit.
    const int height = clamped(inSize.height(), inBound.height());
    return {clamped(inSize.width(), inBound.width()), height < 0 ? 30 : height};
}

void BItemPixmap::clearPixmapRect()
{
    // Only painting brings the rectangle back, and the badges take no clicks without it.
    mPixmapRect = {};
    update();
}

QPointF BItemPixmap::getMouseOverResolutionIndependent(const QPointF& inScenePos) const
{
    // Guards the divisions below. With the picture at (20, 10) and 200 by 100 in size, the local
    // point (70, 60) gives (0.25, 0.5); points beside the picture give values below 0 or above 1.
    if (mImageRect.isEmpty())
        return {};
    const QPointF offset = mapFromScene(inScenePos) - mImageRect.topLeft();
    return {offset.x() / mImageRect.width(), offset.y() / mImageRect.height()};
}

void BItemPixmap::addBadge(BrowserIconCode inCode, const QString& inToolTip)
{
    mBadges->addBadge(inCode, inToolTip);
}

void BItemPixmap::clearBadges()
{
    mBadges->clearBadges();
    setDuration({});
    clearPixmapRect();
}

void BItemPixmap::setDuration(const QString& inText)
{
    if (inText == mDuration.text())
        return;
    mDuration.setText(inText);
    // paintDuration() measures the text before drawing it, so it is laid out here with the same
    // font that is set there.
    if (!inText.isEmpty())
        mDuration.prepare({}, VeskFont::mainFont());
}

void BItemPixmap::setCullRejectState(BrowserItemCullRejectState inState, bool inManual)
{
    if (inState == mCullRejectState && inManual == mCullManual)
        return;
    mCullRejectState = inState;
    mCullManual = inManual;
    if (inState == BrowserItemCullRejectStateNone)
        mCullBadgeRect = {};
    // The pointer may be resting on the badge that has just changed.
    updateCullBadgeToolTip();
    update();
}

void BItemPixmap::setCullTraitBadges(int inTraits)
{
    if (inTraits == mCullTraits)
        return;
    mCullTraits = inTraits;
    updateCullBadgeToolTip();
    update();
}

bool BItemPixmap::cullRejectHit(const QPointF& inPos) const
{
    // clearPixmapRect() leaves mCullBadgeRect as it was, so it is showsCullBadge() that refuses
    // hits on the old place until the next paint.
    return showsCullBadge() && mCullBadgeRect.contains(inPos);
}

void BItemPixmap::paintCullRejectBadge(QPainter* ioPainter)
{
    if (!showsCullBadge())
        return;
    mCullBadgeRect = cullBadgeRectForPreview(mPixmapRect);
    drawCullBadge(*ioPainter, mCullBadgeRect, mCullRejectState == BrowserItemCullRejectStateRejected, mCullManual);
}

void BItemPixmap::paintCullTraitBadges(QPainter* ioPainter)
{
    if (!mPixmapRect.isEmpty())
        drawCullTraitBadges(*ioPainter, mPixmapRect, mCullTraits);
}

QString BItemPixmap::cullTraitBadgeToolTip(int inTrait)
{
    // Expects a single bit. 0 or a combination such as 3 gives an empty text, which removes the
    // tooltip.
    switch (inTrait) {
    case BrowserItemCullTraitOutOfFocus:
        return tr("Out of Focus");
    case BrowserItemCullTraitClosedEyes:
        return tr("Closed Eyes");
    default:
        return {};
    }
}

void BItemPixmap::updateCullBadgeToolTip()
{
    QString text;
    // The kept or rejected badge takes precedence, and the trait badges are looked up only when it
    // is not hit.
    if (mHovering && cullRejectHit(mHoverPos)) {
        text = cullBadgeToolTip(mCullRejectState == BrowserItemCullRejectStateRejected, mCullManual);
    } else if (mHovering && !mPixmapRect.isEmpty()) {
        QRectF badgeRect;
        text = cullTraitBadgeToolTip(cullTraitBadgeAt(mPixmapRect, mCullTraits, mHoverPos, badgeRect));
    }
    if (text != toolTip())
        setToolTip(text);
}

// The sizes are compared before the base class takes over the new geometry, after which they would
// be equal. A mere move keeps mPixmapRect, which is in the item's own coordinates.
void BItemPixmap::setGeometry(const QRectF& inRect)
{
    // Hovering lays the cell out again, and its badges have to go on taking clicks.
    if (inRect.size() != size())
        clearPixmapRect();
    if (mDrawDebugOutline)
        qDebug().nospace().noquote() << "BItemPixmap::setGeometry (" << mItem->getCacheKey().show()
                                     << ")  inGeom: " << inRect;
    QGraphicsWidget::setGeometry(inRect);
    // A null rectangle says nothing about the thumbnail's width, so the earlier border stays.
    if (!inRect.isNull())
        mBorderCorrection = calculateBorderCorrection(inRect, mItem ? mItem->controller() : nullptr);
}

QSizeF BItemPixmap::sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint) const
{
    switch (inWhich) {
    case Qt::MinimumSize:
        return {50, 50};
    case Qt::PreferredSize:
    case Qt::MaximumSize:
        return {1500, 1500};
    default:
        return inConstraint;
    }
}

void BItemPixmap::paint(QPainter* ioPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    VXDpiUtils::configureQPainterForDpi(ioPainter);
    alignToDevicePixels(ioPainter);
    paintDebugOutline(ioPainter, size());

    VeskBrowserController* controller = mItem ? mItem->controller() : nullptr;
    if (!controller || !controller->model() || !mItem->isInGrid() || !mItem->getCacheKey().isValid())
        return;

    const int border = mItem->isTinyMode() ? kTinyBorder : mBorderCorrection;
    const QSize request = requestedSize(border);
    const QImage image = fitted(
        controller->model()->imageForItem(mItem->getCacheKey(), controller->renderContext(), request, false), border);

    QPen selectionPen;
    EVXSelectionState selectionState = kVXNotSelected;
    // If the selection is not to be drawn, selectionState keeps its initial value and the picture
    // is painted without the inset.
    const bool isFramed = mDrawSelection && mItem->createPenForSelection(selectionPen, selectionState);

    const QRectF previousRect = mPixmapRect;
    const QRect place = centred(logicalSize(image), truncated(size()));
    if (image.isNull()) {
        // mPixmapRect stays, so the duration and the culling marks keep the last picture's place,
        // while mouse-over positions become (0, 0).
        mImageRect = {};
    } else {
        mPixmapRect = place;
        paintPicture(ioPainter, image, selectionState != kVXNotSelected);
    }

    if (isFramed) {
        ioPainter->setPen(selectionPen);
        ioPainter->setBrush(Qt::NoBrush);
        ioPainter->drawRect(image.isNull() ? emptyFrame(request) : place);
    }

    paintPresetOverlay(ioPainter, place.topLeft(), image.width());
    paintDuration(ioPainter);
    mStackBox.paint(ioPainter, mPixmapRect.toRect().topLeft());
    paintCullRejectBadge(ioPainter);
    paintCullTraitBadges(ioPainter);

    if (mPixmapRect != previousRect && mPixRectChangedCallback)
        mPixRectChangedCallback();
}

QSize BItemPixmap::requestedSize(int inBorder) const
{
    const QSize room = truncated(size());
    if (mItem->isContainer())
        return truncated(QSizeF(room) * kContainerScale) * VXWidgetsGetDevicePixelRatio();

    // A cell of 200 by 150 with a border of 12 has 188 by 138 left, which at a ratio of 2 makes a
    // request of 376 by 276 device pixels. A container of that size gets 130 by 97 before the
    // ratio, and no border.
    const QSize border(inBorder, inBorder);
    return fitSize(QSize(kLargestRequest, kLargestRequest) - border, room - border) * VXWidgetsGetDevicePixelRatio();
}

/// Where the selection frame goes while there is no picture yet.
QRect BItemPixmap::emptyFrame(const QSize& inRequest) const
{
    // The request is in device pixels and the frame in logical ones, so the ratio is taken out
    // again.
    const QSize frame = inRequest / VXWidgetsGetDevicePixelRatio();
    const QSize spare = truncated(size()) - frame;
    return {QPoint(spare.width() / 2, spare.height() / 2), frame};
}

QImage BItemPixmap::fitted(const QImage& inImage, int inBorder)
{
    const QSize room = truncated(size());
    const QSize border(inBorder, inBorder);
    const QSize needed = logicalSize(inImage) + border;
    // A picture that fits with its border is shown as it came, and the scaled copy is dropped to
    // free its memory. At a ratio of 1, an 800 by 600 image in a room of 200 by 150 with a border
    // of 12 is bound to 188 by 138 and comes out as 184 by 138.
    if (inImage.isNull() || (needed.width() <= room.width() && needed.height() <= room.height())) {
        mScaled = {};
        return inImage;
    }

    const QSize bound = room * VXWidgetsGetDevicePixelRatio() - border;
    // Repaints, such as those on a change of badge, reuse the copy. It is made anew when the model
    // delivers another image or when the room, border or ratio changes the bound.
    if (mScaled.sourceKey != inImage.cacheKey() || mScaled.bound != bound)
        mScaled = {inImage.cacheKey(), bound, inImage.scaled(bound, Qt::KeepAspectRatio, Qt::FastTransformation)};
    return mScaled.image;
}

void BItemPixmap::paintPicture(QPainter* ioPainter, const QImage& inImage, bool inInset)
{
    const int inset = inInset ? kSelectionInset : 0;
    const int ratio = VXWidgetsGetDevicePixelRatio();
    // An odd row or column of device pixels is left out, or the whole picture would have to be resampled to fit.
    const QRectF source(QPointF(), mPixmapRect.size() * ratio);

    // Source and target shrink by the same amount, so a selected picture is cropped and not
    // scaled. At a ratio of 2, a target of 188 by 138 becomes 184 by 134 and its source of 376 by
    // 276 becomes 368 by 268, still two device pixels to one.
    mImageRect = shrunk(mPixmapRect, inset);
    ioPainter->drawImage(mImageRect, inImage, shrunk(source, inset * ratio));
    if (mShowBadges)
        mBadges->paintBadge(ioPainter, mImageRect);
}

void BItemPixmap::paintPresetOverlay(QPainter* ioPainter, const QPoint& inOrigin, int inImageWidth) const
{
    const VeskBrowserController* controller = mItem->controller();
    if (!controller->isPresetMode() || (controller->mode() != VKGVMode::Presets && !controller->isQVBMode()))
        return;

    QImage overlay;
    if (controller->model()->isPaintIn(mItem->getCacheKey()))
        overlay = controller->getIconByCode(BrowserIconCode::PaintIn);
    else if (controller->model()->isGradientIn(mItem->getCacheKey()))
        overlay = controller->getIconByCode(BrowserIconCode::GradientIn);
    // Covers both an item with neither mark and an icon that could not be had. An item with both
    // marks shows PaintIn.
    if (overlay.isNull())
        return;

    ioPainter->drawImage(inOrigin, inImageWidth < kNarrowThumbnail ? overlay.scaledToWidth(kNarrowOverlay) : overlay);
}

void BItemPixmap::paintDuration(QPainter* ioPainter) const
{
    if (mDuration.text().isEmpty())
        return;
    const QSize textSize = mDuration.size().toSize();
    // The text must be narrower than half the picture: at a width of 101 the limit is 50, so 49 is
    // drawn and 50 is not. Without a picture rectangle the limit is 0 and nothing is drawn.
    if (textSize.width() >= int(mPixmapRect.width()) / 2)
        return;

    constexpr int kPadding = 2;
    const QRectF box(mPixmapRect.left() + 4, mPixmapRect.bottom() - textSize.height() - 2,
                     textSize.width() + 2 * kPadding, textSize.height());
    ioPainter->fillRect(box, kDurationFill);
    ioPainter->setPen(Qt::white);
    ioPainter->setFont(VeskFont::mainFont());
    ioPainter->drawStaticText(box.topLeft() + QPointF(kPadding, 0), mDuration);
}

void BItemPixmap::hoverMoveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    // Scrolling holds back only the decorator's hover handling; the culling tooltip below still
    // follows the pointer.
    if (mItem && mItem->controller() && !mItem->controller()->isUserScrolling())
        mBadges->onBadgeHover(inEvent->pos(), inEvent->screenPos());
    mHovering = true;
    mHoverPos = inEvent->pos();
    updateCullBadgeToolTip();
    QGraphicsWidget::hoverMoveEvent(inEvent);
}

void BItemPixmap::hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    // This alone empties the tooltip, as updateCullBadgeToolTip() ignores mHoverPos while it is
    // false.
    mHovering = false;
    updateCullBadgeToolTip();
    QGraphicsWidget::hoverLeaveEvent(inEvent);
}

void BItemPixmap::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    // Accepting the press makes this item receive the release as well. Other presses are ignored,
    // so that Qt offers them to the items below, among them the cell.
    inEvent->setAccepted(cullRejectHit(inEvent->pos()) || stackRect().contains(inEvent->pos()));
}

void BItemPixmap::mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent)
{
    inEvent->accept();
    // The position is tested again, so a press on a badge that is released elsewhere triggers
    // nothing. Where the two areas overlap, the culling badge wins over the stack box.
    if (cullRejectHit(inEvent->pos()))
        mItem->cullRejectClicked();
    else if (stackRect().contains(inEvent->pos()))
        mItem->stackClicked();
    else
        inEvent->ignore();
}
