// A browser over a real shoot: thousands of camera JPEGs in a folder, fed through the catalogue and the preview service
// as a host feeds it, against a stock list that shows the same thumbnails.

#include "BrowserWindow.h"
#include "Targets.h"

#include <support/Input.h>
#include <support/PhotoFolder.h>

#include <FolderController.h>
#include <FolderModel.h>

#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserRenderContext.h>
#include <vxwidgets/cells/BrowserItem.h>

#include <QAbstractListModel>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {

using Bench::measureInTurn;
using Bench::ScrollWalk;

constexpr int kPhotos = 3'000;
/// The window of a photo-culling application on a laptop's screen.
constexpr QSize kShootViewSize(808, 706);
constexpr int kColumns = 5;
/// The rows in the middle of the shoot among which the user moves about: the model's cache keeps all their thumbnails.
constexpr int kRowsInUse = 40;
/// How far a shown thumbnail may be from its photo's colour, in each channel, after scaling, compression and colour
/// management.
constexpr int kColourTolerance = 24;

/// What each photo of the shoot is made of. Raise the version whenever the recipe changes, so that the files are made
/// again.
constexpr int kRecipeVersion = 1;

/// A photo's even colour, under the detail that gives it a camera's weight. Neighbours differ, so that a cell that
/// shows another photo's thumbnail is told apart.
QColor colourOf(int inPhoto)
{
    return QColor::fromHsv(inPhoto * 47 % 360, 170, 210);
}

QString nameOf(int inPhoto)
{
    return QStringLiteral("IMG_%1.jpg").arg(inPhoto + 1, 4, 10, QLatin1Char('0'));
}

/// The photo a file name stands for, or -1.
int photoOf(const QString& inName)
{
    bool isNumber = false;
    const int number = inName.mid(4, 4).toInt(&isNumber);
    return isNumber && inName == nameOf(number - 1) ? number - 1 : -1;
}

/// From 1 to 6 megapixels in the usual shapes of cameras and phones; one in five held upright, and one in six turned
/// by its orientation tag instead.
struct Recipe
{
    QSize size;
    QImageIOHandler::Transformations orientation;
};

Recipe recipeOf(int inPhoto)
{
    constexpr double kAspects[] = {3.0 / 2, 4.0 / 3, 16.0 / 9, 1, 5.0 / 4};
    QRandomGenerator random(quint32(inPhoto) + 1);
    const double megapixels = 1 + random.generateDouble() * 5;
    const double aspect = kAspects[random.bounded(int(std::size(kAspects)))];
    const int width = int(std::lround(std::sqrt(megapixels * 1e6 * aspect)));
    QSize size(width, int(std::lround(width / aspect)));
    if (random.bounded(5) == 0)
        size.transpose();
    QImageIOHandler::Transformations orientation;
    if (random.bounded(6) == 0)
        orientation =
            random.bounded(2) == 0 ? QImageIOHandler::TransformationRotate90 : QImageIOHandler::TransformationRotate270;
    return {size, orientation};
}

/// The photo's colour with noise, enlarged smoothly into detail that compresses as a camera's photo does.
QImage pixelsOf(int inPhoto, const QSize& inSize)
{
    constexpr int kGrain = 8;
    constexpr int kNoise = 20;
    const QColor colour = colourOf(inPhoto);
    QImage grain(inSize / kGrain, QImage::Format_RGB32);
    QRandomGenerator random(quint32(inPhoto) + 1);
    for (int y = 0; y < grain.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grain.scanLine(y));
        for (int x = 0; x < grain.width(); ++x) {
            const auto vary = [&](int inChannel) {
                return std::clamp(inChannel + int(random.bounded(2 * kNoise + 1)) - kNoise, 0, 255);
            };
            line[x] = qRgb(vary(colour.red()), vary(colour.green()), vary(colour.blue()));
        }
    }
    return grain.scaled(inSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void makePhoto(const QDir& inFolder, int inPhoto)
{
    const QString path = inFolder.filePath(nameOf(inPhoto));
    if (QFileInfo::exists(path))
        return;
    const Recipe recipe = recipeOf(inPhoto);
    const QByteArray bytes = Test::encodeImage(pixelsOf(inPhoto, recipe.size), "jpg", recipe.orientation);
    // Under another name until it is whole, so that an interrupted run leaves no broken photo behind.
    QFile file(path + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("Cannot write %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
    file.close();
    QFile::remove(path);
    if (!QFile::rename(file.fileName(), path))
        qFatal("Cannot name %s", qPrintable(path));
}

/// The folder of the shoot, made on every core the first time and kept in the build folder between runs. A photo comes
/// under its name only once it is whole, so a folder with every name is complete. Folders of earlier recipes go.
QString shootFolder()
{
    static const QString sFolder = [] {
        const QDir files(QStringLiteral(VX_BENCHMARK_FILES));
        const QString name = QStringLiteral("shoot-%1").arg(kRecipeVersion);
        const QDir folder(files.filePath(name));
        if (folder.entryList({QStringLiteral("IMG_*.jpg")}, QDir::Files).size() == kPhotos)
            return folder.path();

        for (const QFileInfo& earlier : files.entryInfoList({QStringLiteral("shoot-*")}, QDir::Dirs)) {
            if (earlier.fileName() != name)
                QDir(earlier.filePath()).removeRecursively();
        }
        if (!QDir().mkpath(folder.path()))
            qFatal("Cannot make %s", qPrintable(folder.path()));
        std::fprintf(stderr, "Making the shoot of %d JPEGs in %s, once\n", kPhotos, qPrintable(folder.path()));
        QElapsedTimer clock;
        clock.start();
        QThreadPool pool;
        for (int photo = 0; photo < kPhotos; ++photo)
            pool.start([folder, photo] { makePhoto(folder, photo); });
        pool.waitForDone();
        std::fprintf(stderr, "Made them in %.1f s\n", double(clock.elapsed()) / 1000);
        return folder.path();
    }();
    return sFolder;
}

/// Runs the event loop until the condition holds, and stops the program if it does not within half a minute.
void waitFor(const std::function<bool()>& inCondition, const char* inWhat)
{
    QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!inCondition()) {
        if (deadline.hasExpired())
            qFatal("%s", inWhat);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

bool isColourOf(QRgb inShown, int inPhoto)
{
    const QColor expected = colourOf(inPhoto);
    return std::abs(qRed(inShown) - expected.red()) <= kColourTolerance
           && std::abs(qGreen(inShown) - expected.green()) <= kColourTolerance
           && std::abs(qBlue(inShown) - expected.blue()) <= kColourTolerance;
}

/// The host's model, which also notes the screen's profile for which the cells ask, and counts the thumbnails that
/// arrive.
class ShootModel : public FolderModel
{
public:
    explicit ShootModel(const QString& inFolder)
        : FolderModel(inFolder)
    {
        connect(this, &VeskBrowserModel::itemImageReadySignal, this, [this] { ++arrivals; });
    }

    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                        bool inIsForDrag) override
    {
        if (!inIsForDrag)
            askedProfile = inContext->displayProfile();
        return FolderModel::imageForItem(inKey, inContext, inSize, inIsForDrag);
    }

    QString askedProfile;
    int arrivals = 0;
};

/// A browser over the shoot, made as a host makes one.
struct ShootBrowser : Bench::Window
{
    explicit ShootBrowser(VeskBrowserCellStyle inStyle)
        : Window(kShootViewSize)
        , model(shootFolder())
    {
        view.setGridMode(GridMode::VerticalGrid);
        // As on the list's side, no scroll bar is drawn: either would wear its own style.
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(kShootViewSize);
        controller.emplace(kColumns, &view, &model);
        controller->showCellsAs(inStyle);
        present(view);
        // The cells take the view's size once it has rested, as a host's do after the window opens.
        const auto* resizing = controller->findChild<QTimer*>("mResizeTimer");
        waitFor([&] { return !resizing->isActive(); }, "The browser never took the size of its view");
        Test::runUntilIdle();
        if (!model.contents() || model.contents()->count() != kPhotos)
            qFatal("The catalogue does not list the %d photos of %s", kPhotos, qPrintable(shootFolder()));
    }

    QScrollBar* bar() const { return controller->scrollbar(); }
    int rowHeight() const { return controller->gridInfo().cellHeight; }

    /// Whether every cell wholly in view shows its own photo.
    bool showsPhotos()
    {
        const QImage shown = view.viewport()->grab().toImage();
        int checked = 0;
        for (const VXExploreKey& key : controller->visibleKeys()) {
            const BrowserItem* cell = controller->getBrowserItemByID(key);
            const int photo = photoOf(model.labelForItem(key, VeskBrowserLabelType::Name));
            if (!cell || photo < 0)
                return false;
            const QRect place = view.mapFromScene(cell->sceneBoundingRect()).boundingRect();
            if (!view.viewport()->rect().contains(place))
                continue;
            if (!isColourOf(shown.pixel(place.center()), photo))
                return false;
            ++checked;
        }
        return checked >= kColumns;
    }

    ShootModel model;
    VeskGraphicsView view;
    std::optional<FolderController> controller;
};

/// The same photos for a QListView, with thumbnails from the preview service in the colours of the browser's screen,
/// kept once they have come.
class ShootListModel : public QAbstractListModel
{
public:
    ShootListModel(ShootModel& ioPhotos, const QSize& inThumbnailSize, const QString& inProfile)
        : mThumbnailSize(inThumbnailSize)
        , mProfile(inProfile)
        , mPlaceholder(placeholder(inThumbnailSize))
        , mSubscription(VXPreviewSvc::instance()->subscribeInline([this](const VXPreviewResult& inResult) {
            QMetaObject::invokeMethod(
                this, [this, inResult] { receive(inResult); }, Qt::QueuedConnection);
        }))
    {
        VXExploreResultView* contents = ioPhotos.contents();
        for (int index = 0; index < contents->count(); ++index) {
            VXRef<VXExploreBaseItem> item;
            if (contents->itemAtCopy(index, *item.out()) != kVXSuccess)
                qFatal("The catalogue lost a photo");
            const VXQtPath path = ioPhotos.getObjectPathByID(item->id());
            mPhotos.push_back({item->id(), path, path.filename(), {}});
        }
    }

    int rowCount(const QModelIndex&) const override { return int(mPhotos.size()); }
    QVariant data(const QModelIndex& inIndex, int inRole) const override
    {
        const Photo& photo = mPhotos[size_t(inIndex.row())];
        if (inRole == Qt::DisplayRole)
            return photo.name;
        if (inRole != Qt::DecorationRole)
            return {};
        if (photo.thumbnail.isNull() && !mAwaited.contains(inIndex.row())) {
            mAwaited.insert(inIndex.row());
            VXPreviewSvcParams job{mSubscription.clientID(), photo.key, photo.path, mThumbnailSize, mProfile};
            job.userRequestID = QString::number(inIndex.row());
            VXPreviewSvc::instance()->queueJob(&job);
        }
        // Of the thumbnail's size, as a browser's is, so that the list gives every item the room of one.
        return photo.thumbnail.isNull() ? mPlaceholder : photo.thumbnail;
    }

    bool isLoading() const { return !mAwaited.isEmpty(); }
    /// Null until it has come.
    QImage thumbnail(int inRow) const { return mPhotos[size_t(inRow)].thumbnail.pixmap(mThumbnailSize).toImage(); }
    QString name(int inRow) const { return mPhotos[size_t(inRow)].name; }

    int arrivals = 0;

private:
    struct Photo
    {
        VXExploreKey key;
        VXQtPath path;
        QString name;
        QIcon thumbnail;
    };

    static QIcon placeholder(const QSize& inSize)
    {
        QPixmap picture(inSize);
        picture.fill(Qt::gray);
        return picture;
    }

    void receive(const VXPreviewResult& inResult)
    {
        if (!inResult.success())
            qFatal("The preview service could not read %s", qPrintable(inResult.request.path.text()));
        const int row = inResult.userRequestID().toInt();
        mAwaited.remove(row);
        mPhotos[size_t(row)].thumbnail = QPixmap::fromImage(inResult.image);
        ++arrivals;
        Q_EMIT dataChanged(index(row), index(row), {Qt::DecorationRole});
    }

    QSize mThumbnailSize;
    QString mProfile;
    QIcon mPlaceholder;
    std::vector<Photo> mPhotos;
    mutable QSet<int> mAwaited;
    /// Last, so that it closes first: no result arrives while the model is taken apart.
    VXPreviewSubscription mSubscription;
};

/// The same grid in a QListView, in Qt's own style and with the settings under which it is fastest.
struct ShootList : Bench::Window
{
    explicit ShootList(ShootBrowser& ioBrowser)
        : Window(kShootViewSize)
        , grid(ioBrowser.controller->gridInfo().cellWidth, ioBrowser.controller->gridInfo().cellHeight)
        , iconSize(grid - QSize(10, 30))
        , model(ioBrowser.model, iconSize, ioBrowser.model.askedProfile)
    {
        Bench::makeFastestIconList(view, iconSize, grid);
        present(view);
        view.setModel(&model);
        view.doItemsLayout();
        QCoreApplication::processEvents();
    }

    /// Whether every item in view has its thumbnail, of its own photo.
    bool showsPhotos() const
    {
        int checked = 0;
        for (int row = 0; row < model.rowCount({}); ++row) {
            if (!view.viewport()->rect().intersects(view.visualRect(model.index(row))))
                continue;
            const QImage thumbnail = model.thumbnail(row);
            if (thumbnail.isNull() || !isColourOf(thumbnail.pixel(thumbnail.rect().center()), photoOf(model.name(row))))
                return false;
            ++checked;
        }
        return checked >= kColumns;
    }

    /// The browser's cells, with room in each for the thumbnail and the name under it.
    QSize grid;
    QSize iconSize;
    ShootListModel model;
    QListView view;
};

/// Both views over the shoot, with the thumbnails of the rows in use made by a first walk and checked.
struct Shoot
{
    explicit Shoot(VeskBrowserCellStyle inStyle)
        : browser(inStyle)
        , list(browser)
    {
    }

    int firstRow() const { return (kPhotos / kColumns - kRowsInUse) / 2; }

    /// Walks both, waiting at each step until the thumbnails that came into view have arrived, and then checks them.
    void makeThumbnails(ScrollWalk& ioBrowserWalk, ScrollWalk& ioListWalk)
    {
        const auto walk = [](ScrollWalk& ioWalk, const std::function<bool()>& inIsLoading) {
            for (int time = 0; time < ioWalk.steps(); ++time) {
                ioWalk.step(time, false);
                waitFor([&] { return !inIsLoading(); }, "The thumbnails never came");
            }
        };
        walk(ioBrowserWalk, [this] { return browser.model.isLoading(); });
        walk(ioListWalk, [this] { return list.model.isLoading(); });
        waitFor([this] { return browser.showsPhotos(); }, "The browser's cells do not show their photos");
        if (!list.showsPhotos())
            qFatal("The list's icons are not the thumbnails of its photos");
    }

    /// Times the walks in turns, once every thumbnail is there, and stops the program if one was still made then.
    void measure(benchmark::State& ioState, ScrollWalk& ioBrowserWalk, ScrollWalk& ioListWalk)
    {
        makeThumbnails(ioBrowserWalk, ioListWalk);
        const int arrivals = browser.model.arrivals + list.model.arrivals;
        measureInTurn(ioState, ioBrowserWalk, ioListWalk);
        if (browser.model.arrivals + list.model.arrivals != arrivals)
            qFatal("Thumbnails were still being made while the frames were timed");
    }

    ShootBrowser browser;
    ShootList list;
};

/// The services run for each repetition afresh, so that nothing is left from the one before.
struct ShootServices : Test::PhotoServices
{
    ShootServices() { shootFolder(); }
};

/// A drag of the scroll bar's handle through the shoot: each frame lies a page and a row on from the one before.
void jumpThroughShoot(benchmark::State& ioState, VeskBrowserCellStyle inStyle)
{
    const ShootServices services;
    Shoot shoot(inStyle);
    const auto walkOf = [&](QScrollBar* ioBar, int inRowHeight) {
        return ScrollWalk(ioBar, shoot.firstRow() * inRowHeight, kRowsInUse * inRowHeight - kShootViewSize.height(),
                          kShootViewSize.height() + inRowHeight);
    };
    ScrollWalk browserWalk = walkOf(shoot.browser.bar(), shoot.browser.rowHeight());
    ScrollWalk listWalk = walkOf(shoot.list.view.verticalScrollBar(), shoot.browser.rowHeight());
    shoot.measure(ioState, browserWalk, listWalk);
}

/// The wheel turned a notch at a time through the shoot, over each view's viewport.
void wheelThroughShoot(benchmark::State& ioState, VeskBrowserCellStyle inStyle)
{
    const ShootServices services;
    Shoot shoot(inStyle);
    const int rowHeight = shoot.browser.rowHeight();
    const auto walkOf = [&](QAbstractScrollArea& ioView, QScrollBar* ioBar) {
        return ScrollWalk::ofWheel(ioView.viewport(), ioBar, shoot.firstRow() * rowHeight,
                                   kRowsInUse * rowHeight - kShootViewSize.height());
    };
    ScrollWalk browserWalk = walkOf(shoot.browser.view, shoot.browser.bar());
    ScrollWalk listWalk = walkOf(shoot.list.view, shoot.list.view.verticalScrollBar());
    shoot.measure(ioState, browserWalk, listWalk);
}

void shootRows(benchmark::internal::Benchmark* ioBenchmark)
{
    ioBenchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(jumpThroughShoot, squares, VeskBrowserCellStyle::Square)->Apply(shootRows);
BENCHMARK_CAPTURE(wheelThroughShoot, squares, VeskBrowserCellStyle::Square)->Apply(shootRows);

const Bench::Target kTargets[] = {
    {"A jump of a page and a row through a folder of 3,000 JPEGs, against a QListView in Qt's own style",
     "jumpThroughShoot/squares:measured", "jumpThroughShoot/squares:baseline", 3.0},
    {"A wheel step through a folder of 3,000 JPEGs, against a QListView in Qt's own style",
     "wheelThroughShoot/squares:measured", "wheelThroughShoot/squares:baseline", 1.6},
};

} // namespace
