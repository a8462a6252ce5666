/*
 * Measures and stacks the shown widgets of a column. The size queries and setGeometry() both leave
 * out hidden items and rely on preferredHeight(), so the height asked for agrees with the one
 * handed out, except for a last pane that is stretched to the bottom. Nothing measured is cached
 * here; each query asks the widgets again. An insertion travels through QLayout::addWidget() to
 * addItem(), which finds its place in mInsertIndex.
 */
#include <vxwidgets/panes/panes/VeskPanesLayout.h>

#include <vxwidgets/panes/panes/VeskPane.h>

#include <QScopedValueRollback>

#include <algorithm>

namespace {

bool isShown(const QLayoutItem* inItem)
{
    // isHidden() and not !isVisible(), for a pane must also count before its window is shown.
    // Items without a widget fail here, so the other methods may use widget() of a shown item
    // untested.
    return inItem->widget() && !inItem->widget()->isHidden();
}

int preferredHeight(const QWidget& inWidget, int inWidth)
{
    const int forWidth = inWidget.hasHeightForWidth() ? inWidget.heightForWidth(inWidth) : -1;
    // A widget with neither a layout nor a hint of its own answers -1 here as well.
    return forWidth >= 0 ? forWidth : std::max(inWidget.sizeHint().height(), 0);
}

} // namespace

VeskPanesLayout::VeskPanesLayout(QWidget* inParent)
    : QLayout(inParent)
{
}

VeskPanesLayout::~VeskPanesLayout()
{
    // A layout owns its items but not the widgets in them; those belong to their parent.
    qDeleteAll(mItems);
}

void VeskPanesLayout::insertPaneWidget(QWidget* inWidget, int inIndex)
{
    // addWidget() has no index parameter, so the member carries it to addItem(). The rollback
    // restores -1 afterwards, and a plain addWidget() appends again.
    const QScopedValueRollback insertAt(mInsertIndex, inIndex);
    addWidget(inWidget);
}

int VeskPanesLayout::paneIndexOf(QWidget* inWidget) const
{
    return inWidget ? indexOf(inWidget) : -1;
}

void VeskPanesLayout::setSizeLastPaneToBottom(bool inEnabled)
{
    if (std::exchange(mSizeLastPaneToBottom, inEnabled) != inEnabled)
        invalidate();
}

void VeskPanesLayout::addItem(QLayoutItem* inItem)
{
    mItems.insert(itemAt(mInsertIndex) ? mInsertIndex : count(), inItem);
    invalidate();
}

QLayoutItem* VeskPanesLayout::itemAt(int inIndex) const
{
    // value() answers null for an index out of range. QLayout's own loops end on that, and
    // addItem() uses it to tell an insertion from an append.
    return mItems.value(inIndex);
}

QLayoutItem* VeskPanesLayout::takeAt(int inIndex)
{
    // The caller becomes the owner of the item.
    return itemAt(inIndex) ? mItems.takeAt(inIndex) : nullptr;
}

int VeskPanesLayout::count() const
{
    return static_cast<int>(mItems.size());
}

QSize VeskPanesLayout::sizeHint() const
{
    int width = 0;
    for (const QLayoutItem* item : shownItems())
        width = std::max({width, item->widget()->minimumWidth(), item->widget()->sizeHint().width()});
    return sizeForInnerWidth(width);
}

QSize VeskPanesLayout::minimumSize() const
{
    const QList<QLayoutItem*> items = shownItems();
    QSize size(0, totalSpacing(items.size()));
    for (const QLayoutItem* item : items) {
        const QWidget* widget = item->widget();
        size.setWidth(std::max(size.width(), widget->minimumWidth()));
        // A widget whose height depends on its width may go down to its item's minimum. The others
        // count in full, and the width of 0 is not looked at for them.
        size.rheight() += widget->hasHeightForWidth() ? item->minimumSize().height() : preferredHeight(*widget, 0);
    }
    return size.grownBy(contentsMargins());
}

bool VeskPanesLayout::hasHeightForWidth() const
{
    return std::ranges::any_of(
        mItems, [](const QLayoutItem* inItem) { return isShown(inItem) && inItem->widget()->hasHeightForWidth(); });
}

int VeskPanesLayout::heightForWidth(int inWidth) const
{
    const QMargins margins = contentsMargins();
    // The margins come off before the panes are measured and are added back to the result: with 10
    // on either side, a width of 300 measures them at 280.
    return sizeForInnerWidth(std::max(inWidth - margins.left() - margins.right(), 0)).height();
}

void VeskPanesLayout::setGeometry(const QRect& inRect)
{
    QLayout::setGeometry(inRect);
    const QRect area = inRect - contentsMargins();
    int y = area.top();
    // By index, for a pane reports its new height at once, and the receiver is free to add or remove panes.
    for (int index = 0; const QLayoutItem* item = itemAt(index); ++index) {
        if (!isShown(item))
            continue;
        const int height = reachesBottom(item) ? inRect.bottom() - y : preferredHeight(*item->widget(), area.width());
        item->widget()->setGeometry(area.left(), y, area.width(), height);
        // The item is not touched after its widget's setGeometry(), as a receiver may have removed
        // it by now; the height is a local copy for that reason.
        y += height + spacing();
    }
    Q_EMIT updateGeometryComplete();
}

QList<QLayoutItem*> VeskPanesLayout::shownItems() const
{
    QList<QLayoutItem*> items;
    std::ranges::copy_if(mItems, std::back_inserter(items), isShown);
    return items;
}

int VeskPanesLayout::totalSpacing(qsizetype inItemCount) const
{
    // Spacing lies only between items: three of them at a spacing of 4 need 8, a single one none.
    return inItemCount > 1 ? spacing() * static_cast<int>(inItemCount - 1) : 0;
}

QSize VeskPanesLayout::sizeForInnerWidth(int inWidth) const
{
    const QList<QLayoutItem*> items = shownItems();
    int height = totalSpacing(items.size());
    for (const QLayoutItem* item : items)
        height += preferredHeight(*item->widget(), inWidth);
    return QSize(inWidth, height).grownBy(contentsMargins());
}

bool VeskPanesLayout::reachesBottom(const QLayoutItem* inItem) const
{
    // The last item counts even if it is hidden; the pane before it does not take over its role.
    if (!mSizeLastPaneToBottom || inItem != mItems.last())
        return false;
    const auto* pane = qobject_cast<const VeskPane*>(inItem->widget());
    return pane && pane->isExpanded();
}

#include "moc_VeskPanesLayout.cpp"
