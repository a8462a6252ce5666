#pragma once

#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/browser/model/VeskBrowserModelItem.h>
#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>

#include <functional>

namespace Gallery {

/// One cell's worth of a SampleLibrary.
struct SampleItem
{
    QString name;
    BItemMetadataParams metadata{};
    /// Headings have no type.
    ExploreItemType type = kExploreItemPhoto;
    /// Makes the model item of anything but a photo or a folder: a heading, a preset or a category.
    std::function<VXRef<VeskBrowserModelItem>()> makeItem{};
    /// Items with the same text form a stack.
    QString stack{};
    bool isPortrait = false;
    bool hasCheckBox = false;
    bool isFavorite = false;
    int quarterTurns = 0;
};

/// For SampleItem::makeItem.
template <typename Item>
VXRef<VeskBrowserModelItem> itemOf()
{
    return makeRef<Item>();
}

/// A handful of made-up photos in memory, and all three things that a host owes a browser: the model that has the
/// items and their pictures, the delegate that has their metadata, and the handler that carries out edits.
class SampleLibrary : public VeskBrowserModel, public VeskBrowserMetadataDelegate, public VeskBrowserItemEditHandler
{
public:
    SampleLibrary(QList<SampleItem> inItems, bool inPresetMode);

    static VXExploreKey keyAt(int inIndex);
    void toggleStack(const VXExploreKey& inKey);
    void toggleCullState(const VXExploreKey& inKey);

    using VeskBrowserModel::createScene;
    VXErrorStatus createScene(VeskBrowserController*, const VXExploreKey&, VeskBrowserControllerScene*& outScene,
                              QString&, bool) override;
    VXExploreKey rootKey() const override { return VXExploreKey("samples", kExploreItemFolder); }
    ExploreItemType getTypeByID(const VXExploreKey& inKey) override { return at(inKey).type; }
    bool isChecked(const VXExploreKey& inKey) override { return at(inKey).metadata.checked; }
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) override;
    QString getTooltipByID(const VXExploreKey& inKey) override { return at(inKey).name; }
    VXQtPath getObjectPathByID(const VXExploreKey&) override { return {}; }
    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool) override;
    QImage previewForFolder(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, int) override;
    QImage overlayForItem(const VXExploreKey&) override;
    void invalidateFullThumbnail(const VXExploreKey& inKey) override { mPictures.remove(inKey); }
    void clearThumbnailProcessing() override {}

    bool isPresetMode() override { return mPresetMode; }
    bool needsFavoriteIcon(const VXExploreKey& inKey) override { return at(inKey).isFavorite; }
    void toggleFavorite(const VXExploreKey& inKey) override;

    VXErrorStatus fillMetadata(const VXExploreKey& inKey, BItemMetadataParams& outMetadata) override;
    void attach(VeskBrowserController* inController) override { mController = inController; }
    void detach(VeskBrowserController*) override { mController = nullptr; }

    VXErrorStatus changeMetadata(const std::vector<VXExploreKey>& inKeys, const BItemMetadataParams& inChange) override;
    void rotate(const std::vector<VXExploreKey>& inKeys, bool inRight) override;
    void setChecked(const std::vector<VXExploreKey>& inKeys, bool inChecked) override;
    void setBracketIncluded(const std::vector<VXExploreKey>& inKeys, bool inIncluded) override;
    void setBaseExposure(const VXExploreKey& inKey, bool) override;
    void newSubfolder(VeskBrowserModelItem*) override { report("The group would move to a new subfolder."); }
    void deleteMarked(VeskBrowserModelItem*) override { report("The marked photos would be deleted."); }
    void deleteAll(VeskBrowserModelItem*) override { report("The whole group would be deleted."); }
    void skipGroup(VeskBrowserModelItem*) override { report("The group would be skipped."); }

private:
    static int indexOf(const VXExploreKey& inKey);
    /// A blank item for a key that is not ours.
    SampleItem at(const VXExploreKey& inKey) const { return mItems.value(indexOf(inKey), {{}, {}, kExploreItemNone}); }
    /// Counts from 1; 0 outside a stack.
    int positionInStack(int inIndex) const;
    /// Changes the items, and has their cells ask again.
    void edit(const std::vector<VXExploreKey>& inKeys, const std::function<void(SampleItem&)>& inChange);
    static void report(const QString& inText);

    QList<SampleItem> mItems;
    QSet<QString> mExpandedStacks;
    QHash<VXExploreKey, QImage> mPictures;
    QImage mFolderEmblem;
    VeskBrowserController* mController = nullptr;
    const bool mPresetMode;
};

} // namespace Gallery
