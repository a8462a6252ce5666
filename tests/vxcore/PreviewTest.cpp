/*
 * Tests the preview service from a subscriber's side: the order of jobs, the cache, renders with
 * settings, opened documents, and the end of a subscription. Client gets its results through an
 * inline callback and passes them on to its own thread, where the waits run the event loop that
 * delivers them. Tests that depend on order pause the service, queue their jobs and then resume
 * it. The services object is declared ahead of the clients that need it, and so is destroyed after
 * them.
 */
#include <support/PhotoFolder.h>
#include <support/Suite.h>

#include <vxcore/imaging/VXColorProfile.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxcore/previews/VXQtPhotoBuilder.h>

#include <QColorSpace>
#include <QRegularExpression>
#include <QSemaphore>

#include <thread>

namespace {

/// A subscriber that collects its results on the test's thread.
struct Client : QObject
{
    VXPreviewJobID queue(const char* inKey, const VXQtPath& inPath, int inPriority = 0)
    {
        VXPreviewSvcParams params{subscription.clientID(), VXExploreKey(inKey), inPath, {32, 32}, profile, inPriority};
        VXPreviewSvc::instance()->queueJob(&params);
        // queueJob() writes the new job's ID into the params it is given, so the ID can be read
        // only after the call.
        return params.jobID;
    }

    VXPreviewResult fetch(const char* inKey, const VXQtPath& inPath)
    {
        // Clearing first makes results.back() the answer to this request. That holds for one
        // request at a time: a result still on its way from an earlier job would be taken for this
        // one. A timeout gives a default result, not an older one.
        results.clear();
        queue(inKey, inPath);
        return QTest::qWaitFor([this] { return !results.empty(); }) ? results.back() : VXPreviewResult();
    }

    /// Queues a render, and waits for its result.
    VXPreviewResult fetch(VXPreviewSvcParams inParams)
    {
        results.clear();
        // A refused request returns a default result at once, without waiting for a callback.
        return VXPreviewSvc::instance()->queueJob(&inParams) == kVXSuccess
                       && QTest::qWaitFor([this] { return !results.empty(); })
                   ? results.back()
                   : VXPreviewResult();
    }

    QString profile;
    QList<VXPreviewResult> results;
    // Declared last, so that the profile and the results exist before a callback can come, and are
    // still there while the subscription is being destroyed.
    VXPreviewSubscription subscription =
        VXPreviewSvc::instance()->subscribeInline([this](const VXPreviewResult& inResult) {
            // The queued call appends on the thread this object lives in, so the list needs no
            // lock. The result is captured by value because the reference need not outlive the
            // callback, and Qt drops queued calls whose context object is gone.
            QMetaObject::invokeMethod(
                this, [this, inResult] { results.append(inResult); }, Qt::QueuedConnection);
        });
};

VXRef<VXPreviewSvcEntry> entryOf(const char* inKey, const VXQtPath& inPath)
{
    // The callers let go of this reference at the end of their statement. A priority set through
    // it counts all the same, as the order in the first test shows.
    return VXRef<VXPreviewSvcEntry>::adopt(VXPreviewSvc::instance()->makeCacheCopy(inPath, VXExploreKey(inKey)));
}

VXRef<VXNDPresetWrapper> presetNamed(const char* inData)
{
    auto preset = makeRef<VXNDPresetWrapper>();
    // The bytes of the name, without the closing zero, are the whole settings data, so presets
    // with different names have different settings.
    const auto data = VXSharedPtrC<CFDataRef>::adopt(CFDataCreate(inData, qsizetype(qstrlen(inData))));
    preset->setData(data.get());
    return preset;
}

/// A render request for a grey picture with the given settings.
VXPreviewSvcParams renderOf(VXPreviewClientID inClient, const char* inKey, VXNDPresetWrapper* inSettings)
{
    VXPreviewSvcParams params{inClient, VXExploreKey(inKey)};
    QImage grey(120, 80, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    // The temporary reference ends with this statement, so the params must hold the picture by
    // themselves from here on.
    params.setBaseImage(makeRef<__VXImage>(grey).get());
    params.setPhotoSettings(inSettings);
    params.userRequestID = "Tests";
    // Set although a render's result must come back without a guid: the test would prove nothing
    // if there were none to leave out.
    params.photoID = "guid";
    params.settingsGeneration = 7;
    params.orientation = kVXOrientationRotate90;
    params.attachOutputs = true;
    return params;
}

class PreviewTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void visiblePhotosGoFirstAndCancelledOnesNever()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath photo = folder.addPhoto("a.png");
        const auto service = VXPreviewSvc::instance();
        Client client, other;
        // With a second thread two jobs could finish in either order, and the comparison below
        // would not be reliable.
        service->setThreadCount(1);
        service->pause();
        // Pauses are counted. The first resume() still leaves the service paused, so the entries
        // can be given their priorities before any job starts; the second one lets the jobs run.
        service->pause();

        const VXPreviewJobID old = client.queue("old", photo);
        const VXPreviewJobID young = client.queue("young", photo);
        const VXPreviewJobID urgent = client.queue("urgent", photo, 5);
        const VXPreviewJobID hidden = client.queue("hidden", photo);
        const VXPreviewJobID visible = client.queue("visible", photo);
        service->cancelJob(client.queue("cancelled", photo, 9));
        other.queue("other", photo, 9);
        service->clearProcessingByClient(other.subscription.clientID());
        service->resume();
        entryOf("hidden", photo)->incrementCachePriority(false);
        entryOf("visible", photo)->incrementCachePriority(true);
        // Raised and lowered again, this entry must count as if it had never been touched, so
        // "young" stays behind "old".
        entryOf("young", photo)->incrementCachePriority(true);
        entryOf("young", photo)->decrementCachePriority();
        QVERIFY(service->jobActive(urgent));
        service->resume();

        // Seven jobs were queued. The cancelled one and the one of the other client must not
        // answer, which leaves five.
        QTRY_COMPARE(client.results.size(), 5);
        QList<VXPreviewJobID> order;
        for (const VXPreviewResult& result : client.results)
            order << result.request.jobID;
        // A visible entry comes first and one raised as not visible second, both ahead of the job
        // priority 5 of "urgent". The last two are equal in both respects and keep the order in
        // which they were queued.
        QCOMPARE(order, QList({visible, hidden, urgent, old, young}));
        QVERIFY(other.results.isEmpty() && !service->jobActive(old));
    }

    void theCacheIsBoundedAndNeverStale()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath green = folder.addPhoto("green.png", Qt::green);
        // At four bytes a pixel a full 32 by 32 picture takes 4,096 bytes: two fit within this
        // limit, while three, at 12,288, do not.
        constexpr qint64 kLimit = 12'000;
        VXPreviewSvc::instance()->setCacheLimit(kLimit);
        Client client;

        const QImage shown = client.fetch("shown", green).image;
        // The raised priority is what must keep this picture in the cache while the later ones
        // push "passing" out.
        entryOf("shown", green)->incrementCachePriority(true);
        const QImage passing = client.fetch("passing", green).image;
        for (const char* key : {"a", "b", "c", "d", "e"})
            client.fetch(key, green);
        QCOMPARE_LE(VXPreviewSvc::instance()->memoryFootprint(), kLimit);
        // QImage copies share a cache key, while a picture decoded anew gets another. Equal keys
        // thus prove that the cache answered, and different ones that the photo was read again.
        QCOMPARE(client.fetch("shown", green).image.cacheKey(), shown.cacheKey());
        QCOMPARE_NE(client.fetch("passing", green).image.cacheKey(), passing.cacheKey());

        // The key is the same but the path is not, so the green picture must not be returned for
        // it.
        QCOMPARE(client.fetch("shown", folder.addPhoto("blue.png", Qt::blue)).image.pixelColor(0, 0), Qt::blue);
        const VXQtPath broken = folder.addFile("blue.png", "broken");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("blue.png"));
        // Asked twice, since a failure must not leave something behind that the second request
        // takes for a picture.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const VXPreviewResult result = client.fetch("shown", broken);
            QVERIFY(!result.success() && result.image.isNull());
        }
    }

    void aProfileThatTakesOverANameIsUsed()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        // Grey, because the two profiles differ in their tone curve alone: black and white would
        // look the same in both.
        const VXQtPath photo = folder.addPhoto("a.png", Qt::gray);
        Client client;
        client.profile = "recalibrated";
        const auto shownIn = [&](const QColorSpace& inSpace) {
            const auto profile = VXRef<__VXColorProfile>::adopt(VXColorProfileCreateFromData(inSpace.iccProfile()));
            VXColorRegisterProfile(client.profile, profile.get());
            return client.fetch("a", photo).image.pixel(0, 0);
        };
        // C++ does not fix which call is made first, and either order will do: the second
        // registration replaces the first under the same name, and the cached picture must not
        // survive that.
        QCOMPARE_NE(shownIn(QColorSpace::SRgb), shownIn(QColorSpace::SRgbLinear));
    }

    void aRenderAppliesItsSettingsAndEchoesTheRequest()
    {
        const Test::PhotoServices services;
        Client client;
        const auto warm = presetNamed("warm"), cool = presetNamed("cool");

        const VXPreviewResult plain = client.fetch(renderOf(client.subscription.clientID(), "p", nullptr));
        // All three renders use the key "p", so a picture remembered by key alone would show up
        // here as a wrong colour.
        const VXPreviewResult warmed = client.fetch(renderOf(client.subscription.clientID(), "p", warm.get()));
        const VXPreviewResult cooled = client.fetch(renderOf(client.subscription.clientID(), "p", cool.get()));
        QVERIFY(plain.succeeded() && warmed.succeeded() && cooled.succeeded());
        QCOMPARE(plain.image.size(), QSize(120, 80));
        QCOMPARE(plain.image.pixelColor(5, 5), QColor(Qt::gray));
        QCOMPARE_NE(warmed.image.pixel(5, 5), plain.image.pixel(5, 5));
        QCOMPARE_NE(warmed.image.pixel(5, 5), cooled.image.pixel(5, 5));

        // A render speaks for a preset, not for the photo: no guid, no path.
        QCOMPARE(warmed.userRequestID(), "Tests");
        QCOMPARE(warmed.exploreKey(), VXExploreKey("p"));
        QCOMPARE(warmed.generation(), 7);
        QCOMPARE(warmed.orientation(), kVXOrientationRotate90);
        QCOMPARE_NE(warmed.jobID(), 0u);
        QVERIFY(warmed.photoGuid().isEmpty() && warmed.photoPath().isEmpty());
        QCOMPARE(warmed.outputs.size(), 1u);
        QCOMPARE(warmed.outputs.front().image->pixels, warmed.image);
        QVERIFY(warmed.outputs.front().attached.contains("settings"));
        QCOMPARE(VXDocGetIntermediatePreview(warmed.document())->pixels, warmed.image);

        // Nothing to render from, or no client, is refused.
        VXPreviewSvcParams empty{client.subscription.clientID(), VXExploreKey("p")};
        QCOMPARE(VXPreviewSvc::instance()->queueJob(&empty), kVXErrorBadArgument);
        // This request is complete but for the client ID 0, which is therefore the reason for the
        // refusal.
        VXPreviewSvcParams stranger = renderOf(0, "p", warm.get());
        QCOMPARE(VXPreviewSvc::instance()->queueJob(&stranger), kVXErrorBadArgument);
    }

    void aPresetLooksTheSameAtEveryLaunch()
    {
        // A preset's tint follows from its bytes alone. Were it taken from Qt's hashes, which each process seeds
        // anew, the colours would change at every launch, and two presets would now and then look alike.
        const Test::PhotoServices services;
        Client client;
        // The colours are written out because two renders within one process would agree even if
        // the tint came from a seeded hash.
        for (const auto& [name, tinted] : {std::pair("warm", QColor(0x74bca3)), std::pair("cool", QColor(0xbc8176))}) {
            const auto preset = presetNamed(name);
            const VXPreviewResult result = client.fetch(renderOf(client.subscription.clientID(), "p", preset.get()));
            QCOMPARE(result.image.pixelColor(5, 5), tinted);
        }
    }

    void anOpenedPhotoHasItsDocumentAndItsEntry()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath photo = folder.addPhoto("a.png", Qt::red, {300, 200});
        const auto service = VXPreviewSvc::instance();
        // checkCacheCopy() only looks: it returns null for a key without an entry, where
        // makeCacheCopy() in entryOf() provides one.
        QVERIFY(!VXRef<VXPreviewSvcEntry>::adopt(service->checkCacheCopy(VXExploreKey("a"))));

        std::atomic<bool> insideQueueJob = false, calledInside = false;
        std::atomic<int> calls = 0;
        VXDocRef document;
        std::mutex documentLock;
        Client client;
        VXPreviewSvcParams params{client.subscription.clientID(), VXExploreKey("a"), photo, {60, 60}};
        params.photoID = "guid-a";
        params.isRaw = true;
        params.jobDoneCallback = [&](VXPreviewSvcRunnable* inRunnable) {
            // The service is paused while the flag is set, so a callback that finds it set can
            // only have been made from within queueJob().
            calledInside = calledInside || insideQueueJob;
            const std::scoped_lock lock(documentLock);
            document.reset(inRunnable->document());
            ++calls;
        };
        service->pause();
        insideQueueJob = true;
        QCOMPARE(service->queueJob(&params), kVXSuccess);
        insideQueueJob = false;
        service->resume();
        QTRY_COMPARE(client.results.size(), 1);
        QCOMPARE(calls.load(), 1);
        QVERIFY(!calledInside);

        const VXPreviewResult& result = client.results.front();
        QCOMPARE(result.photoGuid(), "guid-a");
        QCOMPARE(result.photoPath(), photo);
        const std::scoped_lock lock(documentLock);
        std::int32_t width = 0, height = 0;
        QCOMPARE(VXMetaDataGetDimensions(VXDocGetMetaData(document.get()), width, height), kVXSuccess);
        QCOMPARE(QSize(width, height), QSize(300, 200));
        // The photo of 300 by 200 is fitted into 60 by 60 with its proportions kept: the factor is
        // 60 / 300 = 0.2, and 200 becomes 40.
        QCOMPARE(VXDocGetIntermediatePreview(document.get())->pixels.size(), QSize(60, 40));
        // The file is a PNG, so its raw data is there because isRaw was set in the request, not
        // because of what the file holds.
        QVERIFY(VXDocGetRawData(document.get()) && !VXDocGetRawData(document.get())->bytes.isEmpty());
        QCOMPARE(VXMetaDataGetDimensions(nullptr, width, height), kVXErrorCancelled);

        const auto entry = VXRef<VXPreviewSvcEntry>::adopt(service->checkCacheCopy(VXExploreKey("a")));
        QVERIFY(entry);
        QCOMPARE(entry->countThumbnailLQ(), 1);
    }

    void cancellingAnswersAndALimitedClientRunsOneJobAtATime()
    {
        const Test::PhotoServices services;
        const auto service = VXPreviewSvc::instance();
        // Four threads are available, so it is the client's limit of one, and not the pool, that
        // keeps the jobs apart.
        service->setThreadCount(4);
        std::atomic<int> running = 0, mostRunning = 0, calls = 0;
        VXPreviewSubscription subscription = service->subscribeInline(
            "Limited", [](const VXPreviewResult&) {}, 0, -1);
        QCOMPARE(service->setClientConfig(subscription.clientID(), {1}), kVXSuccess);
        QCOMPARE(service->setClientConfig(0, {1}), kVXErrorBadArgument);

        const auto preset = presetNamed("p");
        service->pause();
        std::vector<VXPreviewJobID> jobs;
        for (int i = 0; i < 6; ++i) {
            VXPreviewSvcParams params = renderOf(subscription.clientID(), "k", preset.get());
            params.jobDoneCallback = [&](VXPreviewSvcRunnable* inRunnable) {
                // A failed QCOMPARE returns from this lambda only. The call is then not counted,
                // and the wait for five calls fails the test.
                QCOMPARE(inRunnable->resultTag(), kVXPreviewTagRendered);
                mostRunning = std::max(mostRunning.load(), ++running);
                // Keeps each job in its callback for a while, so that jobs running side by side
                // would overlap and raise the maximum above 1.
                QThread::msleep(5);
                --running;
                ++calls;
            };
            service->queueJob(&params);
            jobs.push_back(params.jobID);
        }
        QCOMPARE(service->cancelJob(jobs.back()), kVXSuccess);
        // A job can be cancelled once; a second attempt is told that it has already happened.
        QCOMPARE(service->cancelJob(jobs.back()), kVXErrorCancelled);
        service->resume();
        QTRY_COMPARE(calls.load(), 5);
        QCOMPARE(mostRunning.load(), 1);
        // Leaves time for a late callback of the cancelled sixth job, which would make the count
        // 6.
        QTest::qWait(20);
        QCOMPARE(calls.load(), 5);
    }

    void theBuilderOpensCataloguePhotos()
    {
        VXQtPhotoBuilder builder;
        std::optional<VXPreviewSvcParams> params;
        QCOMPARE(builder.makeParams(VXExploreKey("a"), params), kVXErrorServiceUnavailable);

        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        folder.addPhoto("b.png");
        // The contents are those of a PNG, so it is the name that makes this photo a raw one.
        const VXQtPath raw = folder.addFile("b.dng", folder.read("b.png"));
        const VXExploreKey key = services.scan(raw);
        builder.setUseEmbeddedPreview(false);
        QCOMPARE(builder.makeParams(key, params), kVXSuccess);
        QVERIFY(params && builder.isRaw() && params->isRaw);
        QCOMPARE(params->path, raw);
        QCOMPARE(params->key, key);
        QCOMPARE_NE(builder.makeParams(services.scan(folder.path()), params), kVXSuccess);
        // A failure must also empty the params of the successful call before, or a caller could
        // queue the wrong photo.
        QVERIFY(!params);
    }

    void closingWaitsForTheCallback()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const auto service = VXPreviewSvc::instance();
        QSemaphore entered, mayLeave;
        std::atomic<int> finishedCalls = 0;
        VXPreviewSubscription subscription = service->subscribeInline([&](const VXPreviewResult&) {
            entered.release();
            // The time limit keeps a failing test from blocking the service's thread forever.
            mayLeave.tryAcquire(1, 5000);
            ++finishedCalls;
        });
        VXPreviewSvcParams params{subscription.clientID(), VXExploreKey("a"), folder.addPhoto("a.png"), {8, 8}};
        service->queueJob(&params);
        QVERIFY(entered.tryAcquire(1, 5000));

        // The second job disappears once close() is under way, and only then may the first call return.
        service->queueJob(&params);
        // params.jobID now names the second job. As the first callback is held, that job can only
        // go when close() drops it, and that is the sign to let the callback end. The thread is
        // declared last, so it is joined before the semaphores are destroyed.
        const std::jthread releaser([&] {
            while (service->jobActive(params.jobID))
                std::this_thread::yield();
            mayLeave.release();
        });
        subscription.close();
        // One call means that close() came back after the callback had ended, and that the second
        // job was never delivered.
        QCOMPARE(finishedCalls.load(), 1);
        VXPreviewSvc::shutdown();
        QCOMPARE(finishedCalls.load(), 1);
        QVERIFY(!VXPreviewSvc::instance());
    }
};

} // namespace

VX_TEST_SUITE(PreviewTest)
#include "PreviewTest.moc"
