// The grid as a drop target. A drop only ever becomes a request to the host: a keyword, a new order or a file
// operation.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/services/events/VeskKeyMimeType.h>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {

using DropType = BrowserItemInsertHoverType;

/// A drag this close to the top or the bottom of the view scrolls it.
constexpr int kEdgeScrollMargin = 40;

bool carriesKeyword(const QDropEvent& inEvent)
{
    return inEvent.mimeData()->hasFormat(VeskKeyMimeType::kVeskKeywordMimeTypeId);
}

// A payload that is absent or cut short leaves the keyword empty instead of failing, so callers
// have to test the result, as payloadDrop() does.
QString keywordOf(const QDropEvent& inEvent)
{
    QDataStream stream(inEvent.mimeData()->data(VeskKeyMimeType::kVeskKeywordMimeTypeId));
    QString keyword;
    stream >> keyword;
    return keyword;
}

VXQtPath pathOnDisk(const QString& inText)
{
    return {inText, VXQtPathUtils::isFolder(inText)};
}

// Web addresses and other URLs that name no local file give an empty toLocalFile() and are left
// out, so the result can be empty although the data does carry URLs.
QList<VXQtPath> localPathsOf(const QMimeData& inData)
{
    QList<VXQtPath> paths;
    for (const QUrl& url : inData.urls()) {
        if (const QString file = url.toLocalFile(); !file.isEmpty())
            paths.append(pathOnDisk(file));
    }
    return paths;
}

/// Leaves out the files that only accompany a photo: sidecars, and the JPEG that was shot along with a raw file.
QList<VXQtPath> withoutCompanions(QList<VXQtPath> inPaths)
{
    // The raw names are gathered in a pass of their own, so that a JPEG is recognised even when it
    // comes before its raw file in the list. A raw file A with A.jpg and A.xmp, dropped along with
    // B.jpg, leaves the raw file A and B.jpg.
    QSet<QString> rawNames;
    for (const VXQtPath& path : std::as_const(inPaths)) {
        if (path.isRawPhoto())
            rawNames.insert(path.baseName());
    }
    inPaths.removeIf([&](const VXQtPath& inPath) {
        return inPath.isVX9() || inPath.isXMP() || (inPath.isJPG() && rawNames.contains(inPath.baseName()));
    });
    return inPaths;
}

/// Files from another program are never taken away from it.
VeskFileOpCode operationFor(const QDropEvent& inEvent)
{
    // Qt gives a null source() for a drag that began in another application. A drag from within
    // this one moves its files unless Control is held.
    const bool copies = !inEvent.source() || inEvent.modifiers().testFlag(Qt::ControlModifier);
    return copies ? VeskFileOpCode::Copy : VeskFileOpCode::Move;
}

} // namespace

bool VeskBrowserController::canDropOnKey(const VXExploreKey& inKey)
{
    return VXExploreService::isKeyFolderType(inKey);
}

std::vector<VXExploreKey> VeskBrowserController::keysFromDrop(QDropEvent* inEvent) const
{
    std::vector<VXExploreKey> dropped;
    VeskKeyMimeType().parseMimePayload(inEvent->mimeData(), dropped);
    return dropped;
}

// Drag moves arrive in quick succession, so the payload is decoded once and kept for as long as
// the event carries the same mime data object. That object is known only by its address, which a
// later drag could reuse; endDrag() therefore has to clear the entry. The reference holds until
// then, or until other data comes in.
const std::vector<VXExploreKey>& VeskBrowserController::draggedKeys(QDropEvent* inEvent)
{
    if (mDrag.data != inEvent->mimeData()) {
        mDrag.data = inEvent->mimeData();
        mDrag.keys = keysFromDrop(inEvent);
    }
    return mDrag.keys;
}

// The former cell is cleared before the new one is marked. The scroll zones follow from the view's
// height: at 600 pixels, a y below 40 scrolls up and one above 560 scrolls down, while 40 and 560
// themselves stop the timer.
void VeskBrowserController::dragHoveringSlot(QDragMoveEvent* inEvent)
{
    const QPoint position = inEvent->position().toPoint();
    BrowserItem* cell = getItemAtPosition(position);
    setDragHoverCell(cell);

    const bool mayScroll = cell ? dragOverCell(*inEvent, *cell) : dragOverBackground(*inEvent);
    const bool isNearTop = position.y() < kEdgeScrollMargin;
    if (mayScroll && (isNearTop || position.y() > mView->height() - kEdgeScrollMargin)) {
        mEdgeScrollsDown = !isNearTop;
        mScrollTimer.startUnlessActive();
    } else {
        mScrollTimer.stop();
    }
}

// Refuses the drop when the container on show is itself among the dragged keys, since it would end
// up inside itself, and also when no container is set. The result tells dragHoveringSlot() whether
// the edges may scroll.
bool VeskBrowserController::dragOverBackground(QDragMoveEvent& ioEvent)
{
    const std::vector<VXExploreKey>& dragged = draggedKeys(&ioEvent);
    if (mContainerKey.isSet() && std::ranges::find(dragged, mContainerKey) == dragged.end())
        return true;
    ioEvent.ignore();
    return false;
}

// The result says whether the edges may scroll, not whether the drop is accepted. A cell that
// refuses a keyword or an insertion still returns true, so the drag can go on to cells further
// away.
bool VeskBrowserController::dragOverCell(QDragMoveEvent& ioEvent, BrowserItem& ioCell)
{
    const VXExploreKey key = ioCell.getCacheKey();
    // Without a custom sort order the type stays Onto, and canDropOnKey() alone decides for
    // anything but a keyword.
    DropType type = DropType::Onto;
    bool isAllowed = false;
    if (carriesKeyword(ioEvent)) {
        isAllowed = key.isValid() && !isContainer(key);
    } else {
        // A banner has no key that photos could be put beside.
        if (mCustomSortOrder && key.isValid())
            type = ioCell.determineDropType(&ioEvent);
        if (type == DropType::Before) {
            isAllowed = canMoveKeyToLeft(draggedKeys(&ioEvent), key);
        } else if (type == DropType::After) {
            isAllowed = canMoveKeyToRight(draggedKeys(&ioEvent), key);
        } else if (canDropOnKey(key)) {
            isAllowed = true;
        } else {
            ioCell.setDragHovering(DropType::None, false);
            ioEvent.ignore();
            return false;
        }
    }

    ioCell.setDragHovering(isAllowed ? type : DropType::None, true);
    if (!isAllowed)
        ioEvent.ignore();
    return true;
}

// Cell and key are stored together: the pointer serves to unmark the cell later, the key lets
// peekDropType() look up whichever cell shows that item by then. Passing null unmarks the current
// cell and forgets both.
void VeskBrowserController::setDragHoverCell(BrowserItem* inCell)
{
    if (mDrag.cell && mDrag.cell != inCell)
        mDrag.cell->setDragHovering(DropType::None, false);
    mDrag.cell = inCell;
    mDrag.hoverKey = inCell ? inCell->getCacheKey() : VXExploreKey();
}

void VeskBrowserController::dragLeavingSlot()
{
    endDrag();
}

// The hovered cell has to be unmarked before mDrag is reset, because the reset forgets which cell
// that was and its mark would stay. The reset also discards the keys kept by draggedKeys().
void VeskBrowserController::endDrag()
{
    mScrollTimer.stop();
    setDragHoverCell(nullptr);
    mDrag = {};
}

int VeskBrowserController::peekDropType() const
{
    const BrowserItem* cell = mDrag.hoverKey.isSet() ? getItemByKey(mDrag.hoverKey) : nullptr;
    return int(cell ? cell->dropType() : DropType::None);
}

// Reading the type uses it up. It has to be fetched before the hover cell is cleared, which also
// clears the key it is looked up by, so a second call without a new hover returns None.
int VeskBrowserController::getDropType()
{
    const int type = peekDropType();
    setDragHoverCell(nullptr);
    return type;
}

// Unmarks the cells but leaves mDrag as it is, so the hover key and the decoded keys outlast this
// call.
void VeskBrowserController::clearDragHover()
{
    for (BrowserItem* cell : allCells())
        cell->setDragHovering(DropType::None, false);
}

// A drop between cells is a new order only if it carries keys and brings in nothing the grid
// lacks; everything else goes to payloadDrop(). The type has to be read before endDrag() wipes the
// hover state it comes from.
void VeskBrowserController::urlsDroppedSlot(QDropEvent* inEvent)
{
    const auto type = DropType(getDropType());
    endDrag();

    const bool isBetweenCells = type == DropType::Before || type == DropType::After;
    const std::vector<VXExploreKey> dropped = isBetweenCells ? keysFromDrop(inEvent) : std::vector<VXExploreKey>();
    if (dropped.empty() || bringsNewItems(*inEvent->mimeData()))
        return payloadDrop(inEvent);

    const BrowserItem* cell = getItemAtPosition(inEvent->position().toPoint());
    if (mCustomSortOrder && cell && cell->getCacheKey().isValid())
        Q_EMIT browserItemOrderChange(dropped, cell->getCacheKey(), type == DropType::Before);
}

// Counts files that the model knows but the grid does not show. Files the model has no valid key
// for do not count, and neither do companions, so a sidecar cannot turn a reordering into a file
// operation.
bool VeskBrowserController::bringsNewItems(const QMimeData& inData) const
{
    return mModel && std::ranges::any_of(withoutCompanions(localPathsOf(inData)), [this](const VXQtPath& inPath) {
               const VXExploreKey key = mModel->getObjectIDByPath(inPath);
               return key.isValid() && !gridKeysContains(key, true);
           });
}

void VeskBrowserController::payloadDrop(QDropEvent* inEvent)
{
    const QPoint position = inEvent->position().toPoint();
    if (carriesKeyword(*inEvent)) {
        const BrowserItem* cell = getItemAtPosition(position);
        if (const QString keyword = keywordOf(*inEvent); cell && !keyword.isEmpty())
            Q_EMIT keywordDropped(keyword, cell->getCacheKey());
        // A keyword drag ends here even if it hit no cell or was empty, so it can never turn into
        // a file operation.
        return;
    }

    const VXQtPath target = dropTargetAt(position);
    QList<VXQtPath> sources = droppedFiles(inEvent);
    // A folder must not be copied or moved into itself. Dragging folders A and B onto B leaves
    // only A as a source; dragging B alone sends no request.
    sources.removeAll(target);
    if (!target.isEmpty() && !sources.isEmpty())
        Q_EMIT browserDropSignal(VeskFileOpMsg(operationFor(*inEvent), sources, target));
}

// URLs take precedence over keys. If there are URLs but none of them is local, the result is empty
// and the keys are not consulted.
QList<VXQtPath> VeskBrowserController::droppedFiles(QDropEvent* inEvent) const
{
    if (!inEvent->mimeData()->urls().isEmpty())
        return localPathsOf(*inEvent->mimeData());

    const auto service = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef());
    QList<VXQtPath> paths;
    for (const VXExploreKey& key : keysFromDrop(inEvent)) {
        // A version has no file of its own: moving its path would move the original.
        if (service && service->isVersion(key))
            continue;
        if (const VXQtPath path = getObjectPathByKey(key); !path.isEmpty())
            paths.append(pathOnDisk(path.text()));
    }
    return paths;
}

// An album or folder cell takes the files itself, a photo passes them on to the folder around it,
// and a spot without a cell stands for the container on show. An empty path means there is no
// target, and payloadDrop() then sends nothing.
VXQtPath VeskBrowserController::dropTargetAt(QPoint inViewPosn) const
{
    if (!mModel)
        return {};

    const BrowserItem* cell = getItemAtPosition(inViewPosn);
    if (!cell && dropsTakeTheCellLeftOfThem())
        cell = getItemLeftOfPosition(inViewPosn);
    const VXExploreKey key = cell ? cell->getCacheKey() : VXExploreKey();
    if (!key.isSet())
        return mModel->getObjectPathByID(mContainerKey);
    if (VXExploreService::isKeyAlbumType(key) || VXExploreService::isKeyFolderType(key))
        return getObjectPathByKey(key);

    VXExploreKey folder = mModel->parent(key);
    // The path of a stack is that of its top photo, which is no place for files to go.
    if (VXExploreService::isKeyStackType(folder))
        folder = mModel->parent(folder);
    return folder.isSet() ? getObjectPathByKey(folder) : mModel->getObjectPathByID(folder);
}
