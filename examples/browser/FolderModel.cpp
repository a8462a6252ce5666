/*
 * Lists one folder at a time for a thumbnail browser and feeds it pictures without making a paint
 * wait for decoding. createScene() scans and queries the catalogue, and swaps in the new listing
 * only once both have worked. Painting goes through thumbnail(), which answers at once from the
 * cache and has request() queue a job for a missing or stale picture. The result comes through the
 * event queue to receive(), which stores it and emits itemImageReadySignal(). mRequests ties these
 * steps together: it holds at most one job for a key.
 */
#include "FolderModel.h"

#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxcore/catalogue/VXQtPathFilter.h>
#include <vxwidgets/browser/model/VeskBrowserRenderContext.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

/// For the thumbnails that have left the screen.
constexpr qint64 kCacheBytes = 96 * 1024 * 1024;

constexpr char16_t kWarningGlyph = 0xf071;

/// A square picture of inSize with a rounded plate behind what the caller draws on it next.
QImage plate(int inSize, const QColor& inPlate, qreal inCornerRadius)
{
    QImage image(inSize, inSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels, and the rounded plate leaves the corners
    // uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(inPlate);
    painter.drawRoundedRect(image.rect(), inCornerRadius, inCornerRadius);
    return image;
}

QImage symbol(char16_t inGlyph, qreal inGlyphShare, const QColor& inInk, const QColor& inPlate, int inSize,
              qreal inCornerRadius)
{
    QImage image = plate(inSize, inPlate, inCornerRadius);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = VeskFont::glyphFont(1);
    // Rounded up so that a tiny picture still gets a font of at least one pixel, as Qt rejects a
    // pixel size of zero: 96 * 0.2 = 19.2 gives 20, and 3 * 0.2 = 0.6 gives 1.
    font.setPixelSize(qCeil(inSize * inGlyphShare));
    painter.setFont(font);
    painter.setPen(inInk);
    painter.drawText(image.rect(), Qt::AlignCenter, QChar(inGlyph));
    return image;
}

// Suits both a dark and a light theme.
QImage unreadablePlaceholder(const QSize& inBounds)
{
    const int size = std::min(inBounds.width(), inBounds.height());
    return symbol(kWarningGlyph, 0.2, QColor(128, 128, 128), QColor(128, 128, 128, 40), size, 0);
}

/// The outline of a folder with a tab on a grid of 24, in the same strokes as the library's icons, so that it stays a
/// folder when a tiny cell shrinks it to a few pixels.
QPainterPath folderOutline()
{
    QPainterPath folder;
    folder.moveTo(5, 4);
    folder.lineTo(9, 4);
    folder.lineTo(12, 7);
    folder.lineTo(19, 7);
    // Each arc starts where the line before it ends and turns clockwise, hence the negative sweep.
    // This one lies in the box from (17, 7) to (21, 11): 90 degrees is its top middle (19, 7), and
    // the sweep of -90 ends at (21, 9).
    folder.arcTo(17, 7, 4, 4, 90, -90);
    folder.lineTo(21, 17);
    folder.arcTo(17, 15, 4, 4, 0, -90);
    folder.lineTo(5, 19);
    folder.arcTo(3, 15, 4, 4, 270, -90);
    folder.lineTo(3, 6);
    folder.arcTo(3, 4, 4, 4, 180, -90);
    folder.closeSubpath();
    return folder;
}

QImage folderPicture(int inSize, qreal inDrawingShare, const QColor& inInk, const QColor& inPlate, qreal inCornerRadius)
{
    constexpr qreal kGrid = 24;
    constexpr qreal kStroke = 2;

    QImage image = plate(inSize, inPlate, inCornerRadius);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = inSize * inDrawingShare / kGrid;
    // The offset is in pixels, so it has to come before the scale. For a size of 128 and a share
    // of 0.6 the scale is 76.8 / 24 = 3.2, the margin on each side 25.6, and the stroke of 2 comes
    // out 6.4 pixels wide.
    painter.translate((inSize - kGrid * scale) / 2, (inSize - kGrid * scale) / 2);
    painter.scale(scale, scale);
    painter.setPen(QPen(inInk, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(folderOutline());
    return image;
}

// Stands for a folder that holds no photos of its own; suits both a dark and a light theme.
QImage emptyFolderPicture(const QSize& inBounds)
{
    const int size = std::min(inBounds.width(), inBounds.height());
    return folderPicture(size, 0.3, QColor(128, 128, 128), QColor(128, 128, 128, 40), 0);
}

} // namespace

// Keeps the order of the listing and leaves out an item that cannot be copied. Call it only while
// mItemFilter is set, as createScene() does: calling an empty std::function throws.
VXRef<VXExploreResultView> FolderModel::filtered(const VXExploreResultView& inContents) const
{
    VXExploreResultView::Items kept;
    for (int index = 0; index < inContents.count(); ++index) {
        VXRef<VXExploreBaseItem> item;
        if (inContents.itemAtCopy(index, *item.out()) == kVXSuccess && mItemFilter(*item))
            kept.push_back(std::move(item));
    }
    return makeRef<VXExploreResultView>(std::move(kept));
}

QImage FolderModel::folderEmblem()
{
    return folderPicture(128, 0.6, Qt::white, QColor(30, 30, 30, 150), 28);
}

FolderModel::FolderModel(const QString& inRootFolder, QObject* inParent)
    : VeskBrowserModel(inParent)
    , mFolderEmblem(folderEmblem())
    , mSubscription(subscribe())
{
    if (!servicesRunning()) {
        qWarning("FolderModel shows nothing: start VXExploreService and VXPreviewSvc before making one");
        return;
    }
    const QFileInfo root(inRootFolder);
    mCatalogue->scan({root.isFile() ? root.path() : inRootFolder, true}, {}, 0, nullptr, mRoot);
    mFolder = mRoot;
}

// Runs while the constructor still sets up the members, so it may use only those declared before
// mSubscription, such as mPreviews.
VXPreviewSubscription FolderModel::subscribe()
{
    if (!mPreviews)
        return {};
    // The callback only posts a copy of the result, since the reference need not outlive the call.
    // receive() thus runs on the model's own thread and can use the maps without a lock, and Qt
    // drops calls still queued for a model that has been destroyed.
    return mPreviews->subscribeInline([this](const VXPreviewResult& inResult) {
        QMetaObject::invokeMethod(
            this, [this, inResult] { receive(inResult); }, Qt::QueuedConnection);
    });
}

VXErrorStatus FolderModel::createScene(VeskBrowserController*, const VXExploreKey& inFolder,
                                       const t_SceneParams& inParams, VeskBrowserControllerScene*& outScene,
                                       QString& outMessage, bool)
{
    if (!servicesRunning())
        return kVXErrorServiceUnavailable;
    const VXExploreKey asked = inFolder.isValid() ? inFolder : mFolder;
    const VXQtPath path = getObjectPathByID(asked);
    // The catalogue still knows a folder that was removed or renamed, but it can no longer be read.
    if (!path.isEmpty() && !QFileInfo(path.text()).isDir())
        return answerGone(asked, path, inParams, outScene, outMessage);
    // The scan fills a local key, so a scan or query that fails leaves mFolder and the listing on
    // show as they were.
    VXExploreKey folder;
    if (const VXErrorStatus status = mCatalogue->scan(path, {}, 0, nullptr, folder))
        return status;
    VXRef<VXExploreResultView> contents;
    if (const VXErrorStatus status = mCatalogue->queryCopy(folder, sortParams(), *contents.out()))
        return status;
    if (mItemFilter)
        contents = filtered(*contents);

    mFolder = folder;
    mGone = {};
    mContents = contents;
    // Both sets hold what was learnt from the disk. Forgetting them lets a new listing find
    // another cover and try an unreadable photo again.
    mCovers.clear();
    mUnreadable.clear();
    return createStandardizedScene(inParams, contents.get(), outScene);
}

VXErrorStatus FolderModel::answerGone(const VXExploreKey& inFolder, const VXQtPath& inPath,
                                      const t_SceneParams& inParams, VeskBrowserControllerScene*& outScene,
                                      QString& outMessage)
{
    outMessage = tr("The folder '%1' is no longer there.").arg(inPath.filename());
    // A reload tries the same folder again, so that it shows once it is back.
    mFolder = inFolder;
    // An empty view rather than null, so that the scene is built in the usual way, just without
    // items.
    mContents = makeRef<VXExploreResultView>(VXExploreResultView::Items{});
    // The first miss finds another key in mGone and announces the folder. A reload finds the same
    // key and stays silent, until a successful listing in createScene() empties mGone.
    if (std::exchange(mGone, inFolder) != inFolder) {
        // The controller is in the middle of a listing, which a host that goes elsewhere at once would disturb.
        QMetaObject::invokeMethod(
            this, [this, inFolder] { Q_EMIT folderGone(inFolder); }, Qt::QueuedConnection);
    }
    return createStandardizedScene(inParams, mContents.get(), outScene);
}

// Gives an empty path when there is no catalogue, which callers test for with isEmpty().
VXQtPath FolderModel::getObjectPathByID(const VXExploreKey& inKey)
{
    VXQtPath path;
    ExploreItemType type = kExploreItemNone;
    if (mCatalogue)
        mCatalogue->pathFromKey(inKey, path, type);
    return path;
}

VXExploreKey FolderModel::getObjectIDByPath(const VXQtPath& inPath)
{
    VXExploreKey key;
    if (mCatalogue)
        mCatalogue->keyFromPath(inPath, key);
    return key;
}

QString FolderModel::labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType)
{
    return inType == VeskBrowserLabelType::Name ? getObjectPathByID(inKey).filename() : QString();
}

QImage FolderModel::imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                                 bool inIsForDrag)
{
    if (inIsForDrag) {
        // A drag cannot wait, and must not take the cell's larger picture away.
        int unused = 0;
        const QImage shown = mThumbnails->get(inKey, unused, unused);
        return (shown.isNull() ? mLoadingImage : shown).scaled(inSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const QImage picture = thumbnail(inKey, inSize, inContext->displayProfile());
    return picture.isNull() ? mLoadingImage : picture;
}

// Unlike imageForItem(), this can return a null picture while the cover is still being decoded.
QImage FolderModel::previewForFolder(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext,
                                     const QSize& inSize, int)
{
    if (!coverOf(inKey).isEmpty())
        return thumbnail(inKey, inSize, inContext->displayProfile());
    // A folder that holds only folders is shown as one.
    if (mEmptyFolderPicture.size() != inSize.boundedTo(inSize.transposed()))
        mEmptyFolderPicture = emptyFolderPicture(inSize);
    return mEmptyFolderPicture;
}

QImage FolderModel::overlayForItem(const VXExploreKey& inKey)
{
    // The picture of a folder without photos needs no emblem.
    return isContainer(inKey) && !coverOf(inKey).isEmpty() ? mFolderEmblem : QImage();
}

QImage FolderModel::thumbnail(const VXExploreKey& inKey, const QSize& inSize, const QString& inProfile)
{
    constexpr int kExactSize = 1;
    int unused = 0;
    bool isStale = false;
    const QImage exact = mThumbnails->getByRef(inKey, inSize, inProfile, nullptr, unused, isStale, unused, kExactSize);
    // A stale picture is still returned below while its replacement is made, so the cell does not
    // go blank. An unreadable photo is not ordered again, which would fail with every paint.
    if ((exact.isNull() || isStale) && !mUnreadable.contains(inKey))
        request(inKey, inSize, inProfile);
    // One of another size is better than none while the user resizes the cells.
    return exact.isNull() ? mThumbnails->get(inKey, unused, unused) : exact;
}

// Paints repeat the same wish until the picture comes, so an order with the same size and profile
// is left to run. A different one replaces the job under way.
void FolderModel::request(const VXExploreKey& inKey, const QSize& inSize, const QString& inProfile)
{
    const VXPreviewSvcParams earlier = mRequests.value(inKey);
    if (earlier.targetSize == inSize && earlier.displayProfile == inProfile)
        return;
    mPreviews->cancelJob(mRequests.take(inKey).jobID);

    // A folder's job decodes its cover photo but is filed under the folder's key, so the picture
    // is stored and announced for the folder's cell.
    const VXQtPath photo = isContainer(inKey) ? coverOf(inKey) : getObjectPathByID(inKey);
    VXPreviewSvcParams job{mSubscription.clientID(), inKey, photo, inSize, inProfile};
    // A job that the service refuses is not filed, so a later paint can order it again.
    if (mPreviews->queueJob(&job) == kVXSuccess)
        mRequests.insert(inKey, job);
}

void FolderModel::receive(const VXPreviewResult& inResult)
{
    const VXPreviewSvcParams& job = inResult.request;
    // It may have been cancelled while it was in the event queue.
    if (mRequests.value(job.key).jobID != job.jobID)
        return;
    // Taken out before the signal below, so that a slot asking isLoading() no longer counts this
    // job.
    mRequests.remove(job.key);

    // Storing the placeholder also keeps a broken file from being read again with every paint.
    if (!inResult.success())
        mUnreadable.insert(job.key);
    auto* picture = new QImage(inResult.success() ? inResult.image : unreadablePlaceholder(job.targetSize));
    // The budget in bytes becomes a number of pictures, reckoned at four bytes a pixel for the
    // size just asked for. At 256 x 256 each takes 262144 bytes, so 96 MiB hold 384, and 40
    // visible keys raise the limit to 424. Widening to qint64 first keeps the product from
    // overflowing an int.
    const qint64 bytesEach = qint64(job.targetSize.width()) * job.targetSize.height() * qint64(sizeof(QRgb));
    mThumbnails->setCacheSize(int(kCacheBytes / bytesEach + std::ssize(mVisibleKeys)));
    mThumbnails->setResizedPreview(job.key, job.targetSize, picture, 0, 0, job.displayProfile, nullptr, 0);
    Q_EMIT itemImageReadySignal(job.key);
}

// Reads the folder from disk once and remembers the answer until the next listing. An empty answer
// is remembered too, or a folder without photos would be read again with every paint. Sorting by
// name makes the choice steady: a.txt, b.jpg and c.jpg give b.jpg.
VXQtPath FolderModel::coverOf(const VXExploreKey& inFolder)
{
    if (!mCovers.contains(inFolder)) {
        const QDir folder(getObjectPathByID(inFolder).text());
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        const auto first =
            std::ranges::find_if(names, [](const QString& inName) { return VXQtPath(inName, false).isPhoto(); });
        mCovers.insert(inFolder, first != names.end() ? VXQtPath(folder.filePath(*first), false) : VXQtPath());
    }
    return mCovers.value(inFolder);
}

void FolderModel::setVisibleKeys(const std::vector<VXExploreKey>& inKeys)
{
    if (inKeys == mVisibleKeys)
        return;
    mThumbnails->setPurgeable(inKeys, false);
    mThumbnails->setPurgeable(std::exchange(mVisibleKeys, inKeys), true);

    // keys() returns a list of its own, so taking entries out of mRequests does not disturb the
    // loop.
    for (const VXExploreKey& key : mRequests.keys()) {
        if (std::ranges::find(inKeys, key) == inKeys.end())
            mPreviews->cancelJob(mRequests.take(key).jobID);
    }
}

void FolderModel::invalidateFullThumbnail(const VXExploreKey& inKey)
{
    // The order has to go as well: request() would otherwise take it for the same wish and let it
    // finish, perhaps with the old contents of the file. The signal then brings a repaint, which
    // orders the picture afresh.
    if (mPreviews)
        mPreviews->cancelJob(mRequests.take(inKey).jobID);
    mThumbnails->setStale(inKey);
    Q_EMIT itemImageReadySignal(inKey);
}

void FolderModel::clearThumbnailProcessing()
{
    if (mPreviews)
        mPreviews->clearProcessingByClient(mSubscription.clientID());
    // With no order on file, receive() turns away results that were already in the event queue,
    // and later paints can order their pictures again.
    mRequests.clear();
}

#include "moc_FolderModel.cpp"
