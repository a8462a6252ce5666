#pragma once

#include <vxwidgets/controls/menus/VeskMenu.h>

#include <QPersistentModelIndex>
#include <QPointer>

#include <functional>
#include <memory>

class VeskSortFilterProxyModel;

/// A menu that mirrors an item model, such as a tree of folders or albums. It is refilled whenever it opens; a row
/// with children becomes a sub-menu, which is filled only when needed and can itself be chosen.
class VXWIDGETS_EXPORT VeskModelMenu : public VeskMenu
{
    Q_OBJECT

public:
    explicit VeskModelMenu(QWidget* inParent = nullptr);
    ~VeskModelMenu() override;

    QAbstractItemModel* model() const { return mModel; }
    /// A sorted model passes to the menu, which deletes it when it is replaced; an unsorted one stays the caller's.
    void setModel(QAbstractItemModel* inModel, bool inSorted = false);
    /// Sorts with the given proxy, if there is one, and then owns both.
    void setModel(QAbstractItemModel* inModel, VeskSortFilterProxyModel* inProxy);

    /// The row whose children form the top level: an index of the model or of its proxy.
    QModelIndex rootIndex() const { return mRootIndex; }
    void setRootIndex(const QModelIndex& inIndex) { mRootIndex = inIndex; }

    /// The function adds fixed entries above the model's, and returns whether a separator should follow them.
    void setPrepopulateMenu(std::function<bool(QMenu*)> inPrepopulate) { mPrepopulate = std::move(inPrepopulate); }

Q_SIGNALS:
    /// A row has been chosen. The index is the model's, not the proxy's.
    void activated(const QModelIndex& inIndex);
    /// A fixed entry has been chosen: its position in actions(), or -1 if it is in a sub-menu.
    void activated(int inIndex);

protected:
    /// Fills ioMenu with the rows under inIndex or, without ioMenu, adds a sub-menu for inIndex to ioParentMenu.
    void createMenu(const QModelIndex& inIndex, QMenu* ioParentMenu, QMenu* ioMenu);

protected Q_SLOTS:
    virtual void onAboutToShow();
    virtual void onTriggered(QAction* inAction);

private:
    QModelIndex shownRoot() const;
    void fillSubMenu(QMenu* ioMenu);
    void addRows(const QModelIndex& inParent, QMenu* ioMenu);
    void addSubMenu(const QModelIndex& inIndex, QMenu* ioParentMenu);

    QPointer<QAbstractItemModel> mModel;
    std::unique_ptr<VeskSortFilterProxyModel> mProxy;
    QPersistentModelIndex mRootIndex;
    std::function<bool(QMenu*)> mPrepopulate;
    QList<QPointer<QMenu>> mSubMenus;
};
