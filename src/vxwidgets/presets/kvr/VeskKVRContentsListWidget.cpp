/*
 * Fills a list with the open category's presets and sends clicks and keys on its rows to the
 * stacked view. updateView() builds the rows from the controller's sorted keys, and the row's key,
 * not its position or text, is what later calls go by. Clicks and Return or Enter meet in
 * activateRow(), which opens the preset or, for a click on the heart, toggles the favourite. The
 * delegate asks the stacked view for the favourite state at each paint, so the rows hold no copy
 * of it.
 */
#include <vxwidgets/presets/kvr/VeskKVRContentsListWidget.h>

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackedView.h>
#include <vxwidgets/presets/kvr/KVRListRows_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <map>

namespace {

using KVRListRows::keyOf;

// The model must exist: both callers test it before they ask for a label.
QString labelOf(VeskPresetBrowserController& inController, const VXExploreKey& inKey)
{
    return inController.model()->labelForItem(inKey, VeskBrowserLabelType::Name);
}

} // namespace

VeskKVRContentsStyledItemDelegate::VeskKVRContentsStyledItemDelegate(VeskKVRContentsListWidget* inListWidget,
                                                                     QObject* inParent)
    : VeskStyledItemDelegate(inParent)
    , mUnlikeBadge(VXWidgetsLoadPixmap(":/VXWidgets/Browse/Badges/BrowseThumbUnlikeOffDark.png"))
    , mLikeBadge(VXWidgetsLoadPixmap(":/VXWidgets/Browse/Badges/BrowseThumbLikeOnLight.png"))
    , mListWidget(inListWidget)
{
}

VeskKVRContentsStyledItemDelegate::~VeskKVRContentsStyledItemDelegate() = default;

void VeskKVRContentsStyledItemDelegate::paint(QPainter* inPainter, const QStyleOptionViewItem& inOption,
                                              const QModelIndex& inIndex) const
{
    // The row goes first, so that the heart lies on top of its background and text.
    VeskStyledItemDelegate::paint(inPainter, inOption, inIndex);
    IVeskKVRStackedView* stackedView = mListWidget ? mListWidget->stackedView() : nullptr;
    const VXExploreKey key = VXExploreKey::fromVariant(inIndex.data(Qt::UserRole));
    if (!stackedView || !key.isValid())
        return;
    const bool favorite = stackedView->needsFavoriteIcon(key);
    if (!favorite && !(inOption.state & QStyle::State_MouseOver))
        return;
    const QPixmap& badge = favorite ? mLikeBadge : mUnlikeBadge;
    // The size in logical pixels: a badge of 30 pixels at a ratio of 2 takes up 15.
    const QSize size = badge.deviceIndependentSize().toSize();
    const int zone = VeskKVRContentsListWidget::kFavoriteZoneWidth;
    // Centres the badge in the zone that activateRow() tests, so the two must keep the same width.
    // In a row 200 wide from x = 0, a badge of 15 starts at 199 - 25 + 5 = 179.
    const QRect rect(inOption.rect.right() - zone + (zone - size.width()) / 2,
                     inOption.rect.top() + (inOption.rect.height() - size.height()) / 2, size.width(), size.height());
    // The badges are drawn for photos; in the row's text colour they stay legible on every theme.
    inPainter->drawPixmap(rect, VXWidgetsGenerateColorPixmap(badge.toImage(), inOption.palette.text().color()));
}

VeskKVRContentsListWidget::VeskKVRContentsListWidget(IVeskKVRStackedView* inStackedView, QWidget* inParent)
    : QListWidget(inParent)
    , mStackedView(inStackedView)
{
    // Hover events on the viewport give rows the State_MouseOver that the outline heart waits for.
    viewport()->setAttribute(Qt::WA_Hover);
    // The view does not take ownership of a delegate; the list as its parent deletes it.
    setItemDelegate(new VeskKVRContentsStyledItemDelegate(this, this));
    connect(this, &QListWidget::itemClicked, this, &VeskKVRContentsListWidget::onPresetClickedSlot);
}

VeskKVRContentsListWidget::~VeskKVRContentsListWidget()
{
    disconnect(this, &QListWidget::itemClicked, this, &VeskKVRContentsListWidget::onPresetClickedSlot);
}

void VeskKVRContentsListWidget::onPresetClickedSlot(QListWidgetItem* inItem)
{
    // A click that arrives while an activation runs, from a nested event loop, is dropped rather than waited for.
    if (!mClickGuard.tryLock())
        return;
    // The unlock below is done by hand: a return placed between the two would leave the guard
    // locked and drop all later clicks.
    activateRow(inItem, true);
    mClickGuard.unlock();
}

void VeskKVRContentsListWidget::activateRow(QListWidgetItem* inItem, bool inFromClick)
{
    const VXExploreKey key = keyOf(inItem);
    if (!inItem || !mStackedView || !key.isValid())
        return;
    // Only a click tests the favourite zone: a key press would otherwise test wherever the pointer happens to rest.
    if (inFromClick) {
        // itemClicked carries no position, so the pointer is read here. In a viewport 200 wide, an
        // x above 175 toggles and 175 or less opens the preset.
        const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
        if (cursor.x() > viewport()->width() - kFavoriteZoneWidth) {
            mStackedView->toggleFavorite(key);
            refreshRowTexts();
            return;
        }
    }
    mStackedView->activateItem(key);
}

void VeskKVRContentsListWidget::refreshRowTexts()
{
    VeskPresetBrowserController* controller = presetBrowserController();
    if (!controller || !controller->model())
        return;
    // Labels are looked up by key, so the rows may stand in another order than the controller's
    // keys. A row whose key the controller no longer has keeps its text.
    std::map<VXExploreKey, QString> labels;
    for (const VXExploreKey& key : controller->sortedKeys())
        labels.emplace(key, labelOf(*controller, key));
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* rowItem = item(row);
        const VXExploreKey key = keyOf(rowItem);
        if (!key.isValid())
            continue;
        if (const auto found = labels.find(key); found != labels.end())
            rowItem->setText(found->second);
    }
}

void VeskKVRContentsListWidget::refillRows()
{
    // Both are read before updateView(), which clears the list and deletes its items.
    const VXExploreKey current = keyOf(currentItem());
    const int scrolled = verticalScrollBar()->value();
    updateView();
    if (current.isValid()) {
        for (int row = 0; row < count(); ++row) {
            // A true result from compare() is taken as a match, not as an order. If the former row
            // is gone, the row that updateView() made current stays so.
            if (keyOf(item(row)).compare(current)) {
                setCurrentRow(row);
                break;
            }
        }
    }
    // Comes last because setCurrentRow() can scroll the list. The bar limits the value to its
    // range: 40 becomes 25 if 25 is now the end.
    verticalScrollBar()->setValue(scrolled);
}

void VeskKVRContentsListWidget::moveViewToTop()
{
    KVRListRows::comeToTop(*this, *this);
}

void VeskKVRContentsListWidget::moveViewFromTop()
{
    KVRListRows::leaveTop(*this, mKeyboardNavigationStarted);
}

void VeskKVRContentsListWidget::updateView()
{
    // Clearing comes before the tests, so without a controller or model the list ends up empty and
    // shows no stale rows.
    clear();
    VeskPresetBrowserController* controller = presetBrowserController();
    if (!controller || !controller->model())
        return;
    for (const VXExploreKey& key : controller->sortedKeys()) {
        // Sub-categories get no row here; the list holds presets alone.
        if (controller->isContainer(key))
            continue;
        KVRListRows::appendRow(*this, key, labelOf(*controller, key));
    }

    if (!mStackedView || !mStackedView->presetBrowserController())
        return;
    // Marks the preset last selected in the browser. setCurrentRow() does not emit itemClicked, so
    // this opens nothing, and a key that is not in the list leaves it without a current row.
    const VXExploreKey selected = mStackedView->presetBrowserController()->lastSelectedKey();
    if (!selected.isValid()) {
        clearSelection();
        return;
    }
    for (int row = 0; row < count(); ++row) {
        if (keyOf(item(row)).compare(selected)) {
            setCurrentRow(row);
            break;
        }
    }
}

void VeskKVRContentsListWidget::mousePressEvent(QMouseEvent* inEvent)
{
    if (inEvent->button() != Qt::RightButton || !mStackedView) {
        QListWidget::mousePressEvent(inEvent);
        return;
    }
    // The base class never sees a right press, so the current row and the selection stay as they
    // are. The press is accepted even where no row is hit.
    inEvent->accept();
    QPoint position = inEvent->position().toPoint();
    if (const VXExploreKey key = keyOf(itemAt(position)); key.isValid())
        mStackedView->onSubviewRightClick(key, position);
}

void VeskKVRContentsListWidget::keyPressEvent(QKeyEvent* inEvent)
{
    switch (inEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentItem())
            activateRow(currentItem(), false);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        KVRListRows::step(*this, inEvent->key() == Qt::Key_Down, mKeyboardNavigationStarted);
        break;
    // Other keys stop here without reaching the base class, so its Home, Page Down and
    // type-to-search do nothing in this list.
    default:
        return;
    }
    inEvent->accept();
}

#include "moc_VeskKVRContentsListWidget.cpp"
