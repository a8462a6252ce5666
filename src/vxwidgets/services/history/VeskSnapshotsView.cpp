#include <vxwidgets/services/history/VeskSnapshotsView.h>

#include <vxcore/edits/IUserSnapshotCtrlr.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/services/history/HistoryTable_p.h>
#include <vxwidgets/services/history/VeskSnapshotsModel.h>

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace {

/// Long enough to see which row was chosen.
constexpr std::chrono::milliseconds kFlashTime(200);

} // namespace

VeskSnapshotsView::VeskSnapshotsView(QWidget* inParent)
    : QTableView(inParent)
    , mModel(new VeskSnapshotsModel(this))
{
    setModel(mModel);
    setSelectionModel(mModel->selectionModel());
    setUpHistoryTable(*this);
    calcColumnSizes();

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &VeskSnapshotsView::onCurrentIndexChanged);
    connect(mModel, &VeskSnapshotsModel::didReload, this, &VeskSnapshotsView::onDidReload);
}

IUserSnapshotCtrlr* VeskSnapshotsView::userSnapshotCtrlr() const
{
    return mModel->userSnapshotCtrlr();
}

void VeskSnapshotsView::setUserSnapshotCtrlr(IUserSnapshotCtrlr* inCtrlr)
{
    mModel->setUserSnapshotCtrlr(inCtrlr);
}

void VeskSnapshotsView::onCurrentIndexChanged(QModelIndex inIndex)
{
    if (QGuiApplication::mouseButtons() != Qt::LeftButton)
        return;
    deselectSoon();
    mModel->setStackCurrentIndex(inIndex);
}

void VeskSnapshotsView::onDidReload()
{
    selectionModel()->clear();
}

void VeskSnapshotsView::calcColumnSizes()
{
    setColumnWidth(0, viewport()->width());
}

void VeskSnapshotsView::contextMenuEvent(QContextMenuEvent* inEvent)
{
    if (!userSnapshotCtrlr())
        return;

    const QPointer menu = new VeskMenu(this);
    fillContextMenu(*menu);
    menu->exec(inEvent->globalPos());
    if (menu) {
        delete menu;
        deselectSoon();
    }
}

void VeskSnapshotsView::focusInEvent(QFocusEvent* inEvent)
{
    // An item view would make its first row current. If the focus comes back with a click, as when one dismisses a
    // menu or activates the window, that would pass for a click on the row and throw the edits away.
    QAbstractScrollArea::focusInEvent(inEvent);
    viewport()->update();
}

void VeskSnapshotsView::resizeEvent(QResizeEvent* inEvent)
{
    QTableView::resizeEvent(inEvent);
    calcColumnSizes();
}

void VeskSnapshotsView::showEvent(QShowEvent* inEvent)
{
    calcColumnSizes();
    QTableView::showEvent(inEvent);
}

void VeskSnapshotsView::fillContextMenu(QMenu& ioMenu)
{
    ioMenu.addAction(tr("New Snapshot..."), this, [this] {
        if (IUserSnapshotCtrlr* controller = userSnapshotCtrlr())
            controller->newUserSnapshot();
    });

    // The snapshots may change while the menu is open, so the target is looked up again when an entry is chosen.
    const QPersistentModelIndex row = currentIndex();
    const TQStackUserSnapshot* current = mModel->snapshotAtModelIndex(row);
    const auto add = [&](const QString& inText, auto inOperation, bool inOffered = true) {
        QAction* action = ioMenu.addAction(inText, this, [this, row, inOperation] {
            if (TQStackUserSnapshot* target = mModel->snapshotAtModelIndex(row))
                std::invoke(inOperation, userSnapshotCtrlr(), target);
        });
        action->setEnabled(inOffered && current && !current->original());
    };
    add(tr("Delete Snapshot"), &IUserSnapshotCtrlr::deleteUserSnapshot);
    add(tr("Rename Snapshot..."), &IUserSnapshotCtrlr::renameUserSnapshot);
    add(tr("Update Snapshot with Current Settings"), &IUserSnapshotCtrlr::updateUserSnapshot);
    add(tr("Create Version from Snapshot"), &IUserSnapshotCtrlr::createVersionFromUserSnapshot,
        userSnapshotCtrlr()->canCreateVersions());
}

void VeskSnapshotsView::deselectSoon()
{
    QTimer::singleShot(kFlashTime, selectionModel(), &QItemSelectionModel::clear);
}

#include "moc_VeskSnapshotsView.cpp"
