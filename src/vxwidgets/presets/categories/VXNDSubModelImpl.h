#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/presets/VXNDPresetWrapper.h>
#include <vxwidgets/presets/model/VXNDSubModel.h>

#include <functional>
#include <mutex>
#include <unordered_map>

/// A sub-model over a tree of categories that the host builds with addCategory(), each of whose items a host function
/// computes when its category is opened. The root is listed at the top level with the preset store's key origin; the
/// categories below it are listed with the origin of recommended presets.
class VXWIDGETS_EXPORT VXNDSubModelImpl : public VXNDSubModel
{
public:
    /// Computes a category's items, each with one reference for the caller, for about inCount cells; may set a
    /// message to show instead. Runs on the thread that builds the scene.
    using ItemsFunction = std::function<int(const std::string& inUuid, int inCount,
                                            std::vector<VXNDPresetWrapper*>& outItems, QString& outMessage)>;

    /// One category of the tree. Releasing it releases its children.
    class VXWIDGETS_EXPORT Category : public CBaseCore
    {
    public:
        Category(std::string inUuid, const QString& inLabel, ItemsFunction inItemsFunction, const QImage& inImage);

        const std::string& uuid() const { return mUuid; }
        const QString& label() const { return mLabel; }
        /// In the order in which they were added.
        const std::vector<VXRef<Category>>& children() const { return mChildren; }
        const ItemsFunction& itemsFunction() const { return mItemsFunction; }
        const QImage& image() const { return mImage; }

    private:
        friend class VXNDSubModelImpl;

        std::string mUuid;
        QString mLabel;
        std::vector<VXRef<Category>> mChildren;
        ItemsFunction mItemsFunction;
        QImage mImage;
    };

    VXNDSubModelImpl() = default;

    /// Adds a category with a fresh uuid, which it returns. An empty parent uuid makes it the root in place of any
    /// earlier tree. Under a parent that is not in the tree the category is dropped, but its uuid is still returned,
    /// so that a chain of calls never falls back to the empty uuid and replaces the root.
    std::string addCategory(const QString& inLabel, const std::string& inParentUuid, ItemsFunction inItemsFunction,
                            const QImage& inImage = {});
    /// Drops the whole tree.
    void clear();

    std::vector<std::pair<QString, VXExploreKey>> getCategories(const std::string& inParentUuid) override;
    VXErrorStatus getCategoryItemsCopy(const std::string& inCategoryUuid, int inCount,
                                       std::vector<VXNDPresetWrapper*>& outItems, QString& outMessage) override;
    QString label(const std::string& inUuid) override;
    bool isContainer(const std::string& inUuid, bool& outIsContainer) override;
    QImage image(const std::string& inUuid) override;
    /// Decides for every uuid: no context menu.
    bool canShowContextMenu(const std::string& inUuid, bool& outCanShow) override;

private:
    /// Expects mLock to be held. Null when the uuid is not in the tree.
    const Category* find(const std::string& inUuid) const;

    mutable std::mutex mLock;
    VXRef<Category> mRoot;
    /// Every category of the tree by uuid, so that a look-up costs the same however large the tree.
    std::unordered_map<std::string, Category*> mIndex;
};
