/*
 * Runs the catalogue service against real files in a temporary folder. A test writes files, scans
 * them or their folder to get keys, and passes the keys to queries, stacks, albums and moves;
 * after a change on disk it scans again before looking at the listing. Listings are compared as
 * one line of names, so a wrong order, a missing item and a duplicate all show. Later tests cover
 * failed and cancelled scans, rescans from several threads, and a session that outlives the
 * shutdown.
 */
#include <support/KeptToFilePermissions.h>
#include <support/PhotoFolder.h>
#include <support/Suite.h>

#include <vxcore/catalogue/VXExplorePhotoHistogram.h>
#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/catalogue/VXQtPathFilter.h>
#include <vxcore/progress/VXProgress.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <thread>

namespace {

using Sort = VXExploreSortParams;

// Needs a running service: the pointer is not checked, so after shutdown() a session's own
// service() has to be used instead.
VXExploreService& service()
{
    return *VXExploreService::sharedInstance();
}

/// The names in a container, with "[]" for a stack.
QString listing(const VXExploreKey& inContainer, const Sort& inSort = {})
{
    VXRef<VXExploreResultView> view;
    service().queryCopy(inContainer, inSort, *view.out());
    QStringList names;
    // A view that stayed null gives an empty string, just like an empty container.
    for (int i = 0; view && i < view->count(); ++i) {
        VXRef<VXExploreBaseItem> item;
        view->itemAtCopy(i, *item.out());
        names << (item->type() == kExploreItemStack ? "[]" : item->path().baseName());
    }
    return names.join(' ');
}

/// Collects the changes that the catalogue announces, on whichever thread it delivers them.
struct ChangeLog : VXExploreServiceListener
{
    void message(const std::vector<_VXExploreServiceChange>& inChanges) override
    {
        const std::scoped_lock lock(mutex);
        changes.insert(changes.end(), inChanges.begin(), inChanges.end());
    }
    size_t count()
    {
        const std::scoped_lock lock(mutex);
        return changes.size();
    }

    // Guards changes, which message() may fill while the test thread is polling count().
    std::mutex mutex;
    std::vector<_VXExploreServiceChange> changes;
};

class CatalogueTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void listsAFolderInOrder()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath first = folder.addFile("p2.png", "xx");
        const VXQtPath second = folder.addFile("P10.jpg", "xxx");
        const VXQtPath third = folder.addFile("q.jpg", "x");
        folder.addFile("q.xmp");
        folder.addFile("z/deep.jpg");
        const VXExploreKey key = services.scan(folder.path());

        // The folder z leads in either direction. Names compare without case and digits by value,
        // so p2 comes before P10. The sidecar q.xmp is left out, or q would appear twice.
        QCOMPARE(listing(key), "z p2 P10 q");
        QCOMPARE(listing(key, Sort(Sort::kSortByFileName, false)), "z q P10 p2");
        QCOMPARE(listing(key, Sort(Sort::kSortByFileSize)), "z q p2 P10");
        QCOMPARE(listing(key, Sort(Sort::kSortByFileType)), "z P10 q p2");

        // Moves p2 behind q, giving P10 q p2. The custom order survives the rescan: P10 drops out
        // and the new a goes to the end, although its name would sort first.
        QCOMPARE(service().moveInCustomOrder(key, {services.scan(first)}, services.scan(third), false), kVXSuccess);
        folder.addFile("a.jpg");
        QFile::remove(second.text());
        services.scan(folder.path());
        QCOMPARE(listing(key, Sort(Sort::kSortCustom)), "z q p2 a");

        // Starts out set, so the last check proves that a failed lookup clears the key.
        VXExploreKey gone = key;
        QCOMPARE(service().keyFromPath(second, gone), kVXErrorCancelled);
        QVERIFY(!gone.isSet());
    }

    void pairsARawPhotoWithItsJpeg()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        // Pairing ignores the case of the name but stays inside one folder, so IMG_2.cr2 finds no
        // partner in other/. It also works one way: asking with the key of the JPEG gives an
        // invalid key.
        const VXExploreKey raw = services.scan(folder.addFile("IMG_1.CR2"));
        const VXExploreKey jpg = services.scan(folder.addFile("img_1.jpg"));
        const VXExploreKey lone = services.scan(folder.addFile("IMG_2.cr2"));
        services.scan(folder.addFile("other/IMG_2.jpg"));
        VXRef<VXExploreResultView> view;
        QCOMPARE(service().queryCopy(services.scan(folder.path()), {}, *view.out()), kVXSuccess);

        QCOMPARE(view->groupedJpgKeyForRawKey(raw), jpg);
        QVERIFY(!view->groupedJpgKeyForRawKey(lone).isValid());
        QVERIFY(!view->groupedJpgKeyForRawKey(jpg).isValid());
        QVERIFY(VXQtPath("a/b.PSD", false).isPhotoshop() && !VXQtPath("a/b.psd", true).isPhotoshop());
    }

    void listenersHearAnnouncedChanges()
    {
        const Test::PhotoServices services;
        const auto log = makeRef<ChangeLog>();
        // Nothing listens yet, and nothing breaks.
        service().announceChange({VXExploreKey("a"), kExploreItemPhoto, kVXExploreChangeMetadata});
        service().addListener(log.get(), 0);
        service().announceChange({VXExploreKey("b"), kExploreItemPhoto, kVXExploreChangeMetadata});
        // Delivery may come later from another thread, hence the polling. A count of exactly 1
        // also shows that "a", announced before the listener joined, was not kept for it.
        QTRY_COMPARE(log->count(), 1u);
        QCOMPARE(log->changes.front().key, VXExploreKey("b"));
        QCOMPARE(log->changes.front().changeFlags, kVXExploreChangeMetadata);

        service().removeListener(log.get(), true);
        // Back to the test's own reference, so the service has let go of the listener.
        QCOMPARE(log->RefCount(), 1);
        service().announceChange({VXExploreKey("c"), kExploreItemPhoto, 0});
        QTest::qWait(10);
        QCOMPARE(log->count(), 1u);
    }

    void stacksAndAlbumsFollowTheirPhotos()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXExploreKey a = services.scan(folder.addFile("a.jpg"));
        const VXExploreKey b = services.scan(folder.addFile("b.jpg"));
        const VXExploreKey c = services.scan(folder.addFile("c.jpg"));
        VXExploreKey stackKey, album, other;
        // The first key becomes the top of the stack, here c, and the rest keep the given order.
        QCOMPARE(service().createStack({c, a, b}, stackKey), kVXSuccess);
        QCOMPARE(service().createStack({a, b}, other), kVXErrorBadArgument);
        QCOMPARE(service().createAlbum("Best", {b, c}, album), kVXSuccess);
        QCOMPARE(listing(album), "b [] c");

        const VXExploreKey loose = services.scan(folder.addFile("d.jpg"));
        const VXExploreKey folderKey = services.scan(folder.path());
        // A stack moves with all its photos: had just its top gone along, the result would be a b
        // d [] c.
        service().moveInCustomOrder(folderKey, {stackKey}, loose, false);
        QCOMPARE(listing(folderKey, Sort(Sort::kSortCustom)), "d a b [] c");
        // As a target the stack counts as a whole too, so d lands behind c, its last photo here,
        // and not between [] and c.
        service().moveInCustomOrder(folderKey, {loose}, stackKey, false);
        QCOMPARE(listing(folderKey, Sort(Sort::kSortCustom)), "a b [] c d");
        QFile::remove(folder.path("d.jpg").text());

        VXRef<VXExploreBaseItem> item;
        QCOMPARE(service().readCopy(stackKey, 0, *item.out()), kVXSuccess);
        // Refers into item and follows later changes: the expansion and the new indexes after c is
        // deleted are read through it without another readCopy(). So item must not be refilled
        // while stack is in use.
        const auto& stack = dynamic_cast<const VXExploreStack&>(*item);
        service().setStackExpanded(stackKey, true);
        QCOMPARE(stack.visualState(), VXExploreStack::kExpanded);
        service().keyForGuid(stack.getTop(), other);
        QCOMPARE(other, c);

        // Without c the next in line, a, becomes the top. The album holds b but not a, so it no
        // longer shows "[]".
        QFile::remove(folder.path("c.jpg").text());
        QCOMPARE(listing(services.scan(folder.path())), "[] a b");
        QCOMPARE(listing(album), "b");
        service().getTopPhotoInStack(stackKey, other);
        QCOMPARE(other, a);
        QMap<VXExploreKey, int> indexes;
        stack.getComputedIndexes(indexes);
        QCOMPARE(indexes, (QMap<VXExploreKey, int>{{a, 0}, {b, 1}}));

        // A single photo makes no stack: it dissolves, and its key has no top any more.
        QFile::remove(folder.path("a.jpg").text());
        QCOMPARE(listing(services.scan(folder.path())), "b");
        QCOMPARE(service().getTopPhotoInStack(stackKey, other), kVXErrorCancelled);
    }

    void aFilteredPhotoKeepsItsAlbumUntilItIsDeleted()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath photo = folder.addFile("a.png");
        VXExploreKey album, key;
        service().createAlbum("Best", {services.scan(photo)}, album);
        // The filter keeps the png out of the folder listing, but the file still exists, so the
        // album keeps it until a scan finds it deleted.
        service().scan(folder.path(), {.mExtensions = {"jpg"}}, 0, nullptr, key);
        QCOMPARE(listing(key), "");
        QCOMPARE(listing(album), "a");

        QFile::remove(photo.text());
        services.scan(folder.path());
        QCOMPARE(listing(album), "");
    }

    void survivesBadFolders()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath deep = folder.addFile("sub/deep.jpg");
        // sub/up points back to the folder above it, so following it would go round without end;
        // self points to itself and resolves to nothing.
        QVERIFY(QFile::link(folder.path().text(), folder.path("sub/up").text()));
        QVERIFY(QFile::link(folder.path("self").text(), folder.path("self").text()));

        VXExploreKey key;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sub/up.*leads back"));
        QCOMPARE(service().scan(folder.path(), {}, 1000, nullptr, key), kVXSuccess);
        QCOMPARE(service().keyFromPath(deep, key), kVXSuccess);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("self.*no such folder"));
        QCOMPARE(service().scan(folder.path("self"), {}, 0, nullptr, key), kVXErrorNotFound);
        // key still held deep.jpg from the lookup above, so the failed scan must have cleared it.
        QVERIFY(!key.isSet());
    }

    void refusesAnUnreadableFolderAndKeepsWhatItKnew()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath locked = folder.addFile("locked/a.jpg").pathOnly();
        const VXExploreKey known = services.scan(locked);
        QCOMPARE(listing(known), "a");
        QFile::setPermissions(locked.text(), {});
        // Runs before folder is destroyed, even if a check returns early, so that the locked
        // folder can be cleaned up.
        const auto unlock = qScopeGuard(
            [&] { QFile::setPermissions(locked.text(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });

        // Root too: its permissions say it may read the folder, but it cannot open it while it keeps to them.
        VXExploreKey key;
        {
            const Test::KeptToFilePermissions asAnyUser;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("locked.*cannot be read"));
            QCOMPARE(service().scan(locked, {}, 0, nullptr, key), kVXErrorNoAccess);
        }
        QVERIFY(!key.isSet());
        QCOMPARE(listing(known), "a");
    }

    void queriesStayWholeWhileOtherThreadsRescan()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXExploreKey a = services.scan(folder.addFile("a.jpg"));
        services.scan(folder.addFile("z.jpg"));
        const VXExploreKey key = services.scan(folder.path());

        std::atomic<int> rounds = 0;
        const auto churn = [&](const std::stop_token& inStop, const QString& inName) {
            // The result of createStack() is ignored, since the other thread may have a in a stack
            // of its own at that moment. Rounds of both threads add up in one counter.
            for (VXExploreKey stack; !inStop.stop_requested(); ++rounds) {
                const VXQtPath passing = folder.addFile(inName);
                service().createStack({a, services.scan(passing)}, stack);
                QFile::remove(passing.text());
                services.scan(folder.path());
            }
        };
        // Declared after all that churn captures, so destroyed first: a jthread requests the stop
        // and joins, also when QVERIFY2 returns early.
        const std::jthread first(churn, "m.jpg"), second(churn, "n.jpg");
        // Accepts "a z" or "[] a m z"; fails on a missing a or z, a repeated name, or a stack away
        // from its top photo a.
        const QRegularExpression whole(R"(^(\[\] )?a (m )?(n )?z$)");
        while (rounds < 100) {
            const QString names = listing(key);
            QVERIFY2(whole.match(names).hasMatch(), qPrintable(names));
        }
    }

    void aCancelledScanChangesNothing()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath photo = folder.addFile("a.jpg");
        const auto progress = VXRef<__VXProgress>::adopt(VXProgressCreate());
        // Set before the scan starts, so the outcome does not depend on timing.
        VXProgressSetCancel(progress.get(), true);
        VXExploreKey key;
        QCOMPARE(service().scan(folder.path(), {}, 0, progress.get(), key), kVXErrorCancelled);
        // The same code answers for an unknown path, as for the deleted file in
        // listsAFolderInOrder(), so this shows that the scan entered nothing.
        QCOMPARE(service().keyFromPath(photo, key), kVXErrorCancelled);
    }

    void aSessionOutlivesShutdown()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXExploreKey key = services.scan(folder.addPhoto("a.png", QColor(10, 20, 30), {4, 4}));
        // The session keeps its service usable after shutdown: known photos can still be read, but
        // no new session is granted.
        const auto session = VXRef<VXExploreServiceSession>::adopt(service().makeSession());
        VXExploreService::shutdown();
        QVERIFY(VXExploreService::isShutdown() && !VXExploreService::sharedInstanceAddRef());
        QVERIFY(!session->service()->makeSession());

        VXRef<VXExploreBaseItem> item;
        QCOMPARE(session->service()->readCopy(key, 0, *item.out(), session.get()), kVXSuccess);
        VXExplorePhotoHistogram histogram;
        QCOMPARE(dynamic_cast<VXExplorePhoto&>(*item).getHistogram(histogram), kVXSuccess);
        QCOMPARE(histogram.count(VXExplorePhotoHistogram::kGreen, 20), 16);
        // All 4 x 4 = 16 pixels have red 10, green 20 and blue 30, so in column 20 just green has
        // a count to draw.
        const QRgb bar = histogram.makeImage().pixel(20, 0);
        QVERIFY(qGreen(bar) > qRed(bar));
    }
};

} // namespace

VX_TEST_SUITE(CatalogueTest)
#include "CatalogueTest.moc"
