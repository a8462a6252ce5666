/*
 * Presents the store's category tree to Qt views from a flat copy. reload() walks the store depth
 * first into mNodes, and a model index carries its node's position there as internal id, so
 * lookups need no pointers. Creating a category saves it to the store and then reloads, which
 * invalidates the indexes handed out before. Changes made to the store elsewhere show up only
 * after another reload().
 */
#pragma once

#include <vxwidgets/presets/dialogs/IVXNDServiceQItemModel.h>

#include <vxcore/presets/VXNDService.h>

#include <algorithm>
#include <vector>

namespace Test {

/// A host's model of the preset store's categories, as the save and import dialogs take it: every category, with its
/// sub-categories as children. New categories are user categories of presets.
class StoreCategoryModel : public IVXNDServiceQItemModel
{
public:
    explicit StoreCategoryModel(QObject* inParent = nullptr)
        : IVXNDServiceQItemModel(inParent)
    {
        reload();
    }

    /// Makes createCategory() fail, as a store that cannot write would.
    bool refuseCreation = false;

    void reload()
    {
        beginResetModel();
        mNodes.clear();
        mTop.clear();
        addChildren(-1, {});
        endResetModel();
    }

    QModelIndex index(int inRow, int inColumn, const QModelIndex& inParent) const override
    {
        const std::vector<int>& children = childrenOf(inParent);
        if (inColumn != 0 || inRow < 0 || inRow >= int(children.size()))
            return {};
        // The cast picks the overload that stores a number rather than a pointer.
        return createIndex(inRow, 0, quintptr(children[std::size_t(inRow)]));
    }

    QModelIndex parent(const QModelIndex& inIndex) const override
    {
        if (!inIndex.isValid())
            return {};
        const int parent = mNodes[inIndex.internalId()].parent;
        if (parent < 0)
            return {};
        // The parent's row is its place among its own siblings, so the grandparent is needed
        // first. The temporary index may say row 0 because parent() reads only the internal id.
        // The recursion climbs until a node has parent -1, whose siblings are mTop.
        const std::vector<int>& siblings = childrenOf(this->parent(createIndex(0, 0, quintptr(parent))));
        const auto row = std::find(siblings.begin(), siblings.end(), parent) - siblings.begin();
        return createIndex(int(row), 0, quintptr(parent));
    }

    int rowCount(const QModelIndex& inParent) const override { return int(childrenOf(inParent).size()); }
    int columnCount(const QModelIndex&) const override { return 1; }

    QVariant data(const QModelIndex& inIndex, int inRole) const override
    {
        if (!inIndex.isValid() || inRole != Qt::DisplayRole)
            return {};
        return mNodes[inIndex.internalId()].name;
    }

    std::string categoryUuid(const QModelIndex& inIndex) const override
    {
        // The root gives an empty uuid, the same value under which addChildren() asks for
        // top-level categories.
        return inIndex.isValid() ? mNodes[inIndex.internalId()].uuid : std::string();
    }

    VXExploreKey createCategory(const QModelIndex& inParent, const QString& inName) override
    {
        if (refuseCreation)
            return {};
        auto category = makeRef<VXNDPresetCategory>();
        category->setName(inName);
        category->setType(QStringLiteral("User"));
        category->setUsage(kVXNDUsagePreset);
        category->setParentUUID(categoryUuid(inParent));
        if (store()->saveCategory(category.get(), QStringLiteral("test")) != kVXSuccess)
            return {};
        // From here on inParent is stale, so its uuid had to be read before.
        reload();
        return VXExploreKey(category->uuid());
    }

    VXExploreKey findCategory(const QModelIndex& inParent, const QString& inName) const override
    {
        // Looks at direct children only, compares case, and takes the first match.
        for (int row = 0; row < rowCount(inParent); ++row) {
            const QModelIndex child = index(row, 0, inParent);
            if (child.data().toString() == inName)
                return VXExploreKey(categoryUuid(child));
        }
        return {};
    }

private:
    struct Node
    {
        std::string uuid;
        QString name;
        int parent = -1;
        std::vector<int> children;
    };

    static VXRef<VXNDService> store() { return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef()); }

    // Nodes are numbered parent first: A with child B, then C, become 0, 1 and 2, with mTop
    // holding 0 and 2. The parent is passed as a number because push_back may move mNodes, which
    // would leave a reference dangling.
    void addChildren(int inParent, const std::string& inParentUuid)
    {
        for (const auto& category : store()->categoriesIn(inParentUuid)) {
            const int node = int(mNodes.size());
            mNodes.push_back({category->uuid(), category->name(), inParent, {}});
            (inParent < 0 ? mTop : mNodes[std::size_t(inParent)].children).push_back(node);
            addChildren(node, category->uuid());
        }
    }

    const std::vector<int>& childrenOf(const QModelIndex& inIndex) const
    {
        return inIndex.isValid() ? mNodes[inIndex.internalId()].children : mTop;
    }

    std::vector<Node> mNodes;
    std::vector<int> mTop;
};

} // namespace Test
