/*
 * Lays a thumbnail between a top bar and a bottom bar that holds the name and the rotate buttons.
 * setGeometry() records whether the cell has shrunk from a roomy size to tiny, and
 * updateControlVisibility() uses that record to keep the top bar away afterwards. clearMetadata()
 * forgets the record.
 */
#include <vxwidgets/cells/kinds/VeskStandaloneFilmStripBrowserItem.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/cells/elements/BItemIconControl.h>
#include <vxwidgets/cells/elements/BItemText.h>

void VeskStandaloneFilmStripBrowserItem::init(VeskBrowserModelItem*)
{
    constexpr qreal kBottomMargin = 1;

    addMarksBar();
    mThumbnail = addThumbnail(kLargestThumbnail);

    addNameBar(kBottomMargin);
    makeRotateButtons();
    // The order of the calls puts the name between the two buttons.
    mBottomBar->append(mRotateLeft, kRotateLeftAlignment);
    mBottomBar->append(makeName(mBottomBar));
    mBottomBar->append(mRotateRight, kRotateRightAlignment);
}

bool VeskStandaloneFilmStripBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                                      ExploreItemType inType)
{
    return inMode == VKGVMode::Photos && inTheme->implementation() == VeskBrowserCellStyle::StandaloneFilmStrip
           && VXExploreService::isPhotoAnalog(inType);
}

void VeskStandaloneFilmStripBrowserItem::clearMetadata()
{
    VeskFilmStripCellKind::clearMetadata();
    mHadRoom = mTopBarGivenUp = false;
}

void VeskStandaloneFilmStripBrowserItem::setGeometry(const QRectF& inRect)
{
    VeskFilmStripCellKind::setGeometry(inRect);
    // Only shrinking counts: every cell is tiny for a moment while it is being built.
    if (!mBrowserItem->isTinyMode())
        mHadRoom = true;
    else if (mHadRoom)
        mTopBarGivenUp = true;
}

void VeskStandaloneFilmStripBrowserItem::updateControlVisibility(bool)
{
    const bool hasRoom = !mBrowserItem->isTinyMode();
    // A cell that was roomy, became tiny and grows again has mTopBarGivenUp set, so its top bar
    // stays away. Only a call with both room and mShowMetadataControls set brings it back.
    if (hasRoom && mShowMetadataControls)
        mTopBarGivenUp = false;
    mTopBar->setDocked(hasRoom && !mTopBarGivenUp);
    mBottomBar->setDocked(hasRoom);
    updateRotateButtons(mBadgesEnabled);

    using enum VeskBrowserTheme::VisibleType;
    const VeskBrowserTheme::VisibleType when = theme()->showBottomLabel();
    // With other settings than these two, the name appears only while the cell is hovered or
    // selected.
    mName->setShowText(when == AtRest || when == Always || isHoveredOrSelected());
    mName->setDrawForContainers(when == Always);
    activateLayouts();
}
