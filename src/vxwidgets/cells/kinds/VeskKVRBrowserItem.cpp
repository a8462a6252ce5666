/*
 * Stacks a thumbnail above a name bar, and accepts cells of the quick view or presets mode with a
 * Rectangle theme.
 */
#include <vxwidgets/cells/kinds/VeskKVRBrowserItem.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/cells/elements/BItemText.h>

#include <QGraphicsLinearLayout>

void VeskKVRBrowserItem::init(VeskBrowserModelItem*)
{
    mThumbnail = addThumbnail(990);
    mThumbnail->setMinimumSize(80, 65);
    mLayout->setStretchFactor(mThumbnail, 1);

    addNameBar();
    mBottomBar->append(makeName(mBottomBar));
}

bool VeskKVRBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                      ExploreItemType)
{
    // Presets mode is not proof that presets are shown, so the controller has the last word.
    return (inMode == VKGVMode::QuickView || inMode == VKGVMode::Presets)
           && inTheme->implementation() == VeskBrowserCellStyle::Rectangle && !controller()->isPresetMode();
}
