#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/catalogue/VXExploreKey.h>

#include <QAbstractItemModel>

#include <string>

/// The host's model of preset categories that the save and import dialogs offer: each row a category, its name as
/// display text and its sub-categories as children. Through it the dialogs learn a category's uuid and make new
/// categories.
class VXWIDGETS_EXPORT IVXNDServiceQItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    using QAbstractItemModel::QAbstractItemModel;

    /// Empty for an index that is no category.
    virtual std::string categoryUuid(const QModelIndex& inIndex) const = 0;
    /// The row of a category, found by its uuid anywhere in the model; invalid when there is none.
    virtual QModelIndex categoryIndex(const std::string& inUuid) const;
    /// Makes a category under inParent, the top level when it is invalid, and returns its key; an invalid key when
    /// that failed.
    virtual VXExploreKey createCategory(const QModelIndex& inParent, const QString& inName) = 0;
    /// The category of that name right under inParent; an invalid key when there is none.
    virtual VXExploreKey findCategory(const QModelIndex& inParent, const QString& inName) const = 0;
};
