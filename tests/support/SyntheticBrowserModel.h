#pragma once

#include <vxcore/catalogue/VXExploreItems.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>

namespace Test {

/// A browser model of made-up photos, each with a thumbnail whose colour tells which one it is. The root shows its
/// folders and then the photos. Keys are numbered from 0, and the photos of the folders follow those of the root.
class SyntheticBrowserModel : public VeskBrowserModel
{
public:
    explicit SyntheticBrowserModel(int inPhotoCount, QObject* inParent = nullptr);

    static VXExploreKey photoKey(int inNumber);
    static VXExploreKey folderKey(int inNumber);
    /// -1 for anything but a photo.
    static int photoNumber(const VXExploreKey& inKey);
    /// Differs for each of a million photos, and is never grey.
    static QColor photoColor(int inNumber);

    // None of these emits needsReload().
    VXExploreKey addPhotoFolder(int inPhotoCount);
    /// Stacks a run of the root's photos, the first on top.
    VXExploreKey addStack(int inFirstPhoto, int inCount, bool inExpanded = false);
    void setStackExpanded(const VXExploreKey& inStack, bool inExpanded);
    /// Puts a keyless full row at that position of the root's scene. A height of 0 is that of a cell.
    void addBanner(int inIndex, int inHeight = 0);
    void removeItem(const VXExploreKey& inKey);

    using VeskBrowserModel::createScene;
    using VeskBrowserModel::parent;
    /// An empty key stands for the root. An unknown one gives kVXErrorCancelled and no scene.
    VXErrorStatus createScene(VeskBrowserController*, const VXExploreKey& inContainer,
                              VeskBrowserControllerScene*& outScene, QString&, bool) override;
    VXExploreKey rootKey() const override;
    VXExploreKey parent(const VXExploreKey& inKey) override;
    ExploreItemType getTypeByID(const VXExploreKey& inKey) override { return inKey.itemType(); }
    bool isImageFileValid(const VXExploreKey& inKey) override { return photoNumber(inKey) >= 0; }
    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool) override;
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) override;
    QString getTooltipByID(const VXExploreKey& inKey) override;
    VXQtPath getObjectPathByID(const VXExploreKey& inKey) override;
    VXExploreKey getObjectIDByPath(const VXQtPath& inPath) override;
    void clearThumbnailProcessing() override {}
    void invalidateFullThumbnail(const VXExploreKey& inKey) override { mThumbnails.remove(inKey); }

private:
    using Items = std::vector<VXRef<VXExploreBaseItem>>;

    void addPhotos(const VXExploreKey& inContainer, int inCount);

    QHash<VXExploreKey, Items> mContents;
    QHash<VXExploreKey, VXExploreKey> mParents;
    QHash<VXExploreKey, VXRef<VXExploreStack>> mStacksByKey;
    QMap<int, int> mBannerHeights;
    QHash<VXExploreKey, QImage> mThumbnails;
    QSize mThumbnailBounds;
    int mPhotoCount = 0;
    int mFolderCount = 0;
};

} // namespace Test
