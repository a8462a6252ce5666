/*
 * Builds a cell from a marks bar, a thumbnail and a centred name, for photos under the Recent
 * style.
 */
#include <vxwidgets/cells/kinds/VeskRecentBrowserItem.h>

#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/cells/elements/BItemText.h>

void VeskRecentBrowserItem::init(VeskBrowserModelItem*)
{
    addMarksBar();
    mThumbnail = addThumbnail(990);
    addNameBar(5);
    mBottomBar->append(makeName(mBottomBar), Qt::AlignCenter);
}

bool VeskRecentBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                         ExploreItemType inType)
{
    return inMode == VKGVMode::Photos && inTheme->implementation() == VeskBrowserCellStyle::Recent
           && inType == kExploreItemPhoto;
}

void VeskRecentBrowserItem::resized(const QSizeF& inSize)
{
    VeskThumbnailCellKind::resized(inSize);
    // A cell 200 high leaves the thumbnail 196. init must have run by now, as mThumbnail is not
    // tested for null.
    mThumbnail->setMaximumHeight(inSize.height() - 4);
}
