// What a model answers to everything that its subclass doesn't deal with.

#include <vxwidgets/browser/model/VeskBrowserModel.h>

namespace {

/// What the operations on paths answer in place of kVXErrorNotSupported. Hosts test for it.
constexpr VXErrorStatus kUnhandled = -1;

} // namespace

// Drops the parameters and calls the shorter form virtually, so a subclass that implements only
// that one is still reached when the controller passes parameters. A subclass that wants the
// parameters overrides this form instead.
VXErrorStatus VeskBrowserModel::createScene(VeskBrowserController* inController, const VXExploreKey& inContainer,
                                            const t_SceneParams&, VeskBrowserControllerScene*& outScene,
                                            QString& outMessage, bool inOption)
{
    return createScene(inController, inContainer, outScene, outMessage, inOption);
}

// Leaves outScene and outMessage as the caller set them, so after this status they mean nothing
// unless the caller initialised them.
VXErrorStatus VeskBrowserModel::createScene(VeskBrowserController*, const VXExploreKey&, VeskBrowserControllerScene*&,
                                            QString&, bool)
{
    return kVXErrorNotSupported;
}

// Works like the key form: the call ends up in the subclass's override of the shorter overload,
// without the parameters.
VXErrorStatus VeskBrowserModel::createScene(VeskBrowserController* inController, VXExploreResultView* inResult,
                                            const t_SceneParams&, VeskBrowserControllerScene*& outScene,
                                            QString& outMessage, bool inOption)
{
    return createScene(inController, inResult, outScene, outMessage, inOption);
}

VXErrorStatus VeskBrowserModel::createScene(VeskBrowserController*, VXExploreResultView*, VeskBrowserControllerScene*&,
                                            QString&, bool)
{
    return kVXErrorNotSupported;
}

// An empty key reads as the top of the tree, so without an override every key looks like a
// top-level one.
VXExploreKey VeskBrowserModel::parent(const VXExploreKey&)
{
    return {};
}

// Does not consult parent(): a subclass that has a hierarchy must override both, or the two
// contradict each other.
bool VeskBrowserModel::isChildOf(const VXExploreKey&, const VXExploreKey&)
{
    return false;
}

VXExploreKey VeskBrowserModel::rootKey() const
{
    return {};
}

// Stores nothing, so rootKey() stays empty. A subclass with a root that can be set overrides the
// pair.
void VeskBrowserModel::setRootKey(const VXExploreKey&) {}

VXQtPath VeskBrowserModel::getObjectPathByID(const VXExploreKey&)
{
    return {};
}

VXExploreKey VeskBrowserModel::getObjectIDByPath(const VXQtPath&)
{
    return {};
}

// outKey is not written, so the caller must test the status before using it.
VXErrorStatus VeskBrowserModel::explorePath(const VXQtPath&, const VXQtPathFilter&, int, bool, int, bool, int,
                                            __VXProgress*, VXExploreKey&)
{
    return kUnhandled;
}

bool VeskBrowserModel::alreadyProcessed(const VXQtPath&)
{
    return false;
}

VXErrorStatus VeskBrowserModel::updateModelMapPath(const VXQtPath&, const VXQtPath&)
{
    return kUnhandled;
}

VXErrorStatus VeskBrowserModel::rename(const VXExploreKey&, const VXExploreKey&)
{
    return kUnhandled;
}

// Unlike rename() and the path operations above, this answers kVXErrorNotSupported, so a host that
// tests for kUnhandled alone doesn't catch it.
VXErrorStatus VeskBrowserModel::addFolder(const QString&)
{
    return kVXErrorNotSupported;
}

void VeskBrowserModel::setPauseFSWatcher(bool) {}

bool VeskBrowserModel::isChecked(const VXExploreKey&)
{
    return false;
}

bool VeskBrowserModel::isImageFileValid(const VXExploreKey&)
{
    return false;
}

bool VeskBrowserModel::isFullSize(const VXExploreKey&)
{
    return false;
}

QImage VeskBrowserModel::previewForFolder(const VXExploreKey&, VeskBrowserRenderContext*, const QSize&, int)
{
    return {};
}

QImage VeskBrowserModel::overlayForItem(const VXExploreKey&)
{
    return {};
}

// The four cache and queue hooks from here on are empty because this class keeps neither a
// thumbnail cache nor a queue; a subclass that does overrides them.
void VeskBrowserModel::clearThumbnailCache() {}

void VeskBrowserModel::clearWaitingQueue(bool) {}

void VeskBrowserModel::clearLocalResizedImageCache() {}

void VeskBrowserModel::removeFromLocalResizedImageCache(const VXExploreKey&) {}

bool VeskBrowserModel::isPresetMode()
{
    return false;
}

bool VeskBrowserModel::isFactoryPresetModel()
{
    return false;
}

// The favourites flags are independent: this one isn't derived from the factory and user variants
// below, so a subclass overrides each one that applies.
bool VeskBrowserModel::isFavoritesModel()
{
    return false;
}

bool VeskBrowserModel::isFactoryFavoritesModel()
{
    return false;
}

bool VeskBrowserModel::isUserFavoritesModel()
{
    return false;
}

VXExploreKey VeskBrowserModel::getFactoryItemID()
{
    return {};
}

VXExploreKey VeskBrowserModel::getFactoryFavoritesItemID()
{
    return {};
}

VXExploreKey VeskBrowserModel::getUserFavoritesItemID()
{
    return {};
}

VXExploreKey VeskBrowserModel::getUserPresetsItemID()
{
    return {};
}

bool VeskBrowserModel::needsFavoriteIcon(const VXExploreKey&)
{
    return false;
}

void VeskBrowserModel::toggleFavorite(const VXExploreKey&) {}

bool VeskBrowserModel::isPaintIn(const VXExploreKey&)
{
    return false;
}

bool VeskBrowserModel::isGradientIn(const VXExploreKey&)
{
    return false;
}

void VeskBrowserModel::activate() {}

void VeskBrowserModel::deactivate() {}

void VeskBrowserModel::dump() {}
