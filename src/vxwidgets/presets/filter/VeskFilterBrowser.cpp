/*
 * Turns pointer movement over the category list into requests to show or close a style preview. An
 * event filter on the stacked view container waits for the pointer to enter, and only then is the
 * list looked up and its mouse signal connected. Each move then refills one shared options member
 * and emits it. The preview flag gates both the filter and the move handler, so an existing
 * connection stays silent while the flag is off.
 */
#include <vxwidgets/presets/filter/VeskFilterBrowser.h>

#include <vxwidgets/presets/kvr/VeskKVRCategoryListWidget.h>
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>

#include <QEvent>
#include <QMouseEvent>
#include <QStackedWidget>

namespace {

constexpr int kNominalRowHeight = 28;

} // namespace

VeskFilterBrowser::VeskFilterBrowser(QWidget* inParent, Qt::WindowFlags inFlags, bool inPreviewEnabled)
    : VeskPresetBrowser(inParent, inFlags)
{
    stackedViewContainer()->setMouseTracking(true);
    setObjectName(QStringLiteral("VeskFilterBrowser"));
    mStylePreviewOptions.anchorWidget = stackedViewContainer();
    mStylePreviewOptions.rowHeight = kNominalRowHeight;
    mStylePreviewEnabled = inPreviewEnabled;
}

VeskFilterBrowser::~VeskFilterBrowser()
{
    // Cleared before the signals go out, so a slot that asks for the setting during destruction
    // already reads false.
    mStylePreviewEnabled = false;
    stackedViewContainer()->removeEventFilter(this);
    Q_EMIT closeStylePreview();
    Q_EMIT filterStylePreviewSettingChanged(false);
    if (mCategoryListHooked) {
        // The member is typed as a plain QListWidget, which has no mouseMove signal, hence the
        // cast; it gives null if the list has already gone. Qt would drop the connection only in
        // the QObject destructor, after this class's own members are destroyed.
        if (auto* list = qobject_cast<VeskKVRCategoryListWidget*>(mCategoryList))
            disconnect(list, &VeskKVRCategoryListWidget::mouseMove, this, nullptr);
        Q_EMIT closeStylePreview();
    }
}

void VeskFilterBrowser::setFilterStylePreviewEnabled(bool b)
{
    mStylePreviewEnabled = b;
    if (b) {
        // Qt keeps one entry per filter object, so enabling twice does not deliver events twice.
        // If the list is not hooked yet, hovering starts at the next Enter event.
        stackedViewContainer()->installEventFilter(this);
    } else {
        stackedViewContainer()->removeEventFilter(this);
        Q_EMIT closeStylePreview();
    }
    Q_EMIT filterStylePreviewSettingChanged(b);
}

void VeskFilterBrowser::toggleFilterStylePreview()
{
    setFilterStylePreviewEnabled(!mStylePreviewEnabled);
}

bool VeskFilterBrowser::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (mStylePreviewEnabled && inWatched == stackedViewContainer()) {
        if (inEvent->type() == QEvent::Enter)
            hookCategoryList();
        else if (inEvent->type() == QEvent::Leave)
            Q_EMIT closeStylePreview();
    }
    return VeskPresetBrowser::eventFilter(inWatched, inEvent);
}

void VeskFilterBrowser::hookCategoryList()
{
    // The flag is set only at the very end, so a missing controller or list just means another try
    // at the next Enter. Once set, it prevents a second connection, which would run the handler
    // twice for each move.
    if (mCategoryListHooked || !presetBrowserViewController())
        return;
    VeskKVRCategoryListWidget* list = presetBrowserViewController()->categoryListWidget();
    if (!list)
        return;
    mCategoryList = list;
    // Without tracking, Qt reports moves only while a button is held, and plain hovering would go
    // unnoticed.
    list->setMouseTracking(true);
    connect(list, &VeskKVRCategoryListWidget::mouseMove, this, &VeskFilterBrowser::onCategoryMouseMove);
    mCategoryListHooked = true;
}

void VeskFilterBrowser::onCategoryMouseMove(QMouseEvent* inEvent)
{
    if (!mStylePreviewEnabled || !mCategoryList)
        return;
    // Rows come and go with the store, and they are taller than the nominal height: both are read at each move.
    VeskFilterStylePreview::Options& options = mStylePreviewOptions;
    const int rowCount = mCategoryList->count();
    options.rowCount = rowCount;
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the + 1: a last item
    // at top 80 with height 40 has bottom 119 and gives 120. The rectangle is in viewport
    // coordinates, so scrolling that list by 40 gives 80.
    options.listHeight =
        rowCount > 0 ? mCategoryList->visualItemRect(mCategoryList->item(rowCount - 1)).bottom() + 1 : 0;
    options.pos = inEvent->position().toPoint();
    if (options.pos.y() > options.listHeight) {
        Q_EMIT closeStylePreview();
        return;
    }
    options.item = mCategoryList->itemAt(options.pos);
    if (!options.item)
        return;
    options.name = options.item->text();
    const QRect row = mCategoryList->visualItemRect(options.item);
    options.itemRect = QRect(mCategoryList->viewport()->mapToGlobal(row.topLeft()), row.size());
    // Passes the member itself by reference, so the host's slot can write the texts into it. They
    // are not cleared between rows, so the host has to set them for each one.
    Q_EMIT showStylePreview(options);
}

void VeskFilterBrowser::onRightClickSlot(QPoint) {}

void VeskFilterBrowser::singleClickContainerSlot(VXExploreKey inKey)
{
    Q_EMIT closeStylePreview();
    VeskPresetBrowser::singleClickContainerSlot(inKey);
}
