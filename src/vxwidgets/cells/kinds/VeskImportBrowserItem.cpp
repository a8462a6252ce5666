/*
 * Takes photos and videos in an import grid, and puts a second mark beside the base's check mark.
 * The base's init() calls fillTopBar(), so the mark exists by the time setMetadata() shows or
 * hides it for a record. Hover events try the mark's tooltip first.
 */
#include <vxwidgets/cells/kinds/VeskImportBrowserItem.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/cells/elements/BItemIconControl.h>

#include <QGraphicsSceneHoverEvent>

bool VeskImportBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                         ExploreItemType inType)
{
    return inMode == VKGVMode::Photos && inTheme->implementation() == VeskBrowserCellStyle::Import
           && (inType == kExploreItemPhoto || inType == kExploreItemVideo);
}

void VeskImportBrowserItem::fillTopBar()
{
    mImportedMark = makeControl<BItemIconControlWTooltip>(mTopBar, tr("Already Imported"));
    mImportedMark->setIconCode(BrowserIconCode::AlreadyImported);
    mTopBar->append(mImportedMark, kMarkAlignment);
}

void VeskImportBrowserItem::setMetadata(const BItemMetadataParams& inMetadata)
{
    VeskIncludeMarkCellKind::setMetadata(inMetadata);
    mImportedMark->setVisible(inMetadata.alreadyImported);
}

void VeskImportBrowserItem::reportIncluded(VeskBrowserItemEditHandler& ioHandler, bool inIncluded)
{
    ioHandler.setChecked({key()}, inIncluded);
}

void VeskImportBrowserItem::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    // The base gets the event only if the mark did not claim it.
    if (!offerImportedToolTip(inEvent))
        VeskIncludeMarkCellKind::hoverEnterEvent(inEvent);
}

void VeskImportBrowserItem::hoverMoveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    offerImportedToolTip(inEvent);
}

bool VeskImportBrowserItem::offerImportedToolTip(const QGraphicsSceneHoverEvent* inEvent) const
{
    // Visibility has to be asked separately, since contains() tests only the shape and a hidden
    // mark would still claim the pointer. The position arrives in the cell's coordinates and is
    // mapped to the mark's own.
    if (isUserScrolling() || !mImportedMark->isVisible()
        || !mImportedMark->contains(mImportedMark->mapFromItem(mBrowserItem, inEvent->pos())))
        return false;

    controller()->setTooltipItem(mImportedMark->toolTipText(), inEvent->screenPos(), true, false);
    return true;
}
