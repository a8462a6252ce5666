// The part of VeskPanes that follows a drag, and scrolls the column.

#include <vxwidgets/panes/panes/VeskPanes.h>

#include <vxwidgets/panes/panes/VXPaneEvents.h>
#include <vxwidgets/panes/panes/VeskPanesLayout.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kDropLineHeight = 3;
constexpr int kDragScrollMargin = 10;
constexpr int kHeaderScrollMargin = 50;
constexpr std::chrono::milliseconds kEnsureVisibleDelay(500);

// The climb starts at the widget itself and has no limit of depth, whereas ownScrollArea() looks
// at one place only.
QScrollArea* nearestScrollArea(QWidget* inWidget)
{
    for (QWidget* widget = inWidget; widget; widget = widget->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(widget))
            return area;
    }
    return nullptr;
}

} // namespace

VeskPaneBase* VeskPanes::getDraggedSrcPane() const
{
    // The member keeps its pane while panes are not moveable, but callers get null.
    return mPanesMoveable ? mDraggedSrcPane.get() : nullptr;
}

VeskPaneBase* VeskPanes::getDraggedDestPane() const
{
    return mPanesMoveable ? mDraggedDestPane.get() : nullptr;
}

void VeskPanes::setDraggedPane(QPointer<VeskPaneBase>& outMember, VeskPaneBase* inPane)
{
    if (!mPanesMoveable || outMember == inPane)
        return;
    outMember = inPane;
    updateDraggedRubberBand();
}

void VeskPanes::updateDraggedRubberBand()
{
    const VeskPaneBase* destination = getDraggedDestPane();
    if (!destination || !destination->inDropZone() || destination == mDraggedSrcPane) {
        if (mDropLine)
            mDropLine->hide();
        return;
    }
    if (!mDropLine)
        mDropLine = new QRubberBand(QRubberBand::Line, this);
    mDropLine->setGeometry(dropLineGeometry(*destination));
    mDropLine->show();
}

// An expanded pane has a face that ends at its edge and a collapsed one has none, which shifts the gap that one sees.
QRect VeskPanes::dropLineGeometry(const VeskPaneBase& inDestination) const
{
    const int spacing = mLayout->spacing();
    const QRect pane = inDestination.geometry();
    const PaneStates expansion = inDestination.paneExpandedState();

    int y = 0;
    if (inDestination.dropZone() == DropZoneAbove) {
        const bool besideFace = expansion.testAnyFlags(PaneStateExpandedBefore | PaneStateExpanded);
        // Working in doubled coordinates leaves a single rounding. With a spacing of 4 and an
        // expanded pane whose top is 100, y is (200 - 4 - 3) / 2 = 96, so the line fills 96 to 98
        // of a gap that runs from 96 to 99.
        y = ((pane.top() - (besideFace ? 0 : spacing)) * 2 - spacing - kDropLineHeight) / 2;
    } else {
        const bool besideFace = expansion.testAnyFlags(PaneStateExpanded | PaneStateExpandedAfter);
        y = ((pane.bottom() + (besideFace ? spacing : 0)) * 2 - kDropLineHeight) / 2;
    }
    // In a column without height bottom() is -1 and top() is 0. With max outermost the result is
    // then 0, where std::clamp would get reversed bounds.
    return {pane.left(), std::max(std::min(y, rect().bottom()), rect().top()), pane.width(), kDropLineHeight};
}

// A drag above or below the column is over no pane; only the window hears of it. That has no handle before it is shown.
void VeskPanes::watchMainWindow()
{
    // The previous handle is let go first, so that a column moved to another window stops hearing
    // from the old one.
    if (mWindowHandle)
        mWindowHandle->removeEventFilter(this);
    mWindowHandle = qobject_cast<QMainWindow*>(window()) ? window()->windowHandle() : nullptr;
    if (mWindowHandle)
        mWindowHandle->installEventFilter(this);
}

void VeskPanes::scrollToFollowDrag(QPoint inWindowPosition)
{
    // Call this only while watchMainWindow() has found a handle, as the position is in that
    // window's coordinates.
    const QPoint position = mapFromGlobal(mWindowHandle->mapToGlobal(inWindowPosition));
    // ensureVisible() expects coordinates of the scrolled widget. ownScrollArea() finds an area
    // only if that widget is this column, so the position fits as it is.
    if (QScrollArea* area = ownScrollArea(); area && !visibleRegion().contains(position))
        area->ensureVisible(0, position.y(), 0, kDragScrollMargin);
}

void VeskPanes::ensurePaneVisible(VeskPaneBase* inPane)
{
    if (!inPane)
        return;
    // The pane may be deleted during the wait, hence the QPointer. As the timer's context, the
    // column cancels the call if it goes first.
    QTimer::singleShot(kEnsureVisibleDelay, this, [this, pane = QPointer(inPane)] {
        QCoreApplication::postEvent(this, new VXPaneEnsureVisibleEvent(pane));
    });
}

void VeskPanes::scrollToTopOf(QWidget* inPane)
{
    const QScrollArea* area = nearestScrollArea(this);
    if (!area || mLayout->paneIndexOf(inPane) < 0)
        return;
    const QWidget* scrolled = area->widget();
    // mapTo() demands an ancestor, hence the test. A pane at 300 with a spacing of 4 scrolls to
    // 296, which keeps the gap above it in view.
    const int top = scrolled && scrolled->isAncestorOf(inPane) ? inPane->mapTo(scrolled, QPoint()).y() : inPane->y();
    area->verticalScrollBar()->setValue(top - mLayout->spacing());
}

void VeskPanes::ensureWidgetVisible(VeskPaneBase* inPane)
{
    QScrollArea* area = ownScrollArea();
    if (!area || !inPane)
        return;
    QWidget* header = inPane->headerWidget();
    area->ensureWidgetVisible(header ? header : inPane, kHeaderScrollMargin, kHeaderScrollMargin);
}

QScrollArea* VeskPanes::ownScrollArea() const
{
    // QScrollArea puts its widget into a viewport, so the area is the grandparent.
    const QWidget* viewport = parentWidget();
    return viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
}
