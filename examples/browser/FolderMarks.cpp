/*
 * Keeps marks by key; setting them schedules an update in every attached controller.
 */
#include "FolderMarks.h"

#include <vxwidgets/browser/controller/VeskBrowserController.h>

void FolderMarks::setMarks(const VXExploreKey& inKey, const BItemMetadataParams& inMarks)
{
    mMarks.insert(inKey, inMarks);
    for (VeskBrowserController* controller : std::as_const(mControllers))
        controller->scheduleBrowserItemMetaDataUpdate(inKey);
}

VXErrorStatus FolderMarks::fillMetadata(const VXExploreKey& inKey, BItemMetadataParams& outMetadata)
{
    // A key without marks leaves outMetadata as the caller passed it, and still succeeds.
    if (const auto found = mMarks.constFind(inKey); found != mMarks.cend())
        outMetadata = *found;
    return kVXSuccess;
}
