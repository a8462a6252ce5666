#pragma once

#include <vxwidgets/presets/dialogs/IVXNDServiceQItemModel.h>

#include <vector>

/// The preset store's categories as the save and import dialogs take them: every category, with its sub-categories as
/// children. New categories are user categories of presets. It reads the store when it is made and after it makes a
/// category; reload() reads it again.
class StoreCategoryModel : public IVXNDServiceQItemModel
{
public:
    explicit StoreCategoryModel(QObject* inParent = nullptr);

    void reload();

    QModelIndex index(int inRow, int inColumn, const QModelIndex& inParent) const override;
    QModelIndex parent(const QModelIndex& inIndex) const override;
    int rowCount(const QModelIndex& inParent) const override;
    int columnCount(const QModelIndex& inParent) const override;
    QVariant data(const QModelIndex& inIndex, int inRole) const override;

    std::string categoryUuid(const QModelIndex& inIndex) const override;
    VXExploreKey createCategory(const QModelIndex& inParent, const QString& inName) override;
    VXExploreKey findCategory(const QModelIndex& inParent, const QString& inName) const override;

private:
    struct Node
    {
        std::string uuid;
        QString name;
        int parent = -1;
        std::vector<int> children;
    };

    void addChildren(int inParent, const std::string& inParentUuid);
    const std::vector<int>& childrenOf(const QModelIndex& inIndex) const;

    std::vector<Node> mNodes;
    std::vector<int> mTop;
};
