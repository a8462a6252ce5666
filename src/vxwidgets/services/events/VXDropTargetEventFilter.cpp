/*
 * Answers drags on behalf of the parent widget. Entry decides whether the contents are welcome,
 * moves renew that answer, and the drop unpacks the data and emits either keys or native paths.
 * The decision at entry is kept cheap, so the drop does its own filtering of paths and parsing of
 * keys.
 */
#include <vxwidgets/services/events/VXDropTargetEventFilter.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/services/events/VeskKeyMimeType.h>

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <algorithm>

namespace {

// Copy is set before accepting, so that a source offering a move is not told to remove its
// originals.
void acceptAsCopy(QDropEvent& ioEvent)
{
    ioEvent.setDropAction(Qt::CopyAction);
    ioEvent.accept();
}

// Without a service the answer is false, so the keys then pass as holding no album.
bool containsAlbum(const std::vector<VXExploreKey>& inKeys)
{
    const auto service = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef());
    return service && std::ranges::any_of(inKeys, [&](const VXExploreKey& inKey) {
               ExploreItemType type = kExploreItemNone;
               service->typeFromKey(inKey, type);
               return type == kExploreItemAlbum || type == kExploreItemSmartAlbum;
           });
}

} // namespace

VXDropTargetEventFilter::VXDropTargetEventFilter(QWidget* inWidget)
    : VXEventFilter(inWidget)
{
    // Qt sends drag events only to widgets that accept drops. The flag stays a live switch
    // afterwards, because entry and moves both test it.
    if (inWidget)
        inWidget->setAcceptDrops(true);
}

bool VXDropTargetEventFilter::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    // Enter and move events derive from QDropEvent, so one cast covers all three kinds. A leave
    // event does not, and is passed over.
    auto* drag = inWatched == parentWidget() ? dynamic_cast<QDropEvent*>(inEvent) : nullptr;
    if (!drag || !drag->mimeData())
        return false;

    if (drag->type() == QEvent::DragEnter)
        dragEnterEvent(*drag);
    else if (drag->type() == QEvent::DragMove)
        dragMoveEvent(*drag);
    else if (drag->type() == QEvent::Drop)
        dropEvent(*drag);
    return false;
}

bool VXDropTargetEventFilter::admitsPath(const QString& inPath) const
{
    // Both tests fail for an empty or missing path, so neither is ever admitted. QFileInfo follows
    // symbolic links, so a link to a folder counts as a folder.
    const QFileInfo info(inPath);
    return (mAcceptFiles && info.isFile()) || (mAcceptFolders && info.isDir());
}

void VXDropTargetEventFilter::dragEnterEvent(QDropEvent& ioEvent)
{
    const QMimeData& data = *ioEvent.mimeData();
    // There are three outcomes: a local first path is admitted or refused, and only when there is
    // none do the keys decide.
    const std::optional<bool> byPath = dragEnterEventUrls(data);
    if (parentWidget()->acceptDrops() && (byPath ? *byPath : dragEnterEventKeys(data)))
        acceptAsCopy(ioEvent);
    else
        ioEvent.ignore();
}

std::optional<bool> VXDropTargetEventFilter::dragEnterEventUrls(const QMimeData& inData) const
{
    // The first path stands for all of them: a drag may hold thousands, on a slow disk.
    if (const QString path = inData.urls().value(0).toLocalFile(); !path.isEmpty())
        return admitsPath(path);
    // Reached with no URLs at all, and with a first URL such as a web link, for which
    // toLocalFile() is empty.
    return std::nullopt;
}

bool VXDropTargetEventFilter::dragEnterEventKeys(const QMimeData& inData) const
{
    if (!mAcceptKeys || !inData.hasFormat(kMimeTypeKey))
        return false;
    // With albums allowed the format alone decides and nothing is parsed. A payload without valid
    // keys then shows up only at the drop, which emits nothing for it.
    if (mAcceptAlbums)
        return true;
    std::vector<VXExploreKey> keys;
    VeskKeyMimeType::parseMimePayload(&inData, keys);
    return !keys.empty() && !containsAlbum(keys);
}

void VXDropTargetEventFilter::dragMoveEvent(QDropEvent& ioEvent)
{
    // Moves follow only an accepted entry, so the contents need no second look.
    const QMimeData& data = *ioEvent.mimeData();
    if (parentWidget()->acceptDrops() && (data.hasFormat(kMimeTypeKey) || !data.urls().isEmpty()))
        acceptAsCopy(ioEvent);
}

void VXDropTargetEventFilter::dropEvent(QDropEvent& ioEvent)
{
    const QMimeData& data = *ioEvent.mimeData();
    if (mAcceptKeys && data.hasFormat(kMimeTypeKey)) {
        doDropEventKeys(data);
    } else if (!data.urls().isEmpty()) {
        acceptAsCopy(ioEvent);
        doDropEventUrls(data);
    }
}

void VXDropTargetEventFilter::doDropEventKeys(const QMimeData& inData)
{
    std::vector<VXExploreKey> keys;
    VeskKeyMimeType::parseMimePayload(&inData, keys);
    if (!keys.empty())
        Q_EMIT dropEventKeys(keys);
}

void VXDropTargetEventFilter::doDropEventUrls(const QMimeData& inData)
{
    QStringList paths;
    // Entry looked at the first path only, so each one is tested here. With folders admitted and
    // files not, dropping /a/dir and /a/x.txt reports just /a/dir.
    for (const QUrl& url : inData.urls()) {
        if (const QString path = url.toLocalFile(); admitsPath(path))
            paths.append(QDir::toNativeSeparators(path));
    }
    if (!paths.isEmpty())
        Q_EMIT dropEventUrls(paths);
}
