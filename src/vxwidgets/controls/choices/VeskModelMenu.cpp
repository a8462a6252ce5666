/*
 * Builds menu entries from an item model each time the menu opens. onAboutToShow() serves both the
 * top menu and its sub-menus: for the top it discards the old entries and adds the fixed ones and
 * the first level, for a sub-menu it adds that row's children. A model entry carries its row as a
 * persistent index in its action's data, by which onTriggered() tells rows from fixed entries and
 * finds the row again.
 */
#include <vxwidgets/controls/choices/VeskModelMenu.h>

#include <vxwidgets/controls/views/VeskSortFilterProxyModel.h>

#include <utility>

namespace {

/// The row is held as a persistent index, for the model may change while the menu is open.
void describeRow(QAction* ioAction, const QModelIndex& inIndex)
{
    // A single ampersand would mark a shortcut key: R&D is stored as R&&D so that it shows as R&D.
    ioAction->setText(inIndex.data().toString().replace(u'&', QStringLiteral("&&")));
    ioAction->setIcon(inIndex.data(Qt::DecorationRole).value<QIcon>());
    ioAction->setFont(inIndex.data(Qt::FontRole).value<QFont>());
    ioAction->setData(QPersistentModelIndex(inIndex));
}

bool standsForRow(const QAction* inAction)
{
    return inAction->data().typeId() == QMetaType::QPersistentModelIndex;
}

/// Invalid once the row has been removed.
QModelIndex rowOf(const QAction* inAction)
{
    return inAction->data().toPersistentModelIndex();
}

} // namespace

VeskModelMenu::VeskModelMenu(QWidget* inParent)
    : VeskMenu(inParent)
{
    setSubMenuTriggerEnabled(true);
    connect(this, &QMenu::aboutToShow, this, &VeskModelMenu::onAboutToShow);
}

VeskModelMenu::~VeskModelMenu() = default;

void VeskModelMenu::setModel(QAbstractItemModel* inModel, bool inSorted)
{
    setModel(inModel, inSorted ? new VeskSortFilterProxyModel : nullptr);
}

void VeskModelMenu::setModel(QAbstractItemModel* inModel, VeskSortFilterProxyModel* inProxy)
{
    // A model that is being set again must outlive its old proxy.
    if (inModel && inModel->parent() == mProxy.get())
        inModel->setParent(nullptr);
    // Resetting to the proxy already held would delete the one about to be used.
    if (inProxy != mProxy.get())
        mProxy.reset(inProxy);
    mModel = inModel;
    if (!mProxy)
        return;

    mProxy->setParent(nullptr);
    mProxy->setSourceModel(inModel);
    // The model now dies with the proxy, and mModel, a QPointer, then becomes null by itself.
    if (inModel)
        inModel->setParent(mProxy.get());
    mProxy->sort(0);
}

void VeskModelMenu::createMenu(const QModelIndex& inIndex, QMenu* ioParentMenu, QMenu* ioMenu)
{
    if (!ioMenu) {
        addSubMenu(inIndex, ioParentMenu);
        return;
    }
    // The top menu passes here at every opening; a second connection would make one choice emit
    // activated() twice.
    connect(ioMenu, &QMenu::triggered, this, &VeskModelMenu::onTriggered, Qt::UniqueConnection);
    addRows(inIndex, ioMenu);
}

void VeskModelMenu::onAboutToShow()
{
    if (auto* menu = qobject_cast<QMenu*>(sender()); menu && standsForRow(menu->menuAction())) {
        fillSubMenu(menu);
        return;
    }
    clear();
    qDeleteAll(std::exchange(mSubMenus, {}));
    if (mPrepopulate && mPrepopulate(this))
        addSeparator();
    createMenu(shownRoot(), this, this);
}

void VeskModelMenu::onTriggered(QAction* inAction)
{
    if (!standsForRow(inAction))
        Q_EMIT activated(int(actions().indexOf(inAction)));
    else if (const QModelIndex row = rowOf(inAction); row.isValid())
        Q_EMIT activated(row.model() == mProxy.get() ? mProxy->mapToSource(row) : row);
}

// A root from the proxy is used as it is, and one from the source model is mapped. An unset root
// or one from another model gives the invalid index, and so the top level.
QModelIndex VeskModelMenu::shownRoot() const
{
    if (mRootIndex.model() == mProxy.get())
        return mRootIndex;
    if (mRootIndex.model() != mModel)
        return {};
    return mProxy ? mProxy->mapFromSource(mRootIndex) : QModelIndex(mRootIndex);
}

/// What is chosen in a sub-menu needs no connection of its own: Qt has the menus above it emit triggered() too.
void VeskModelMenu::fillSubMenu(QMenu* ioMenu)
{
    // Filled once, for a second showing would append the same rows again. The next opening of the
    // top menu makes new sub-menus.
    disconnect(ioMenu, &QMenu::aboutToShow, this, &VeskModelMenu::onAboutToShow);
    if (const QModelIndex row = rowOf(ioMenu->menuAction()); row.isValid())
        addRows(row, ioMenu);
}

void VeskModelMenu::addRows(const QModelIndex& inParent, QMenu* ioMenu)
{
    const QAbstractItemModel* shown = mProxy ? mProxy.get() : mModel.data();
    if (!shown)
        return;
    for (int row = 0, count = shown->rowCount(inParent); row < count; ++row) {
        const QModelIndex child = shown->index(row, 0, inParent);
        if (shown->hasChildren(child))
            addSubMenu(child, ioMenu);
        else
            describeRow(ioMenu->addAction(QString()), child);
    }
}

void VeskModelMenu::addSubMenu(const QModelIndex& inIndex, QMenu* ioParentMenu)
{
    auto* menu = new VeskMenu(this);
    menu->setSubMenuTriggerEnabled(subMenuTriggerEnabled());
    // Marks the sub-menu as a row, which onAboutToShow() needs to recognise it.
    describeRow(menu->menuAction(), inIndex);
    connect(menu, &QMenu::aboutToShow, this, &VeskModelMenu::onAboutToShow);
    ioParentMenu->addMenu(menu);
    mSubMenus.append(menu);
}

#include "moc_VeskModelMenu.cpp"
