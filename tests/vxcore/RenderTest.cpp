/*
 * Tests the rendering core: blend mode codes, contexts, bands of rows, histogram charts, pixel
 * jobs and photo sources. Much of it compares one result reached in several ways, since splitting
 * work over threads must not change a pixel. Helpers build a context, an input and a chart;
 * filters give images, which are rendered directly or through a job that the shared creator runs.
 * Job callbacks may come on another thread, so the tests wait on semaphores or, for the GUI
 * thread, run the event loop.
 */
#include <support/Suite.h>

#include <vxcore/catalogue/VXExplorePhotoHistogram.h>
#include <vxcore/render/VXBlendMode.h>
#include <vxcore/render/VXCoreContext.h>
#include <vxcore/render/VXCoreFilterBlend.h>
#include <vxcore/render/VXCoreFilterHistogram2D.h>
#include <vxcore/render/VXCoreFilterSpotColor.h>
#include <vxcore/render/VXCoreImageSource.h>
#include <vxcore/render/VXCorePixelCreator.h>

#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <latch>
#include <semaphore>
#include <thread>

// Lets a description be a column of a test table. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(_VXCoreContextDesc)

namespace {

_VXCoreContextDesc usualDesc(int inThreads = 4)
{
    // The values go by position and must follow the order of the struct's fields. Tests that need
    // another value change that field by name afterwards.
    return {0, 0, 0, 2, 1, inThreads, 1, 4, 1, 0, false};
}

VXRef<VXCoreContext> makeContext(const _VXCoreContextDesc& inDesc = usualDesc())
{
    auto context = makeRef<VXCoreContext>();
    const VXErrorStatus status = context->initializeWithDesc(inDesc);
    // Null if the description is refused. The callers use the result unchecked, so they may only
    // pass descriptions that are valid.
    return status == kVXSuccess ? context : nullptr;
}

QImage noise(const QSize& inSize)
{
    QImage image(inSize, QImage::Format_RGB32);
    // The fixed seed gives the same picture in every run, so a failure can be repeated. An RGB32
    // row has four bytes a pixel and no padding, so width times height numbers fill the whole
    // buffer; the top byte of each is not used by the format.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(image.bits()), image.width() * image.height());
    return image;
}

_VXVec4F vec(const QColor& inColor)
{
    return VXVec4FMake(float(inColor.redF()), float(inColor.greenF()), float(inColor.blueF()), 1);
}

/// A chart with a colour of its own for each mix and mark, and no curves.
VXRef<VXCoreFilterHistogram2D> chartOf(const QImage& inInput, const QSize& inSize)
{
    auto chart = makeRef<VXCoreFilterHistogram2D>();
    chart->setInputImage(makeRef<VXCoreImage>(inInput).get());
    chart->setExtent(VXRectFMake(0, 0, float(inSize.width()), float(inSize.height())));
    // Every combination of channels has its own colour, so a single pixel of the chart tells which
    // channels reach that point.
    chart->redColor = vec(Qt::red);
    chart->greenColor = vec(Qt::green);
    chart->blueColor = vec(Qt::blue);
    chart->redGreenColor = vec(Qt::yellow);
    chart->redBlueColor = vec(Qt::magenta);
    chart->greenBlueColor = vec(Qt::cyan);
    chart->redGreenBlueColor = vec(Qt::gray);
    chart->blackClipColor = vec(QColor(1, 2, 3));
    chart->whiteClipColor = vec(QColor(250, 251, 252));
    chart->lineWidth = 0;
    chart->shadowClippingRect = VXRectFMake(0, 0, 8, 8);
    // The marks are squares of 8 by 8 in the two corners. In a chart 256 wide this one covers
    // columns 248 to 255, which is why a test looks at column 252.
    chart->highlightClippingRect = VXRectFMake(float(inSize.width() - 8), 0, 8, 8);
    return chart;
}

/// Queues a job for the image and waits for its callback.
VXRef<VXCorePixelJob> renderJob(VXCoreImage* inImage, VXCoreContext* inContext)
{
    auto job = makeRef<VXCorePixelJob>();
    job->setImage(inImage);
    job->setContext(inContext);
    job->setRenderMode(VXCorePixelJob::kRenderModeWhole);
    job->setOutputMode(VXCorePixelJob::kOutputModeScreen);
    job->setRunMainThread(false);
    // The callback uses this by reference, which is sound because the function does not return
    // before the callback has released it.
    std::binary_semaphore done(0);
    job->setCB([&](VXCorePixelJobBase*) { done.release(); });
    // Waits only for a job that was accepted: acquire() has no time limit, and for a refused job
    // it could block for good.
    if (VXCorePixelCreator::sharedInstance()->addJob(job.get()) == kVXSuccess)
        done.acquire();
    return job;
}

class RenderTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void blendModesAreFourCharacterCodesStreamedAsThirtyTwoBits()
    {
        QCOMPARE(quint32(kVXBlendModeNormal), 0x6E6F726Du);
        QCOMPARE(quint32(kVXBlendModeLinearLight), VXFourCharCode("llit"));
        QVERIFY(kVXBlendModeLinearLight != kVXBlendModeLighten);

        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << kVXBlendModeScreen;
        // QDataStream writes the high byte first by default, so the code's four characters appear
        // in reading order.
        QCOMPARE(bytes, QByteArray("scrn"));
        QDataStream in(bytes);
        VXBlendMode read = kVXBlendModeNormal;
        in >> read;
        QCOMPARE(read, kVXBlendModeScreen);

        VXBlendModeRegisterMetaType();
        QCOMPARE(QMetaType::fromName("VXBlendMode"), QMetaType::fromType<VXBlendMode>());
        QCOMPARE(QVariant::fromValue(kVXBlendModeGlow).value<VXBlendMode>(), kVXBlendModeGlow);
        QString printed;
        QDebug(&printed) << kVXBlendModeNormal;
        // The mode is printed as its number, not as four characters. QDebug adds a space after a
        // value, hence the trimming.
        QCOMPARE(printed.trimmed(), QString::number(0x6E6F726D));
    }

    void aBlendModeReadKeepsTheModeUnlessAKnownCodeArrives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<VXBlendMode>("read");
        QTest::addColumn<bool>("ok");
        // The fourth character of this code is a space. Without it the row "cut short" has three
        // bytes, too few for a 32-bit read.
        QTest::newRow("a known code") << QByteArray("mul ") << kVXBlendModeMultiply << true;
        QTest::newRow("an extra mode") << QByteArray("Phox") << kVXBlendModePhoenix << true;
        QTest::newRow("nothing") << QByteArray() << kVXBlendModeScreen << false;
        QTest::newRow("cut short") << QByteArray("mul") << kVXBlendModeScreen << false;
        // Here all four bytes can be read, so it is the unknown value and not the length that has
        // to be refused.
        QTest::newRow("no mode") << QByteArray(4, '\0') << kVXBlendModeScreen << false;
        QTest::newRow("an unknown code") << QByteArray("zzzz") << kVXBlendModeScreen << false;
    }

    void aBlendModeReadKeepsTheModeUnlessAKnownCodeArrives()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(VXBlendMode, read);
        QFETCH(bool, ok);
        QDataStream in(bytes);
        // Starts with a mode that none of the valid rows contains, so a kept mode can be told from
        // one that was read.
        VXBlendMode mode = kVXBlendModeScreen;
        in >> mode;
        QCOMPARE(mode, read);
        QCOMPARE(in.status() == QDataStream::Ok, ok);
    }

    void contextRefusesWhatItCannotHonour_data()
    {
        QTest::addColumn<_VXCoreContextDesc>("desc");
        QTest::addColumn<int>("status");
        QTest::newRow("usual") << usualDesc() << kVXSuccess;
        // Each refused description differs from the usual one in a single field, which is then the
        // reason for the refusal.
        _VXCoreContextDesc shared = usualDesc();
        shared.sharedDevice = 1;
        QTest::newRow("shared device") << shared << kVXErrorBadArgument;
        _VXCoreContextDesc noThreads = usualDesc(0);
        QTest::newRow("no threads") << noThreads << kVXErrorBadArgument;
        _VXCoreContextDesc newer = usualDesc();
        newer.version = 2;
        QTest::newRow("newer layout") << newer << kVXErrorBadArgument;
    }

    void contextRefusesWhatItCannotHonour()
    {
        QFETCH(_VXCoreContextDesc, desc);
        QFETCH(int, status);
        // Counted, not on the stack: the creator's thread lets go of the job, and so of its context, only after the
        // callback that wakes this test.
        const auto context = makeRef<VXCoreContext>();
        QCOMPARE(context->initializeWithDesc(desc), status);
        QCOMPARE(context->isInitialized(), status == kVXSuccess);

        // A job on a context that could not be set up comes back without pixels, and says why.
        const auto ground = makeRef<VXCoreFilterSpotColor>();
        ground->setExtent(VXRectFMake(0, 0, 4, 4));
        const auto job = renderJob(VXRef<VXCoreImage>::adopt(ground->outputImage()).get(), context.get());
        QCOMPARE(job->texture() != nullptr, status == kVXSuccess);
        // The job has a status of its own, kVXErrorNotInitialized, and does not pass on the
        // kVXErrorBadArgument with which the context refused its description.
        QCOMPARE(job->status(), status == kVXSuccess ? kVXSuccess : kVXErrorNotInitialized);
    }

    void bandsCoverEveryRowOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("minBandRows");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        // With fewer rows than the smallest band, there must still be one band, or the 15 rows
        // would never be visited.
        QTest::newRow("fewer than a band") << 15 << 16;
        // 1001 rows can be shared out evenly neither among 4 bands nor among 16, so rounding that
        // loses or repeats a row would show.
        QTest::newRow("many") << 1001 << 16;
        // One row a band would ask for 37 bands, but the test allows no more than 16, so the
        // minimum cannot be the only thing that sets the number.
        QTest::newRow("one row a band") << 37 << 1;
    }

    void bandsCoverEveryRowOnce()
    {
        QFETCH(int, rows);
        QFETCH(int, minBandRows);
        _VXCoreContextDesc desc = usualDesc(4);
        desc.minBandRows = minBandRows;
        const auto context = makeContext(desc);
        std::vector<std::atomic<int>> visits(rows);
        std::atomic<int> bands = 0;
        context->forEachBand(rows, kVXGPUDeviceTypeRaster, [&](int inFirst, int inEnd, int inBand) {
            // Callers size their per-band storage by bandCount(), so an index beyond it would
            // write past the end. A failure here leaves this lambda only; the rows then stay
            // unvisited and the check after the loop fails too.
            QVERIFY(inBand < context->bandCount(rows, kVXGPUDeviceTypeRaster));
            for (int row = inFirst; row < inEnd; ++row)
                ++visits[row];
            ++bands;
        });
        // A count of 0 would be a gap between bands and 2 an overlap. The counts are read right
        // away, as forEachBand() must not return before its last band has ended.
        QVERIFY(std::ranges::all_of(visits, [](const auto& inCount) { return inCount == 1; }));
        QCOMPARE(bands.load(), context->bandCount(rows, kVXGPUDeviceTypeRaster));
        QVERIFY(bands <= 16);
        // The reference device takes all rows in one band, and no band at all when there are no
        // rows.
        QCOMPARE(context->bandCount(rows, kVXGPUDeviceTypeReference), rows > 0 ? 1 : 0);
    }

    // A band may split its own rows over the same context. With both threads busy in outer bands, the inner calls
    // find no free thread: each must finish on the bands it takes itself, not wait for a helper that cannot start.
    void bandsMaySplitOverTheSameContext()
    {
        const auto context = makeContext(usualDesc(2));
        // Neither outer band goes on until both have started, so both threads are taken when the
        // inner calls begin. This needs the two rows to become two bands: with a single one the
        // latch would never open.
        std::latch bothStarted(2);
        std::atomic<int> innerRows = 0;
        context->forEachBand(2, kVXGPUDeviceTypeRaster, [&](int, int, int) {
            bothStarted.arrive_and_wait();
            context->forEachBand(10, kVXGPUDeviceTypeRaster,
                                 [&](int inFirst, int inEnd, int) { innerRows += inEnd - inFirst; });
        });
        // Two outer bands with 10 inner rows each make 20.
        QCOMPARE(innerRows.load(), 20);
    }

    void bandedCountsAddUpToTheWhole()
    {
        const QImage image = noise({301, 203});
        const VXExplorePhotoHistogram whole(image);
        const auto context = makeContext();
        std::vector<VXExplorePhotoHistogram> bands(context->bandCount(image.height(), kVXGPUDeviceTypeRaster));
        // Each band counts into the histogram at its own index, so the threads share no counter
        // and need no lock. The parts are added up afterwards on one thread.
        context->forEachBand(image.height(), kVXGPUDeviceTypeRaster,
                             [&](int inFirst, int inEnd, int inBand) { bands[inBand].addRows(image, inFirst, inEnd); });
        VXExplorePhotoHistogram total;
        for (const auto& band : bands)
            total += band;
        for (int level = 0; level < VXExplorePhotoHistogram::kLevelCount; ++level) {
            QCOMPARE(total.count(VXExplorePhotoHistogram::kRed, level),
                     whole.count(VXExplorePhotoHistogram::kRed, level));
            QCOMPARE(total.count(VXExplorePhotoHistogram::kBlue, level),
                     whole.count(VXExplorePhotoHistogram::kBlue, level));
        }
    }

    void chartDrawsMixesAndClipMarks_data()
    {
        QTest::addColumn<QImage>("input");
        QTest::addColumn<QColor>("bottomAtMiddle");
        QTest::addColumn<bool>("clipsShadows");
        QTest::addColumn<bool>("clipsHighlights");
        QImage grey(40, 30, QImage::Format_RGB32);
        // All three channels are at level 128, which gives the colour of the full mix there and
        // nothing at either end.
        grey.fill(QColor(128, 128, 128));
        QTest::newRow("grey") << grey << QColor(Qt::gray) << false << false;
        QImage pure(40, 30, QImage::Format_RGB32);
        // Only blue is at the middle level. Green at 0 sets off the shadow mark and red at 255 the
        // highlight mark.
        pure.fill(QColor(255, 0, 128));
        QTest::newRow("clipped") << pure << QColor(Qt::blue) << true << true;
        QImage light(40, 30, QImage::Format_RGB32);
        // Red and blue meet at level 128 and mix to magenta; green at 255 clips the highlights,
        // and no channel is at 0.
        light.fill(QColor(128, 255, 128));
        QTest::newRow("highlights only") << light << QColor(Qt::magenta) << false << true;
    }

    void chartDrawsMixesAndClipMarks()
    {
        QFETCH(QImage, input);
        QFETCH(QColor, bottomAtMiddle);
        QFETCH(bool, clipsShadows);
        QFETCH(bool, clipsHighlights);
        const auto context = makeContext();
        // At a width of 256 there is one column for each level, so column 128 shows level 128.
        const QImage chart = chartOf(input, {256, 100})->producePixels(context.get(), kVXGPUDeviceTypeRaster);
        QCOMPARE(chart.size(), QSize(256, 100));
        QCOMPARE(chart.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(chart.pixelColor(128, 99), bottomAtMiddle);
        // All 1,200 pixels have the same value in a channel, so its one filled column is as high
        // as the chart goes, from row 99 up to row 0.
        QCOMPARE(chart.pixelColor(128, 0), bottomAtMiddle);
        // No pixel of the three inputs has a channel at level 60, so the chart must be transparent
        // there.
        QCOMPARE(chart.pixelColor(60, 99).alpha(), 0);
        QCOMPARE(chart.pixelColor(3, 3) == QColor(1, 2, 3), clipsShadows);
        QCOMPARE(chart.pixelColor(252, 3) == QColor(250, 251, 252), clipsHighlights);
    }

    void chartIsTheSameOnOneThreadAndOnAll()
    {
        const QImage input = noise({500, 333});
        // A width of 276 does not match the 256 levels, so columns have to be worked out between
        // levels, where different ways of calculating would first drift apart.
        const auto chart = chartOf(input, {276, 150});
        VXCoreImageDesc deep;
        deep.setToRGBA16();
        chart->setOutputImageDesc(deep);
        // Brings in the curves, which chartOf() leaves out.
        chart->lineWidth = 2;
        const auto parallel = makeContext();
        _VXCoreContextDesc serialDesc = usualDesc(1);
        serialDesc.apiLevel = 1;
        const auto serial = makeContext(serialDesc);
        const QImage banded = chart->producePixels(parallel.get(), kVXGPUDeviceTypeRaster);
        QCOMPARE(banded.format(), QImage::Format_RGBA64_Premultiplied);
        QCOMPARE(banded, chart->producePixels(serial.get(), kVXGPUDeviceTypeRaster));
        // The reference device does the work as one band, even on the context with several
        // threads. The comparison is exact, with no tolerance for rounding.
        QCOMPARE(banded, chart->producePixels(parallel.get(), kVXGPUDeviceTypeReference));
    }

    void jobBlendsOffTheCallersThreadWithReferencesOfItsOwn()
    {
        auto context = makeContext();
        auto ground = makeRef<VXCoreFilterSpotColor>();
        ground->setColor(VXVec4FMake(0, 0, 1, 1));
        ground->setExtent(VXRectFMake(0, 0, 20, 10));
        auto paint = makeRef<VXCoreFilterSpotColor>();
        paint->setColor(VXVec4FMake(1, 0, 0, 1));
        // The paint covers the left half of the ground only, so one picture shows both a blended
        // and an untouched part.
        paint->setExtent(VXRectFMake(0, 0, 10, 10));
        auto blend = makeRef<VXCoreFilterBlend>();
        blend->setAmount(0.5f);
        blend->setInputAboveImage(VXRef<VXCoreImage>::adopt(paint->outputImage()).get());
        // outputImage() hands over a reference, which is adopted and released at the end of the
        // statement. The blend must hold the image by itself.
        blend->setInputBelowImage(VXRef<VXCoreImage>::adopt(ground->outputImage()).get());

        auto job = makeRef<VXCorePixelJob>();
        job->setImage(VXRef<VXCoreImage>::adopt(blend->outputImage()).get());
        job->setContext(context.get());
        job->setRenderMode(VXCorePixelJob::kRenderModeWhole);
        job->setOutputMode(VXCorePixelJob::kOutputModeScreen);
        job->setRunMainThread(false);
        std::atomic<std::thread::id> caller;
        std::binary_semaphore done(0);
        job->setCB([&](VXCorePixelJobBase*) {
            caller = std::this_thread::get_id();
            done.release();
        });
        // Nothing but the job keeps the graph and the context.
        blend = nullptr;
        paint = nullptr;
        ground = nullptr;
        context = nullptr;
        QCOMPARE(VXCorePixelCreator::sharedInstance()->addJob(job.get()), kVXSuccess);
        // Must come before the texture and the thread ID are read, as both are written on the
        // other thread.
        done.acquire();

        QVERIFY(caller.load() != std::this_thread::get_id());
        const QImage pixels = job->texture()->pixels();
        QCOMPARE(pixels.size(), QSize(20, 10));
        QCOMPARE(pixels.format(), QImage::Format_ARGB32_Premultiplied);
        // Red at half strength over blue leaves 0.5 of each, or 127.5 of 255. Either neighbour is
        // a fair rounding, hence the tolerance of 1.
        QVERIFY(qAbs(pixels.pixelColor(5, 5).red() - 128) <= 1 && qAbs(pixels.pixelColor(5, 5).blue() - 127) <= 1);
        QCOMPARE(pixels.pixelColor(15, 5), QColor(Qt::blue));
        QCOMPARE(VXCorePixelCreator::sharedInstance()->addJob(nullptr), kVXErrorBadArgument);

        // A job for the GUI thread runs there, from the event loop, and never inside the call that queued it.
        const auto onMain = makeRef<VXCorePixelJob>();
        onMain->setImage(job->image());
        onMain->setContext(job->context());
        onMain->setRenderMode(VXCorePixelJob::kRenderModeWhole);
        onMain->setRunMainThread(true);
        // A plain bool will do: this callback runs on the test's own thread.
        bool called = false;
        onMain->setCB([&](VXCorePixelJobBase*) {
            called = true;
            caller = std::this_thread::get_id();
        });
        QCOMPARE(VXCorePixelCreator::sharedInstance()->addJob(onMain.get()), kVXSuccess);
        // The event loop has not run since addJob(), so a call by now would have been made from
        // inside it.
        QVERIFY(!called);
        QTRY_VERIFY(called);
        QCOMPARE(caller.load(), std::this_thread::get_id());
    }

    void cancellingWaitsForARunningCallback()
    {
        const auto context = makeContext();
        const auto ground = makeRef<VXCoreFilterSpotColor>();
        ground->setExtent(VXRectFMake(0, 0, 4, 4));
        const auto job = makeRef<VXCorePixelJob>();
        job->setImage(VXRef<VXCoreImage>::adopt(ground->outputImage()).get());
        job->setContext(context.get());
        job->setRenderMode(VXCorePixelJob::kRenderModeWhole);
        job->setRunMainThread(false);

        std::binary_semaphore started(0);
        std::atomic<bool> cancelling = false;
        std::atomic<bool> finished = false;
        job->setCB([&](VXCorePixelJobBase*) {
            // From here the callback is known to be running. It then waits until the other thread
            // is about to cancel, so that cancelCB() meets a callback that has not ended.
            started.release();
            while (!cancelling)
                std::this_thread::yield();
            // Long enough for a cancel that did not wait to return first.
            QThread::msleep(50);
            finished = true;
        });
        QCOMPARE(VXCorePixelCreator::sharedInstance()->addJob(job.get()), kVXSuccess);
        started.acquire();
        bool returnedEarly = true;
        std::thread canceller([&] {
            cancelling = true;
            job->cancelCB();
            // Read straight after cancelCB(): if it did not wait, the callback would still be in
            // its sleep and finished would be false. The plain bool is read only after join(), so
            // the threads do not race for it.
            returnedEarly = !finished;
        });
        canceller.join();
        QVERIFY(!returnedEarly);

        // A callback taken away before the job runs is never called.
        const auto later = makeRef<VXCorePixelJob>();
        later->setImage(VXRef<VXCoreImage>::adopt(ground->outputImage()).get());
        later->setContext(context.get());
        later->setRenderMode(VXCorePixelJob::kRenderModeWhole);
        later->setRunMainThread(false);
        std::atomic<bool> called = false;
        later->setCB([&](VXCorePixelJobBase*) { called = true; });
        later->cancelCB();
        QCOMPARE(VXCorePixelCreator::sharedInstance()->addJob(later.get()), kVXSuccess);
        // Without this wait the callback could be missing just because the job had not run yet.
        VXCorePixelCreator::sharedInstance()->waitForDone();
        // Taking the callback away does not cancel the job itself, which still has to deliver its
        // pixels.
        QVERIFY(later->texture());
        QVERIFY(!called);
    }

    void chartCountsASampledPhotoAsItIsMade()
    {
        const auto source = makeRef<VXCorePhotoImageSource>(noise({1000, 700}));
        VXCoreStackCreateImageParams params;
        params.scale = 0.3f;
        params.imageKey = "full_stack";
        params.fastScaling = true;
        VXRef<VXCoreImage> sampled;
        QCOMPARE(source->createImage(params, *sampled.out()), kVXSuccess);
        const auto parallel = makeContext();
        const QImage pixels = sampled->render(parallel.get(), kVXGPUDeviceTypeRaster);

        // Counted band by band as the photo is sampled, or once the sampled pixels exist: the same chart.
        const auto asMade = chartOf(pixels, {276, 150});
        // chartOf() takes finished pixels, so its input is replaced here by the image that samples
        // the photo itself. All the other settings stay the same as those of the chart it is
        // compared with.
        asMade->setInputImage(sampled.get());
        const QImage chart = chartOf(pixels, {276, 150})->producePixels(parallel.get(), kVXGPUDeviceTypeRaster);
        QCOMPARE(asMade->producePixels(parallel.get(), kVXGPUDeviceTypeRaster), chart);
        _VXCoreContextDesc serialDesc = usualDesc(1);
        serialDesc.apiLevel = 1;
        // With one thread the sampling and counting are divided up differently, and the chart must
        // still be the same to the pixel.
        QCOMPARE(asMade->producePixels(makeContext(serialDesc).get(), kVXGPUDeviceTypeRaster), chart);
    }

    void photoSourceScalesWhenTheJobRuns()
    {
        const auto source = makeRef<VXCorePhotoImageSource>(noise({1000, 500}));
        QCOMPARE(source->bounds().width, 1000.0f);

        VXCoreStackCreateImageParams params;
        params.scale = 0.25f;
        params.imageKey = "full_stack";
        params.fastScaling = true;
        VXRef<VXCoreImage> image;
        QCOMPARE(source->createImage(params, *image.out()), kVXSuccess);
        // createImage() only describes the picture: its extent is known, but no pixels exist until
        // render() is called.
        QVERIFY(!image->isRealized());
        // 1000 by 500 at a scale of 0.25 gives 250 by 125.
        QCOMPARE(image->extent().width, 250.0f);
        // The context may be null here: the image must render without one.
        const QImage pixels = image->render(nullptr, kVXGPUDeviceTypeRaster);
        QCOMPARE(pixels.size(), QSize(250, 125));
        QCOMPARE(pixels.format(), QImage::Format_RGB32);

        const auto refused = [&](const VXCoreStackCreateImageParams& inParams) {
            VXCoreImage* made = nullptr;
            const VXErrorStatus status = source->createImage(inParams, made);
            // An image handed out along with an error would be a failure of its own. It gives -1,
            // which matches none of the expected codes.
            return made ? -1 : status;
        };
        // Each refused request starts as a copy of the params that worked, so the one thing
        // changed in it is what is refused.
        VXCoreStackCreateImageParams enlarged = params;
        enlarged.scale = 1.5f;
        QCOMPARE(refused(enlarged), kVXErrorBadArgument);
        VXCoreStackCreateImageParams otherKey = params;
        otherKey.imageKey = "before";
        QCOMPARE(refused(otherKey), kVXErrorNotFound);
        VXCoreStackCreateImageParams unknownProfile = params;
        // The name counts once the profile is to be applied. An unknown one must be reported, not
        // answered with unconverted colours.
        unknownProfile.setApplyDisplayProfile(true);
        unknownProfile.setDisplayProfileName("No such screen");
        QCOMPARE(refused(unknownProfile), kVXErrorNotFound);
    }
};

} // namespace

VX_TEST_SUITE(RenderTest)
#include "RenderTest.moc"
