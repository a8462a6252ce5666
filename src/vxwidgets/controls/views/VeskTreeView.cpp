/*
 * Measures the rows that a tree has open, and decides which wheel and drag events the view keeps.
 * Both measurements share one recursive walk and differ only in what a row adds. While a drag
 * enters or moves, the base class answers first and its answer may then be overruled for files and
 * keys. A drop is accepted before the base class passes it on, and the signal goes out last.
 */
#include <vxwidgets/controls/views/VeskTreeView.h>

#include <vxwidgets/controls/base/VeskMimeTypes.h>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// Goes down only into expanded children; inParent itself adds nothing. Two top-level rows, the
// first expanded over three leaves, count as 1 + 3 + 1 = 5. Without a model the sum is 0.
template <typename Measure>
int sumOverVisibleRows(const QTreeView& inView, const QModelIndex& inParent, Measure inMeasure)
{
    const QAbstractItemModel* model = inView.model();
    const int rows = model ? model->rowCount(inParent) : 0;
    int sum = 0;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model->index(row, 0, inParent);
        sum += inMeasure(child) + (inView.isExpanded(child) ? sumOverVisibleRows(inView, child, inMeasure) : 0);
    }
    return sum;
}

} // namespace

VeskTreeView::VeskTreeView(QWidget* inParent)
    : QTreeView(inParent)
{
    setFrameShape(QFrame::NoFrame);
    setDropIndicatorShown(true);
}

int VeskTreeView::rowCount() const
{
    return model() ? model()->rowCount() : 0;
}

int VeskTreeView::visibleRowCount(const QModelIndex& inParent) const
{
    return sumOverVisibleRows(*this, inParent, [](const QModelIndex&) { return 1; });
}

int VeskTreeView::visibleRowHeight(const QModelIndex& inParent) const
{
    return sumOverVisibleRows(*this, inParent, [this](const QModelIndex& inRow) { return rowHeight(inRow); });
}

QSize VeskTreeView::minimumSizeHint() const
{
    return {QTreeView::minimumSizeHint().width(), 0};
}

void VeskTreeView::wheelEvent(QWheelEvent* inEvent)
{
    const bool fixedHeight = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    const bool fixedWidth = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    const QPoint turn = inEvent->angleDelta();
    // An ignored wheel event goes on to the parent widget. With only the vertical bar switched
    // off, a turn of (0, 120) is passed on while (120, 0) scrolls here.
    if ((fixedHeight && fixedWidth) || (fixedHeight && turn.y() != 0) || (fixedWidth && turn.x() != 0))
        inEvent->ignore();
    else
        QTreeView::wheelEvent(inEvent);
}

void VeskTreeView::dragEnterEvent(QDragEnterEvent* inEvent)
{
    QTreeView::dragEnterEvent(inEvent);
    acceptFilesAndKeys(*inEvent);
}

void VeskTreeView::dragMoveEvent(QDragMoveEvent* inEvent)
{
    QTreeView::dragMoveEvent(inEvent);
    acceptFilesAndKeys(*inEvent);
}

void VeskTreeView::dropEvent(QDropEvent* inEvent)
{
    if (inEvent->mimeData()->urls().isEmpty() && !carriesAcceptedKeys(*inEvent))
        return;
    inEvent->acceptProposedAction();
    QTreeView::dropEvent(inEvent);
    Q_EMIT viewDropEvent(inEvent);
}

bool VeskTreeView::carriesAcceptedKeys(const QDropEvent& inEvent) const
{
    return mAcceptKeys && inEvent.mimeData()->hasFormat(VeskMimeTypes::kExploreKeys);
}

void VeskTreeView::acceptFilesAndKeys(QDragMoveEvent& ioEvent) const
{
    // This only accepts, so what the base class decided about other data stands.
    if ((acceptDrops() && ioEvent.mimeData()->hasUrls()) || carriesAcceptedKeys(ioEvent))
        ioEvent.acceptProposedAction();
}

#include "moc_VeskTreeView.cpp"
