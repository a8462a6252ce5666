/*
 * Turns clicks and keys in the quick look's grid into a selection, an opened container or
 * activateItemSignal. A click is first handled by the base class and may start mClickTimer;
 * clickTimerSlot() then decides from the last selected key, mDoubleClicked and mIsPresetMode.
 * Opening a container there records the way down in mDescendedContainers and
 * map_DescendedChildByParent, and ensureVisibleAfterReinit() uses the map to select the child
 * again on the way back. Enter acts on the selection at once, without the timer.
 */
#include <vxwidgets/presets/quicklook/VeskPresetBrowserControllerQVB.h>

#include <vxcore/base/VXLog.h>
#include <vxwidgets/browser/VeskProcessDirCmd.h>
#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

constexpr int kContainerClickDelay = 400;
constexpr int kItemClickDelay = 500;

// Asks for the keyboard's state at the moment of the call. In clickTimerSlot() that is when the
// timer fires, not when the mouse was clicked.
bool controlHeld()
{
    return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

} // namespace

VeskPresetBrowserControllerQVB::VeskPresetBrowserControllerQVB(int inNumColumns, VeskGraphicsView* inView,
                                                               VeskBrowserModel* inModel, QObject* inParent)
    : VeskBrowserController(VKGVMode::QuickView, inNumColumns, inView, inModel, inParent)
{
    mCellSpacing = 0;
    const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createPresetBrowserDefaultTheme());
    setCellStyle(style.get());
}

VeskPresetBrowserControllerQVB::~VeskPresetBrowserControllerQVB() = default;

void VeskPresetBrowserControllerQVB::showMultiSearchResults(VeskBrowserControllerScene* inScene)
{
    // The scene comes first, because the rows are counted and the grid is laid out from its
    // contents.
    setScene(inScene);
    updateNumRows();
    resetScrollBarValue();
    updateGrid(false);
    if (view())
        view()->viewport()->update();
}

void VeskPresetBrowserControllerQVB::finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem)
{
    if (!inCell || !inItem)
        return;
    inCell->finishInit(inItem, this);
    // Call this once for each cell: Qt would keep a second identical connection, and the cell
    // would hear of each selection change twice.
    connect(this, &VeskBrowserController::browseItemSelectionChanged, inCell, &BrowserItem::onSelectionChanged);
}

void VeskPresetBrowserControllerQVB::setBrowserItemMetaData(BrowserItem* inCell)
{
    if (!inCell)
        return;
    BItemMetadataParams metadata;
    metadata.pixelSize = QSize(0, 0);
    VeskBrowserMetadataDelegate* delegate = metadateDelegate();
    const VXExploreKey key = inCell->getCacheKey();
    // Without a delegate, or when it has nothing for the key, the cell keeps the metadata it had
    // and no update is scheduled.
    if (!delegate || delegate->fillMetadata(key, metadata) != kVXSuccess)
        return;
    inCell->setMetadata(metadata);
    scheduleBrowserItemUpdate(key);
}

void VeskPresetBrowserControllerQVB::ensureVisibleAfterReinit(bool inFirst, bool)
{
    const VXExploreKey selected = lastSelectedKey();
    if (inFirst && selected.isValid()) {
        ensureItemVisible(selected);
        return;
    }
    if (selected.isValid()) {
        const bool described =
            browserSelectionCount() != 0 && model() && !model()->getObjectPathByID(selected).isEmpty();
        // The signal goes out when nothing counts as selected or when the selected object has a
        // path in the model. With one cell selected and an empty path, as for an object without a
        // file, it doesn't.
        if (described || browserSelectionCount() == 0)
            Q_EMIT clearMetaDataPanelSignal();
        return;
    }
    if (!mContainerKey.isValid() || !model())
        return;
    // Back in a folder, the sub-folder one came from is selected and shown.
    const auto opened = map_DescendedChildByParent.find(mContainerKey);
    if (opened == map_DescendedChildByParent.end())
        return;
    const VXExploreKey child = opened->second;
    // The remembered child may have moved or gone since it was opened, so the model is asked again
    // before it is selected.
    if (model()->parent(child) == mContainerKey && isContainer(child)) {
        selectBrowseItem(child, false, kVXMostSelected);
        ensureItemVisible(lastSelectedKey());
    }
}

void VeskPresetBrowserControllerQVB::singleClickedItemPosSlot(QPoint inViewPosn)
{
    BrowserItem* cell = getItemAtPosition(inViewPosn);
    if (!cell || cell->ignoreMouseClick(view()->mapToScene(inViewPosn).toPoint()))
        return;
    mModelUpdateTimer.postpone();
    // Read before the base class handles the click, so that the cell isn't touched afterwards.
    const VXExploreKey key = cell->getCacheKey();
    VeskBrowserController::singleClickedItemPosSlot(inViewPosn);
    if (isContainer(key)) {
        Q_EMIT clearMetaDataPanelSignal();
        mClickTimer.start(kContainerClickDelay);
    } else if (mIsPresetMode) {
        // Once the delay is over, clickTimerSlot() activates the preset, which the dialog takes as
        // acceptance. Outside preset mode a single click on an item starts no timer here.
        mClickTimer.start(kItemClickDelay);
    }
}

void VeskPresetBrowserControllerQVB::clickTimerSlot()
{
    const VXExploreKey key = lastSelectedKey();
    if (!key.isValid()) {
        Q_EMIT clearMetaDataPanelSignal();
        return;
    }

    if (!isContainer(key)) {
        if (mDoubleClicked) {
            // A double click opens the whole selection when it holds two items or more; with one,
            // that item is activated as by a single click.
            const std::vector<VXExploreKey> photos = getCurrentItemList();
            if (photos.size() >= 2)
                Q_EMIT openMultipleSelectedSignal(photos);
            else
                Q_EMIT activateItemSignal(key);
            mDoubleClicked = false;
            mClickTimer.stop();
        } else {
            Q_EMIT activateItemSignal(key);
        }
        return;
    }

    // A single click selects a folder; it takes a double click to open one, but for categories.
    if (!mDoubleClicked && !mIsPresetMode)
        return;
    mDoubleClicked = false;
    mClickTimer.stop();
    // The first descent also records where it began. Opening B under A with an empty trail gives
    // A, B; opening C from there gives A, B, C.
    if (mDescendedContainers.isEmpty() && model())
        if (const VXExploreKey up = model()->parent(key); up.isValid())
            mDescendedContainers.append(up);
    mDescendedContainers.append(key);
    // Has to come before mContainerKey changes, or the container would be recorded as its own
    // child.
    if (mContainerKey.isValid())
        map_DescendedChildByParent[mContainerKey] = key;
    mContainerKey = key;

    // With Ctrl held, a category becomes the current container but isn't opened, and the selection
    // is cleared.
    if (mIsPresetMode && controlHeld()) {
        clearSelectedBrowseItems(false);
        return;
    }

    // Categories have no folder behind them, and there is nothing to scan.
    const VXQtPath path = model() ? model()->getObjectPathByID(lastSelectedKey()) : VXQtPath();
    if (!path.isEmpty()) {
        auto* scan = new VeskProcessDirCmd(mPathFilter);
        VXExploreKey scanned;
        const VXErrorStatus status = scan->process(path, model(), scanned);
        // A failed scan is only logged; the container is opened all the same, with what the model
        // knows of it.
        if (status != kVXSuccess || !scanned.isValid())
            VXLog("VeskBCQVB::clickTimerSlot() call to VeskProcessDirCmd::process failed. Error: %d.\n", status);
        scan->deleteLater();
    }
    VeskBrowserOpenParams_t open;
    open.key = key;
    openContainer(open);
}

void VeskPresetBrowserControllerQVB::keyPressed(QKeyEvent* inEvent)
{
    mModelUpdateTimer.postpone();
    switch (inEvent->key()) {
    case Qt::Key_Escape:
        // Closing is the dialog's business.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const VXExploreKey selected = lastSelectedKey();
        if (!selected.isValid())
            return;
        if (isContainer(selected)) {
            VeskBrowserOpenParams_t open;
            open.key = selected;
            openContainer(open);
        } else {
            Q_EMIT activateItemSignal(selected);
        }
        return;
    }
    case Qt::Key_Up:
        // Ctrl+Up goes back; a plain Up falls through to the base class.
        if (controlHeld())
            return browserBackClick();
        break;
    }
    VeskBrowserController::keyPressed(inEvent);
}
