#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXExploreSortParams.h>
#include <vxcore/catalogue/VXQtPath.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/browser/VeskBrowserKinds.h>

#include <QImage>

#include <vector>

class IFilmstripFollower;
class VeskBrowserItemEditHandler;
class VeskBrowserMetadataDelegate;
class VeskBrowserRenderContext;
class VXExploreResultView;
struct __VXImage;

/// What a host's leading browser does for the filmstrip that follows it (VeskFilmstrip::setLeader(), whose class
/// comment lists what every leader must do). The strip keeps no catalogue of its own: it shows the leader's result
/// with the leader's previews, and reports its own selection changes, double clicks and badge clicks back. The strip
/// calls it on the GUI thread, and requiredPreviewLevel() also from the preview service's threads. The strip holds a
/// reference while it follows.
class VXWIDGETS_EXPORT IFilmstripLeader : public virtual CBaseCore
{
public:
    /// The list the leader shows, borrowed; null when there is nothing to show.
    virtual VXExploreResultView* resultView() = 0;
    /// The leader's preview of a photo at about that size, with one reference for the caller, or null. outAvailable
    /// false means the photo has no preview at all.
    virtual __VXImage* previewForItem(const VXExploreKey& inKey, const QSize& inSize,
                                      VeskBrowserRenderContext* inContext, bool inNoLowQualityThumbnail,
                                      bool& outAvailable, int& outLevel, int& outTag) = 0;
    virtual QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) = 0;
    virtual VXExploreKey parent(const VXExploreKey& inKey) = 0;
    virtual bool isContainer(const VXExploreKey& inKey) = 0;
    virtual VXQtPath getObjectPathByID(const VXExploreKey& inKey) = 0;
    virtual VXExploreKey getObjectIDByPath(const VXQtPath& inPath) = 0;
    /// The level that a cached thumbnail of the key must reach to be good enough. May be called on any thread.
    virtual int requiredPreviewLevel(const VXExploreKey& inKey) = 0;

    /// The strip's follower, through which the leader drives it; null when the strip stops following. Call the new
    /// follower's reloadModel() here: the strip stays empty until the first one.
    virtual void setFollower(IFilmstripFollower* inFollower) = 0;
    /// The strip changed the shared selection; the key is its most-selected one.
    virtual void followerSelectionChanged(const VXExploreKey& inKey) = 0;
    virtual void followerDoubleClicked(const VXExploreKey& inKey) = 0;
    /// Given to every cell of the strip; may be null.
    virtual VeskBrowserItemEditHandler* editHandler() = 0;
    /// Given to the strip's controller; may be null.
    virtual VeskBrowserMetadataDelegate* metadataDelegate() = 0;
    /// The strip's visible keys before (false) and after (true) each layout pass.
    virtual void followerVisibleKeys(const std::vector<VXExploreKey>& inKeys, bool inAfter) = 0;

    /// Videos, and folders and albums, become cells too.
    virtual bool sceneFlagExtraItems() = 0;
    virtual bool sceneFlagContainers() = 0;
    virtual QImage previewForFolder(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                                    int inIndex) = 0;
    virtual QImage overlayForItem(const VXExploreKey& inKey) = 0;
    virtual void stackClicked(const VXExploreKey& inKey) = 0;
    virtual void cullRejectClicked(const VXExploreKey& inKey) = 0;
};

/// How a leader drives the filmstrip that follows it. The library implements it (VeskFilmstripFollower); the leader
/// may call it from any of its threads.
class VXWIDGETS_EXPORT IFilmstripFollower
{
public:
    virtual ~IFilmstripFollower() = default;

    /// The leader's result changed: the strip asks for it again.
    virtual void reloadModel() = 0;
    /// The leader has a better preview of the key.
    virtual void itemImageReady(const VXExploreKey& inKey) = 0;
    virtual void browserItemUpdated(const VXExploreKey& inKey) = 0;
    virtual void reloadItemMetadata(const VXExploreKey& inKey) = 0;
    virtual void rekeyItem(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey) = 0;
    // The next four reach the strip directly, so call them on the GUI thread.
    virtual int updateForModelChanges() { return kVXErrorNotSupported; }
    virtual std::vector<VXExploreKey> visibleKeys() = 0;
    virtual void setMessage(const QString&) {}
    virtual void setSortParams(const VXExploreSortParams& inParams) = 0;
};
