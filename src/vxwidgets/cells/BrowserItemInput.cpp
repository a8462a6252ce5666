// How a cell answers the pointer, and what is dragged out of it.
#include <vxwidgets/cells/BrowserItem.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/cells/IBrowserItemImpl.h>
#include <vxwidgets/services/events/VeskKeyMimeType.h>

#include <QDir>
#include <QDrag>
#include <QDragMoveEvent>
#include <QGraphicsSceneEvent>
#include <QMimeData>
#include <QUrl>

namespace {

constexpr qreal kInsertStripWidth = 45;
// Compared with the horizontal plus the vertical way since the press, in scene units: 7 across and
// 5 down add up to 12 and start a drag, 7 and 4 do not.
constexpr qreal kDragDistance = 12;
constexpr QSize kDragImageSize(100, 100);

/// Finds the sidecars of dragged photos. For many photos it lists each folder once, which on a network drive is far
/// quicker than asking for two files per photo.
class SidecarFinder
{
public:
    // The count settles the method for the finder's whole life: for up to 8 photos each file is
    // asked for by itself, from 9 on the folders are listed.
    explicit SidecarFinder(std::size_t inPhotoCount)
        : mListsFolders(inPhotoCount > kFewPhotos)
    {
    }

    void appendSidecars(const VXQtPath& inPhoto, QList<QUrl>& ioUrls)
    {
        const VXQtPath folder = inPhoto.pathOnly();
        for (const char* extension : {".vx9", ".xmp"}) {
            const VXQtPath sidecar = VXQtPath(folder).append(inPhoto.baseName() + QLatin1String(extension), false);
            if (exists(folder, sidecar))
                ioUrls.append(sidecar.makeQUrl());
        }
    }

private:
    static constexpr std::size_t kFewPhotos = 8;

    bool exists(const VXQtPath& inFolder, const VXQtPath& inFile)
    {
        if (!mListsFolders)
            return QFileInfo::exists(inFile.text());

        // Whether a name in other case is the same file, only the file system can tell.
        const QString name = inFile.filename();
        // A name missing from the listing is settled without another look at the disk, and so is
        // one spelled exactly as listed. If the folder holds "A.XMP" and "A.xmp" is wanted, the
        // folded names agree but the spellings differ, so the file system is asked. That also
        // settles the case of two files whose names differ only in case and so share one entry.
        const QString listed = listing(inFolder.text()).value(name.toCaseFolded());
        return listed == name || (!listed.isEmpty() && QFileInfo::exists(inFile.text()));
    }

    /// The folder's sidecars, by their case-folded names.
    const QHash<QString, QString>& listing(const QString& inFolder)
    {
        if (const auto known = mListings.constFind(inFolder); known != mListings.cend())
            return *known;

        // The entry is made before the folder is read, so a folder without sidecars is remembered
        // too and not listed again. The returned reference holds only until another folder is
        // inserted.
        QHash<QString, QString>& names = mListings[inFolder];
        // These have to cover the extensions that appendSidecars() tries: one missing here would
        // still be found for few photos, but not for many. QDir matches the patterns regardless of
        // case unless told otherwise.
        const QStringList patterns{QStringLiteral("*.vx9"), QStringLiteral("*.xmp")};
        for (const QString& name : QDir(inFolder).entryList(patterns, QDir::Files | QDir::Hidden, QDir::Unsorted))
            names.insert(name.toCaseFolded(), name);
        return names;
    }

    const bool mListsFolders;
    QHash<QString, QHash<QString, QString>> mListings;
};

void replaceStackByTopPhoto(VXExploreKey& ioKey)
{
    if (!VXExploreService::isKeyStackType(ioKey))
        return;

    VXExploreKey top;
    if (const auto service = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef()))
        service->getTopPhotoInStack(ioKey, top);
    // Without a valid top photo the key stays that of the stack.
    if (top.isValid())
        ioKey = top;
}

} // namespace

void BrowserItem::setHovering(bool inHovering)
{
    if (std::exchange(mHovering, inHovering) == inHovering)
        return;
    updateControlVisibility(false);
    update();
}

void BrowserItem::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    // Set before the calls below, so that the kind and the update of its controls already find the
    // cell hovered.
    mHovering = true;
    if (mImpl)
        mImpl->hoverEnterEvent(inEvent);
    updateControlVisibility(false);
    QGraphicsItem::hoverEnterEvent(inEvent);
    updatePix();
}

void BrowserItem::hoverMoveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    if (mImpl)
        mImpl->hoverMoveEvent(inEvent);
    BItemWidget::hoverMoveEvent(inEvent);
}

void BrowserItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    // The cell keeps its hovered state, and clearing the flag later does not make up for the
    // swallowed event. The hover then lasts until the next leave event, artificialHoverLeave() or
    // setHovering(false).
    if (mIgnoreHoverLeaveEvents) {
        inEvent->accept();
        return;
    }
    artificialHoverLeave(inEvent);
    BItemWidget::hoverLeaveEvent(inEvent);
}

void BrowserItem::artificialHoverLeave(QGraphicsSceneHoverEvent* inEvent)
{
    mHovering = false;
    mDragHovering = false;
    if (mController)
        mController->setTooltipItem({}, {}, false, false);
    if (mImpl)
        mImpl->hoverLeaveEvent(inEvent);
    update();
    updatePix();
}

// The kind is asked first, so a press on one of its controls neither activates a preset nor starts
// a drag. After that the controller's mode decides, with the preset quick view tested before the
// plain one, because isQVBMode() is true for both.
void BrowserItem::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (mImpl && mImpl->mousePressEvent(inEvent)) {
        inEvent->accept();
    } else if (isInPresetQuickView()) {
        activatePreset();
        return;
    } else if (mController && mController->isQVBMode()) {
        // Gives the cell the click colour in backgroundColor() until the release. It is set only
        // when there is a controller, which backgroundColor() relies on.
        mPressed = true;
    } else if (mController && mController->mode() == VKGVMode::Photos) {
        homeMousePressEvent(inEvent);
        return;
    } else {
        QGraphicsItem::mousePressEvent(inEvent);
    }
    update();
}

// Presses of other buttons are left unaccepted, and Qt then offers them to the items below.
void BrowserItem::homeMousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    // Only a cell that takes the press gets the moves from which a drag starts.
    inEvent->setAccepted(inEvent->button() == Qt::LeftButton);
}

bool BrowserItem::isInPresetQuickView() const
{
    return mController && mController->isQVBMode() && mController->isPresetMode();
}

void BrowserItem::activatePreset()
{
    // A copy, because the calls below may lead to this cell being turned to another item, which
    // would change mKey while the controller still works with the key.
    const VXExploreKey key = mKey;
    if (isContainer())
        mController->openContainer({.key = key});
    else
        mController->activateBrowserItem(key);
}

void BrowserItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent)
{
    // Cleared before the kind is asked, so the pressed look ends even if the kind keeps the
    // release to itself.
    mPressed = false;
    mDragHovering = false;

    if (mImpl && mImpl->mouseReleaseEvent(inEvent)) {
        inEvent->accept();
    } else if (std::exchange(mDoubleClicked, false) || selected()) {
        // For a selectable item, Qt's own handler can change the selection on release. A
        // double-clicked or selected cell therefore skips it when Shift is held or in a quick
        // view.
        const bool isQuickView = mController && mController->isQVBMode();
        if (!inEvent->modifiers().testFlag(Qt::ShiftModifier) && !isQuickView)
            QGraphicsItem::mouseReleaseEvent(inEvent);
    } else if (!isInPresetQuickView()) {
        QGraphicsItem::mouseReleaseEvent(inEvent);
    }
    update();
}

void BrowserItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    // Qt sends this in place of the second press. The base class would treat it as a press, so it
    // is not called; the flag is used up by the release that follows.
    mDoubleClicked = true;
}

void BrowserItem::mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent)
{
    const bool mayDrag = mEnableDrags && mController && !mController->isPresetMode() && !mController->isQVBMode();
    const QPointF way = inEvent->scenePos() - inEvent->buttonDownScenePos(Qt::LeftButton);
    if (mayDrag && inEvent->buttons().testFlag(Qt::LeftButton) && way.manhattanLength() >= kDragDistance)
        startDrag();
}

// A selected cell drags the whole selection in its sorted order, any other cell just itself. Each
// key is replaced by its group: two primaries with groups of three and one give four keys. Needs a
// controller, which mouseMoveEvent() has checked.
std::vector<VXExploreKey> BrowserItem::keysToDrag() const
{
    std::vector<VXExploreKey> keys;
    for (const VXExploreKey& primary : selected() ? mController->sortedSelectionKeys() : std::vector{mKey}) {
        const std::vector<VXExploreKey> group = mController->allGroupedKeysForPrimaryKey(primary);
        keys.insert(keys.end(), group.begin(), group.end());
    }
    return keys;
}

void BrowserItem::startDrag()
{
    // A banner has no key, and nothing to drag.
    VeskBrowserModel* model = mKey.isValid() ? mController->model() : nullptr;
    std::vector<VXExploreKey> keys = model ? keysToDrag() : std::vector<VXExploreKey>();
    if (keys.empty())
        return;

    auto* mimeData = new QMimeData;
    // Has to come before the keys are packed, since it replaces stacks by their top photos in the
    // same vector. In the other order the payload would name stacks where the URLs name photos.
    const bool mustStay = addUrlsToMimeData(mimeData, keys);
    addKeysToMimeData(mimeData, keys);

    // The drag takes ownership of the MIME data, and Qt deletes the drag itself when it is done.
    auto* drag = new QDrag(mController->view());
    drag->setMimeData(mimeData);
    drag->setPixmap(QPixmap::fromImage(model->imageForItem(mKey, mController->renderContext(), kDragImageSize, true)));
    // A single file on an excluded path limits the whole drag to copying. exec() returns only
    // after the drop, and nothing of the cell is used after it.
    drag->exec(mustStay ? Qt::CopyAction : Qt::CopyAction | Qt::MoveAction);
}

void BrowserItem::addKeysToMimeData(QMimeData* ioMimeData, std::vector<VXExploreKey>& inKeys)
{
    if (!ioMimeData || inKeys.empty())
        return;

    if (const QByteArray payload = VeskKeyMimeType::constructMimePayload(inKeys); !payload.isEmpty())
        ioMimeData->setData(VeskKeyMimeType::kVeskMimeTypeId, payload);
}

// Versions and keys without a path get no URL but stay in the vector, so they still travel in the
// key payload. Each photo's URL is followed directly by those of its sidecars.
bool BrowserItem::addUrlsToMimeData(QMimeData* ioMimeData, std::vector<VXExploreKey>& ioKeys)
{
    if (!ioMimeData || !mController)
        return false;

    QList<QUrl> urls;
    SidecarFinder sidecars(ioKeys.size());
    bool anyExcluded = false;
    for (VXExploreKey& key : ioKeys) {
        // A version has no file of its own.
        if (mController->getTypeByID(key) == kExploreItemVersion)
            continue;

        replaceStackByTopPhoto(key);
        const VXQtPath path = mController->getObjectPathByKey(key);
        if (path.isEmpty())
            continue;

        anyExcluded = anyExcluded || mController->isExcludedPath(path);
        urls.append(path.makeQUrl());
        sidecars.appendSidecars(path, urls);
    }
    if (!urls.isEmpty())
        ioMimeData->setUrls(urls);
    return anyExcluded;
}

// In a cell 200 wide, x = 45 is still Before, 46 is Onto and 155 is After, as the rectangles
// include their edges. In a cell narrower than 90 the strips overlap, and Before wins because it
// is tested first.
BrowserItemInsertHoverType BrowserItem::determineDropType(QDragMoveEvent* inEvent) const
{
    const QPointF position = mapFromScene(inEvent->position().toPoint());
    if (makeLeftInsertRect().contains(position))
        return BrowserItemInsertHoverType::Before;
    if (makeRightInsertRect().contains(position))
        return BrowserItemInsertHoverType::After;
    return BrowserItemInsertHoverType::Onto;
}

QRectF BrowserItem::makeLeftInsertRect() const
{
    return {0, 0, kInsertStripWidth, size().height()};
}

QRectF BrowserItem::makeRightInsertRect() const
{
    return makeLeftInsertRect().translated(size().width() - kInsertStripWidth, 0);
}

// The type is stored even when the hover ends; paint() looks at it only while mDragHovering is
// set.
void BrowserItem::setDragHovering(BrowserItemInsertHoverType inType, bool inHovering)
{
    mDropType = inType;
    mDragHovering = inHovering;
    update();
}
