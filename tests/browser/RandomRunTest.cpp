/*
 * Drives a photo browser through random user and host actions and checks after each one that its
 * cells agree with the model. The model gives each photo a flat colour and a key that doubles as
 * its caption, so one pixel and one text tell whether a cell shows the right item. A seeded
 * generator picks the actions, queued events are delivered after each, and then layout, selection,
 * shown keys, colours and captions are compared. Each run ends by destroying the browser while
 * thumbnails are still loading.
 */
#include <support/SyntheticBrowserModel.h>
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/elements/BItemText.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QRandomGenerator>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kSteps = 60;
/// The controller lays out nothing in a view that is narrower.
constexpr int kNarrowestLaidOut = 200;

/// Photos that keep their colour when they get a new key. Their thumbnails come from the cache's threads.
class ShiftingModel : public VeskBrowserModel
{
public:
    ShiftingModel()
    {
        mCache->setCallback([this](const VXExploreKey& inKey, auto&&...) { Q_EMIT itemImageReadySignal(inKey); });
    }
    // The callback captures this, so the cache is detached here in the body, while the members and
    // the base class still exist.
    ~ShiftingModel() override { mCache->detachAndDrain(); }

    /// In grid order. The empty key is a banner.
    std::vector<VXExploreKey> keys;

    QColor colorOf(const VXExploreKey& inKey) const { return mColors.value(inKey); }

    VXExploreKey makePhoto()
    {
        // Colours are never removed, so their count is a number that no earlier photo had. A
        // removed photo's key doesn't come back.
        const int number = int(mColors.size());
        const VXExploreKey key = Test::SyntheticBrowserModel::photoKey(number);
        mColors.insert(key, Test::SyntheticBrowserModel::photoColor(number));
        return key;
    }

    VXExploreKey giveNewKey(const VXExploreKey& inKey)
    {
        const VXExploreKey key = makePhoto();
        // Replaces the colour that makePhoto() just gave the new key. If photo 2 is rekeyed when
        // there are 10 colours, key 10 ends up with the colour of photo 2.
        mColors.insert(key, colorOf(inKey));
        mCache->rekey(inKey, key);
        std::ranges::replace(keys, inKey, key);
        return key;
    }

    using VeskBrowserModel::createScene;
    VXErrorStatus createScene(VeskBrowserController*, const VXExploreKey&, VeskBrowserControllerScene*& outScene,
                              QString&, bool) override
    {
        // The scene copies the order of the keys at this moment. Later edits don't reach it, so
        // rekey() and remove() tell the browser about theirs, while reload() asks for a new scene.
        outScene = new VeskBrowserControllerScene;
        for (const VXExploreKey& key : keys) {
            VXRef<VeskBrowserModelItem> item = makeRef<VeskBrowserModelItemFile>();
            if (!key.isValid())
                item = makeRef<VeskBrowserModelItemBanner>();
            item->setKey(key);
            outScene->push_back(item.get());
        }
        return kVXSuccess;
    }

    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool) override
    {
        int unused = 0;
        bool isStale = false;
        const QImage picture = mCache->get(inKey, inSize, nullptr, unused, isStale, unused);
        // Queues a photo just once per size, however often the cell is painted meanwhile. The null
        // picture returned until then leaves the cell without its colour, which fault() tolerates
        // and faultOnScreen() doesn't.
        if (picture.isNull() && !mCache->waiting(inKey, inSize, 0, nullptr, {})) {
            // A single flat colour survives any scaling, so the pixel at a cell's centre is enough
            // to recognise the photo.
            QImage photo(8, 8, QImage::Format_RGB32);
            photo.fill(colorOf(inKey));
            mCache->queuePreviewForResize(inKey, photo, inSize, 0, nullptr, 0);
        }
        return picture;
    }

    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType) override
    {
        return QString::fromStdString(inKey.value());
    }
    QString getTooltipByID(const VXExploreKey&) override { return {}; }
    VXQtPath getObjectPathByID(const VXExploreKey&) override { return {}; }
    void invalidateFullThumbnail(const VXExploreKey& inKey) override { mCache->remove({inKey}); }
    void clearThumbnailProcessing() override { mCache->clearQueue(true); }
    void clearThumbnailCache() override { mCache->clear(); }

private:
    const VXRef<VeskBrowserCache> mCache = makeRef<VeskBrowserCache>();
    QHash<VXExploreKey, QColor> mColors;
};

/// The text that a cell shows as its name, if it shows one.
std::optional<QString> captionOf(const QGraphicsItem* inItem)
{
    // Searches depth first and skips a hidden child with all that is below it. An empty visible
    // text still counts as a caption, unlike no text at all.
    for (QGraphicsItem* child : inItem->childItems()) {
        if (!child->isVisible())
            continue;
        if (const auto* text = dynamic_cast<BItemText*>(child))
            return text->text(true);
        if (const auto caption = captionOf(child))
            return caption;
    }
    return std::nullopt;
}

/// A browser in a window, and all that a user and a host may do to it.
class Run
{
public:
    Run(int inSeed, int inPhotos, QSize inSize, GridMode inGridMode)
        : mRandom(inSeed)
        , mIsStrip(inGridMode == GridMode::HorizontalStrip)
    {
        // The model is filled before open(), and this is the first use of the generator. Adding or
        // moving a draw changes what every seed does from there on.
        addItems(inPhotos);
        mView.setGridMode(inGridMode);
        mView.resize(inSize);
        // The window is as large as the largest size that resize() gives the view, so it never
        // cuts the view off.
        mWindow.resize(kLargestView);
        mWindow.show();
        mBrowser = std::make_unique<Test::BrowserController>(VKGVMode::Photos, mIsStrip ? 0 : 4, &mView, &mModel);
        if (mIsStrip)
            mBrowser->setNumRows(1);
        // Updates then come with the next turn of the event loop, where catchUp() delivers them.
        // The timer is found by its object name, and a different name would give null here.
        mBrowser->findChild<QTimer*>("mItemUpdateTimer")->setInterval(0);
        mBrowser->open();
        catchUp();
    }

    /// Returns the name of what it did.
    const char* step()
    {
        // Each entry is equally likely. The names make up the history in a failure message, and
        // adding an entry changes which action a given seed picks.
        static constexpr std::pair<const char*, void (Run::*)()> kActions[] = {
            {"scroll", &Run::scroll}, {"jump", &Run::jump},       {"resize", &Run::resize}, {"columns", &Run::columns},
            {"click", &Run::click},   {"key", &Run::pressKey},    {"reload", &Run::reload}, {"rekey", &Run::rekey},
            {"remove", &Run::remove}, {"restyle", &Run::restyle}, {"forget", &Run::forget},
        };
        const auto& [name, action] = kActions[below(std::size(kActions))];
        (this->*action)();
        catchUp();
        return name;
    }

    /// Empty when all is well. A cell may still be waiting for its picture, but must not show another.
    QString fault()
    {
        // A view that is too small has no layout to check, but its selection and any cells it has
        // are still compared with the model.
        const QString layout = isLaidOut() ? layoutFault() : QString();
        if (!layout.isEmpty())
            return layout;
        for (const VXExploreKey& key : mBrowser->selectionKeys()) {
            if (std::ranges::count(mModel.keys, key) != 1)
                return key.show() + " is selected, but not in the model";
        }
        for (const BrowserItem* cell : mBrowser->usedCells()) {
            // Banners share the empty key and may occur several times, so here one match or more
            // will do. A selected key must occur exactly once.
            if (std::ranges::count(mModel.keys, cell->getCacheKey()) == 0)
                return cell->getCacheKey().show() + " is shown, but not in the model";
        }
        // grab() paints the window, which may itself start loading pictures, so grey cells are
        // accepted here.
        return cellFault(mWindow.grab().toImage(), true);
    }

    /// Looks at what has reached the screen, without asking for a repaint. Here every cell must have its picture.
    QString faultOnScreen() { return cellFault(mWindow.screen()->grabWindow(mWindow.winId()).toImage(), false); }

    void destroyInMidLoad()
    {
        // Emptying the cache makes the repaint queue thumbnails again, and the reload is requested
        // on top. The click and the events then reach a view that has lost its controller. No
        // other method may be called after this, since mBrowser is null.
        mModel.clearThumbnailCache();
        mView.viewport()->repaint();
        Q_EMIT mModel.needsReload();
        mBrowser.reset();
        QTest::mouseClick(mView.viewport(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private:
    static constexpr QSize kLargestView{760, 560};

    // Gives 0 up to one less than the limit. A limit of zero or less counts as 1 and gives 0, so a
    // caller that uses the result as an index must rule out an empty list first.
    int below(qint64 inLimit) { return int(mRandom.bounded(std::max<qint64>(inLimit, 1))); }
    QScrollBar* bar() const { return mBrowser->scrollbar(); }
    bool isLaidOut() const
    {
        return mView.viewport()->width() >= kNarrowestLaidOut && mBrowser->gridInfo().cellHeight > 0;
    }

    /// A cell doesn't shrink below its minimum, however many columns there are.
    bool cellsFit() const { return mBrowser->gridInfo().cellHeight >= mBrowser->getMinimumDimension(); }

    void addItems(int inCount)
    {
        for (int added = 0; added < inCount; ++added) {
            // About one item in 25 is a banner, and a strip has none.
            const bool isBanner = !mIsStrip && below(25) == 0;
            // The extra 1 allows the end as a position: with two items the new one goes to 0, 1 or
            // 2.
            mModel.keys.insert(mModel.keys.begin() + below(std::ssize(mModel.keys) + 1),
                               isBanner ? VXExploreKey() : mModel.makePhoto());
        }
    }

    /// More often than not one that is on screen. Empty now and then.
    VXExploreKey somePhoto()
    {
        // Two times in three the choice is among the visible keys. The result is empty for a
        // banner or an empty list, so callers must filter it.
        const std::vector<VXExploreKey>& keys = isLaidOut() && below(3) > 0 ? mBrowser->visibleKeys() : mModel.keys;
        return keys.empty() ? VXExploreKey() : keys[below(std::ssize(keys))];
    }

    /// Delivers what is queued, and doesn't wait out the pause after a resize.
    void catchUp()
    {
        QCoreApplication::processEvents();
        // The events delivered above may start this timer. It is restarted with no delay and the
        // check repeated, because handling its timeout may start it again.
        for (auto* timer = mBrowser->findChild<QTimer*>("mResizeTimer"); timer->isActive();) {
            timer->start(0);
            QCoreApplication::processEvents();
        }
    }

    // Moves by -300 to 300, and the scroll bar clamps what goes past its ends.
    void scroll() { bar()->setValue(bar()->value() + below(601) - 300); }
    // Aims up to a quarter beyond the end. With a maximum of 400 the draw is 0 to 499, and the 100
    // values from 400 up all land on the last position.
    void jump() { bar()->setValue(below(bar()->maximum() * 5 / 4)); }

    void resize()
    {
        // One time in eight the view becomes 1 to 200 wide and 1 to 60 high, mostly too narrow for
        // a layout. Otherwise it is 261 to 760 wide, and 71 to 210 high for a strip or 111 to 560
        // for a grid.
        if (below(8) == 0)
            mView.resize(1 + below(kNarrowestLaidOut), 1 + below(60));
        else
            mView.resize(kLargestView - QSize(below(500), mIsStrip ? 350 + below(140) : below(450)));
    }

    void columns()
    {
        if (!mIsStrip)
            mBrowser->setNumColumns(1 + below(9));
    }

    void click()
    {
        constexpr Qt::KeyboardModifier kModifiers[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
        const int x = below(mView.viewport()->width());
        const int y = below(mView.viewport()->height());
        QTest::mouseClick(mView.viewport(), Qt::LeftButton, kModifiers[below(3)], {x, y});
    }

    void pressKey()
    {
        // Qt numbers the keys from Home to PageDown consecutively: Home, End, the four arrows,
        // PageUp and PageDown.
        const auto key = Qt::Key(Qt::Key_Home + below(Qt::Key_PageDown - Qt::Key_Home + 1));
        QTest::keyClick(&mView, key, below(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    }

    void reload()
    {
        // Adds up to 11 items, but an empty model stays empty, so the run that starts with no
        // photos keeps testing that case.
        addItems(mModel.keys.empty() ? 0 : below(12));
        if (below(4) == 0)
            std::ranges::reverse(mModel.keys);
        mBrowser->setBypassUpdateTimer(true);
        Q_EMIT mModel.needsReload();
    }

    void rekey()
    {
        // The argument is evaluated first, so the model and its cache already know the new key
        // when the browser hears of it. The colour stays and the caption has to change.
        if (const VXExploreKey key = somePhoto(); key.isValid())
            mBrowser->rekey(key, mModel.giveNewKey(key));
    }

    void remove()
    {
        std::vector<VXExploreKey> keys = below(2) ? mBrowser->selectionKeys() : std::vector{somePhoto(), somePhoto()};
        // Without this, a picked banner would make the loop below erase every banner in the model,
        // as they share the empty key. A photo picked twice does no harm there, since the second
        // erase finds nothing.
        std::erase(keys, VXExploreKey());
        // The selection moves on while the model and the view still hold the keys. They then leave
        // the model and its cache, and the view last.
        mBrowser->advanceSelectionAfterItemRemoval(keys, true);
        for (const VXExploreKey& key : keys) {
            std::erase(mModel.keys, key);
            mModel.invalidateFullThumbnail(key);
        }
        mBrowser->removeKeysFromView(keys);
        mBrowser->updateGrid(false);
    }

    void restyle()
    {
        const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        style->setImplementation(below(2) ? VeskBrowserCellStyle::Square : VeskBrowserCellStyle::Rectangle);
        mBrowser->setCellStyle(style.get());
    }

    void forget()
    {
        // The keys stay as they are, so after the refresh the same cells must get the same colours
        // back from newly made thumbnails.
        mModel.clearThumbnailCache();
        Q_EMIT mModel.needsRefresh();
    }

    /// The cells must be an unbroken run of the model's items that fills the view and agrees with the scroll bar.
    QString layoutFault() const
    {
        const std::vector<BrowserItem*> cells = mBrowser->usedCells();
        std::vector<VXExploreKey> shown;
        for (const BrowserItem* cell : cells) {
            shown.push_back(cell->getCacheKey());
            const auto overlaps = [&](const BrowserItem* inOther) {
                return inOther != cell && inOther->geometry().intersects(cell->geometry());
            };
            if (cellsFit() && std::ranges::any_of(cells, overlaps))
                return shown.back().show() + " overlaps another cell";
            if (!cell->isVisible() || !cell->modelItem() || cell->modelItem()->key() != shown.back())
                return shown.back().show() + " is hidden, or has the wrong item";
        }
        // The search gives an empty range when the run isn't found, so a size other than that of
        // shown means a gap, a wrong order or a foreign key. With no cells both sizes are 0, and
        // the next check decides.
        if (shown != mBrowser->visibleKeys() || std::ranges::search(mModel.keys, shown).size() != shown.size())
            return "the cells are not a run of the model's items";
        if (cells.empty())
            return mModel.keys.empty() ? "" : "the view is blank";

        // The keys can't run out in this comparison or the next, because shown was just found as a
        // run within them.
        const bool showsStart = std::equal(shown.begin(), shown.end(), mModel.keys.begin());
        const bool showsEnd = std::equal(shown.rbegin(), shown.rend(), mModel.keys.rbegin());
        const QPoint start = mView.mapFromScene(cells.front()->geometry().topLeft());
        // The added pixel allows for rounding at the far end. In a view 400 high, a last cell that
        // ends at y 399 counts as 400 and fills it.
        const QPoint end = mView.mapFromScene(cells.back()->geometry().bottomRight()) + QPoint(1, 1);
        const QSize view = mView.viewport()->size();
        // A first cell that begins inside the view leaves a gap before it. With the bar at 0, the
        // first cell must also be the model's first item.
        if ((mIsStrip ? start.x() : start.y()) > 0 || (bar()->value() == 0 && !showsStart))
            return "the first row is missing";
        if (!showsEnd && (mIsStrip ? end.x() < view.width() : end.y() < view.height()))
            return "the cells stop short of the view's end";
        return !showsEnd && bar()->value() == bar()->maximum() ? "the last row is out of reach" : "";
    }

    QString cellFault(const QImage& inWindow, bool inMayBeLoading) const
    {
        for (const BrowserItem* cell : mBrowser->usedCells()) {
            const VXExploreKey& key = cell->getCacheKey();
            const QPoint centre = mView.mapFromScene(cell->geometry().center());
            // Banners have no colour, squeezed cells may cover one another, and a centre outside
            // the viewport has no pixel to read.
            if (!key.isValid() || !cellsFit() || !mView.viewport()->rect().contains(centre))
                continue;

            // The centre is a viewport position used directly in the window's picture, which
            // relies on the view sitting in the window's top left corner. At a pixel ratio of 2,
            // the point 100, 50 is read at 200, 100.
            const QColor seen = inWindow.pixelColor(centre * inWindow.devicePixelRatio());
            // While loading is allowed, any grey passes, black and white included. A photo whose
            // own colour was grey couldn't be told from one that is still loading.
            if (seen != mModel.colorOf(key) && !(inMayBeLoading && seen.saturation() == 0))
                return key.show() + " shows " + seen.name() + " for " + mModel.colorOf(key).name();
            // The model's label is the key's own text, so a cell reused for another item gives
            // itself away by an old caption. A cell without a caption passes.
            if (const auto caption = captionOf(cell); caption && caption->toStdString() != key.value())
                return key.show() + " is captioned " + *caption;
        }
        return {};
    }

    QRandomGenerator mRandom;
    const bool mIsStrip;
    // Members are destroyed from the bottom up: the browser goes before the view and the model it
    // uses, and the view before the window, which would otherwise delete it as its child.
    ShiftingModel mModel;
    QWidget mWindow;
    VeskGraphicsView mView{&mWindow};
    std::unique_ptr<Test::BrowserController> mBrowser;
};

class RandomRunTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void everyCellShowsItsItemAfterEveryStep_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("photos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<GridMode>("gridMode");

        // Set VX_RANDOM_ROUNDS for a longer search.
        const int rounds = std::max(qEnvironmentVariableIntValue("VX_RANDOM_ROUNDS"), 1);
        // The seed runs on across rounds, so the first round uses 1 to 6 and the second 7 to 12. A
        // row's name includes its seed, which lets a failing row be run by itself.
        for (int round = 0, seed = 0; round < rounds; ++round) {
            const auto add = [&](const char* inName, int inPhotos, QSize inSize, GridMode inGridMode) {
                ++seed;
                QTest::addRow("%s, seed %d", inName, seed) << seed << inPhotos << inSize << inGridMode;
            };
            add("empty model", 0, {640, 400}, GridMode::VerticalGrid);
            // Starts below the width that gets a layout, so cells first appear when a later resize
            // makes the view large enough.
            add("tiny view", 80, {3, 2}, GridMode::VerticalGrid);
            add("few photos", 9, {640, 400}, GridMode::VerticalGrid);
            add("some screens", 120, {640, 400}, GridMode::VerticalGrid);
            add("long grid", 3000, {640, 400}, GridMode::VerticalGrid);
            add("strip", 900, {640, 150}, GridMode::HorizontalStrip);
        }
    }

    void everyCellShowsItsItemAfterEveryStep()
    {
        QFETCH(int, seed);
        QFETCH(int, photos);
        QFETCH(QSize, size);
        QFETCH(GridMode, gridMode);

        Run run(seed, photos, size, gridMode);
        QCOMPARE(run.fault(), "");
        QString history;
        for (int count = 1; count <= kSteps; ++count) {
            // Added before the checks, so the last name in a failure message is the step that
            // broke something.
            history += QLatin1Char(' ') + QLatin1StringView(run.step());
            QString fault = run.fault();
            // Every tenth step also waits for the real screen to be right. The lambda stores each
            // result in fault, so after a timeout the last fault is still there for the check
            // below, and the return value isn't needed.
            if (fault.isEmpty() && count % 10 == 0)
                std::ignore = QTest::qWaitFor([&] { return (fault = run.faultOnScreen()).isEmpty(); }, 20'000);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + ", after" + history));
        }
        run.destroyInMidLoad();
    }
};

} // namespace

VX_TEST_SUITE(RandomRunTest)
#include "RandomRunTest.moc"
