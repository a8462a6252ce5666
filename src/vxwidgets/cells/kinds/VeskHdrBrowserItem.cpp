/*
 * Shows a bracketed photo's exposure, include mark and base mark. The base mark's icon is where
 * this class keeps the base state: showBase() sets it and isBase() reads it. While a photo is the
 * base, its include mark is locked.
 */
#include <vxwidgets/cells/kinds/VeskHdrBrowserItem.h>

#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/cells/elements/BItemIconControl.h>
#include <vxwidgets/cells/elements/BItemText.h>

bool VeskHdrBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                      ExploreItemType inType)
{
    return inMode == VKGVMode::Photos && inTheme->implementation() == VeskBrowserCellStyle::HdrBracket
           && inType == kExploreItemPhoto;
}

void VeskHdrBrowserItem::fillTopBar()
{
    mBaseMark = makeIcon(BrowserIconCode::BaseExposureOff, mTopBar);
    connect(mBaseMark, &BItemIconControl::clicked, this, &VeskHdrBrowserItem::makeBase);
    mTopBar->append(mBaseMark, kMarkAlignment);
    mExposure = addReading();
}

void VeskHdrBrowserItem::setMetadata(const BItemMetadataParams& inMetadata)
{
    // A record for the photo in mEditedKey skips the base class's part and refreshes only the base
    // mark and the exposure. Another photo clears the key and is shown in full.
    if (mEditedKey != key()) {
        mEditedKey = {};
        VeskIncludeMarkCellKind::setMetadata(inMetadata);
    }
    showBase(inMetadata.baseExposure);
    mExposure->setText(QStringLiteral("EV %1").arg(inMetadata.exposureText), true, false);
}

bool VeskHdrBrowserItem::isMarkLocked() const
{
    return isBase() || VeskIncludeMarkCellKind::isMarkLocked();
}

void VeskHdrBrowserItem::reportIncluded(VeskBrowserItemEditHandler& ioHandler, bool inIncluded)
{
    ioHandler.setBracketIncluded({key()}, inIncluded);
}

bool VeskHdrBrowserItem::isBase() const
{
    return mBaseMark->iconCode() == BrowserIconCode::BaseExposureOn;
}

void VeskHdrBrowserItem::showBase(bool inBase)
{
    mBaseMark->setIconCode(inBase ? BrowserIconCode::BaseExposureOn : BrowserIconCode::BaseExposureOff);
}

void VeskHdrBrowserItem::makeBase()
{
    // A click can't take the base mark away, and a repeated one reports nothing.
    if (isBase())
        return;

    // The icon changes before the host is told, so isBase() is already true during the calls
    // below.
    showBase(true);
    editMark(true);
    // A copy, since the host may sort the bracket anew and give this cell to another photo.
    if (const VXRef handler{mBrowserItem->getEditHandler()})
        handler->setBaseExposure(VXExploreKey(key()), false);
}
