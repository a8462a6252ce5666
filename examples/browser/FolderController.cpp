#include "FolderController.h"

#include "FolderModel.h"

#include <vxwidgets/browser/cache/VeskWidgetDisplayInfo.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <QKeyEvent>
#include <QScrollBar>

FolderController::FolderController(int inColumns, VeskGraphicsView* inView, FolderModel* inModel, QObject* inParent)
    : VeskBrowserController(VKGVMode::Photos, inColumns, inView, inModel, inParent)
    , mFolderModel(inModel)
{
    const auto selections = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
    mSelection = VXRef<IVXSelection>::adopt(selections->getSelection({kVXSelectionTypePrivate, 0}));
    showCellsAs(VeskBrowserCellStyle::Square);

    // Nothing may be dropped here, and what is dragged out is only copied. A host that moves files omits these two
    // lines and acts on browserDropSignal().
    inView->setAcceptDrops(false);
    setExcludedPath(inModel->getObjectPathByID(inModel->rootKey()));

    const auto* display = new VeskWidgetDisplayInfo(inView);
    setDisplayProfile(display->displayProfileName());
    connect(display, &VeskWidgetDisplayInfo::displayProfileNameChanged, this, [this](const QString& inProfile) {
        setDisplayProfile(inProfile);
        updateViewportItems();
    });

    connect(this, &FolderController::folderOpenedSignal, this, &FolderController::openFolder);
    connect(inModel, &FolderModel::folderGone, this, &FolderController::showFolderGone);
    connect(inView, &VeskGraphicsView::doubleClickedItemPos, this, &FolderController::openFolderAt);

    activate();
    makeViewCurrent();
    openContainer({inModel->rootKey()});
}

void FolderController::showCellsAs(VeskBrowserCellStyle inStyle)
{
    const auto theme = makeRef<VeskBrowserTheme>();
    theme->setImplementation(inStyle);
    // Ratings and rotation would need a metadata delegate and an edit handler.
    theme->setLeftLabel(VeskBrowserLabelType::None);
    theme->setRightLabel(VeskBrowserLabelType::None);
    theme->setShowRotateArrows(false);
    setCellStyle(theme.get());
}

void FolderController::shareSelection(VXSelectionTypeID inKind)
{
    const auto selections = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
    mSelection = VXRef<IVXSelection>::adopt(selections->getSelection({inKind, quintptr(this)}));
    updateViewportItems();
}

void FolderController::finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem)
{
    inCell->finishInit(inItem, this);
    connect(this, &FolderController::browseItemSelectionChanged, inCell, &BrowserItem::onSelectionChanged);
}

void FolderController::updatePositions(bool inSnapToRow)
{
    VeskBrowserController::updatePositions(inSnapToRow);
    mFolderModel->setVisibleKeys(visibleKeys());
}

/// The scroll value counts pixels, so with cells of another size it would stand for other photos.
void FolderController::onResizeFinished()
{
    const VXExploreKey first = visibleKeys().empty() ? VXExploreKey() : visibleKeys().front();
    QScrollBar* bar = scrollbar();
    const bool wasAtEnd = bar->value() > 0 && bar->value() == bar->maximum();
    VeskBrowserController::onResizeFinished();
    if (wasAtEnd)
        bar->setValue(bar->maximum());
    else
        scrollItemToTopOffset(first, 0);
}

void FolderController::openFolder(const VXExploreKey& inFolder)
{
    const VXExploreKey left = folder();
    if (openContainer({inFolder}) != kVXSuccess) {
        Q_EMIT folderRefused(inFolder);
        return;
    }
    mDescendedContainers.append(left);
    Q_EMIT folderChanged();
}

void FolderController::openFolderAt(QPoint inViewPosition)
{
    if (const BrowserItem* cell = getItemAtPosition(inViewPosition); cell && cell->isContainer())
        openFolder(VXExploreKey(cell->getCacheKey()));
}

/// A reload that gets a message in place of a listing keeps the cells it had, which here would be those of files that
/// are gone. Listing the folder again puts the message in their place.
void FolderController::showFolderGone(const VXExploreKey& inFolder)
{
    if (inFolder == folder())
        reinitGrid();
    Q_EMIT folderGone(inFolder);
}

void FolderController::goBack()
{
    if (!canGoBack())
        return;
    const VXExploreKey left = folder();
    browserBackClick();
    if (gridKeysContains(left, true)) {
        selectBrowseItem(left, true, kVXMostSelected);
        ensureItemVisible(left);
    }
    Q_EMIT folderChanged();
}

void FolderController::keyPressed(QKeyEvent* inEvent)
{
    if (inEvent->matches(QKeySequence::SelectAll))
        selectAllBrowseItems();
    else if (inEvent->matches(QKeySequence::Back) || inEvent->key() == Qt::Key_Backspace)
        goBack();
    else if (inEvent->key() == Qt::Key_Return || inEvent->key() == Qt::Key_Enter)
        handleOpenAction();
    else
        VeskBrowserController::keyPressed(inEvent);
}

#include "moc_FolderController.cpp"
