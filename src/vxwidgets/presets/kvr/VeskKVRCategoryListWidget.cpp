/*
 * Fills a list with the top-level preset categories and reports clicks, right clicks and
 * quick-view requests to the stacked view. updateView reads the categories from the controller,
 * reorders them by label and appends rows that carry their keys. computeZones works out where the
 * arrow and the quick-view icon sit in a row; the delegate draws at those places and
 * mousePressEvent tests the same quick-view rectangle, so the two must keep sharing it. Return,
 * Enter and Ctrl+Down take the same path as a click.
 */
#include <vxwidgets/presets/kvr/VeskKVRCategoryListWidget.h>

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/presets/VXNDService.h>
#include <vxcore/presets/VXNDUtilities.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackedView.h>
#include <vxwidgets/presets/kvr/KVRListRows_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// These are compared with the labels the model returns, so they must stay untranslated. A
// translated text belongs in mDisplayNames.
const QString kFavoritesLabel = QStringLiteral("Favorites");
const QString kRecentlyUsedLabel = QStringLiteral("Recently Used");
const QString kDevelopWorkspacesLabel = QStringLiteral("Develop Workspaces");

using KVRListRows::keyOf;

/// A pixmap's size in logical pixels, as the artwork's own ratio gives it.
QSize logicalSize(const QPixmap& inPixmap)
{
    // Artwork 38 pixels wide at a ratio of 2 takes up 19 logical pixels. The lower bound of 1
    // prevents a division by zero.
    const int ratio = std::max(1, VXWidgetsGetDevicePixelRatio());
    return {inPixmap.width() / ratio, inPixmap.height() / ratio};
}

/// A zone of that size at the right end of the rectangle, vertically centred.
QRect rightZone(const QRect& inRow, QSize inSize)
{
    const int w = inSize.width();
    const int h = inSize.height();
    // Leaves a gap of half the zone's width at the right end. For a 200 by 30 row at the origin
    // and a zone of 20 by 10, the result starts at x 170 and y 10.
    return {inRow.x() + (inRow.width() - w / 2 - w), inRow.y() + (inRow.height() - h) / 2, w, h};
}

using Entry = std::pair<VXExploreKey, QString>;

/// Moves the first entry with that label to the front or the back. Every entry equal to it goes with it.
void moveEntry(std::vector<Entry>& ioEntries, const QString& inLabel, bool inToFront)
{
    const auto found = std::find_if(ioEntries.begin(), ioEntries.end(),
                                    [&](const Entry& inEntry) { return inEntry.second == inLabel; });
    if (found == ioEntries.end())
        return;
    // Copied because erasing invalidates the iterator. Equal entries are all removed and one is
    // put back, so duplicates collapse into a single row.
    const Entry entry = *found;
    std::erase_if(ioEntries, [&](const Entry& inOther) {
        return inOther.first.compare(entry.first) && inOther.second == entry.second;
    });
    if (inToFront)
        ioEntries.insert(ioEntries.begin(), entry);
    else
        ioEntries.push_back(entry);
}

} // namespace

VeskKVRCategoryStyledItemDelegate::VeskKVRCategoryStyledItemDelegate(VeskKVRCategoryListWidget* inListWidget)
    : VeskStyledItemDelegate(inListWidget)
    , mListWidget(inListWidget)
    , mQvbPixmap(VXWidgetsLoadPixmap(":/VXWidgets/ToolButtons/QVB.png"))
    , mRightArrowPixmap(VXWidgetsLoadPixmap(":/VXWidgets/LeftAndRightArrows/RightArrow.png"))
{
}

void VeskKVRCategoryStyledItemDelegate::paint(QPainter* inPainter, const QStyleOptionViewItem& inOption,
                                              const QModelIndex& inIndex) const
{
    auto* widget = qobject_cast<const QWidget*>(inOption.styleObject);
    if (!inIndex.isValid() || !widget)
        return;

    VeskStyleOptionViewItem option;
    option.initFrom(widget);
    // The widget's own hover and selection are masked out, or a mouse anywhere over the list could
    // mark every row. The rest is put back further down, after the row's option has overwritten
    // the state.
    const QStyle::State kept = option.state & ~(QStyle::State_Selected | QStyle::State_MouseOver);
    copyStyleOption(option, inOption);
    initStyleOption(&option, inIndex);
    // Takes one pixel off the top and bottom, which leaves a two-pixel gap between neighbouring
    // rows.
    option.rect.adjust(0, 1, 0, -1);
    option.categoryRow = true;
    option.state |= kept;

    using enum VeskPalette::PaletteGroup;
    // Disabled wins over hover, so a disabled row does not light up under the mouse.
    const VeskPalette::PaletteGroup group = !(inOption.state & QStyle::State_Enabled)    ? Disabled
                                            : (inOption.state & QStyle::State_MouseOver) ? Highlighted
                                                                                         : Normal;
    option.backgroundBrush =
        VeskStyleTheme::instance().colorPalette().color(group, VeskPalette::CategoryViewItemBackground);
    styleFor(option)->drawControl(QStyle::CE_ItemViewItem, &option, inPainter, option.widget);

    // The zones that a press tests are drawn too, so that the quick view and the way into sub-categories show. The
    // quick-view icon shows only where a press there asks for it: without quick view the press opens the row.
    auto* list = mListWidget;
    QListWidgetItem* item = list ? list->item(inIndex.row()) : nullptr;
    if (!item)
        return;
    const QRect qvb = list->qvbZone(item);
    const QRect arrow = list->arrowZone(item);
    // The zones are in viewport coordinates, while the painter may be asked to draw the row
    // elsewhere. The last term undoes the one-pixel trim: for a row at y 30 painted in place, 31 -
    // 30 - 1 gives 0.
    const QPoint offset = option.rect.topLeft() - list->visualItemRect(item).topLeft() - QPoint(0, 1);
    if (!arrow.isEmpty())
        inPainter->drawPixmap(arrow.translated(offset), mRightArrowPixmap);
    IVeskKVRStackedView* stackedView = list->stackedView();
    if ((inOption.state & QStyle::State_MouseOver) && !qvb.isEmpty() && stackedView && stackedView->isQvbAvailable())
        inPainter->drawPixmap(qvb.translated(offset),
                              VXWidgetsGenerateColorPixmap(mQvbPixmap.toImage(), option.palette.text().color()));
}

QSize VeskKVRCategoryStyledItemDelegate::sizeHint(const QStyleOptionViewItem& inOption,
                                                  const QModelIndex& inIndex) const
{
    // Adds 8 pixels above and below, so a 20-pixel row becomes 36 high.
    return QStyledItemDelegate::sizeHint(inOption, inIndex).grownBy({0, 8, 0, 8});
}

VeskKVRCategoryListWidget::VeskKVRCategoryListWidget(IVeskKVRStackedView* inStackedView, QWidget* inParent)
    : QListWidget(inParent)
    , mStackedView(inStackedView)
    , mDelegate(new VeskKVRCategoryStyledItemDelegate(this))
{
    setFont(VeskFont::largeFont());
    setItemDelegate(mDelegate);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Has the viewport repaint as the mouse enters and leaves, which the hover colour and the
    // quick-view icon depend on.
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QListWidget::itemClicked, this, &VeskKVRCategoryListWidget::onPresetCategoryClicked);
    mDisplayNames.insert(kFavoritesLabel, tr("Favorites"));
}

VeskKVRCategoryListWidget::~VeskKVRCategoryListWidget()
{
    disconnect(this, &QListWidget::itemClicked, this, &VeskKVRCategoryListWidget::onPresetCategoryClicked);
}

// Also called directly by the keyboard handler, so it checks the item and its key itself. A row
// without a valid key does nothing.
void VeskKVRCategoryListWidget::onPresetCategoryClicked(QListWidgetItem* inItem)
{
    if (!inItem || !mStackedView)
        return;
    if (const VXExploreKey key = keyOf(inItem); key.isValid())
        mStackedView->activateItem(key);
}

void VeskKVRCategoryListWidget::moveViewToTop()
{
    // The widget is passed twice, once as the list to inspect and once as the view that owns the
    // hook and updateView().
    KVRListRows::comeToTop(*this, *this);
}

void VeskKVRCategoryListWidget::moveViewFromTop()
{
    KVRListRows::leaveTop(*this, mKeyboardNavigationStarted);
}

void VeskKVRCategoryListWidget::updateView()
{
    // Cleared before the checks, so a missing controller or model leaves an empty list, which is
    // tried again the next time the view comes to the top.
    clear();
    VeskPresetBrowserController* controller = presetBrowserController();
    if (!controller || !controller->model())
        return;

    std::vector<Entry> entries;
    for (const VXExploreKey& key : controller->getSortedTopLevelContainersList())
        entries.emplace_back(key, controller->model()->labelForItem(key, VeskBrowserLabelType::Name));
    // Favorites go first and Recently Used last; the other categories keep the controller's order.
    moveEntry(entries, kFavoritesLabel, true);
    moveEntry(entries, kRecentlyUsedLabel, false);

    const bool isEffects = controller->pluginID() == VXNDService::kVXRUXPluginIDTamberly;
    for (const auto& [key, label] : entries) {
        if (isEffects && label == kDevelopWorkspacesLabel)
            continue;
        // A label without an entry in mDisplayNames is shown as it stands.
        KVRListRows::appendRow(*this, key, mDisplayNames.value(label, label));
    }
}

void VeskKVRCategoryListWidget::computeZones(QListWidgetItem* inItem, QRect* outArrow, QRect* outQvb) const
{
    QRect row = visualItemRect(inItem);
    QRect arrow;
    if (const VXExploreKey key = keyOf(inItem); key.isValid() && VXNDUtilities::hasCategories(key.value())) {
        const QSize size = logicalSize(mDelegate->rightArrowPixmap());
        arrow = rightZone(row, size);
        // Narrowing the row moves the quick-view zone left of the arrow. In a row 200 wide with an
        // arrow of 10 and an icon of 20, the arrow starts at 185 and the icon at 160; without an
        // arrow the icon would start at 170.
        row.setWidth(row.width() - size.width());
    }
    if (outArrow)
        *outArrow = arrow;
    if (outQvb)
        *outQvb = rightZone(row, logicalSize(mDelegate->qvbPixmap()));
}

QRect VeskKVRCategoryListWidget::qvbZone(QListWidgetItem* inItem) const
{
    // Stays empty for a null item, which callers can test with isEmpty().
    QRect zone;
    if (inItem)
        computeZones(inItem, nullptr, &zone);
    return zone;
}

QRect VeskKVRCategoryListWidget::arrowZone(QListWidgetItem* inItem) const
{
    QRect zone;
    if (inItem)
        computeZones(inItem, &zone, nullptr);
    return zone;
}

void VeskKVRCategoryListWidget::mousePressEvent(QMouseEvent* inEvent)
{
    // Only the release of this very press may be held back: a press that opened a modal quick view never sees its
    // release come here, and the flag it left must not eat the release of the next click.
    mSwallowRelease = false;
    QListWidgetItem* item = itemAt(inEvent->position().toPoint());
    // Without quick view the icon's zone is an ordinary part of the row, and the press goes to the
    // list.
    if (!item || !mStackedView || !mStackedView->isQvbAvailable()) {
        QListWidget::mousePressEvent(inEvent);
        return;
    }
    if (qvbZone(item).contains(inEvent->position().toPoint())) {
        inEvent->accept();
        // The release must not reach the list either, or it would click the row that an earlier press left pressed.
        mSwallowRelease = true;
        // The flag is already set by now, because this call may run an event loop of its own in
        // which the release arrives.
        if (const VXExploreKey key = keyOf(item); key.isValid())
            mStackedView->onSubviewShowQvb(key);
        return;
    }
    QListWidget::mousePressEvent(inEvent);
}

void VeskKVRCategoryListWidget::mouseReleaseEvent(QMouseEvent* inEvent)
{
    // Reads and clears the flag in one step, so a single release is held back.
    if (std::exchange(mSwallowRelease, false)) {
        inEvent->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(inEvent);
}

void VeskKVRCategoryListWidget::mouseMoveEvent(QMouseEvent* inEvent)
{
    QListWidget::mouseMoveEvent(inEvent);
    // Listeners get the live event, which is valid only during the emission, so they must not keep
    // the pointer.
    Q_EMIT mouseMove(inEvent);
}

void VeskKVRCategoryListWidget::contextMenuEvent(QContextMenuEvent* inEvent)
{
    const QPoint position = viewport()->mapFromGlobal(inEvent->globalPos());
    // A click below the last row finds no item, which gives an invalid key and leaves the event to
    // the base class.
    const VXExploreKey key = keyOf(itemAt(position));
    if (!key.isValid() || !mStackedView) {
        QListWidget::contextMenuEvent(inEvent);
        return;
    }
    // The interface takes a mutable reference, so it gets a copy; changes to it are dropped.
    QPoint reported = position;
    mStackedView->onSubviewRightClick(key, reported);
    inEvent->accept();
}

void VeskKVRCategoryListWidget::keyPressEvent(QKeyEvent* inEvent)
{
    switch (inEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentItem())
            onPresetCategoryClicked(currentItem());
        break;
    case Qt::Key_Up:
        KVRListRows::step(*this, false, mKeyboardNavigationStarted);
        break;
    case Qt::Key_Down:
        // Plain Down moves the selection, while Ctrl+Down opens the current row. The modifier is
        // read from the keyboard's present state, not from the event.
        if (!(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier))
            KVRListRows::step(*this, true, mKeyboardNavigationStarted);
        else if (currentItem())
            onPresetCategoryClicked(currentItem());
        break;
    default:
        // Other keys never reach QListWidget, so its own paging and type-to-search do not work
        // here.
        return;
    }
    inEvent->accept();
}

#include "moc_VeskKVRCategoryListWidget.cpp"
