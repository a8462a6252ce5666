/*
 * Filters the catalogue's changes down to metadata changes of photos with a cell on screen, and
 * schedules an update for each through the controller.
 */
#include <vxwidgets/browse/filmstrip/VeskFilmstripControllerListener.h>

#include <vxwidgets/browse/filmstrip/VeskFilmstripController.h>

VeskFilmstripControllerListener::VeskFilmstripControllerListener(VeskFilmstripController* inController)
    : mController(inController)
{
}

void VeskFilmstripControllerListener::setController(VeskFilmstripController* inController)
{
    // Shares its lock with message(), so it returns only once a running delivery has finished. The
    // mutex isn't recursive, so nothing called during a delivery may come back here.
    const std::scoped_lock lock(mLock);
    mController = inController;
}

void VeskFilmstripControllerListener::message(const std::vector<_VXExploreServiceChange>& inChanges)
{
    const std::scoped_lock lock(mLock);
    if (!mController)
        return;
    for (const _VXExploreServiceChange& change : inChanges) {
        if (!VXExploreService::isPhotoAnalog(change.itemType) || !(change.changeFlags & kVXExploreChangeMetadata))
            continue;
        // Most changes are of photos scrolled out of view; the set answers those without the controller's lock.
        if (mController->isKeyInVisibleCache(change.key) && mController->getBrowserItemByID(change.key))
            mController->scheduleBrowserItemMetaDataUpdate(change.key);
    }
}
