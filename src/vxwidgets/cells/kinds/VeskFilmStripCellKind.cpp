/*
 * Shows little of the metadata, and brings out both rotate buttons or neither. makeRotateButtons()
 * has to run before updateBadges() and updateRotateButtons(), which use the buttons.
 */
#include <vxwidgets/cells/kinds/VeskFilmStripCellKind.h>

#include <vxwidgets/cells/elements/BItemIconControl.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>

void VeskFilmStripCellKind::setMetadata(const BItemMetadataParams& inMetadata)
{
    // Badges from an earlier record have to go first, because addBadges() only adds.
    mThumbnail->clearBadges();
    mThumbnail->setDuration(inMetadata.duration);
    addBadges(*mThumbnail, inMetadata, {BrowserIconCode::NoiseReduction});
}

void VeskFilmStripCellKind::updateBadges(bool)
{
    mRotateLeft->refreshIconState();
    mRotateRight->refreshIconState();
}

void VeskFilmStripCellKind::makeRotateButtons()
{
    mRotateLeft = makeRotateIcon(false, mBottomBar);
    mRotateRight = makeRotateIcon(true, mBottomBar);
}

void VeskFilmStripCellKind::updateRotateButtons(bool inAllowed)
{
    const bool shown = inAllowed && offersRotation() && isHoveredOrSelected();
    mRotateLeft->setVisible(shown);
    mRotateRight->setVisible(shown);
}
