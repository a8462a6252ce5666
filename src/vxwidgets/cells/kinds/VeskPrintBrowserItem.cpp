/*
 * Matches the cell for printable photos to Photos mode, a theme of style Print and plain photo
 * items.
 */
#include <vxwidgets/cells/kinds/VeskPrintBrowserItem.h>

bool VeskPrintBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                        ExploreItemType inType)
{
    return inMode == VKGVMode::Photos && inTheme->implementation() == VeskBrowserCellStyle::Print
           && inType == kExploreItemPhoto;
}
