/*
 * Passes a filmstrip leader's calls on to the strip's controller by two routes. Reloads and
 * changes to single items go out as signals, while model updates, visible keys, messages and sort
 * parameters are direct calls on the controller, two of which return its answer to the leader.
 */
#include <vxwidgets/browse/filmstrip/VeskFilmstripFollower.h>

#include <vxwidgets/browse/filmstrip/VeskFilmstripController.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>

VeskFilmstripFollower::VeskFilmstripFollower(VeskFilmstripController* inController)
    : mController(inController)
{
}

void VeskFilmstripFollower::reloadModel()
{
    Q_EMIT needsReload();
}

void VeskFilmstripFollower::itemImageReady(const VXExploreKey& inKey)
{
    if (const QWidget* view = mController->view(); view && view->isVisible())
        Q_EMIT itemImageReadySignal(inKey);
}

void VeskFilmstripFollower::browserItemUpdated(const VXExploreKey& inKey)
{
    Q_EMIT browserItemUpdate(inKey);
}

void VeskFilmstripFollower::reloadItemMetadata(const VXExploreKey& inKey)
{
    Q_EMIT reloadMetadata(inKey);
}

void VeskFilmstripFollower::rekeyItem(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey)
{
    Q_EMIT rekeySignal(inOldKey, inNewKey);
}

int VeskFilmstripFollower::updateForModelChanges()
{
    return mController->updateForModelChanges();
}

std::vector<VXExploreKey> VeskFilmstripFollower::visibleKeys()
{
    return mController->visibleKeys();
}

void VeskFilmstripFollower::setMessage(const QString& inMessage)
{
    mController->setMessage(inMessage);
}

void VeskFilmstripFollower::setSortParams(const VXExploreSortParams& inParams)
{
    // Without a model the parameters are dropped, not kept for a model that comes later.
    if (VeskBrowserModel* model = mController->model())
        model->setSortParams(inParams);
}
