/*
 * Gives a pane its height limits and carries it through a drag to another place in its container.
 * A left press in the header followed by enough movement collapses the pane and posts an event,
 * from which runDrag() starts the drag. The pane under the pointer works out a drop zone at each
 * move, and a drop turns the last zone into an index and a signal. Source and destination are
 * shared through the container, so they have to be set there before dropZoneAt() can compare them.
 */
#include <vxwidgets/panes/panes/VeskPaneBase.h>

#include <vxwidgets/panes/panes/VXPaneEvents.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>
#include <vxwidgets/panes/panes/VeskPanes.h>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLayout>
#include <QMimeData>

#include <algorithm>

namespace {

/// The data is the pane's id in decimal digits.
constexpr QLatin1String kPaneMimeType("VeskPane");
// In pixels, measured inwards from the top and the bottom edge of the frame.
constexpr int kDropBandHeight = 10;

int boundedHeight(qint64 inHeight)
{
    // Taking 64 bits lets a caller add a large increment without overflow before the cut: 16777215
    // + 100 gives 16777215 again, and a negative total gives 0.
    return static_cast<int>(std::clamp<qint64>(inHeight, 0, QWIDGETSIZE_MAX));
}

void setDraggedPanes(VeskPanes* ioPanes, VeskPaneBase* inSource)
{
    if (!ioPanes)
        return;
    ioPanes->setDraggedSrcPane(inSource);
    ioPanes->setDraggedDestPane(nullptr);
}

} // namespace

VeskPaneBase::VeskPaneBase(QWidget* inParent)
    : VeskFramePane(inParent)
{
    setLineWidth(0);
}

VeskPaneBase::~VeskPaneBase() = default;

VeskPanes* VeskPaneBase::container() const
{
    return qobject_cast<VeskPanes*>(parentWidget());
}

VeskPaneControlsWidget* VeskPaneBase::controlsWidget() const
{
    return mControlsWidget;
}

void VeskPaneBase::setControlsWidget(VeskPaneControlsWidget* inWidget)
{
    mControlsWidget = inWidget;
    // Without contents the height limits stay as they were.
    if (!inWidget)
        return;
    // An unset base height is taken from the current height, so the widget needs its size before
    // it comes here. One that was set earlier is kept.
    if (inWidget->baseHeight() == VeskPaneControlsWidget::kUnsetBaseHeight)
        inWidget->setBaseHeight(inWidget->height());
    setMinimumHeight(calculateMinimumHeight());
    // With a header of 38, a footer of 20 and contents of at most 200, the limit is 258. Contents
    // without a maximum of their own push the sum past QWIDGETSIZE_MAX, and it is cut back to
    // that.
    setMaximumHeight(boundedHeight(headerHeight() + footerHeight() + inWidget->maximumHeight()));
}

int VeskPaneBase::calculateMinimumHeight() const
{
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    // The contents are left out, so the pane can shrink until only its header and footer remain.
    return margins.top() + headerHeight() + footerHeight() + margins.bottom();
}

QSize VeskPaneBase::sizeHint() const
{
    QSize hint = VeskFramePane::sizeHint();
    if (mControlsWidget && mControlsWidget->isUpdateSizeHint()) {
        const QMargins margins = contentsMargins();
        // Only the height is replaced; the width stays the one that the frame worked out.
        hint.setHeight(margins.top() + (isExpanded() ? maximumHeight() : minimumHeight()) + margins.bottom());
    }
    return hint;
}

void VeskPaneBase::toggleExpanded()
{
    // A subclass that can collapse must override isExpanded(), for the one in this class answers
    // true every time.
    setExpanded(!isExpanded());
}

void VeskPaneBase::setExpanded(bool expanded)
{
    setPaneExpanded(expanded);
    // The size hint can depend on the expanded state, so the layout is told to ask again before
    // the signals go out.
    updateGeometry();
    Q_EMIT expandedChanged(expanded);
    Q_EMIT expandedChanged(this, expanded);
}

void VeskPaneBase::onAutoResizeHeightIncrement(int heightIncrement)
{
    setMaximumHeight(boundedHeight(qint64(maximumHeight()) + heightIncrement));
    updateGeometry();
    if (mControlsWidget)
        mControlsWidget->setBaseHeight(mControlsWidget->baseHeight() + heightIncrement);
}

void VeskPaneBase::resizeEvent(QResizeEvent* inEvent)
{
    VeskFramePane::resizeEvent(inEvent);
    Q_EMIT heightChanged(inEvent->size().height(), inEvent->oldSize().height());
}

bool VeskPaneBase::inHeader(const QPoint& inPosition) const
{
    const QWidget* header = headerWidget();
    // The header may be nested deeper than a direct child, so the point goes through global
    // coordinates. Without a header the answer is false, and no press can start a drag.
    return header && header->rect().contains(header->mapFromGlobal(mapToGlobal(inPosition)));
}

void VeskPaneBase::setMoveable(bool inMoveable)
{
    mMoveable = inMoveable;
    // Qt sends drag and drop events only to widgets that accept drops, so the handlers below
    // depend on this.
    setAcceptDrops(inMoveable);
}

void VeskPaneBase::mousePressEvent(QMouseEvent* inEvent)
{
    VeskFramePane::mousePressEvent(inEvent);
    if (isMoveable() && inEvent->button() == Qt::LeftButton) {
        mDragStartPosition = inEvent->position().toPoint();
        mPressedInHeader = inHeader(mDragStartPosition);
    }
}

void VeskPaneBase::mouseMoveEvent(QMouseEvent* inEvent)
{
    VeskFramePane::mouseMoveEvent(inEvent);
    const QPoint position = inEvent->position().toPoint();
    if (!mPressedInHeader || !isMoveable()
        || (position - mDragStartPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared first, so that further moves of the same press do not start a second drag.
    mPressedInHeader = false;
    setExpanded(false);
    // Posted, not sent, so that this handler has returned before the drag enters its own event
    // loop.
    QCoreApplication::postEvent(this, new VXPaneDragStartEvent(this, position));
}

void VeskPaneBase::mouseReleaseEvent(QMouseEvent* inEvent)
{
    VeskFramePane::mouseReleaseEvent(inEvent);
    mPressedInHeader = false;
}

bool VeskPaneBase::event(QEvent* inEvent)
{
    if (inEvent->type() != VXPaneDragStartEvent::kEventType)
        return VeskFramePane::event(inEvent);
    inEvent->accept();
    // The pane may have been deleted when this returns, so nothing after it may use a member.
    runDrag();
    return true;
}

void VeskPaneBase::runDrag()
{
    auto* mime = new QMimeData;
    mime->setData(kPaneMimeType, QByteArray::number(mPaneID));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(getWidgetPixmap());

    // The drag runs an event loop, in which this pane and its container may be deleted.
    const QPointer<VeskPanes> panes = container();
    setDraggedPanes(panes, this);
    drag->exec(Qt::MoveAction);
    // The pointer is null if the container went away during the drag, and then there is nothing to
    // reset.
    setDraggedPanes(panes, nullptr);
}

QPixmap VeskPaneBase::getWidgetPixmap()
{
    return renderOver(Qt::transparent);
}

QPixmap VeskPaneBase::renderOver(const QColor& inBackground)
{
    // The pixmap is sized in device pixels: a frame of 200 by 38 at a ratio of 2 needs 400 by 76.
    // Setting the ratio afterwards lets render() work in the widget's own coordinates.
    QPixmap pixmap(frameRect().size() * devicePixelRatio());
    pixmap.setDevicePixelRatio(devicePixelRatio());
    pixmap.fill(inBackground);
    render(&pixmap, {}, frameRect(), DrawChildren);
    return pixmap;
}

bool VeskPaneBase::isAcceptableMime(const QMimeData& inMime) const
{
    return std::ranges::any_of(mAcceptableMimeTypes, [&](const QString& inType) { return inMime.hasFormat(inType); });
}

bool VeskPaneBase::takesDrag(const QDropEvent& inEvent)
{
    const QMimeData& mime = *inEvent.mimeData();
    return isMoveable() && (mime.hasFormat(kPaneMimeType) || isAcceptableMime(mime));
}

void VeskPaneBase::dragEnterEvent(QDragEnterEvent* inEvent)
{
    if (!takesDrag(*inEvent))
        return;
    // dropZoneAt() reads this destination at the moves that follow.
    if (VeskPanes* panes = container())
        panes->setDraggedDestPane(this);
    inEvent->acceptProposedAction();
}

void VeskPaneBase::dragMoveEvent(QDragMoveEvent* inEvent)
{
    if (!takesDrag(*inEvent))
        return;
    VeskPanes* panes = container();
    mDropZone = panes ? dropZoneAt(inEvent->answerRect(), *panes) : DropZoneNone;
    // Qt hands each move in with the answer to the last one, so outside a band the pane must say no itself.
    if (inDropZone())
        inEvent->acceptProposedAction();
    else
        inEvent->ignore();
    if (!panes)
        return;

    panes->updateDraggedRubberBand();
    if (VeskPaneBase* destination = panes->getDraggedDestPane())
        panes->ensurePaneVisible(destination);
}

DragDropZones VeskPaneBase::dropZoneAt(const QRect& inArea, const VeskPanes& inPanes) const
{
    // A band in which the drop would leave the dragged pane where it is, is not offered.
    bool offersAbove = true;
    bool offersBelow = true;
    if (const VeskPaneBase* source = inPanes.getDraggedSrcPane()) {
        const VeskPaneBase* destination = inPanes.getDraggedDestPane();
        // A pane held over itself has nowhere to go.
        if (source == destination)
            return DropZoneNone;
        const int from = inPanes.indexOfPaneWithID(source->paneID());
        const int to = destination ? inPanes.indexOfPaneWithID(destination->paneID()) : -1;
        // With the dragged pane at index 2, the top band of pane 3 and the bottom band of pane 1
        // both mean its present place. Data that is not a pane has no source and gets both bands.
        offersAbove = to != from + 1;
        offersBelow = to != from - 1;
    }

    // In a frame from 0 to 99, an area ending at 10 or less is above and one starting at 89 or
    // more is below. Where a low pane makes the bands overlap, above wins.
    if (offersAbove && inArea.bottom() <= frameRect().top() + kDropBandHeight)
        return DropZoneAbove;
    if (offersBelow && inArea.top() >= frameRect().bottom() - kDropBandHeight)
        return DropZoneBelow;
    return DropZoneNone;
}

void VeskPaneBase::dragLeaveEvent(QDragLeaveEvent*)
{
    if (!isMoveable())
        return;
    // Qt sends a leave or a drop, not both, so dropEvent() clears the zone for itself.
    mDropZone = DropZoneNone;
    if (VeskPanes* panes = container())
        panes->setDraggedDestPane(nullptr);
}

void VeskPaneBase::dropEvent(QDropEvent* inEvent)
{
    if (!isMoveable())
        return;
    // Settled first, for whoever receives the signals may rebuild the whole column.
    const DragDropZones zone = std::exchange(mDropZone, DropZoneNone);
    const QPointer<VeskPanes> panes = container();
    if (!panes)
        return;
    // A drop between the bands goes nowhere, though the drag still ends here.
    if (zone != DropZoneNone) {
        // The index counts the dragged pane as still in place: pane 1 dropped below pane 3 is
        // reported as a move from 1 to 4.
        const int index = panes->indexOfPaneWithID(mPaneID) + (zone == DropZoneBelow ? 1 : 0);
        if (const VeskPaneBase* source = panes->getDraggedSrcPane()) {
            if (const int sourceIndex = panes->indexOfPaneWithID(source->paneID()); sourceIndex != index)
                Q_EMIT paneMoved(sourceIndex, index);
        } else if (isAcceptableMime(*inEvent->mimeData())) {
            Q_EMIT dropAtIndex(inEvent, index);
        }
    }

    // Done after the signals, since the source is read from the container above. A receiver may
    // have deleted the container, hence the check that follows.
    setDraggedPanes(panes, nullptr);
    if (panes)
        panes->update();
}

#include "moc_VeskPaneBase.cpp"
