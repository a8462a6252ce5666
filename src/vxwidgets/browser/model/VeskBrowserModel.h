#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXExploreSortParams.h>
#include <vxcore/catalogue/VXQtPath.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/browser/VeskBrowserKinds.h>

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <map>
#include <memory>

class VeskBrowserController;
class VeskBrowserControllerScene;
class VeskBrowserPreviewParams;
class VeskBrowserRenderContext;
class VeskBrowserStackTable;
class VXExploreResultView;
struct VXQtPathFilter;
struct __VXProgress;

/// The data behind a thumbnail browser. A controller asks it for a scene, and the cells ask it for each key's picture
/// and texts. A subclass implements the pure functions and one createScene(), and emits the signals; everything else
/// has a harmless default.
class VXWIDGETS_EXPORT VeskBrowserModel : public QObject
{
    Q_OBJECT

public:
    /// Which catalogue items become cells, besides photos, their versions and collapsed stacks.
    struct t_SceneParams
    {
        /// Folders and albums.
        bool mIncludeContainers = false;
        /// Videos.
        bool mIncludeType7Items = false;
    };

    explicit VeskBrowserModel(QObject* inParent = nullptr);
    ~VeskBrowserModel() override;

    /// Unique in the process: models are numbered from 0.
    int getID() const { return mID; }
    virtual QString getIDString();
    virtual void setIDString(const QString& inIDString);

    /// Kept for the host.
    bool isBrowser() const { return mIsBrowser; }
    void setIsBrowser(bool inIsBrowser) { mIsBrowser = inIsBrowser; }

    virtual bool isHidePathSet();
    virtual void setHidePath(bool inHide);

    VXExploreSortParams sortParams() const { return mSortParams; }
    void setSortParams(const VXExploreSortParams& inParams) { mSortParams = inParams; }
    virtual void setSortType(VXExploreSortParams::SortType inType);
    virtual void setAscendingSort(bool inAscending);

    /// Makes the scene of a container or of a query's result, with a reference for the caller, or leaves a message for
    /// the view to show instead. The controller calls the key form with parameters. The forms with parameters call
    /// those without, which answer kVXErrorNotSupported.
    virtual VXErrorStatus createScene(VeskBrowserController* inController, const VXExploreKey& inContainer,
                                      const t_SceneParams& inParams, VeskBrowserControllerScene*& outScene,
                                      QString& outMessage, bool inOption);
    virtual VXErrorStatus createScene(VeskBrowserController* inController, const VXExploreKey& inContainer,
                                      VeskBrowserControllerScene*& outScene, QString& outMessage, bool inOption);
    virtual VXErrorStatus createScene(VeskBrowserController* inController, VXExploreResultView* inResult,
                                      const t_SceneParams& inParams, VeskBrowserControllerScene*& outScene,
                                      QString& outMessage, bool inOption);
    virtual VXErrorStatus createScene(VeskBrowserController* inController, VXExploreResultView* inResult,
                                      VeskBrowserControllerScene*& outScene, QString& outMessage, bool inOption);

    /// Turns a catalogue result into a flat scene, for createScene() to hand on. A collapsed stack takes the place of
    /// its top photo; the photos of an expanded one are gathered at the stack's place. From then on the stack queries
    /// answer for this result. The caller releases the scene, which is there, empty, even after a failure.
    VXErrorStatus createStandardizedScene(const t_SceneParams& inParams, VXExploreResultView* inResult,
                                          VeskBrowserControllerScene*& outScene);

    using QObject::parent;
    /// The container that holds the key; empty at the top.
    virtual VXExploreKey parent(const VXExploreKey& inKey);
    /// How many containers lie between the root and the key.
    virtual int numParents(const VXExploreKey& inKey);
    virtual bool isChildOf(const VXExploreKey& inParent, const VXExploreKey& inChild);
    virtual VXExploreKey rootKey() const;
    virtual void setRootKey(const VXExploreKey& inKey);
    virtual bool isContainer(const VXExploreKey& inKey);
    virtual ExploreItemType getTypeByID(const VXExploreKey& inKey);

    /// Pure, but a subclass may call it for an empty path.
    virtual VXQtPath getObjectPathByID(const VXExploreKey& inKey) = 0;
    virtual VXExploreKey getObjectIDByPath(const VXQtPath& inPath);
    /// Scans a folder on a worker thread, reporting to the progress object, and gives the folder's key.
    virtual VXErrorStatus explorePath(const VXQtPath& inPath, const VXQtPathFilter& inFilter, int inTimeLimit,
                                      bool inRecursive, int inDepth, bool inFindFirstPreview, int inPreviewTimeLimit,
                                      __VXProgress* inProgress, VXExploreKey& outKey);
    virtual bool alreadyProcessed(const VXQtPath& inPath);
    virtual VXErrorStatus updateModelMapPath(const VXQtPath& inOldPath, const VXQtPath& inNewPath);
    virtual VXErrorStatus rename(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey);
    virtual VXErrorStatus addFolder(const QString& inName);
    virtual void setPauseFSWatcher(bool inPause);

    virtual QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) = 0;
    virtual QString getTooltipByID(const VXExploreKey& inKey) = 0;
    virtual bool isChecked(const VXExploreKey& inKey);
    virtual bool isImageFileValid(const VXExploreKey& inKey);
    virtual bool isFullSize(const VXExploreKey& inKey);

    /// Called for every paint of a cell, with a size in device pixels. Answer with what is at hand, and emit
    /// itemImageReadySignal() when there is something better.
    virtual QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                                bool inOption) = 0;
    virtual QImage previewForFolder(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                                    int inIndex);
    virtual QImage overlayForItem(const VXExploreKey& inKey);

    virtual void invalidateFullThumbnail(const VXExploreKey& inKey) = 0;
    virtual void clearThumbnailProcessing() = 0;
    virtual void clearThumbnailCache();
    virtual void clearWaitingQueue(bool inAll);
    virtual void clearLocalResizedImageCache();
    virtual void removeFromLocalResizedImageCache(const VXExploreKey& inKey);

    /// Has a photo's thumbnail rendered from these parameters, and returns whether they were stored. Null removes.
    virtual bool setPhotoThumbnail(const VXExploreKey& inKey, VeskBrowserPreviewParams* inParams);
    virtual void clearPhotoThumbnail(const VXExploreKey& inKey);
    /// Whether the photo's stored parameters change its look: they hold settings or an image.
    bool doesPhotoHaveOverride(const VXExploreKey& inKey) const;

    // The stacks of the last createStandardizedScene(). Thread-safe, and cheap enough to ask for every cell.
    bool isStacked(const VXExploreKey& inPhoto) const;
    VXExploreKey stackForItem(const VXExploreKey& inPhoto) const;
    /// The photo's position in its stack, or -1.
    int stackIndex(const VXExploreKey& inPhoto) const;
    int stackSize(const VXExploreKey& inStack) const;
    bool stackExpanded(const VXExploreKey& inStack) const;
    /// Asks the catalogue about a stack that the scene doesn't have.
    VXExploreKey topItemInStack(const VXExploreKey& inStack) const;

    // For the models of the preset browser.
    virtual bool isPresetMode();
    virtual bool isFactoryPresetModel();
    virtual bool isFavoritesModel();
    virtual bool isFactoryFavoritesModel();
    virtual bool isUserFavoritesModel();
    virtual VXExploreKey getFactoryItemID();
    virtual VXExploreKey getFactoryFavoritesItemID();
    virtual VXExploreKey getUserFavoritesItemID();
    virtual VXExploreKey getUserPresetsItemID();
    virtual bool needsFavoriteIcon(const VXExploreKey& inKey);
    virtual void toggleFavorite(const VXExploreKey& inKey);
    virtual bool isPaintIn(const VXExploreKey& inKey);
    virtual bool isGradientIn(const VXExploreKey& inKey);

    // Hooks for the model's owner.
    virtual void activate();
    virtual void deactivate();
    virtual void dump();

Q_SIGNALS:
    /// The contents changed, and the scene must be made again.
    void needsReload();
    /// Cached pictures changed, and the cells must be painted again.
    void needsRefresh();
    void currentPathInvalid(VXQtPath parentsPath);
    /// May be emitted on any thread.
    void itemImageReadySignal(VXExploreKey inKey);

protected:
    void addContainer(const VXExploreKey& inKey);
    /// Returns whether the key was a container.
    bool removeContainer(const VXExploreKey& inKey);
    void clearContainers();
    void clearStacks();

    /// For a subclass to show while a thumbnail is on its way.
    QImage mLoadingImage;

    /// Preview jobs read the overrides too: hold the mutex for every access, and emit nothing under it.
    mutable QMutex mOverridesMutex;
    std::map<VXExploreKey, VXRef<VeskBrowserPreviewParams>> mOverrides;

private:
    const int mID;
    QString mIDString;
    VXExploreSortParams mSortParams;
    QSet<VXExploreKey> mContainers;
    const std::unique_ptr<VeskBrowserStackTable> mStacks;
    bool mHidePath = false;
    bool mIsBrowser = false;
};
