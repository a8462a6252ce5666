#pragma once

#include <vxcore/presets/VXNDService.h>
#include <vxcore/presets/VXPreset.h>
#include <vxcore/presets/VXPresetManager.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/presets/dialogs/IVXNDServiceQItemModel.h>
#include <vxwidgets/presets/manager/VeskPresetManagerUI.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

class VXCoreStackPresetSettingModel;

namespace Gallery {

/// The shared preset store.
VXRef<VXNDService> presetStore();

/// A host's model of the store's categories, with sub-categories as children, as the save and import dialogs take it.
class StoreCategoryModel : public IVXNDServiceQItemModel
{
public:
    StoreCategoryModel() { reload(); }

    QModelIndex index(int inRow, int inColumn, const QModelIndex& inParent) const override
    {
        const std::vector<int>& rows = rowsUnder(inParent);
        if (inColumn != 0 || inRow < 0 || inRow >= int(rows.size()))
            return {};
        return createIndex(inRow, 0, quintptr(rows[std::size_t(inRow)]));
    }

    QModelIndex parent(const QModelIndex& inIndex) const override
    {
        const int parent = inIndex.isValid() ? mNodes[inIndex.internalId()].parent : -1;
        if (parent < 0)
            return {};
        const int grandParent = mNodes[std::size_t(parent)].parent;
        const std::vector<int>& siblings = grandParent < 0 ? mTop : mNodes[std::size_t(grandParent)].rows;
        return createIndex(int(std::find(siblings.begin(), siblings.end(), parent) - siblings.begin()), 0,
                           quintptr(parent));
    }

    int rowCount(const QModelIndex& inParent) const override { return int(rowsUnder(inParent).size()); }
    int columnCount(const QModelIndex&) const override { return 1; }

    QVariant data(const QModelIndex& inIndex, int inRole) const override
    {
        return inIndex.isValid() && inRole == Qt::DisplayRole ? QVariant(mNodes[inIndex.internalId()].name)
                                                              : QVariant();
    }

    std::string categoryUuid(const QModelIndex& inIndex) const override
    {
        return inIndex.isValid() ? mNodes[inIndex.internalId()].uuid : std::string();
    }

    VXExploreKey createCategory(const QModelIndex& inParent, const QString& inName) override
    {
        VXNDPresetCategory category;
        category.setName(inName);
        category.setType(QStringLiteral("User"));
        category.setUsage(kVXNDUsagePreset);
        category.setParentUUID(categoryUuid(inParent));
        if (presetStore()->saveCategory(&category, QStringLiteral("gallery")) != kVXSuccess)
            return {};
        reload();
        return VXExploreKey(category.uuid());
    }

    VXExploreKey findCategory(const QModelIndex& inParent, const QString& inName) const override
    {
        for (int row = 0; row < rowCount(inParent); ++row) {
            if (index(row, 0, inParent).data().toString() == inName)
                return VXExploreKey(categoryUuid(index(row, 0, inParent)));
        }
        return {};
    }

private:
    struct Node
    {
        std::string uuid;
        QString name;
        int parent;
        std::vector<int> rows;
    };

    void reload()
    {
        beginResetModel();
        mNodes.clear();
        mTop.clear();
        add(-1, {});
        endResetModel();
    }

    void add(int inParent, const std::string& inParentUuid)
    {
        for (const auto& category : presetStore()->categoriesIn(inParentUuid)) {
            const int node = int(mNodes.size());
            mNodes.push_back({category->uuid(), category->name(), inParent, {}});
            (inParent < 0 ? mTop : mNodes[std::size_t(inParent)].rows).push_back(node);
            add(node, category->uuid());
        }
    }

    const std::vector<int>& rowsUnder(const QModelIndex& inIndex) const
    {
        return inIndex.isValid() ? mNodes[inIndex.internalId()].rows : mTop;
    }

    std::vector<Node> mNodes;
    std::vector<int> mTop;
};

/// A preset model that a page keeps in memory: its keys are preset keys, and it has no files and no renders of its own.
class MemoryPresetModel : public VeskBrowserModel
{
public:
    static VXExploreKey presetKey(const std::string& inUuid)
    {
        VXExploreKey key;
        key.set(inUuid, false, true, VXExploreKey::kOriginPresets);
        return key;
    }

    QString getTooltipByID(const VXExploreKey& inKey) override { return labelForItem(inKey, {}); }
    VXQtPath getObjectPathByID(const VXExploreKey&) override { return {}; }
    bool isPresetMode() override { return true; }
    void invalidateFullThumbnail(const VXExploreKey&) override {}
    void clearThumbnailProcessing() override {}
};

/// The user's presets kept as files, in a folder of the gallery's own, with a few categories and a file to import.
/// Every page that keeps presets as files takes this one, for the folder is the process's.
struct FilePresets
{
    FilePresets();
    ~FilePresets();

    QTemporaryDir folder;
    VXRef<VXPresetManager> manager;
    VXPreset preset;
    QString importFile;
    std::unique_ptr<VeskPresetManagerUI> ui;
};

FilePresets& filePresets();

/// The settings of a photo's edits, as the preset dialogs offer them. Kept for as long as the gallery runs.
VXCoreStackPresetSettingModel* dialogSettings();

} // namespace Gallery
