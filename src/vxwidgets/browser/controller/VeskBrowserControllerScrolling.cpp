// Following the scroll bars and the view's size, and scrolling to items.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxwidgets/browser/controller/VeskBrowserGridRows_p.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/controls/labels/VeskLabel.h>

#include <QResizeEvent>
#include <QScrollBar>

namespace {

// In milliseconds.
constexpr int kRestAfterMove = 300;
// Shorter than the wait after a move because both start mRecentScrollingTimer: letting go of the
// bar cuts a pending wait of 300 down to 50.
constexpr int kRestAfterRelease = 50;
constexpr int kRestAfterResize = 50;

// In scroll bar units for each call of updateEdgeScrolling, and also the distance from the end at
// which that stops.
constexpr int kEdgeScrollStep = 15;

/// Scrolling counts as fast only in a grid of this length, and when its step changes by this share of the length.
constexpr int kLongGridExtent = 3000;
// In a grid 3000 long, a step that differs from the last by 50 (1.7 percent) is still slow, and
// one that differs by 70 (2.3 percent) is fast.
constexpr float kFastScrollPercent = 2.0f;

} // namespace

// Horizontally the gaps between cells are left out, so item 5 with cells 100 wide lies at 500
// whatever the spacing. Vertically the items of one row share that row's top.
int VeskBrowserController::scrollValueOf(int inIndex) const
{
    return isHorizontalScroll() ? inIndex * mInfo.cellWidth : gridRows().rowOfItem(inIndex).top;
}

// The horizontal value is worked out from the cells that fit. With 20 cells 100 wide, a spacing of
// 10 and a view of 500, the pitch is 110 and 5 cells are in view, so the first of them is 15 and
// the result 1500 + 50 = 1550. With fewer items than fit, it is 0.
int VeskBrowserController::lastUsefulScrollValue() const
{
    if (isVerticalScroll())
        return gridRows().lastScrollValue(viewportHeight(), mCellSpacing);

    // At least 1, as it becomes a divisor and both parts may be 0.
    const int pitch = std::max(mInfo.cellWidth + mCellSpacing, 1);
    const int cellsInView = divideRoundingUp(viewportWidth(), pitch);
    const int first = itemCount() - cellsInView;
    // The surplus can reach into a gap, which scroll values don't count, hence the cap: a view of
    // 441 leaves 550 - 441 = 109, taken as 100.
    return first < 0 ? 0 : scrollValueOf(first) + std::min(cellsInView * pitch - viewportWidth(), mInfo.cellWidth);
}

/// The bar's range counts the gaps between the rows but scroll values don't, so in a long grid the end of the range
/// moves nothing. A step back from there would seem to have no effect.
void VeskBrowserController::skipIdleScrollRange(QScrollBar* ioBar)
{
    // During an action of the bar, Qt has already moved the slider position but not yet the value,
    // so the difference is the step under way.
    const int step = ioBar->sliderPosition() - ioBar->value();
    if (step >= 0 || ioBar->isSliderDown() || ioBar != scrollbar() || mView->scene() != scene())
        return;
    // With a value of 1600, a last useful value of 1550 and a step of -100, the slider goes to
    // 1450 instead of 1500, and the contents move by the full step.
    ioBar->setSliderPosition(std::min(ioBar->value(), lastUsefulScrollValue()) + step);
}

void VeskBrowserController::ensureItemVisible(const VXExploreKey& inKey)
{
    if (!inKey.isSet())
        return;

    QScrollBar* bar = scrollbar();
    const BrowserItem* cell = getBrowserItemByID(inKey);
    // An item out of view may have no cell to measure, so its place comes from its index. A key
    // that isn't in the grid leaves the bar alone.
    if (!cell) {
        if (const int index = indexOfGridKey(inKey); index >= 0)
            bar->setValue(scrollValueOf(index));
        return;
    }

    const int start = int(isHorizontalScroll() ? cell->scenePos().x() : cell->scenePos().y());
    // A cell that starts at 550 and is 100 high sticks out of a view of 600 by 50, and the bar
    // moves on by just that much.
    const int overhang =
        isHorizontalScroll() ? start + mInfo.cellWidth - viewportWidth() : start + mInfo.cellHeight - viewportHeight();
    if (start >= 0) {
        if (overhang > 0)
            bar->setValue(bar->value() + overhang);
    } else if (isVerticalScroll()) {
        // Only a change of value brings a new layout pass.
        const int top = scrollValueOf(indexOfGridKey(inKey));
        bar->setValue(top == bar->value() ? top + 1 : top);
    }
}

void VeskBrowserController::ensureItemVisible(VeskBrowserModelItem* inItem)
{
    if (!inItem)
        return;
    if (isHorizontalScroll()) {
        ensureItemVisible(inItem->key());
        return;
    }

    const auto items = flatModel();
    const auto found = std::ranges::find(items->items(), inItem);
    if (found == items->items().end())
        return;
    const int index = int(found - items->items().begin());
    // The first item goes to the very start, any other one unit past its row's top: a top of 400
    // gives 401.
    scrollbar()->setValue(index == 0 ? 0 : scrollValueOf(index) + 1);
}

// Leaves the bar alone if the span from the first to the last key found is in view already.
// Otherwise it goes to the primary key, but no further than keeps the most-selected key in view.
// Keys that aren't in the grid are skipped.
void VeskBrowserController::ensureItemsVisible(const std::vector<VXExploreKey>& inKeys,
                                               const VXExploreKey& inPrimaryKey)
{
    const auto items = flatModel();
    const int step = isHorizontalScroll() ? mInfo.cellWidth : mInfo.cellHeight;
    const int length = isHorizontalScroll() ? viewportWidth() : viewportHeight();
    const int primaryIndex = items->indexOf(inPrimaryKey);
    if (primaryIndex < 0 || step < 1)
        return;

    const VXExploreKey mostSelected = mostSelectedKey();
    int firstIndex = items->count();
    int lastIndex = -1;
    int mostSelectedIndex = -1;
    for (const VXExploreKey& key : inKeys) {
        const int index = items->indexOf(key);
        if (index < 0)
            continue;
        firstIndex = std::min(firstIndex, index);
        lastIndex = std::max(lastIndex, index);
        if (key == mostSelected)
            mostSelectedIndex = index;
    }
    // The bar may stand in the idle part of its range, where its raw value would make items that
    // are in view seem to lie before it.
    const int value = std::min(scrollbar()->value(), lastUsefulScrollValue());
    if (lastIndex < 0 || (scrollValueOf(firstIndex) >= value && scrollValueOf(lastIndex) + step <= value + length))
        return;

    int target = scrollValueOf(primaryIndex);
    if (mostSelectedIndex >= 0) {
        const int position = scrollValueOf(mostSelectedIndex);
        // With a step of 100, a length of 500 and the most-selected key at 1000, a primary key at
        // 300 gives 600, which puts the most-selected cell at the far edge, and one at 2000 gives
        // 1000, which puts it at the near edge.
        target = std::min(std::max(target, position + step - length), position);
    }
    scrollbar()->setValue(target);
}

void VeskBrowserController::scrollItemToTopOffset(const VXExploreKey& inKey, int inOffset)
{
    if (const int index = inKey.isSet() ? indexOfGridKey(inKey) : -1; index >= 0)
        mView->verticalScrollBar()->setValue(gridRows().rowOfItem(index).top - inOffset);
}

void VeskBrowserController::resetScrollBarValue()
{
    scrollbar()->setValue(scrollbar()->minimum());
}

void VeskBrowserController::scrollContents(int dx, int dy)
{
    updateScrollRate(dx, dy);
    mPostScrollingTimer.start();
    // A scroll that comes during a layout pass still counts for the rate, but must not start a
    // second pass inside the first.
    if (!mLayoutInProgress)
        updatePositions(false);
}

void VeskBrowserController::updateScrollRate(int dx, int dy)
{
    const int step = std::abs(isHorizontalScroll() ? dx : dy);
    // What counts is the change from the last step, not the step's size, so steady scrolling is
    // slow however large its steps. The test of the length comes first and also keeps a zero
    // extent out of the division.
    mSlowScrolling = mInfo.extent < kLongGridExtent || !mLastScrollStep
                     || float(std::abs(step - *mLastScrollStep)) / float(mInfo.extent) * 100.0f < kFastScrollPercent;
    mLastScrollStep = step;
}

void VeskBrowserController::postScrollingSlot()
{
    // Without a last step, the next scroll counts as slow whatever its size.
    mLastScrollStep.reset();
}

void VeskBrowserController::scrollBarMoved(int inVal)
{
    if (!mActive)
        return;
    mModelUpdateTimer.postpone();
    mTooltipTimer.stop();
    mUserScrolling = true;
    // Each move starts the wait anew, so mUserScrolling holds until the bar has been at rest for
    // the whole time.
    mRecentScrollingTimer.start(kRestAfterMove);
    scrollBarMovedSelf(inVal);
}

void VeskBrowserController::scrollBarReleased()
{
    mRecentScrollingTimer.start(kRestAfterRelease);
}

void VeskBrowserController::recentScrollingDoneSlot()
{
    // Cleared before the update, so that updateItemState already finds the scrolling over.
    mUserScrolling = false;
    updateItemState();
}

void VeskBrowserController::updateEdgeScrolling()
{
    QScrollBar* bar = mView->verticalScrollBar();
    // With a maximum of 1000 and a value of 990 the room is 10, less than a step, so the timer
    // stops and the last 10 units are not scrolled.
    const int room = mEdgeScrollsDown ? bar->maximum() - bar->value() : bar->value() - bar->minimum();
    if (room <= kEdgeScrollStep)
        mScrollTimer.stop();
    else if (mEdgeScrollsDown)
        bar->setValue(bar->value() + kEdgeScrollStep);
    else
        bar->setValue(std::min(bar->value(), lastUsefulScrollValue()) - kEdgeScrollStep);
}

void VeskBrowserController::onResizeViewportEvent(QResizeEvent* event)
{
    if (mView->isHidden() || event->size() == mLastViewportSize)
        return;

    // Stored only for a visible view, so a size that came while it was hidden still counts as new
    // when it comes again.
    mLastViewportSize = event->size();
    if (mMessageLabel)
        mMessageLabel->setFixedSize(event->size());
    // Also under a message, for the grid has to fit the view when that goes.
    mResizeTimer.start(kRestAfterResize);
}

void VeskBrowserController::onResizeFinished()
{
    updateGrid(true);
    ensureVisibleAfterReinit(true, true);
    mGraphicsScene->invalidate();
}
