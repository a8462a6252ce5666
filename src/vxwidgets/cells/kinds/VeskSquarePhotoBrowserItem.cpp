/*
 * Paints a photo cell whose picture lies under everything else, with badges, a duration tag and a
 * stack box drawn over it. setMetadata() hands the stack, duration and badge data to the members
 * that paint() later draws from, while the picture is requested from the model at each paint.
 * Between the two bars init() puts a stretch, which keeps them at opposite edges. Pointer input
 * follows the same parts: hovering is offered to the badges, and a press to the stack box.
 */
#include <vxwidgets/cells/kinds/VeskSquarePhotoBrowserItem.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QGraphicsLinearLayout>
#include <QGraphicsSceneEvent>
#include <QPainter>
#include <QtMath>

VeskSquarePhotoBrowserItem::VeskSquarePhotoBrowserItem(BrowserItem* inCell, QGraphicsLinearLayout* inLayout)
    : VeskMetadataCellKind(inCell, inLayout,
                           {.smallTopMinimum = 18, .smallTopMaximum = 20, .smallBottom = 20, .coverPicture = true})
    , mBadges(inCell)
    , mFont(VeskFont::mainFont())
{
    mCoversBackground = true;
    // setDuration() measures the text as plain characters. Left to itself, QStaticText could take
    // it for rich text and lay it out differently.
    mDuration.setTextFormat(Qt::PlainText);
}

void VeskSquarePhotoBrowserItem::init(VeskBrowserModelItem*)
{
    fillToEdges();
    addTopBar();
    mLayout->addStretch(1);
    addBottomBar();
}

bool VeskSquarePhotoBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                              ExploreItemType inType)
{
    // A theme of another style is accepted as well, provided that its fitting type is Fill.
    return inMode == VKGVMode::Photos && isPhotoLike(inType)
           && (inTheme->implementation() == VeskBrowserCellStyle::Square
               || inTheme->fittingType() == VeskBrowserTheme::FittingType::Fill);
}

void VeskSquarePhotoBrowserItem::clearMetadata()
{
    VeskMetadataCellKind::clearMetadata();
    // An empty text has zero width, which makes mDurationSize empty, and paintDuration() then
    // draws no tag.
    setDuration({});
}

void VeskSquarePhotoBrowserItem::setMetadata(const BItemMetadataParams& inMetadata)
{
    VeskMetadataCellKind::setMetadata(inMetadata);
    mStackBox.setStack(inMetadata.stackCount, inMetadata.stackPosition);
    // The indent comes from the stack box, so setStack() has to be called first.
    setTopIndent(mStackBox.reach());
    setDuration(inMetadata.duration);

    using enum BrowserIconCode;
    // Without this, the badges of the previous metadata would remain beside the new ones.
    mBadges.clearBadges();
    addBadges(
        mBadges, inMetadata,
        {Video, Edited, Version, CloudProxy, RawAndJpeg, SmartPhoto, LayeredPhoto, NoiseReduction, EmbeddedPreview});
}

void VeskSquarePhotoBrowserItem::setDuration(const QString& inText)
{
    if (inText == mDuration.text())
        return;

    const QFontMetrics metrics(mFont);
    mDuration.setText(inText);
    mDurationSize = {metrics.horizontalAdvance(inText), metrics.height()};
}

void VeskSquarePhotoBrowserItem::updatePix()
{
    mBrowserItem->update();
}

void VeskSquarePhotoBrowserItem::paint(QPainter* ioPainter)
{
    const QSize size = cellSize();
    const QImage picture = requestPicture(size);
    // An opaque picture hides the background, so it is painted only when there is no picture or
    // when the picture may let it show through.
    if (picture.isNull() || picture.hasAlphaChannel())
        mBrowserItem->paintBackground(ioPainter);
    if (!key().isValid())
        return;

    if (!picture.isNull())
        paintPicture(ioPainter, picture, size);
    paintBarBackdrop(ioPainter, mTopBar);
    paintBarBackdrop(ioPainter, mBottomBar);
    paintDuration(ioPainter, size);
    mStackBox.paint(ioPainter, stackCorner());
}

QPoint VeskSquarePhotoBrowserItem::stackCorner() const
{
    // The box sits in the cell's corner unless a visible top bar has no room for the indent. It
    // then moves below the bar, rounded up to a whole pixel: a bottom edge at 18.4 puts it at 19.
    if (topIndentFits() || !mTopBar->isVisible())
        return {};
    return {0, qCeil(mTopBar->geometry().bottom())};
}

QImage VeskSquarePhotoBrowserItem::requestPicture(const QSize& inSize) const
{
    VeskBrowserModel* source = model();
    if (!source)
        return {};
    return source->imageForItem(key(), controller()->renderContext(), VeskCroppedPicture::requestSize(inSize), false);
}

void VeskSquarePhotoBrowserItem::paintPicture(QPainter* ioPainter, const QImage& inPicture, const QSize& inSize)
{
    mPicture.paint(ioPainter, inPicture, inSize);
    if (badgesEnabled()) {
        // Keeps the badges clear of the bottom bar: a cell 200 high with a visible bar of 20
        // leaves them the upper 180.
        const qreal covered = mBottomBar->isVisible() ? mBottomBar->size().height() : 0;
        mBadges.paintBadge(ioPainter, QRectF(0, 0, inSize.width(), inSize.height() - covered));
    }
}

void VeskSquarePhotoBrowserItem::paintDuration(QPainter* ioPainter, const QSize& inSize) const
{
    constexpr int kMargin = 2;
    // In a cell 150 wide, a duration of 74 pixels is drawn and one of 75 is left out.
    if (mDurationSize.isEmpty() || mDurationSize.width() >= inSize.width() / 2)
        return;

    const qreal bottom = mBottomBar->isVisible() ? mBottomBar->y() : inSize.height() - kMargin;
    // Without a bottom bar, a text of 30 by 14 in a cell 200 high gets a tag of 34 by 14 at (2,
    // 184). The text starts another 2 pixels in, and drawStaticText() takes its top left corner,
    // not its baseline.
    const QRectF tag(kMargin, bottom - mDurationSize.height(), mDurationSize.width() + 2 * kMargin,
                     mDurationSize.height());
    ioPainter->fillRect(tag, theme()->backgroundColor());
    ioPainter->setFont(mFont);
    ioPainter->setPen(theme()->foregroundColor());
    ioPainter->drawStaticText(tag.topLeft() + QPointF(kMargin, 0), mDuration);
}

// Badges are looked up in cell coordinates, while the tooltip needs the position on the screen, so
// both are passed on. While the user scrolls, the badges are not asked.
bool VeskSquarePhotoBrowserItem::offerBadgeToolTip(QGraphicsSceneHoverEvent* inEvent)
{
    return badgesEnabled() && !isUserScrolling()
           && mBadges.onBadgeHover(mBrowserItem->mapFromScene(inEvent->scenePos()), inEvent->screenPos());
}

void VeskSquarePhotoBrowserItem::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    // A tooltip taken by a badge keeps the base class from handling the same event.
    if (!offerBadgeToolTip(inEvent))
        VeskMetadataCellKind::hoverEnterEvent(inEvent);
}

void VeskSquarePhotoBrowserItem::hoverMoveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    offerBadgeToolTip(inEvent);
}

bool VeskSquarePhotoBrowserItem::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    // Returning false leaves a press outside the stack box unhandled here.
    if (!mStackBox.rect().contains(inEvent->pos()))
        return false;

    inEvent->accept();
    mBrowserItem->stackClicked();
    return true;
}

bool VeskSquarePhotoBrowserItem::ignoreMouseClick(const QPoint& inScenePos)
{
    // mousePressEvent() already deals with a press on the stack box, so the same spot is reported
    // as one to ignore.
    return VeskMetadataCellKind::ignoreMouseClick(inScenePos)
           || mStackBox.rect().contains(mBrowserItem->mapFromScene(inScenePos));
}
