/*
 * Shows the store's categories as a one-column tree, read from a snapshot in a flat list of nodes.
 * The internal id of a QModelIndex is the node's place in that list, and children and parents are
 * such places too. reload() replaces the whole snapshot inside a model reset, so indexes and
 * references from before it must not be used after.
 */
#include "StoreCategoryModel.h"

#include <vxcore/presets/VXNDService.h>

#include <algorithm>

namespace {

VXRef<VXNDService> store()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

} // namespace

StoreCategoryModel::StoreCategoryModel(QObject* inParent)
    : IVXNDServiceQItemModel(inParent)
{
    reload();
}

void StoreCategoryModel::reload()
{
    beginResetModel();
    mNodes.clear();
    mTop.clear();
    // The parent -1 and an empty uuid stand for the top level.
    addChildren(-1, {});
    endResetModel();
}

QModelIndex StoreCategoryModel::index(int inRow, int inColumn, const QModelIndex& inParent) const
{
    const std::vector<int>& children = childrenOf(inParent);
    // A row or column out of range gives an invalid index, as views and loops may probe past the
    // end.
    if (inColumn != 0 || inRow < 0 || inRow >= int(children.size()))
        return {};
    return createIndex(inRow, 0, quintptr(children[std::size_t(inRow)]));
}

QModelIndex StoreCategoryModel::parent(const QModelIndex& inIndex) const
{
    if (!inIndex.isValid())
        return {};
    const int parent = mNodes[inIndex.internalId()].parent;
    if (parent < 0)
        return {};
    // The parent's row is its place among its own siblings, so its parent is needed first, and the
    // call climbs to the top. The index made here has row 0 because parent() reads nothing but the
    // id.
    const std::vector<int>& siblings = childrenOf(this->parent(createIndex(0, 0, quintptr(parent))));
    const auto row = std::find(siblings.begin(), siblings.end(), parent) - siblings.begin();
    return createIndex(int(row), 0, quintptr(parent));
}

int StoreCategoryModel::rowCount(const QModelIndex& inParent) const
{
    return int(childrenOf(inParent).size());
}

int StoreCategoryModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant StoreCategoryModel::data(const QModelIndex& inIndex, int inRole) const
{
    if (!inIndex.isValid() || inRole != Qt::DisplayRole)
        return {};
    return mNodes[inIndex.internalId()].name;
}

std::string StoreCategoryModel::categoryUuid(const QModelIndex& inIndex) const
{
    // An invalid index gives an empty uuid, which createCategory() passes on to make a top-level
    // category.
    return inIndex.isValid() ? mNodes[inIndex.internalId()].uuid : std::string();
}

VXExploreKey StoreCategoryModel::createCategory(const QModelIndex& inParent, const QString& inName)
{
    auto category = makeRef<VXNDPresetCategory>();
    category->setName(inName);
    category->setType(QStringLiteral("User"));
    category->setUsage(kVXNDUsagePreset);
    category->setParentUUID(categoryUuid(inParent));
    // If the store refuses, the snapshot stays as it was and the caller gets an empty key.
    if (store()->saveCategory(category.get(), QStringLiteral("host")) != kVXSuccess)
        return {};
    // From here on inParent is stale, so the key is made from the category and not from an index.
    reload();
    return VXExploreKey(category->uuid());
}

VXExploreKey StoreCategoryModel::findCategory(const QModelIndex& inParent, const QString& inName) const
{
    // Searches the direct children only, with exact case, and the first match wins.
    for (int row = 0; row < rowCount(inParent); ++row) {
        const QModelIndex child = index(row, 0, inParent);
        if (child.data().toString() == inName)
            return VXExploreKey(categoryUuid(child));
    }
    return {};
}

void StoreCategoryModel::addChildren(int inParent, const std::string& inParentUuid)
{
    for (const auto& category : store()->categoriesIn(inParentUuid)) {
        const int node = int(mNodes.size());
        // Nodes refer to each other by place, since adding one can move the others in memory. A
        // with the child A1, followed by B, gives the nodes 0, 1 and 2 and the top level {0, 2}.
        mNodes.push_back({category->uuid(), category->name(), inParent, {}});
        (inParent < 0 ? mTop : mNodes[std::size_t(inParent)].children).push_back(node);
        addChildren(node, category->uuid());
    }
}

const std::vector<int>& StoreCategoryModel::childrenOf(const QModelIndex& inIndex) const
{
    return inIndex.isValid() ? mNodes[inIndex.internalId()].children : mTop;
}
