#include <support/PhotoFolder.h>
#include <support/Suite.h>

#include <vxcore/imaging/VXColorProfile.h>
#include <vxcore/previews/VXPreviewSvc.h>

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
        return params.jobID;
    }

    VXPreviewResult fetch(const char* inKey, const VXQtPath& inPath)
    {
        results.clear();
        queue(inKey, inPath);
        return QTest::qWaitFor([this] { return !results.empty(); }) ? results.back() : VXPreviewResult();
    }

    QString profile;
    QList<VXPreviewResult> results;
    VXPreviewSubscription subscription =
        VXPreviewSvc::instance()->subscribeInline([this](const VXPreviewResult& inResult) {
            QMetaObject::invokeMethod(
                this, [this, inResult] { results.append(inResult); }, Qt::QueuedConnection);
        });
};

VXRef<VXPreviewSvcEntry> entryOf(const char* inKey, const VXQtPath& inPath)
{
    return VXRef<VXPreviewSvcEntry>::adopt(VXPreviewSvc::instance()->makeCacheCopy(inPath, VXExploreKey(inKey)));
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
        service->setThreadCount(1);
        service->pause();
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
        entryOf("young", photo)->incrementCachePriority(true);
        entryOf("young", photo)->decrementCachePriority();
        QVERIFY(service->jobActive(urgent));
        service->resume();

        QTRY_COMPARE(client.results.size(), 5);
        QList<VXPreviewJobID> order;
        for (const VXPreviewResult& result : client.results)
            order << result.request.jobID;
        QCOMPARE(order, QList({visible, hidden, urgent, old, young}));
        QVERIFY(other.results.isEmpty() && !service->jobActive(old));
    }

    void theCacheIsBoundedAndNeverStale()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath green = folder.addPhoto("green.png", Qt::green);
        constexpr qint64 kLimit = 12'000;
        VXPreviewSvc::instance()->setCacheLimit(kLimit);
        Client client;

        const QImage shown = client.fetch("shown", green).image;
        entryOf("shown", green)->incrementCachePriority(true);
        const QImage passing = client.fetch("passing", green).image;
        for (const char* key : {"a", "b", "c", "d", "e"})
            client.fetch(key, green);
        QCOMPARE_LE(VXPreviewSvc::instance()->memoryFootprint(), kLimit);
        QCOMPARE(client.fetch("shown", green).image.cacheKey(), shown.cacheKey());
        QCOMPARE_NE(client.fetch("passing", green).image.cacheKey(), passing.cacheKey());

        QCOMPARE(client.fetch("shown", folder.addPhoto("blue.png", Qt::blue)).image.pixelColor(0, 0), Qt::blue);
        const VXQtPath broken = folder.addFile("blue.png", "broken");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("blue.png"));
        for (int attempt = 0; attempt < 2; ++attempt) {
            const VXPreviewResult result = client.fetch("shown", broken);
            QVERIFY(!result.success() && result.image.isNull());
        }
    }

    void aProfileThatTakesOverANameIsUsed()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath photo = folder.addPhoto("a.png", Qt::gray);
        Client client;
        client.profile = "recalibrated";
        const auto shownIn = [&](const QColorSpace& inSpace) {
            const auto profile = VXRef<__VXColorProfile>::adopt(VXColorProfileCreateFromData(inSpace.iccProfile()));
            VXColorRegisterProfile(client.profile, profile.get());
            return client.fetch("a", photo).image.pixel(0, 0);
        };
        QCOMPARE_NE(shownIn(QColorSpace::SRgb), shownIn(QColorSpace::SRgbLinear));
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
            mayLeave.tryAcquire(1, 5000);
            ++finishedCalls;
        });
        VXPreviewSvcParams params{subscription.clientID(), VXExploreKey("a"), folder.addPhoto("a.png"), {8, 8}};
        service->queueJob(&params);
        QVERIFY(entered.tryAcquire(1, 5000));

        // The second job disappears once close() is under way, and only then may the first call return.
        service->queueJob(&params);
        const std::jthread releaser([&] {
            while (service->jobActive(params.jobID))
                std::this_thread::yield();
            mayLeave.release();
        });
        subscription.close();
        QCOMPARE(finishedCalls.load(), 1);
        VXPreviewSvc::shutdown();
        QCOMPARE(finishedCalls.load(), 1);
        QVERIFY(!VXPreviewSvc::instance());
    }
};

} // namespace

VX_TEST_SUITE(PreviewTest)
#include "PreviewTest.moc"
