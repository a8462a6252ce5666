#pragma once

#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>

#include <QSet>

#include <functional>

/// The photos and sub-folders of one folder at a time, for a thumbnail browser. The catalogue lists them and the
/// preview service decodes them, so start both before you make one (VXExploreService::startup() and
/// VXPreviewSvc::startup()); made without them, it warns once and stays empty. It only ever reads files.
///
/// It lives on the GUI thread and needs no lock: the service's results come to it through the event queue.
class FolderModel : public VeskBrowserModel
{
    Q_OBJECT

public:
    /// Given a photo, it shows that photo's folder.
    explicit FolderModel(const QString& inRootFolder, QObject* inParent = nullptr);

    /// What this model lays over a folder's preview.
    static QImage folderEmblem();

    /// Keeps the thumbnails of these keys in memory, and gives up on those still to be made for any other.
    void setVisibleKeys(const std::vector<VXExploreKey>& inKeys);
    /// Whether any thumbnail is on its way.
    bool isLoading() const { return !mRequests.isEmpty(); }
    /// What the folder listed last holds, sub-folders included, in the order of the sort and after the filter; null
    /// before the first listing. Borrowed: the next listing replaces it.
    VXExploreResultView* contents() const { return mContents.get(); }

    /// Which of a folder's items the next listing keeps; all of them while there is no test.
    using ItemFilter = std::function<bool(const VXExploreBaseItem& inItem)>;
    void setItemFilter(ItemFilter inFilter) { mItemFilter = std::move(inFilter); }

    /// Whether the services it stands on were running when it was made.
    bool servicesRunning() const { return mCatalogue && mPreviews; }

    using VeskBrowserModel::createScene;
    /// An empty key stands for the folder that was listed last. kVXErrorServiceUnavailable without its services. A
    /// folder that is no longer on disk gives no items and a message to show in their place, and folderGone() once.
    VXErrorStatus createScene(VeskBrowserController*, const VXExploreKey& inFolder, const t_SceneParams& inParams,
                              VeskBrowserControllerScene*& outScene, QString&, bool) override;

    VXExploreKey rootKey() const override { return mRoot; }
    bool isContainer(const VXExploreKey& inKey) override { return VXExploreService::isKeyFolderType(inKey); }
    VXQtPath getObjectPathByID(const VXExploreKey& inKey) override;
    VXExploreKey getObjectIDByPath(const VXQtPath& inPath) override;
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) override;
    QString getTooltipByID(const VXExploreKey& inKey) override { return getObjectPathByID(inKey).text(); }

    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                        bool inIsForDrag) override;
    QImage previewForFolder(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                            int) override;
    QImage overlayForItem(const VXExploreKey& inKey) override;
    void invalidateFullThumbnail(const VXExploreKey& inKey) override;
    void clearThumbnailProcessing() override;

Q_SIGNALS:
    /// The folder was asked for but is gone from the disk. It comes after the listing that found it so, through the
    /// event queue, and only once until the folder has been listed again.
    void folderGone(VXExploreKey inFolder);

private:
    VXErrorStatus answerGone(const VXExploreKey& inFolder, const VXQtPath& inPath, const t_SceneParams& inParams,
                             VeskBrowserControllerScene*& outScene, QString& outMessage);
    /// The best picture at hand, which may be none. Orders the right one if this is not it.
    QImage thumbnail(const VXExploreKey& inKey, const QSize& inSize, const QString& inProfile);
    void request(const VXExploreKey& inKey, const QSize& inSize, const QString& inProfile);
    VXPreviewSubscription subscribe();
    void receive(const VXPreviewResult& inResult);
    VXRef<VXExploreResultView> filtered(const VXExploreResultView& inContents) const;
    /// The photo that stands for a folder; empty if it has none.
    VXQtPath coverOf(const VXExploreKey& inFolder);

    const VXRef<VXExploreService> mCatalogue{VXExploreService::sharedInstance()};
    const std::shared_ptr<VXPreviewSvc> mPreviews = VXPreviewSvc::instance();
    const VXRef<VeskBrowserCache> mThumbnails = makeRef<VeskBrowserCache>();
    VXExploreKey mRoot;
    VXExploreKey mFolder;
    /// The folder last found gone, until a listing succeeds.
    VXExploreKey mGone;
    VXRef<VXExploreResultView> mContents;
    std::vector<VXExploreKey> mVisibleKeys;
    ItemFilter mItemFilter;
    QHash<VXExploreKey, VXPreviewSvcParams> mRequests;
    QHash<VXExploreKey, VXQtPath> mCovers;
    /// Photos that could not be read. They keep their placeholder, whatever size is asked for, until the folder is
    /// listed again.
    QSet<VXExploreKey> mUnreadable;
    const QImage mFolderEmblem;
    QImage mEmptyFolderPicture;
    /// Last, so that it closes first: no result arrives while the model is taken apart.
    VXPreviewSubscription mSubscription;
};
