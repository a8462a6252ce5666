/*
 * Keeps the include state in the check mark's icon, which toggleMark() reads back and flips. A
 * record only redraws the mark, through setMetadata(); selection and clicks go through editMark(),
 * which calls markEdited() as well, and a click alone goes on to reportIncluded(). init() has to
 * come first, as it creates the mark.
 */
#include <vxwidgets/cells/kinds/VeskIncludeMarkCellKind.h>

#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/cells/elements/BItemIconControl.h>
#include <vxwidgets/cells/elements/BItemText.h>

void VeskIncludeMarkCellKind::init(VeskBrowserModelItem*)
{
    addMarksBar();
    mIncludeMark = makeIcon(BrowserIconCode::CheckMarkOn, mTopBar);
    connect(mIncludeMark, &BItemIconControl::clicked, this, &VeskIncludeMarkCellKind::toggleMark);
    mTopBar->append(mIncludeMark, kMarkAlignment);
    fillTopBar();

    mThumbnail = addThumbnail(990);
    addNameBar();
    mBottomBar->append(makeName(mBottomBar));
}

void VeskIncludeMarkCellKind::setMetadata(const BItemMetadataParams& inMetadata)
{
    showMark(inMetadata.checked);
}

void VeskIncludeMarkCellKind::onSelectionChanged()
{
    // Deselecting does nothing here, so the photo stays included until a record or a click says
    // otherwise.
    if (mBrowserItem->selected())
        editMark(true);
}

BItemText* VeskIncludeMarkCellKind::addReading()
{
    auto* reading = makeControl<BItemText>(mTopBar);
    reading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reading->setElidable(false);
    mTopBar->append(reading, Qt::AlignRight | Qt::AlignBottom);
    return reading;
}

void VeskIncludeMarkCellKind::editMark(bool inIncluded)
{
    showMark(inIncluded);
    markEdited();
}

void VeskIncludeMarkCellKind::showMark(bool inIncluded)
{
    mIncludeMark->setIconCode(inIncluded ? BrowserIconCode::CheckMarkOn : BrowserIconCode::CheckMarkOff);
}

void VeskIncludeMarkCellKind::toggleMark()
{
    if (isMarkLocked())
        return;

    const bool included = mIncludeMark->iconCode() != BrowserIconCode::CheckMarkOn;
    editMark(included);
    // Without a handler the mark has still flipped, but nobody is told.
    if (const VXRef handler{mBrowserItem->getEditHandler()})
        reportIncluded(*handler, included);
}
