/*
 * A list view that can keep a row selected, fit its height to its rows and solo a check box with
 * Alt. Model signals drive the first two: after an insertion the view may grow, after a removal it
 * may shrink, and then a row is selected if none is. Soloing spans two events: the press records
 * the check states in the VeskListModel, and the click that follows toggles them. Check box hits
 * are left out of selection, so that checking a row doesn't select it.
 */
#include <vxwidgets/controls/views/VeskListView.h>

#include <vxwidgets/controls/views/VeskListModel.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QGuiApplication>
#include <QMouseEvent>

#include <algorithm>
#include <numeric>

namespace {

// Relative to a row's top-left corner: x from 5 to 22 and y from 16 to 33.
constexpr QRect kCheckBoxRect(5, 16, 18, 18);

bool isAltHeld()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

} // namespace

VeskListView::VeskListView(QWidget* inParent)
    : QListView(inParent)
{
    setFont(VeskFont::largeFont());
    setFrameShape(QFrame::NoFrame);
    connect(this, &VeskListView::clicked, this, &VeskListView::onClicked);
}

VeskListView::~VeskListView()
{
    // Drops the model connections while this class is still whole, so that no model signal can
    // reach its handlers during the base destructors.
    VeskListView::setModel(nullptr);
}

int VeskListView::rowCount() const
{
    return model() ? model()->rowCount() : 0;
}

QList<int> VeskListView::rowIndexes() const
{
    QList<int> rows(rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

QList<int> VeskListView::selectedRows() const
{
    // selectedIndexes() promises no order, hence the sort; selectedRow() relies on it to return
    // the topmost row.
    QList<int> rows = getValidRowIndexesFromModelIndexList(selectedIndexes());
    std::ranges::sort(rows);
    return rows;
}

int VeskListView::selectedRow() const
{
    return selectedRows().value(0, -1);
}

int VeskListView::selectedRowCount() const
{
    return int(selectedIndexes().size());
}

void VeskListView::selectRow(int inRow)
{
    if (!model())
        return;
    const QModelIndex index = model()->index(inRow, 0);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void VeskListView::selectRows(const QList<int>& inRows)
{
    if (!model())
        return;
    clearSelection();
    for (const int row : inRows)
        selectionModel()->select(model()->index(row, 0), QItemSelectionModel::Select);
    if (!inRows.isEmpty())
        scrollTo(model()->index(inRows.last(), 0));
}

void VeskListView::selectRows(int inFirst, int inCount)
{
    // Bottom up, so that the view ends at the first of them.
    QList<int> rows(std::max(inCount, 0));
    // An inFirst of 3 and an inCount of 3 give 5, 4, 3, and selectRows() scrolls to the last
    // entry, row 3. A negative count was raised to 0 above and just clears the selection.
    std::iota(rows.rbegin(), rows.rend(), inFirst);
    selectRows(rows);
}

void VeskListView::setModel(QAbstractItemModel* inModel)
{
    // The exchange empties the list before the loop, so a null model leaves no stale connections
    // behind.
    for (const QMetaObject::Connection& connection : std::exchange(mModelConnections, {}))
        disconnect(connection);

    if (inModel) {
        using Model = QAbstractItemModel;
        const auto forRows = qOverload<const QModelIndex&, int, int>;
        // Qt calls slots in the order of connection, so for a newly set model these handlers run
        // before those that the base class connects below.
        mModelConnections = {
            connect(inModel, &Model::rowsAboutToBeInserted, this, &VeskListView::onRowsAboutToBeInserted),
            connect(inModel, &Model::rowsInserted, this, forRows(&VeskListView::onRowsInserted)),
            connect(inModel, &Model::rowsAboutToBeRemoved, this, &VeskListView::onRowsAboutToBeRemoved),
            connect(inModel, &Model::rowsRemoved, this, forRows(&VeskListView::onRowsRemoved)),
        };
    }
    QListView::setModel(inModel);
}

QSize VeskListView::minimumSizeHint() const
{
    // A minimum height of 0 lets a layout make the view as low as it needs to.
    return {QListView::minimumSizeHint().width(), 0};
}

bool VeskListView::inCheckBoxRect(int inRow) const
{
    // Uses the pointer's present position, not that of an event, and counts rows of gridSize()
    // height from the top of the view. With a grid height of 50, the point (10, 120) becomes (10,
    // 20) for row 2, which is inside the box, but (10, 70) for row 1, which is not.
    return kCheckBoxRect.contains(mapFromGlobal(QCursor::pos()) - QPoint(0, inRow * gridSize().height()));
}

QList<int> VeskListView::getValidRowIndexesFromModelIndexList(const QModelIndexList& inIndexes) const
{
    QList<int> rows;
    for (const QModelIndex& index : inIndexes) {
        if (index.isValid())
            rows.append(index.row());
    }
    return rows;
}

void VeskListView::ensureAtLeastOneRowSelected()
{
    // The row count is tested before model() is used below, which also covers a view without a
    // model.
    if (!mKeepsRowSelected || rowCount() == 0 || selectedRowCount() > 0)
        return;
    const QModelIndex index = currentIndex().isValid() ? currentIndex() : model()->index(0, 0);
    selectionModel()->select(index, QItemSelectionModel::Select);
}

void VeskListView::autoResizeGrowIfAllowed()
{
    // The max with the present height means that this never shrinks the view, and rows beyond the
    // maximum add nothing.
    if (mAutoResizeEnabled)
        resizeToHeight(std::max(height(), heightForRows(std::min(rowCount(), mAutoResizeMaximum))));
}

void VeskListView::autoResizeShrinkIfAllowed()
{
    const int rows = rowCount();
    // A list that is not empty but has fewer rows than the minimum keeps its height. With a
    // minimum of 3, going from 5 rows to 4 may shrink the view, going from 3 to 2 does not, and 0
    // rows collapse it to its margins.
    if (mAutoResizeEnabled && (rows == 0 || rows >= mAutoResizeMinimum))
        resizeToHeight(std::min(height(), heightForRows(rows)));
}

int VeskListView::heightForRows(int inRows) const
{
    const QMargins margins = contentsMargins();
    // Every row is taken to be as high as the first. Three rows of 50 with margins of 1 give 152.
    // An empty list has no first row to measure, so only the margins count.
    return (rowCount() > 0 ? inRows * sizeHintForRow(0) : 0) + margins.top() + margins.bottom();
}

void VeskListView::resizeToHeight(int inHeight)
{
    // Listeners hear only of real changes: positive when the view grew, negative when it shrank.
    if (const int increment = inHeight - height(); increment != 0) {
        resize(width(), inHeight);
        Q_EMIT autoResizeHeightIncrement(increment);
    }
}

void VeskListView::mousePressEvent(QMouseEvent* inEvent)
{
    auto* list = qobject_cast<VeskListModel*>(model());
    // A press without Alt drops the record, so a later solo can't bring back states from before a
    // change made by hand.
    if (list && inCheckBoxRect(indexAt(inEvent->pos()).row())) {
        // The states are recorded now, for by the time of the click the delegate has toggled this row.
        if (isAltHeld())
            list->saveCheckStatesIfAllowed();
        else
            list->resetSavedCheckStates();
    }
    QListView::mousePressEvent(inEvent);
}

void VeskListView::showEvent(QShowEvent* inEvent)
{
    QListView::showEvent(inEvent);
    // Fitted once, on the first showing; later the row handlers take care of it.
    if (std::exchange(mFirstShow, false)) {
        autoResizeGrowIfAllowed();
        autoResizeShrinkIfAllowed();
    }
}

void VeskListView::dataChanged(const QModelIndex& inTopLeft, const QModelIndex& inBottomRight,
                               const QList<int>& inRoles)
{
    QListView::dataChanged(inTopLeft, inBottomRight, inRoles);
    ensureAtLeastOneRowSelected();
}

void VeskListView::selectionChanged(const QItemSelection& inSelected, const QItemSelection& inDeselected)
{
    QListView::selectionChanged(inSelected, inDeselected);
    // Deselected rows are announced before selected ones, and an empty side is not announced.
    if (const QList<int> rows = getValidRowIndexesFromModelIndexList(inDeselected.indexes()); !rows.isEmpty())
        Q_EMIT selectionChanged(rows, false);
    if (const QList<int> rows = getValidRowIndexesFromModelIndexList(inSelected.indexes()); !rows.isEmpty())
        Q_EMIT selectionChanged(rows, true);
}

QItemSelectionModel::SelectionFlags VeskListView::selectionCommand(const QModelIndex& inIndex,
                                                                   const QEvent* inEvent) const
{
    // A press on the empty area below the rows thus keeps the selection.
    if (!inIndex.isValid())
        return QItemSelectionModel::NoUpdate;

    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(inIndex, inEvent);
    // Ctrl-clicking the only selected row would toggle it off and leave nothing selected, so that
    // command is dropped.
    const bool deselectsLastRow =
        command.testFlag(QItemSelectionModel::Toggle) && selectedIndexes() == QModelIndexList{inIndex};
    const bool hitsCheckBox = inIndex.flags().testFlag(Qt::ItemIsUserCheckable) && inCheckBoxRect(inIndex.row());
    return deselectsLastRow || hitsCheckBox ? QItemSelectionModel::NoUpdate : command;
}

void VeskListView::onRowsInserted(const QModelIndex&, int, int)
{
    onRowsInserted();
}

void VeskListView::onRowsInserted()
{
    autoResizeGrowIfAllowed();
    ensureAtLeastOneRowSelected();
}

void VeskListView::onRowsRemoved(const QModelIndex&, int, int)
{
    onRowsRemoved();
}

void VeskListView::onRowsRemoved()
{
    autoResizeShrinkIfAllowed();
    ensureAtLeastOneRowSelected();
}

void VeskListView::onClicked(const QModelIndex& inIndex)
{
    // By now the delegate has toggled the clicked box; the solo toggle then sets the states of all
    // rows, this one included.
    auto* list = qobject_cast<VeskListModel*>(model());
    if (list && isAltHeld() && inCheckBoxRect(inIndex.row()))
        list->toggleCheckState(inIndex);
}

#include "moc_VeskListView.cpp"
