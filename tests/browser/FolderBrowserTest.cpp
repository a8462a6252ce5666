/*
 * Runs the folder browser from photo files on disk to pixels in a window. A test fills a
 * PhotoFolder, makes a Browser over it and calls load(), which paints and waits until the model
 * has stopped loading; then it compares pictures, keys and selections. Files added after the
 * Browser show up once updateForModelChanges() has reloaded the folder. Cells exist for what is on
 * screen, so the helpers that take a name need its cell to be there. Two tests attach more to the
 * grid: a set of marks and a filmstrip that shares its selection.
 */
#include <FolderController.h>
#include <FolderLeader.h>
#include <FolderMarks.h>
#include <FolderModel.h>
#include <support/PhotoFolder.h>
#include <support/Pixels.h>
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstrip.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripController.h>
#include <vxwidgets/cells/BrowserItem.h>

#include <QColorSpace>
#include <QDir>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

constexpr int kPatience = 30'000;
constexpr int kJpegError = 6;
constexpr QColor kOrange(200, 110, 60);
constexpr QColor kTeal(30, 130, 140);
/// Of the picture that stands for a folder without photos.
constexpr QColor kFolderInk(128, 128, 128);

/// The example's model and controller in a window, from the files to the pixels.
struct Browser
{
    explicit Browser(const Test::PhotoFolder& inFolder)
        : folder(inFolder)
    {
        // The first layout is done here by hand, so the resize timer is stopped; left running, it
        // could lay the grid out again in the middle of a test.
        view.show();
        controller.updateGrid(false);
        controller.findChild<QTimer*>("mResizeTimer")->stop();
    }

    VXExploreKey key(const QString& inName) { return model.getObjectIDByPath(folder.path(inName)); }
    // Null when the name has no cell on screen, such as after scrolling away; picture(), shown()
    // and painted() use the cell unchecked.
    BrowserItem* cell(const QString& inName) { return controller.getBrowserItemByID(key(inName)); }
    QImage picture(const QString& inName) { return view.grab(cell(inName)->geometry().toRect()).toImage(); }
    /// What has reached the screen, without a repaint, inside the cell's background: the translucent view leaves the
    /// cell's edge translucent, which the screen doesn't keep.
    QImage shown(const QString& inName)
    {
        const QRect area = innerArea(inName);
        const QPixmap shown = view.screen()->grabWindow(view.winId(), area.x(), area.y(), area.width(), area.height());
        return shown.toImage().convertToFormat(QImage::Format_RGB32);
    }
    /// The same, painted now.
    QImage painted(const QString& inName)
    {
        return view.grab(innerArea(inName)).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Cuts two pixels off the left and the top: a cell of 100 by 80 gives an area of 98 by 78 that
    // starts at 2, 2 inside it.
    QRect innerArea(const QString& inName) { return cell(inName)->geometry().toRect().adjusted(2, 2, 0, 0); }

    [[nodiscard]] bool load()
    {
        // The grab comes first because painting can set off requests for pictures; asking
        // isLoading() before it could find the model idle too early.
        return QTest::qWaitFor([this] { return !view.grab().isNull() && !model.isLoading(); }, kPatience);
    }

    // Called while the controller is being constructed, so that the view has its mode and size
    // before the controller gets it.
    static VeskGraphicsView* prepared(VeskGraphicsView& ioView)
    {
        ioView.setGridMode(GridMode::VerticalGrid);
        ioView.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ioView.resize(600, 400);
        return &ioView;
    }

    // Order matters here: members are made from top to bottom, so the services are there before
    // the model, which needs them from the start, and the controller comes last because it uses
    // the view and the model. Destruction goes the other way. The folder is a reference and must
    // outlive the Browser.
    const Test::PhotoFolder& folder;
    const Test::PhotoServices services;
    VeskGraphicsView view;
    FolderModel model{folder.path().text()};
    FolderController controller{3, prepared(view), &model};
};

bool isMostly(const QImage& inImage, const QColor& inColor)
{
    // More than half of the pixels must match: of 200 by 150, that is at least 15,001. An empty
    // image fails, as 0 is not greater than 0.
    return Test::countPixels(inImage, inColor, kJpegError) > inImage.width() * inImage.height() / 2;
}

class FolderBrowserTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void photosArriveUprightAndConvertedAndBrokenOnesAreMarked()
    {
        const Test::PhotoFolder folder;
        QImage stored(400, 400, QImage::Format_RGB32);
        stored.fill(kTeal);
        // The left half is orange as stored. Turned clockwise by 90 degrees it becomes the top
        // half, where the check below looks for orange. The painter is a temporary and ends with
        // the statement, before the image is used again.
        QPainter(&stored).fillRect(0, 0, 200, 400, kOrange);
        folder.addImage("turned.jpg", stored, QImageIOHandler::TransformationRotate90);
        stored.fill(kOrange);
        // This tags the pixels and leaves their values as they are, so the same numbers now mean
        // another colour in sRGB. The two checks on wide.jpg ask for the converted colour and
        // refuse the raw one.
        stored.setColorSpace(QColorSpace::DisplayP3);
        folder.addImage("wide.jpg", stored);
        folder.addFile("cut.jpg", folder.read("wide.jpg").chopped(100));
        const QByteArray before = folder.read("turned.jpg");

        // Only once: a second warning would fail the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cut.jpg"));
        Browser browser(folder);
        // Taken before anything has loaded, so that the picture for a broken file can be told from
        // the one for a file still loading.
        const QImage loading = browser.picture("cut.jpg");
        QVERIFY(browser.load());

        const QImage turned = browser.picture("turned.jpg");
        QVERIFY(isMostly(turned.copy(0, 0, turned.width(), turned.height() / 2), kOrange));
        QVERIFY(isMostly(browser.picture("wide.jpg"), stored.convertedToColorSpace(QColorSpace::SRgb).pixel(0, 0)));
        QVERIFY(!isMostly(browser.picture("wide.jpg"), kOrange));
        QVERIFY(browser.picture("cut.jpg") != loading);
        QCOMPARE(folder.read("turned.jpg"), before);

        // Larger cells ask for larger pictures, but a broken file is not read again.
        const QImage unreadable = browser.picture("cut.jpg");
        // Two columns in place of three make the cells larger, which the changed size below
        // confirms; the broken file's cell must not go back to the loading picture.
        browser.controller.setNumColumns(2);
        browser.controller.updateGrid(false);
        QVERIFY(browser.load());
        QVERIFY(browser.picture("cut.jpg").size() != unreadable.size());
        QVERIFY(browser.picture("cut.jpg") != loading);
    }

    // Hosts copy the model; one that forgot a service gets a warning that names both, and an empty grid.
    void withoutItsServicesItWarnsAndStaysEmpty_data()
    {
        QTest::addColumn<bool>("catalogue");
        QTest::addColumn<bool>("previews");
        QTest::newRow("neither") << false << false;
        QTest::newRow("no previews") << true << false;
        QTest::newRow("no catalogue") << false << true;
    }

    void withoutItsServicesItWarnsAndStaysEmpty()
    {
        QFETCH(bool, catalogue);
        QFETCH(bool, previews);
        const Test::PhotoFolder folder;
        folder.addPhoto("a.png", kTeal);
        folder.addPhoto("trip/b.png", kOrange);
        if (catalogue)
            VXExploreService::startup();
        if (previews)
            VXPreviewSvc::startup();
        // Made before the model, view and controller, so it runs after they are destroyed, and
        // also when a check fails and returns early. It stops both services even if one or neither
        // was started.
        const auto stop = qScopeGuard([] {
            VXPreviewSvc::shutdown();
            VXExploreService::shutdown();
        });

        // Has to be announced before the model is made, since the constructor gives the warning,
        // and the test fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, "FolderModel shows nothing: start VXExploreService and VXPreviewSvc "
                                           "before making one");
        FolderModel model(folder.path().text());
        QVERIFY(!model.servicesRunning());
        // The controller says why it has no scene.
        Test::expectLoggedError(kVXErrorServiceUnavailable);
        VeskGraphicsView view;
        FolderController controller(3, Browser::prepared(view), &model);
        view.show();
        controller.updateGrid(false);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(controller.visibleKeys().empty());
        QVERIFY(!model.getObjectIDByPath(folder.path("a.png")).isValid());
        model.clearThumbnailProcessing();
    }

    void onlyWhatIsOnScreenIsDecoded()
    {
        const Test::PhotoFolder folder;
        for (int number = 0; number < 60; ++number)
            folder.addPhoto(QString("%1.png").arg(number), kTeal);
        Browser browser(folder);
        const QSignalSpy arrivals(&browser.model, &FolderModel::itemImageReadySignal);

        // With the previews paused, ten pages go by and each is painted, so its cells can ask for
        // pictures. After the resume, requests from pages that have scrolled away must have been
        // dropped: the arrivals equal the cells on the last screen.
        VXPreviewSvc::instance()->pause();
        for (int page = 0; page < 10; ++page) {
            browser.view.grab();
            QTest::keyClick(&browser.view, Qt::Key_PageDown);
        }
        VXPreviewSvc::instance()->resume();
        QVERIFY(browser.load());

        QVERIFY(isMostly(browser.picture("59.png"), kTeal));
        QCOMPARE(arrivals.size(), std::ssize(browser.controller.visibleKeys()));
    }

    void foldersShowTheirCoverAsItArrivesOrElseAFolder()
    {
        const Test::PhotoFolder folder;
        folder.addPhoto("trip/a.png", kOrange);
        folder.addPhoto("outer/inner/b.png", kTeal);
        Browser browser(folder);
        QVERIFY(browser.load());

        // load() tells that the model is done, not that the screen has caught up, hence the
        // retries. The screen must then match a fresh painting, which would differ if the cell had
        // missed its repaint.
        QTRY_VERIFY(isMostly(browser.shown("trip"), kOrange));
        QTRY_COMPARE(browser.shown("trip"), browser.painted("trip"));
        // A folder without photos of its own has nothing to wait for.
        QCOMPARE(browser.shown("outer"), browser.painted("outer"));
        // The photo under outer lies one level further down and doesn't count as its own, so the
        // cell shows the drawn folder.
        QVERIFY(Test::countPixels(browser.shown("outer"), kFolderInk) > 200);
    }

    void aFolderShowsItsNameWhereTheCellHasRoom_data()
    {
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("theme");
        // The hosting guide's six columns in a window of the default size, and a sparser grid.
        QTest::newRow("six in 640") << 640 << 6 << "dark";
        QTest::newRow("six in 640, light") << 640 << 6 << "light";
        QTest::newRow("five in 600") << 600 << 5 << "dark";
        QTest::newRow("three in 600") << 600 << 3 << "dark";
    }

    /// A folder of folders has no cover to wait for, and nothing but its name tells its cells apart.
    void aFolderShowsItsNameWhereTheCellHasRoom()
    {
        QFETCH(int, viewWidth);
        QFETCH(int, columns);
        QFETCH(QString, theme);
        Test::applyTheme(theme);
        // Goes back to the default theme even if a check fails, or later tests would run in the
        // light one.
        const auto darkAgain = qScopeGuard([] { Test::applyTheme(); });
        const Test::PhotoFolder folder;
        for (const char* path : {"Alps/2019/a.png", "Andes/Peru/b.png", "Atlas/c.png"})
            folder.addPhoto(path, kTeal);
        Browser browser(folder);
        browser.view.resize(viewWidth, 400);
        browser.controller.setNumColumns(columns);
        QVERIFY(browser.load());

        for (const char* name : {"Alps", "Andes", "Atlas"}) {
            const BrowserItem* cell = browser.cell(name);
            QVERIFY(cell);
            const QImage picture = browser.picture(name);
            // The band of the name, under the picture and clear of the emblem of a folder with a cover.
            const QRect band(0, picture.height() - 24, picture.width(), 20);
            // In a picture 150 high the band covers rows 126 to 145. The pixel near its left edge
            // stands for the background, and the name must contrast with it by at least 3.
            const QColor behind = picture.pixelColor(band.left() + 1, band.center().y());
            QVERIFY2(Test::strongestContrast(picture, behind, band) >= 3, name);
        }
    }

    void subfoldersOpenAndBackReturns()
    {
        const Test::PhotoFolder folder;
        folder.addPhoto("trip/a.png", kOrange);
        folder.addPhoto("trip/day/b.png", kTeal);
        Browser browser(folder);
        QVERIFY(browser.load());
        QVERIFY(isMostly(browser.picture("trip"), kOrange));

        QTest::mouseDClick(browser.view.viewport(), Qt::LeftButton, {}, Test::centreOf(browser.cell("trip")));
        // The subfolder comes before the photo, so trip/day is the first cell: Right lands on it
        // and Return opens it.
        QCOMPARE(browser.controller.visibleKeys(), (std::vector{browser.key("trip/day"), browser.key("trip/a.png")}));
        QTest::keyClick(&browser.view, Qt::Key_Right);
        QTest::keyClick(&browser.view, Qt::Key_Return);
        QCOMPARE(browser.controller.visibleKeys(), std::vector{browser.key("trip/day/b.png")});

        // A reload asks for the empty key, and must stay in the folder.
        browser.controller.updateForModelChanges();
        QCOMPARE(browser.controller.visibleKeys(), std::vector{browser.key("trip/day/b.png")});

        // Each step back selects the folder that was left: trip/day in trip, then trip in the top
        // folder, where there is nothing more to go back to.
        for (const char* left : {"trip/day", "trip"}) {
            QVERIFY(browser.controller.canGoBack());
            QTest::keyClick(&browser.view, Qt::Key_Backspace);
            QCOMPARE(browser.controller.selectionKeys(), std::vector{browser.key(left)});
        }
        QVERIFY(!browser.controller.canGoBack());
    }

    void marksReachTheCellsOnScreenAndThoseThatComeBack()
    {
        const Test::PhotoFolder folder;
        // Two digits keep the names in number order, 00 to 29, so 00.png is on the first screen
        // and gone at the end of the scroll range.
        for (int number = 0; number < 30; ++number)
            folder.addPhoto(QString("%1.png").arg(number, 2, 10, QChar(u'0')));
        Browser browser(folder);
        QVERIFY(browser.load());
        const auto marks = makeRef<FolderMarks>();
        BItemMetadataParams kept;
        kept.cullState = BrowserItemCullRejectStateKept;
        kept.rating = 4;
        marks->setMarks(browser.key("00.png"), kept);
        // Marks set before the delegate is attached must be on the cell at once. A later change
        // arrives by itself but may need a turn of the event loop, so that check is retried.
        browser.controller.setMetadataDelegate(marks.get());
        QCOMPARE(browser.cell("00.png")->getMetadata().cullState, BrowserItemCullRejectStateKept);

        kept.cullState = BrowserItemCullRejectStateRejected;
        marks->setMarks(browser.key("00.png"), kept);
        QTRY_COMPARE(browser.cell("00.png")->getMetadata().cullState, BrowserItemCullRejectStateRejected);
        QCOMPARE(browser.cell("01.png")->getMetadata().cullState, BrowserItemCullRejectStateNone);

        QScrollBar* bar = browser.controller.scrollbar();
        // The cell is gone at the bottom of the grid. Back at the top a cell has to get the marks
        // anew, and both the state and the rating must return.
        bar->setValue(bar->maximum());
        QVERIFY(!browser.cell("00.png"));
        bar->setValue(0);
        QCOMPARE(browser.cell("00.png")->getMetadata().cullState, BrowserItemCullRejectStateRejected);
        QCOMPARE(browser.cell("00.png")->getMetadata().rating, 4);
        // Detaching must release the controller's hold: the one reference left is this test's.
        browser.controller.setMetadataDelegate(nullptr);
        QCOMPARE(marks->RefCount(), 1);
    }

    void aFolderThatIsGoneEmptiesTheGridAndTellsTheHost_data()
    {
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("the shown folder, reloaded") << true;
        QTest::newRow("a folder opened from a stale cell") << false;
    }

    void aFolderThatIsGoneEmptiesTheGridAndTellsTheHost()
    {
        QFETCH(bool, reloaded);
        const Test::PhotoFolder folder;
        folder.addPhoto("trip/a.png", kOrange);
        folder.addPhoto("trip/b.png", kTeal);
        Browser browser(folder);
        QVERIFY(browser.load());
        const VXExploreKey trip = browser.key("trip");
        // The reload case starts inside trip with its two photos, the other in the top folder with
        // the single cell of trip.
        if (reloaded)
            browser.controller.openFolder(trip);
        QCOMPARE(browser.controller.visibleKeys().size(), reloaded ? 2u : 1u);
        QSignalSpy gone(&browser.controller, &FolderController::folderGone);

        // The model isn't told of the removal; the reload or the double click below is what runs
        // into it.
        QVERIFY(QDir(folder.path("trip").text()).removeRecursively());
        if (reloaded)
            browser.controller.updateForModelChanges();
        else
            QTest::mouseDClick(browser.view.viewport(), Qt::LeftButton, {}, Test::centreOf(browser.cell("trip")));
        QTRY_COMPARE(gone.size(), 1);
        QCOMPARE(gone.first().first().value<VXExploreKey>(), trip);
        // The controller counts trip as its folder in both cases, even when it was opened after
        // the loss, so a later reload can find it again.
        QCOMPARE(browser.controller.folder(), trip);
        QVERIFY(browser.controller.visibleKeys().empty());
        QVERIFY2(browser.view.message().contains("trip"), qPrintable(browser.view.message()));

        // Once it is back, a reload lists it again, and a second loss is told again.
        folder.addPhoto("trip/c.png", kOrange);
        browser.controller.updateForModelChanges();
        QCOMPARE(browser.controller.visibleKeys(), std::vector{browser.key("trip/c.png")});
        QVERIFY(browser.view.message().isEmpty());
        QVERIFY(browser.load());
        QVERIFY(QDir(folder.path("trip").text()).removeRecursively());
        // The count goes from 1 to 2: the return in between makes this a new loss, which has to be
        // told too.
        browser.controller.updateForModelChanges();
        QTRY_COMPARE(gone.size(), 2);
        QVERIFY(browser.controller.visibleKeys().empty());
    }

    /// The example's leader is what hosts copy, so it must do all that a leader has to: fill the strip as soon as it
    /// leads it, share the grid's selection both ways, and follow the grid into another folder.
    void theLeaderFillsItsStripAtOnceAndSharesTheGridsSelection()
    {
        const Test::PhotoFolder folder;
        folder.addPhoto("a.png", kOrange);
        folder.addPhoto("b.png", kTeal);
        folder.addPhoto("trip/c.png", kTeal);
        Browser browser(folder);
        QVERIFY(browser.load());

        VeskFilmstrip strip(nullptr);
        strip.view()->resize(600, 160);
        // The leader is made from the browser's model and controller, so both are declared before
        // it and outlive it.
        const auto leader = makeRef<FolderLeader>(browser.model, browser.controller);
        leader->lead(strip);
        VeskFilmstripController& follower = *strip.controller();

        // Photos only, in the grid's order, with the grid's pictures, and nothing else asked of the leader.
        QTRY_COMPARE(follower.visibleKeys(), (std::vector{browser.key("a.png"), browser.key("b.png")}));
        const auto stripPicture = [&](const QString& inName) {
            return strip.view()->grab(follower.getBrowserItemByID(browser.key(inName))->geometry().toRect()).toImage();
        };
        QTRY_VERIFY(isMostly(stripPicture("a.png"), kOrange));
        QVERIFY(isMostly(stripPicture("b.png"), kTeal));

        // From grid to strip the selection must be there when the call returns. The other way,
        // from a click in the strip, it may take a turn of the event loop and is retried.
        browser.controller.selectBrowseItem(browser.key("b.png"), true, kVXMostSelected);
        QCOMPARE(follower.mostSelectedKey(), browser.key("b.png"));

        const QSignalSpy gridShown(&browser.controller, &FolderController::browseItemSelectionChanged);
        QTest::mouseClick(strip.view()->viewport(), Qt::LeftButton, {},
                          Test::centreOf(follower.getBrowserItemByID(browser.key("a.png"))));
        QTRY_COMPARE(browser.controller.mostSelectedKey(), browser.key("a.png"));
        QVERIFY(!gridShown.isEmpty());

        browser.controller.openFolder(browser.key("trip"));
        QTRY_COMPARE(follower.visibleKeys(), std::vector{browser.key("trip/c.png")});
        // Parts the strip from its leader while the model and the controller are still alive.
        strip.setLeader(nullptr);
    }
};

} // namespace

VX_TEST_SUITE(FolderBrowserTest)
#include "FolderBrowserTest.moc"
