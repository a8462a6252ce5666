/*
 * Drives the browser's picture cache through its public calls and checks what it keeps, replaces,
 * drops and reports. Small helpers store grey pictures under one-letter keys and list the letters
 * still present, so most expectations read as a short string. Jobs run on the cache's own threads;
 * tests that must change a job before it runs first block those threads with a jam, edit the
 * queue, then leave the scope and wait for results. The last two tests cover the colour transform
 * that feeds a cache and the object that reports a widget's display profile.
 */
#include <support/Pixels.h>
#include <support/Suite.h>
#include <support/ThreadJam.h>

#include <vxwidgets/browser/cache/VeskColorTransformThread.h>
#include <vxwidgets/browser/cache/VeskWidgetDisplayInfo.h>

#include <QColorSpace>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QWidget>

namespace {

using Cache = VeskBrowserCache;

constexpr QSize kSize(40, 40);

VXExploreKey key(char inName)
{
    return VXExploreKey(std::string(1, inName));
}

// The picture is handed over as a raw pointer that no test deletes, so releasing it is left to the
// cache. Sequence 0 and a null client are the defaults.
void store(Cache& ioCache, char inName, QSize inSize = kSize, int inSequence = 0, void* inClient = nullptr)
{
    ioCache.setResizedPreview(key(inName), inSize, new QImage(Test::filled(inSize, Qt::gray)), inSequence, 0, {},
                              inClient, 0);
}

QImage largest(const Cache& inCache, char inName)
{
    int level = 0;
    int extra = 0;
    return inCache.get(key(inName), level, extra);
}

// Letters come out in alphabetical order whatever the order of storing. The jam's keys are the
// characters 0, 1, 2 and so on, far below 'a', so they do not show up here.
QString storedKeys(const Cache& inCache)
{
    QString names;
    for (char name = 'a'; name <= 'z'; ++name) {
        if (inCache.exists(key(name), kSize))
            names += QLatin1Char(name);
    }
    return names;
}

/// Occupies every thread of a cache, so that new jobs stay queued until it goes out of scope.
class Jam : public Test::ThreadJam
{
public:
    explicit Jam(Cache& ioCache)
    {
        // The callback has to be in place before the first job is queued, because it is what holds
        // a thread. It captures its own copy of what hold() returns and no pointer to this object.
        ioCache.setCallback([hold = hold()](const VXExploreKey& inKey, int, const QString&, void*) { hold(inKey); });
        // One job per thread, each under a different key, since a second job for the same key and
        // level would be refused as a duplicate.
        for (int thread = 0; thread < threads(); ++thread)
            ioCache.queuePreviewForResize(key(thread), Test::filled(kSize, Qt::gray), kSize, 0, {}, 0);
        holdsAll(-1);
    }
};

class BrowserCacheTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    // With 100 wanted and a tolerance of 10, longer sides of 109 and 91 are 9 away and match,
    // while 110 is 10 away and does not. A null client matches a picture of any client; another
    // client's address does not.
    void findsBySizeAndClient()
    {
        Cache cache;
        int client = 0, level = 0, extra = 0;
        bool isStale = false;
        const auto finds = [&](char inName, void* inClient) {
            return !cache.get(key(inName), {100, 100}, inClient, level, isStale, extra, 10).isNull();
        };
        store(cache, 'a', {109, 40}, 0, &client);
        store(cache, 'b', {40, 91});
        store(cache, 'c', {110, 90});
        QVERIFY(finds('a', nullptr) && finds('a', &client) && !finds('a', &cache));
        QVERIFY(finds('b', nullptr) && !finds('c', nullptr));

        // A stale picture is still handed out, only flagged. Storing a null picture afterwards
        // makes the lookup fail, and the failing lookup must also reset the flag, which was true
        // until then.
        cache.setStale(key('a'));
        QVERIFY(finds('a', nullptr) && isStale);
        cache.setResizedPreview(key('a'), {100, 100}, nullptr, 0, 0, {}, nullptr, 0);
        QVERIFY(!finds('a', nullptr) && !isStale);
    }

    // The wider picture is stored first, so an answer that merely took the latest one would give
    // 150 instead of 200.
    void largestIsJudgedByThePictures()
    {
        Cache cache;
        cache.setResizedPreview(key('a'), {200, 200}, new QImage(Test::filled({200, 100}, Qt::gray)), 0, 0, "one",
                                nullptr, 0);
        cache.setResizedPreview(key('a'), {150, 150}, new QImage(Test::filled({150, 75}, Qt::gray)), 0, 0, "two",
                                nullptr, 0);
        QCOMPARE(largest(cache, 'a').width(), 200);
    }

    void laterJobsSupersedeEarlierOnes()
    {
        Cache cache;
        store(cache, 'a', {70, 70}, 7);
        store(cache, 'a', {50, 50}, 5);
        QCOMPARE(largest(cache, 'a').width(), 70);
        // Sequence 0 replaces whatever is there, even the result of job 7. The footprint of 20 *
        // 20 * 4 = 1600 bytes proves that neither the 70 nor the 50 pixel picture is left.
        store(cache, 'a', {20, 20}, 0);
        QCOMPARE(cache.memoryFootprint(), 20u * 20 * 4);
    }

    // The pin is set before the picture exists and must still apply. A pinned picture does not use
    // up the limit: when 'e' arrives only 'b' has to go, leaving three unpinned pictures beside
    // 'a'.
    void evictsTheOldestUnpinned()
    {
        Cache cache;
        cache.setCacheSize(3);
        cache.setPurgeable({key('a')}, false);
        for (const char name : {'a', 'b', 'c', 'd', 'e'})
            store(cache, name);
        QCOMPARE(storedKeys(cache), "acde");
    }

    void rekeyedPicturesLeaveUnderBothKeys()
    {
        Cache cache;
        store(cache, 'a');
        store(cache, 'b');
        cache.rekey(key('a'), key('b'));
        cache.rekey(key('a'), key('b'));
        QCOMPARE(storedKeys(cache), "ab");
        // Both letters now lead to one picture, which is counted once: 6400 bytes, not 12800.
        // Repeating the rekey changes nothing, and removing either key's picture must not leave it
        // reachable under the other.
        QCOMPARE(cache.memoryFootprint(), 40u * 40 * 4);
        cache.remove({key('b')});
        QCOMPARE(storedKeys(cache), "");
    }

    void queuedJobsAreCancelledRenamedAndDeduplicated()
    {
        Cache cache;
        const auto image = makeRef<__VXImage>(Test::filled({400, 200}, Qt::gray));
        const auto queue = [&](char inName, int inLevel = 0) {
            return cache.queuePreviewForResize(key(inName), image.get(), kSize, inLevel, {}, nullptr, 0);
        };
        {
            const Jam jam(cache);
            // Being evicted must not make a key count as released.
            store(cache, 'e');
            cache.setCacheSize(0);
            store(cache, 'z');
            cache.setCacheSize(1000);

            // The level is part of a job's identity, so 'a' can wait at levels 0 and 1, but a
            // second request for level 0 is turned down.
            QVERIFY(queue('a') && queue('a', 1) && !queue('a'));
            QVERIFY(queue('b') && queue('c') && queue('e') && queue('f'));
            cache.remove({key('a'), key('z')});
            // Marking keys purgeable releases them, and clearQueue(false) then drops the waiting
            // jobs of released keys only: 'b' and 'f' go, 'c' and 'e' stay. The order matters, as
            // the marks decide what is cleared.
            cache.setPurgeable({key('b'), key('f')}, true);
            cache.clearQueue(false);
            cache.rekey(key('c'), key('d'));
            QVERIFY(!cache.waiting(key('b'), kSize, 0, nullptr, {}));
            QVERIFY(cache.waiting(key('d'), kSize, 0, nullptr, {}));
            QVERIFY(queue('b'));
        }
        // Each waiting job holds a reference to the source, so a count of 1 means that all have
        // run or been cancelled. This wait must precede the comparison below, which is made once.
        // Left are 'b', queued again, 'd', renamed from 'c', and 'e'.
        QTRY_COMPARE(image->RefCount(), 1);
        QCOMPARE(storedKeys(cache), "bde");
        QCOMPARE(largest(cache, 'd').size(), QSize(40, 20));
    }

    void picturesUnderWayWhenTheirKeyIsMarkedAreStoredStale()
    {
        Cache cache;
        // Only the addresses of these two matter; they stand for two different clients.
        int before = 0, after = 0;
        const auto queue = [&](char inName, void* inClient) {
            cache.queuePreviewForResize(key(inName), Test::filled({80, 80}, Qt::gray), kSize, 0, inClient, 0);
        };
        // Waits for the client's picture of the key, and tells whether it is flagged stale.
        const auto stored = [&](char inName, void* inClient) {
            int level = 0, extra = 0;
            bool isStale = false;
            if (!QTest::qWaitFor(
                    [&] { return !cache.get(key(inName), kSize, inClient, level, isStale, extra).isNull(); }))
                return QStringLiteral("nothing");
            return isStale ? QStringLiteral("stale") : QStringLiteral("fresh");
        };

        // Each picture is made from the source that its request brought, so only those under way when the mark came
        // are out of date.
        {
            const Jam jam(cache);
            queue('a', &before);
            queue('b', &before);
            cache.setStale(key('a'));
            queue('a', &after);
        }
        QCOMPARE(stored('a', &before), "stale");
        QCOMPARE(stored('a', &after), "fresh");
        QCOMPARE(stored('b', &before), "fresh");

        {
            const Jam jam(cache);
            queue('c', &before);
            // Without a key the mark covers every picture under way, but not the request that
            // follows it.
            cache.setStale();
            queue('d', &before);
        }
        QCOMPARE(stored('c', &before), "stale");
        QCOMPARE(stored('d', &before), "fresh");
    }

    void drainingLetsGoOfEveryJobAndOfTheCallback()
    {
        Cache cache;
        // Declared after the cache and therefore destroyed before it, while the callback refers to
        // it. Draining has to let go of the callback for that to work.
        std::atomic<int> calls = 0;
        cache.setCallback([&](const VXExploreKey&, int, const QString&, void*) { ++calls; });
        const auto image = makeRef<__VXImage>(Test::filled({800, 800}, Qt::gray));
        for (char name = 'a'; name <= 'z'; ++name)
            cache.queuePreviewForResize(key(name), image.get(), kSize, 0, {}, nullptr, 0);
        cache.detachAndDrain();
        // Compared without waiting: when the drain returns, no job may hold the source any more,
        // whether it ran or was dropped.
        QCOMPARE(image->RefCount(), 1);

        const int callsSoFar = calls;
        store(cache, 'a');
        QCOMPARE(calls.load(), callsSoFar);
        cache.clear();
        QCOMPARE(cache.memoryFootprint(), 0u);
    }

    void transformsForTheDisplayOrLogsWhyNot()
    {
        const auto cache = makeRef<Cache>();
        const auto image = makeRef<__VXImage>(Test::filled(kSize, QColor(55, 55, 55)));
        const auto linear = VXRef<__VXColorProfile>::adopt(
            VXColorProfileCreateFromData(QColorSpace(QColorSpace::SRgbLinear).iccProfile()));
        std::atomic<int> calls = 0;
        const auto transform = [&](char inName, const QString& inDisplay) {
            VeskColorTransformThread::transformAsync(key(inName), image.get(), 0, linear.get(), inDisplay, cache.get(),
                                                     kSize, nullptr, 0,
                                                     [&](const VXExploreKey&, int, void*) { ++calls; });
        };
        // Must be announced before the transform that causes it. Qt Test also fails the test if
        // the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error \\d+ at VeskColorTransformThread"));
        transform('a', kVXColorProfileDisplayNameSRGB);
        transform('b', "no such profile");
        // The transforms hold references to the cache while they run, so this waits for both, the
        // failing one included, before the calls are counted.
        QTRY_COMPARE(cache->RefCount(), 1);
        QTRY_COMPARE(storedKeys(*cache), "a");
        QCOMPARE(calls.load(), 1);
        // The source value is linear: 55 / 255 is about 0.216, which the sRGB curve encodes as
        // about 0.502, or 128 of 255. An untransformed picture would still have 55.
        QVERIFY(std::abs(largest(*cache, 'a').pixelColor(1, 1).green() - 128) <= 2);
    }

    void displayInfoAnnouncesTheScreensProfileOnce()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(QColorSpace(QColorSpace::DisplayP3).iccProfile());
        // The profile is read through the file's name, so the bytes have to leave this object's
        // buffer first.
        file.flush();
        QWidget window;
        const QString screen = window.screen()->name();
        VXColorSetScreenProfileFile(screen, file.fileName());
        // The profile is set for the screen and not for this window, so it is taken back even when
        // a check below returns early.
        const auto restore = qScopeGuard([&] { VXColorSetScreenProfileFile(screen, {}); });

        auto* info = new VeskWidgetDisplayInfo(new QWidget(&window));
        const QSignalSpy changes(info, &VeskWidgetDisplayInfo::displayProfileNameChanged);
        QCOMPARE(info->displayProfileName(), kVXColorProfileDisplayNameSRGB);
        // Showing the window also shows its child, the watched widget. The second showing finds
        // the same profile and must not announce it again.
        window.show();
        window.hide();
        window.show();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(info->displayProfileName(), VXColorProfileNameForScreen(window.screen()));
    }
};

} // namespace

VX_TEST_SUITE(BrowserCacheTest)
#include "BrowserCacheTest.moc"
