/*
 * Keeps the widgets that a kind puts into its cell, and turns the cell's state and metadata into
 * what they show. addPart(), addBar() and addThumbnail() record each widget in mParts, which owns
 * it, and see that it enters the cell's layout; removeFromLayout() later walks the same list. Size
 * changes pass through setGeometry() to resized(). Static helpers translate a metadata record into
 * picture marks and badge tool tips.
 */
#include <vxwidgets/cells/kinds/VeskCellKind.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>

#include <QGraphicsLinearLayout>
#include <QPainter>

#include <algorithm>

VeskCellKind::VeskCellKind(BrowserItem* inCell, QGraphicsLinearLayout* inLayout)
    : IBrowserItemImpl(inCell, inLayout)
{
}

VeskCellKind::~VeskCellKind() = default;

void VeskCellKind::removeFromLayout()
{
    // The parts only leave the layout here. They live on until mParts is destroyed.
    for (const auto& part : mParts)
        mLayout->removeItem(part.get());
}

void VeskCellKind::setGeometry(const QRectF& inRect)
{
    // The exchange stores the new size and yields the old one, so a mere move ends here. mSize
    // starts out invalid (-1 by -1), which lets the first real size through.
    if (std::exchange(mSize, inRect.size()) != inRect.size())
        resized(inRect.size());
}

void VeskCellKind::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    updateControlVisibility(true);
}

bool VeskCellKind::ignoreMouseClick(const QPoint& inScenePos)
{
    // A hidden control keeps the place that it last had in its layout.
    return std::ranges::any_of(mClickTargets, [&](const QGraphicsItem* inControl) {
        // contains() works in the control's own coordinates, hence the mapping from the scene.
        return inControl->isVisible() && inControl->contains(inControl->mapFromScene(inScenePos));
    });
}

VeskBrowserModel* VeskCellKind::model() const
{
    return key().isValid() ? controller()->model() : nullptr;
}

bool VeskCellKind::isUserScrolling() const
{
    return controller()->isUserScrolling();
}

bool VeskCellKind::isPhotoLike(ExploreItemType inType)
{
    return inType == kExploreItemStack || VXExploreService::isPhotoAnalog(inType)
           || VXExploreService::isVideoAnalog(inType);
}

bool VeskCellKind::isInExpandedStack(const BItemMetadataParams& inMetadata)
{
    // Position 0 with a count of 1 qualifies; position -1 or a count of 0 does not.
    return inMetadata.stackPosition >= 0 && inMetadata.stackCount >= 1;
}

void VeskCellKind::addPart(QGraphicsWidget* inPart)
{
    // A layout doesn't delete widgets that it wasn't told to own, so mParts is what frees the
    // part.
    mParts.emplace_back(inPart);
    mLayout->addItem(inPart);
}

VeskCellBar* VeskCellKind::addBar(VeskCellBar::Edge inEdge)
{
    // The bar's constructor docks it at its edge, so only the ownership is left to record. Calling
    // addPart() instead would append a top bar at the bottom.
    auto* bar = new VeskCellBar(mLayout, inEdge);
    mParts.emplace_back(bar);
    return bar;
}

BItemPixmap* VeskCellKind::addThumbnail(int inMaximumSide)
{
    auto* thumbnail = makeControl<BItemPixmap>(mBrowserItem);
    thumbnail->setMaximumSize(inMaximumSide, inMaximumSide);
    addPart(thumbnail);
    return thumbnail;
}

void VeskCellKind::activateLayouts()
{
    // The cell's layout goes first because it gives the parts their sizes, within which their own
    // layouts then place the controls.
    mLayout->activate();
    for (const auto& part : mParts) {
        if (QGraphicsLayout* layout = part->layout())
            layout->activate();
    }
}

void VeskCellKind::fillToEdges()
{
    mLayout->setContentsMargins(0, 0, 0, 0);
}

void VeskCellKind::paintBarBackdrop(QPainter* ioPainter, const VeskCellBar* inBar) const
{
    // An undocked bar is hidden, so it leaves no veil over the picture.
    if (!inBar->isVisible())
        return;

    QColor veil = theme()->backgroundColor();
    veil.setAlphaF(0.5f);
    ioPainter->fillRect(inBar->geometry(), veil);
}

void VeskCellKind::requestRotation(bool inRight) const
{
    if (const VXRef handler{mBrowserItem->getEditHandler()})
        handler->rotate(mBrowserItem->selectionForMetadataOps(), inRight);
}

void VeskCellKind::showPictureState(BItemPixmap* ioThumbnail, const BItemMetadataParams& inMetadata)
{
    ioThumbnail->setDuration(inMetadata.duration);
    ioThumbnail->setStackData(inMetadata.stackCount, inMetadata.stackPosition);
    ioThumbnail->setCullRejectState(inMetadata.cullState, inMetadata.cullManual);
    ioThumbnail->setCullTraitBadges(inMetadata.cullTraits);
}

const char* VeskCellKind::badgeToolTip(BrowserIconCode inCode, const BItemMetadataParams& inMetadata)
{
    // Null stands for a badge that isn't wanted, so one result tells addBadges() both whether to
    // add the badge and with what text. The text is still untranslated: QT_TR_NOOP only marks it,
    // and addBadges() passes it to tr().
    const auto when = [](bool inWanted, const char* inText) { return inWanted ? inText : nullptr; };

    using enum BrowserIconCode;
    switch (inCode) {
    case ForeignSettings:
        return when(inMetadata.lrSettings, QT_TR_NOOP("Lr Settings"));
    case Video:
        return when(inMetadata.video, QT_TR_NOOP("Video file"));
    case Edited:
        return when(inMetadata.nonDestructiveSettings != 0, QT_TR_NOOP("Non-Destructive Settings"));
    case Version:
        return when(inMetadata.versioned, QT_TR_NOOP("Versioned photo"));
    case CloudProxy:
        return when(inMetadata.cloud, QT_TR_NOOP("Cloud photo"));
    case RawAndJpeg:
        return when(inMetadata.rawJpgGrouped, QT_TR_NOOP("Grouped RAW+JPG"));
    case SmartPhoto:
        return when(inMetadata.reEditable, QT_TR_NOOP("Re-editable Kintra"));
    case LayeredPhoto:
        return when(inMetadata.layered, QT_TR_NOOP("Layered photo"));
    case OriginalAvailable:
        return when(inMetadata.originalAvailable, QT_TR_NOOP("Original file available"));
    case NoiseReduction:
        return when(inMetadata.noiseReductionNotPreviewed,
                    QT_TR_NOOP("Quorvel AI is Not Previewed in Browse, Open the Photo to See the Results"));
    case EmbeddedPreview:
        return when(inMetadata.previewKind == BItemMetadataParams::kEmbeddedJpegPreview,
                    QT_TR_NOOP("Preview from embedded jpeg"));
    // A code without a case above gets no badge, even if a kind lists it.
    default:
        return nullptr;
    }
}
