#pragma once

#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/browse/filmstrip/IFilmstripLeader.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>

#include <functional>

class VXNDPresetWrapper;
class VXQtPhotoBuilder;

/// The model behind a filmstrip: it answers every question about the items by asking the strip's leader, and resizes
/// the leader's previews into a cache of its own. What it adds is the preview of a photo with settings of its own (a
/// preset applied to it): it opens the photo through the preview service, renders it with those settings and shows
/// the render in the photo's place. VeskFilmstrip makes it; a host only reaches it for those settings.
class VXWIDGETS_EXPORT VeskFilmstripModel : public VeskBrowserModel
{
    Q_OBJECT

public:
    using PhotoBuilderFactory = std::function<VXQtPhotoBuilder*()>;

    VeskFilmstripModel();
    /// Cuts off the cache's callbacks and the preview jobs, and waits for those that run.
    ~VeskFilmstripModel() override;

    /// Takes a reference to the new leader before it lets go of the old one. Null is allowed.
    void setLeader(IFilmstripLeader* inLeader);
    /// Makes the builder of the request that opens a photo's file; the model deletes each builder it is given.
    void setMakePhotobuilderFunc(const PhotoBuilderFactory& inFactory);
    VeskBrowserCache* cache() const { return mCache.get(); }
    /// The next thumbnail request sets the size again.
    void clearLastSize();

    /// Asks the leader again for the key's preview, at the size last asked for.
    void reprocessPreview(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext);
    /// Gives a photo settings of its own, and starts opening it.
    void setPhotoThumbnail(const VXExploreKey& inKey, VXNDPresetWrapper* inSettings);
    /// Changes the settings of a photo that has some; does nothing for another.
    void setSettingsForPhoto(const VXExploreKey& inKey, VXNDPresetWrapper* inSettings);

    void clearLocalResizedImageCache() override;
    bool isContainer(const VXExploreKey& inKey) override;
    using VeskBrowserModel::createScene;
    VXErrorStatus createScene(VeskBrowserController* inController, const VXExploreKey& inContainer,
                              VeskBrowserControllerScene*& outScene, QString& outMessage, bool inOption) override;
    using QObject::parent;
    VXExploreKey parent(const VXExploreKey& inKey) override;
    VXExploreKey getObjectIDByPath(const VXQtPath& inPath) override;
    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                        bool inOption) override;
    QImage overlayForItem(const VXExploreKey& inKey) override;
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) override;
    VXQtPath getObjectPathByID(const VXExploreKey& inKey) override;
    QString getTooltipByID(const VXExploreKey& inKey) override;
    void clearThumbnailProcessing() override;
    void invalidateFullThumbnail(const VXExploreKey& inKey) override;
    QImage previewForFolder(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                            int inIndex) override;
    /// Has the photo shown with these parameters: their override image, or a render of their settings.
    bool setPhotoThumbnail(const VXExploreKey& inKey, VeskBrowserPreviewParams* inParams) override;
    void clearPhotoThumbnail(const VXExploreKey& inKey) override;

protected:
    void loadOriginal(const VXExploreKey& inKey);
    void originalLoadDone(const VXExploreKey& inKey, VXPreviewSvcRunnable* inRunnable);
    /// Shows the key's override, or renders its settings, at the last size. Takes the override mutex itself.
    void processOverride(const VXExploreKey& inKey, int inLevel);
    void appliedPresetDone(VXPreviewSvcRunnable* inRunnable);
    QImage getItemUnavailableImage(const QSize& inSize);

private:
    /// The leader for the length of a call, which another thread may meanwhile replace.
    VXRef<IFilmstripLeader> leader() const;
    int requiredLevel(const VXExploreKey& inKey) const;
    /// Expects the override mutex to be held.
    void markChanged(const VXExploreKey& inKey);
    QSize lastSize() const;
    QString displayProfile() const;

    mutable QMutex mLeaderMutex;
    VXRef<IFilmstripLeader> mLeader;
    const VXRef<VeskBrowserCache> mCache;
    /// These two are guarded by the override mutex, since preview jobs read them.
    QSize mLastSize{0, 0};
    QString mDisplayProfile;
    std::int32_t mSettingsGeneration = 0;
    /// The settings generation at which each photo's override last changed, guarded by the override mutex. A render
    /// queued before that is of settings that are no longer the photo's.
    std::map<VXExploreKey, std::int32_t> mChangedAt;
    PhotoBuilderFactory mPhotoBuilderFactory;
    const QImage mUnavailableImage;
    /// Made once, at the size of the first request that needed it.
    QImage mScaledUnavailableImage;
    /// The jobs' own callbacks do the work; closing the subscription waits for them.
    std::mutex mSubscriptionLock;
    VXPreviewSubscription mSubscription;
    bool mClosed = false;
    /// 0 once the model is being destroyed.
    VXPreviewClientID clientID();
};
