/*
 * Exercises the preset store behind VXNDService through its public calls, for the most part
 * against folders created for a single test. The store is one shared instance, so the tests and
 * the VXNDUtilities functions see the same records, and tearDown opens it on an empty path to move
 * it off the folder just used. Tests save records and then open the same folder again to tell what
 * reached the disk from what was only in memory. Change messages arrive later on another thread,
 * so tests wait for them with QTRY_COMPARE and clear the log before the next change. A warning
 * that a failure will print has to be registered with QTest::ignoreMessage before the call that
 * causes it.
 */
#include <support/KeptToFilePermissions.h>
#include <support/PhotoFolder.h>
#include <support/RandomRun.h>
#include <support/Suite.h>

#include <vxcore/presets/VXNDService.h>
#include <vxcore/presets/VXNDUtilities.h>

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>

#include <QRandomGenerator>
#include <QScopeGuard>

#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

using namespace std::chrono_literals;

/// Writes down what it hears as "202 p1, 206 c1", and on which thread.
class MessageLog : public VXNDServiceListener
{
public:
    // Runs on the delivering thread after an entry is written. It is read without the lock, so set
    // it before the log is added as a listener.
    std::function<void()> onMessage;

    // One delivery may carry several messages; they are appended in the order given, so text()
    // also shows the order in which the store announced them.
    void message(const std::vector<VXNDServiceMsg>& inMessages) override
    {
        {
            // The inner scope ends before onMessage runs. A callback may call text() or clear(),
            // which take this same non-recursive mutex and would deadlock if it were still held.
            const std::scoped_lock lock(mLock);
            for (const VXNDServiceMsg& message : inMessages)
                mEntries << QStringLiteral("%1 %2").arg(message.code).arg(QString::fromStdString(message.uuid));
            mThreads.insert(QThread::currentThread());
        }
        if (onMessage)
            onMessage();
    }

    qsizetype count() const
    {
        const std::scoped_lock lock(mLock);
        return mEntries.size();
    }

    // Joins everything heard since the last clear(), across deliveries, so a comparison with "202
    // p1, 206 c1" holds whether the two came together or apart.
    QString text() const
    {
        const std::scoped_lock lock(mLock);
        return mEntries.join(u", ");
    }

    // Forgets the entries but keeps the threads, so heardOn() still answers for the whole life of
    // the log.
    void clear()
    {
        const std::scoped_lock lock(mLock);
        mEntries.clear();
    }

    // The pointers are only compared and never followed, so it does not matter whether a
    // delivering thread still exists.
    bool heardOn(QThread* inThread) const
    {
        const std::scoped_lock lock(mLock);
        return mThreads.contains(inThread);
    }

private:
    // Mutable so that the const readers can lock it while messages arrive on another thread.
    mutable std::mutex mLock;
    QStringList mEntries;
    QSet<QThread*> mThreads;
};

// Takes over the caller's reference to the iterator and runs it to its end, so the caller must not
// use or release its pointer afterwards. A null iterator gives an empty list.
template <typename Record, typename Iterator>
QStringList namesFrom(Iterator* inIterator)
{
    const auto iterator = VXRef<Iterator>::adopt(inIterator);
    QStringList names;
    Record* record = nullptr;
    while (iterator && iterator->next(record))
        names << record->name();
    return names;
}

// Returns the marker "no iterator" when none was made, which keeps that failure apart from a
// category that merely has no presets.
QStringList presetNames(const std::string& inCategory, bool inVisibleOnly)
{
    IVXNDServicePresetIterator* iterator = nullptr;
    VXNDUtilities::presetIteratorCreate(inCategory, inVisibleOnly, iterator);
    return iterator ? namesFrom<VXNDPresetWrapper>(iterator) : QStringList{"no iterator"};
}

// The test slots share mService and whatever folder it has open, so a test has to open its own
// folder before it touches records in the store.
class PresetTest : public Test::Suite
{
    Q_OBJECT

    void tearDown() override { mService->open({}); }

    // Ignores the status and gives a null string for an unknown uuid. Qt compares a null and an
    // empty string as equal, so a preset looked up this way needs a name to be told from a missing
    // one.
    QString nameOf(const std::string& inUuid) const
    {
        VXRef<VXNDPresetWrapper> preset;
        mService->getPresetCopy(inUuid, *preset.out());
        return preset ? preset->name() : QString();
    }

    // sharedInstanceAddRef has already counted a reference for the caller; adopt takes that one
    // over instead of adding a second that nothing would release.
    const VXRef<VXNDService> mService = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());

private Q_SLOTS:
    void recordsSurviveReopening()
    {
        const Test::PhotoFolder folder;
        const QString store = folder.path("store").text();
        mService->open(store);
        VXNDPresetCategory top, styles;
        styles.setParentUUID(top.uuid());
        styles.setUsage(kVXNDUsageStyle);
        styles.setType("cells");
        styles.setPluginID({"grid"});
        // The parent is not in the store yet, so the child is refused. Once top is saved, the
        // identical call succeeds: parents have to be saved before their children.
        QCOMPARE(mService->saveCategory(&styles, {}), kVXErrorBadArgument);
        QCOMPARE(mService->saveCategory(&top, {}), kVXSuccess);
        QCOMPARE(mService->saveCategory(&styles, {}), kVXSuccess);
        // This would close a ring, top under styles under top, and is refused. The stored top
        // keeps its empty parent, which the single category at the top level confirms after
        // reopening.
        top.setParentUUID(styles.uuid());
        QCOMPARE(mService->saveCategory(&top, {}), kVXErrorBadArgument);

        // The length is given because the first byte is zero and would otherwise end the text.
        // With 0xFF as well, the bytes only survive if they are stored as binary data and not as
        // text.
        const QByteArray settings("\0\xFF{", 3);
        VXNDPresetWrapper preset;
        // A uuid that reads like a path must not lead the store outside its folder; the count of
        // one file in "presets" below shows where the record went.
        preset.setUUID("../../escape");
        preset.setData(makeRef<__CFData>(settings).get());
        preset.addCategoryMembership(styles.uuid());
        QCOMPARE(mService->savePreset(&preset, false, {}), kVXSuccess);
        preset.setName("../Second");
        // The second save carries no data, yet the reopened preset still returns the three bytes:
        // with these arguments a save without data leaves the stored data alone.
        preset.setData(nullptr);
        QCOMPARE(mService->savePreset(&preset, false, {}), kVXSuccess);
        QCOMPARE(mService->savePreset(nullptr, true, {}), kVXErrorBadArgument);
        // Two saves under one uuid share one file, even though the name changed in between.
        QCOMPARE(QDir(store + "/presets").entryList(QDir::Files).size(), 1);

        QCOMPARE(mService->open(store), kVXSuccess);
        VXRef<VXNDPresetCategory> found;
        // Finding nothing counts as success and leaves the pointer null, so callers have to test
        // the pointer and not just the status.
        QCOMPARE(mService->getCategoryCopy(kVXNDUsageStyle, "cells", "other", *found.out()), kVXSuccess);
        QVERIFY(!found);
        mService->getCategoryCopy(kVXNDUsageStyle, "cells", "grid", *found.out());
        QVERIFY(found && found->parentUUID() == top.uuid());
        QCOMPARE(mService->categoriesIn({}).size(), 1u);
        const auto presets = mService->presetsIn(found->uuid());
        QCOMPARE(presets.size(), 1u);
        QCOMPARE(presets[0]->data()->value, settings);
        // presetsIn hands out copies: renaming one without saving it leaves the store's own record
        // as "../Second".
        presets[0]->setName("Unsaved");
        QCOMPARE(nameOf(preset.uuid()), "../Second");
    }

    void listsAndFindsWhatBrowsersAskFor()
    {
        const Test::PhotoFolder folder;
        const QString store = folder.path().text();
        mService->open(store);
        // Saves a category and returns its uuid, which the record has from construction. A parent
        // must be made before the category that names it, as looks is before warm.
        const auto category = [&](const QString& inName, VXNDUsage inUsage, const std::string& inParent = {}) {
            VXNDPresetCategory made;
            made.setName(inName);
            made.setType("User");
            made.setUsage(inUsage);
            made.setParentUUID(inParent);
            made.setPluginID({VXNDService::kVXRUXPluginIDTamberly});
            mService->saveCategory(&made, {});
            return made.uuid();
        };
        const std::string looks = category("Looks", kVXNDUsagePreset);
        const std::string warm = category("warm", kVXNDUsagePreset, looks);
        // getFavoritesCategoryCopy is expected to find this category below, so it is created under
        // the name constant the class provides.
        const std::string favorites = category(VXNDPresetCategory::kFavoritesCategoryName, kVXNDUsagePreset);
        const std::string styles = category("Styles", kVXNDUsageStyle);
        category("Nested style", kVXNDUsageStyle, styles);
        VXRef<VXNDPresetCategory> excluded;
        // Works on a copy, so the excluded flag reaches the store only through the save that
        // follows.
        mService->getCategoryByUUIDCopy(styles, *excluded.out());
        excluded->setExcluded(true);
        mService->saveCategory(excluded.get(), {});

        // The first entry spells out the tuple type and the others take theirs from it. The names
        // are saved out of sorted order, so the listings below must do the sorting.
        for (const auto& [name, visible, favorite] :
             {std::tuple{"A10", true, false}, {"a2", true, true}, {"Hidden", false, false}, {"b1", true, false}}) {
            VXNDPresetWrapper preset;
            preset.setName(name);
            preset.setUsage(kVXNDUsagePreset);
            preset.setVisibleToUser(visible);
            preset.setFavorite(favorite);
            preset.addCategoryMembership(looks);
            if (favorite)
                preset.addCategoryMembership(favorites);
            mService->savePreset(&preset, false, {});
        }
        QCOMPARE(mService->open(store), kVXSuccess);

        // Numbers in names count as numbers and case is ignored: a2 comes before A10 because 2 is
        // less than 10, while a comparison by character would put A10 first. "Hidden" is left out
        // because only visible presets were asked for.
        QCOMPARE(presetNames(looks, true), QStringList({"a2", "A10", "b1"}));
        QCOMPARE(presetNames(looks, false), QStringList({"a2", "A10", "b1", "Hidden"}));
        QCOMPARE(presetNames(favorites, true), QStringList({"a2"}));
        // An empty category id still yields an iterator, one without entries; otherwise the marker
        // from presetNames would appear here.
        QCOMPARE(presetNames({}, true), QStringList());
        QCOMPARE(presetNames(warm, true), QStringList());

        // Reused for the calls below. namesFrom gives up the reference every time, so the pointer
        // is stale until the next call fills it again.
        IVXNDServiceCategoryIterator* iterator = nullptr;
        // A search by type looks at the whole tree, so "Nested style" and "warm" appear next to
        // their parents.
        mService->categoriesByTypeCopy("User", iterator);
        QCOMPARE(namesFrom<VXNDPresetCategory>(iterator),
                 QStringList({"Favorites", "Looks", "Nested style", "Styles", "warm"}));
        // An empty parent means the top level, whatever the usage: five categories were saved and
        // the two nested ones are missing.
        VXNDUtilities::categoryIteratorCreate({}, iterator);
        QCOMPARE(namesFrom<VXNDPresetCategory>(iterator), QStringList({"Favorites", "Looks", "Styles"}));
        VXNDUtilities::categoryIteratorCreate(looks, iterator);
        QCOMPARE(namesFrom<VXNDPresetCategory>(iterator), QStringList({"warm"}));
        // Unlike the search by type, this one stays at the top level: "Nested style" has the right
        // usage and plug-in but is not listed. "Styles" is listed although it is marked excluded.
        mService->categoriesByUsageCopy(kVXNDUsageStyle, VXNDService::kVXRUXPluginIDTamberly, iterator);
        QCOMPARE(namesFrom<VXNDPresetCategory>(iterator), QStringList({"Styles"}));
        mService->categoriesByUsageCopy(kVXNDUsageStyle, VXNDService::kVXRUXPluginIDCorvane, iterator);
        QCOMPARE(namesFrom<VXNDPresetCategory>(iterator), QStringList());
        // An empty plug-in id matches without regard to the plug-in, while the id of another
        // plug-in above matched nothing.
        mService->categoriesByUsageCopy(kVXNDUsageStyle, {}, iterator);
        QCOMPARE(namesFrom<VXNDPresetCategory>(iterator), QStringList({"Styles"}));

        VXRef<VXNDPresetCategory> found;
        // Lookup by name is exact about case, so "Warm" does not find "warm". The next lookup
        // fails because the usage differs, although the name exists.
        QCOMPARE(mService->getCategoryByNameCopy("User", "Warm", *found.out(), kVXNDUsagePreset), kVXSuccess);
        QVERIFY(!found);
        mService->getCategoryByNameCopy("User", "Styles", *found.out(), kVXNDUsagePreset);
        QVERIFY(!found);
        mService->getCategoryByNameCopy("User", "Styles", *found.out(), kVXNDUsageStyle);
        QVERIFY(found && found->isExcluded());
        QCOMPARE(VXNDUtilities::getFavoritesCategoryCopy(*found.out()), kVXSuccess);
        QCOMPARE(found ? found->uuid() : std::string(), favorites);
        QCOMPARE(VXNDUtilities::getCategoryName(warm), "warm");
        QCOMPARE(VXNDUtilities::getCategoryName("none"), QString());
        QVERIFY(VXNDUtilities::hasCategories(looks));
        QVERIFY(!VXNDUtilities::hasCategories(warm));
        // False although the store has three categories at the top: here an empty id is not taken
        // as the top level, unlike in categoryIteratorCreate.
        QVERIFY(!VXNDUtilities::hasCategories({}));

        const auto presets = mService->presetsIn(favorites);
        QVERIFY(presets.size() == 1 && presets[0]->isFavorite());
        bool unique = false;
        // Presets hidden from the user take up names too.
        QCOMPARE(mService->isNameUnique("Hidden", kVXNDUsagePreset, unique), kVXSuccess);
        QVERIFY(!unique);
        // Names that differ only in case count as different, even though the listings ignore case
        // when they sort.
        mService->isNameUnique("hidden", kVXNDUsagePreset, unique);
        QVERIFY(unique);
        // Reset so that the true expected next can only come from the call and not from the answer
        // before it. The same name is free under another usage.
        unique = false;
        mService->isNameUnique("Hidden", kVXNDUsageStyle, unique);
        QVERIFY(unique);
        QCOMPARE(mService->isNameUnique({}, kVXNDUsagePreset, unique), kVXErrorBadArgument);
    }

    void categoryPreviewsAreKeptAsPictures()
    {
        const Test::PhotoFolder folder;
        mService->open(folder.path().text());
        VXNDPresetCategory category;
        mService->saveCategory(&category, {});
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::darkCyan);

        QImage read;
        // A category without a preview reads as success with a null image. An error is kept for a
        // preview that exists and cannot be read.
        QCOMPARE(mService->readCategoryPreview(category.uuid(), read), kVXSuccess);
        QVERIFY(read.isNull());
        QCOMPARE(mService->writeCategoryPreview("none", picture, {}), kVXErrorNotFound);
        QCOMPARE(mService->writeCategoryPreview(category.uuid(), picture, {}), kVXSuccess);
        // Opening the folder again makes the picture come from the disk and not from anything held
        // since the write.
        mService->open(folder.path().text());
        QCOMPARE(mService->readCategoryPreview(category.uuid(), read), kVXSuccess);
        // The decoded image may use another pixel format, and images of different formats do not
        // compare equal, so it is converted first.
        QCOMPARE(read.convertToFormat(picture.format()), picture);

        // Writing a null image removes the preview, and the reopened store confirms that it stays
        // removed.
        QCOMPARE(mService->writeCategoryPreview(category.uuid(), {}, {}), kVXSuccess);
        mService->open(folder.path().text());
        mService->readCategoryPreview(category.uuid(), read);
        QVERIFY(read.isNull());
    }

    void aPreviewThatCannotBeReadSaysSoAtEveryRead()
    {
        const Test::PhotoFolder folder;
        mService->open(folder.path().text());
        VXNDPresetCategory category;
        mService->saveCategory(&category, {});
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::darkCyan);
        QCOMPARE(mService->writeCategoryPreview(category.uuid(), picture, {}), kVXSuccess);
        // Finds the preview file without relying on how the store names it. The second hasNext
        // check makes sure there is just one, so the right file gets damaged.
        QDirIterator pngs(folder.path().text(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(pngs.hasNext());
        const QString file = pngs.next();
        QVERIFY(!pngs.hasNext());
        const QByteArray good = [&] {
            QFile in(file);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        }();
        // True only if the file opened and took all the bytes. The file is closed on return, so
        // the store reads finished content.
        const auto overwrite = [&](const QByteArray& inBytes) {
            QFile out(file);
            return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(inBytes) == inBytes.size();
        };
        // Keeps the first third of the bytes, which leaves a file that is there but cannot be
        // decoded. The store is then reopened so that it cannot answer with the picture it was
        // given.
        QVERIFY(overwrite(good.left(good.size() / 3)));
        mService->open(folder.path().text());

        // Starts with a valid picture so that the null check shows the failed read cleared it.
        QImage read = picture;
        // The second attempt matters: if the first failure were remembered as "no preview", it
        // would return success with a null image. ignoreMessage covers one message per call, so it
        // is repeated inside the loop.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error 1001 in .*png"));
            QCOMPARE(mService->readCategoryPreview(category.uuid(), read), kVXErrorBadData);
            QVERIFY(read.isNull());
        }
        QVERIFY(overwrite(good));
        // The folder is not opened again in between, so the store has to go back to the repaired
        // file by itself.
        QCOMPARE(mService->readCategoryPreview(category.uuid(), read), kVXSuccess);
        QCOMPARE(read.convertToFormat(picture.format()), picture);
    }

    void listenersHearOfEachChangeLaterOnAThreadOfTheStore()
    {
        const Test::PhotoFolder folder;
        mService->open(folder.path().text());
        VXNDPresetCategory first, second;
        first.setUUID("c1");
        second.setUUID("c2");
        mService->saveCategory(&first, {});
        const auto log = makeRef<MessageLog>();
        // Added after c1 is saved, so the first entry expected is the one for c2.
        mService->addListener(log.get());

        mService->saveCategory(&second, {});
        // In this test a category saved for the first time gives 207, and saving it again gives
        // 205.
        QTRY_COMPARE(log->text(), "207 c2");
        log->clear();
        second.setVisibleToUser(false);
        mService->saveCategory(&second, {});
        QTRY_COMPARE(log->text(), "205 c2");
        log->clear();

        VXNDPresetWrapper preset;
        preset.setUUID("p1");
        preset.addCategoryMembership("c1");
        mService->savePreset(&preset, false, {});
        // A new preset is announced first, then the category whose listing it joined.
        QTRY_COMPARE(log->text(), "202 p1, 206 c1");
        log->clear();
        preset.setFavorite(true);
        mService->savePreset(&preset, true, {});
        // Changing only the favorite flag does not touch a category listing, so no 206 follows.
        QTRY_COMPARE(log->text(), "202 p1");
        log->clear();
        preset.removeCategoryMembership("c1");
        preset.addCategoryMembership("c2");
        mService->savePreset(&preset, true, {});
        // A move from c1 to c2 names both categories, the one entered before the one left.
        QTRY_COMPARE(log->text(), "202 p1, 206 c2, 206 c1");
        log->clear();
        preset.setName("Renamed");
        mService->savePreset(&preset, true, {});
        // A new name does affect the listing, so the category is announced although membership
        // stayed the same.
        QTRY_COMPARE(log->text(), "202 p1, 206 c2");
        log->clear();

        QCOMPARE(mService->deletePreset("p1", {}), kVXSuccess);
        QTRY_COMPARE(log->text(), "204 p1, 206 c2");
        log->clear();
        QVERIFY(mService->presetsIn("c2").empty());
        QCOMPARE(mService->deletePreset("p1", {}), kVXErrorNotFound);
        mService->writeCategoryPreview("c1", QImage(2, 2, QImage::Format_RGB32), {});
        // Writing a preview counts as a change to the category and gives the same code as saving
        // it again.
        QTRY_COMPARE(log->text(), "205 c1");
        log->clear();
        // The log keeps its threads through clear(), so this covers all deliveries so far.
        QVERIFY(!log->heardOn(QThread::currentThread()));

        // A failed change is not announced: the sentinel hears of what follows, the log of nothing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error 1011"));
        QVERIFY(QDir(folder.path().text()).rename("presets", "moved"));
        folder.addFile("presets");
        VXNDPresetWrapper unsaved;
        QCOMPARE(mService->savePreset(&unsaved, false, {}), kVXErrorWriteFailed);
        // An empty log alone could mean that a message is still on its way. Waiting until the
        // sentinel hears of a later change gives a point at which the log can be checked.
        const auto sentinel = makeRef<MessageLog>();
        mService->addListener(sentinel.get());
        mService->removeListener(log.get());
        mService->saveCategory(&first, {});
        QTRY_COMPARE(sentinel->text(), "205 c1");
        sentinel->clear();
        QCOMPARE(log->count(), 0);
        mService->removeListener(sentinel.get());
        // Only the test's own reference remains, so the store let go of its reference when the
        // listener was removed.
        QCOMPARE(log->RefCount(), 1);
    }

    void removingAListenerWaitsForItsDelivery()
    {
        QSemaphore entered;
        QSemaphore mayLeave;
        const auto log = makeRef<MessageLog>();
        // Reports that a delivery has begun and then holds it open. The wait is limited to 30
        // seconds because a failed check returns from the test without releasing mayLeave, and the
        // delivery would otherwise never end.
        log->onMessage = [&] {
            entered.release();
            mayLeave.tryAcquire(1, 30'000);
        };
        mService->addListener(log.get(), 0);
        VXNDPresetCategory category;
        mService->saveCategory(&category, {});
        QVERIFY(entered.tryAcquire(1, 30'000));

        // Removal is expected to block, so it runs on its own thread while this one stays free to
        // let the delivery finish.
        auto removal = std::async(std::launch::async, [&] { mService->removeListener(log.get()); });
        // A timeout is the result wanted here: after 30 ms the removal is still waiting for the
        // delivery held open above. Only after mayLeave is released may get() return.
        QCOMPARE(removal.wait_for(30ms), std::future_status::timeout);
        mayLeave.release();
        removal.get();
        QCOMPARE(log->RefCount(), 1);
    }

    void changesFromSeveralThreadsKeepListingsAndMessagesInStep_data() { Test::addSeedRows(); }
    // Three writers save, move and delete presets while this thread keeps listing them. Afterwards
    // both the listings and the last message heard for every preset must agree with what the
    // writers noted down. The seed fixes what each writer does, but not how the threads
    // interleave.
    void changesFromSeveralThreadsKeepListingsAndMessagesInStep()
    {
        QFETCH(quint32, seed);
        const Test::PhotoFolder folder;
        mService->open(folder.path().text());
        const std::vector<std::string> categories{"c0", "c1", "c2"};
        for (const std::string& uuid : categories) {
            VXNDPresetCategory category;
            category.setUUID(uuid);
            mService->saveCategory(&category, {});
        }
        // The last code heard per preset uuid. Later entries overwrite earlier ones, so a save and
        // a delete announced in the wrong order would leave the wrong code here.
        std::map<std::string, QString> lastHeard;
        std::mutex heardLock;
        const auto log = makeRef<MessageLog>();
        log->onMessage = [&] {
            const std::scoped_lock lock(heardLock);
            // An entry such as "202 w1-5" splits into the code, its first three characters, and
            // the uuid from the fifth on. Category messages are skipped.
            for (const QString& entry : log->text().split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
                if (entry.startsWith(u"202") || entry.startsWith(u"204"))
                    lastHeard[entry.mid(4).toStdString()] = entry.left(3);
            }
            log->clear();
        };
        mService->addListener(log.get());

        // Each writer owns its presets, and keeps the category each one should be in, or none once deleted.
        constexpr int kWriters = 3;
        // Sized before the threads start, so it never moves, and each thread touches only its own
        // map; that is why no lock is needed.
        std::vector<std::map<std::string, std::string>> expected(kWriters);
        std::atomic<int> finished = 0;
        std::vector<std::thread> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            // The writer number is captured by value because the loop goes on changing it while
            // the thread runs.
            writers.emplace_back([&, writer] {
                // Gives every writer its own sequence: seed 2 leads to 62, 63 and 64.
                QRandomGenerator random(seed * 31 + writer);
                for (int step = 0; step < 100; ++step) {
                    const std::string uuid = QStringLiteral("w%1-%2").arg(writer).arg(random.bounded(8)).toStdString();
                    // Creates an empty entry for a uuid not met before, and empty means not in the
                    // store. The first step on a uuid is therefore a save, and later about one
                    // step in four deletes it.
                    std::string& category = expected[writer][uuid];
                    if (!category.empty() && random.bounded(4) == 0) {
                        mService->deletePreset(uuid, {});
                        category.clear();
                        continue;
                    }
                    VXNDPresetWrapper preset;
                    preset.setUUID(uuid);
                    preset.setName(QStringLiteral("Preset %1").arg(random.bounded(1000)));
                    // May pick another category than before, so saving also moves presets between
                    // categories while they are being listed.
                    category = categories[random.bounded(int(categories.size()))];
                    preset.addCategoryMembership(category);
                    mService->savePreset(&preset, true, {});
                }
                ++finished;
            });
        }
        // A failed check returns from the test early, and destroying a thread that is still
        // joinable ends the whole program. Declared after the data the writers use, the guard
        // joins them before that data goes.
        const auto joinAll = qScopeGuard([&] {
            for (std::thread& thread : writers)
                thread.join();
        });
        // Meanwhile listings hand out whole copies, whatever the writers do.
        do {
            for (const std::string& category : categories) {
                for (const QString& name : presetNames(category, false))
                    QVERIFY(name.startsWith(u"Preset "));
            }
        } while (finished < kWriters);

        // The joins come before expected is read, since the writers change it without a lock.
        // Emptying the vector leaves the guard nothing to join a second time.
        for (std::thread& thread : writers)
            thread.join();
        writers.clear();

        std::map<std::string, QString> wanted;
        for (const std::string& category : categories) {
            std::set<std::string> listed, owned;
            for (const VXRef<VXNDPresetWrapper>& preset : mService->presetsIn(category))
                listed.insert(preset->uuid());
            for (const auto& owner : expected) {
                for (const auto& [uuid, inCategory] : owner) {
                    if (inCategory == category)
                        owned.insert(uuid);
                    // A uuid enters the map only with a save, so an empty category means it was
                    // deleted last and 204 must be its final message; otherwise it is 202.
                    wanted[uuid] = inCategory.empty() ? "204" : "202";
                }
            }
            QCOMPARE(listed, owned);
        }
        // Messages may still be on their way after the writers end. The lock is taken afresh for
        // each poll, so deliveries can get in between.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     const std::scoped_lock lock(heardLock);
                                     return lastHeard == wanted;
                                 }()),
                                 10'000);
        // Removal waits for a delivery in progress, so the callback is no longer running when the
        // locals it captured go out of scope.
        mService->removeListener(log.get());
    }

    void aRecordThatRefusesAFileStaysAsItWas_data()
    {
        QTest::addColumn<bool>("isPreset");
        QTest::addColumn<QByteArray>("json");
        const auto add = [](const char* inName, bool inPreset, const char* inJson) {
            QTest::newRow(inName) << inPreset << QByteArray(inJson);
        };
        // The fields common to both kinds of record are tried on each; the rows after the loop
        // cover fields tested on one kind only.
        for (const bool preset : {true, false}) {
            const QByteArray kind = preset ? "preset, " : "category, ";
            const auto row = [&](const char* inName, const char* inJson) { add(kind + inName, preset, inJson); };
            row("empty object", "{}");
            row("no uuid", R"({"name": "Other"})");
            row("empty uuid", R"({"uuid": "", "name": "Other"})");
            row("uuid a number", R"({"uuid": 7, "name": "Other"})");
            row("uuid an object", R"({"uuid": {"id": "x"}})");
            row("name a number", R"({"uuid": "other", "name": 12})");
            row("usage a text", R"({"uuid": "other", "usage": "2"})");
            row("usage a fraction", R"({"uuid": "other", "usage": 2.5})");
            row("plug-ins a text", R"({"uuid": "other", "plugins": "grid"})");
            row("plug-in a number", R"({"uuid": "other", "plugins": ["grid", 3]})");
            row("visible a text", R"({"uuid": "other", "visible": "false"})");
        }
        add("preset, categories an object", true, R"({"uuid": "other", "categories": {"c": 1}})");
        add("preset, category a number", true, R"({"uuid": "other", "categories": ["c", 1]})");
        add("preset, factory a number", true, R"({"uuid": "other", "factory": 1})");
        add("preset, favourite a text", true, R"({"uuid": "other", "favorite": "yes"})");
        add("preset, data a number", true, R"({"uuid": "other", "data": 12})");
        add("preset, data not base64", true, R"({"uuid": "other", "data": "%%%"})");
        add("preset, bad data and no uuid", true, R"({"name": "Other", "data": "QUJD"})");
        add("category, parent a number", false, R"({"uuid": "other", "parent": 4})");
        add("category, type an array", false, R"({"uuid": "other", "type": ["User"]})");
        add("category, excluded a text", false, R"({"uuid": "other", "excluded": "true"})");
    }

    void aRecordThatRefusesAFileStaysAsItWas()
    {
        QFETCH(bool, isPreset);
        QFETCH(QByteArray, json);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        // Text that fails to parse also gives an empty object, which would be refused for having
        // no uuid. This check stops a mistyped row from passing for that reason.
        QVERIFY(!object.isEmpty() || json == "{}");

        // Both records are filled with recognizable values, so a field overwritten before the
        // refusal would show up in the comparison.
        VXNDPresetWrapper preset;
        preset.setName("Kept");
        preset.setUsage(kVXNDUsageStyle);
        preset.setPluginID({"grid"});
        preset.setVisibleToUser(false);
        preset.addCategoryMembership("looks");
        preset.setFavorite(true);
        preset.setData(makeRef<__CFData>(QByteArray("settings")).get());
        VXNDPresetCategory category;
        category.setName("Kept");
        category.setParentUUID("top");
        category.setType("User");
        category.setExcluded(true);
        // With the cast, both branches yield a reference to the common base, so record is the
        // object itself and not a copy.
        VXNDRecord& record = isPreset ? static_cast<VXNDRecord&>(preset) : category;

        // Compares all that a record writes out, so a refusal has to happen before anything is
        // changed.
        const QJsonObject before = record.toJson();
        QVERIFY(!record.fromJson(object));
        QCOMPARE(record.toJson(), before);
    }

    void aRecordReadsWhatItWrote()
    {
        VXNDPresetWrapper preset;
        preset.setName("Warm");
        preset.setUsage(kVXNDUsagePreset);
        preset.setPluginID({"grid", "strip"});
        preset.addCategoryMembership("looks");
        preset.setFactory(true);
        preset.setData(makeRef<__CFData>(QByteArray("\0\xFF", 2)).get());
        VXNDPresetWrapper read;
        QVERIFY(read.fromJson(preset.toJson()));
        QCOMPARE(read.toJson(), preset.toJson());

        // What an older file leaves out takes its usual value, and replaces what the record held.
        QVERIFY(read.fromJson(QJsonDocument::fromJson(R"({"uuid": "old", "name": "Old", "usage": 2})").object()));
        QCOMPARE(read.uuid(), "old");
        // Before this read the record was a factory preset with data and a membership, so these
        // checks show that old values are cleared and not merged.
        QVERIFY(read.isVisibleToUser() && !read.isFactory() && !read.data() && read.categoryMemberships().empty());

        VXNDPresetCategory category;
        category.setParentUUID("top");
        category.setType("User");
        VXNDPresetCategory readCategory;
        QVERIFY(readCategory.fromJson(category.toJson()));
        QCOMPARE(readCategory.toJson(), category.toJson());
    }

    void copiesOfAFileGoAndChangeWithIt()
    {
        const Test::PhotoFolder folder;
        const QString store = folder.path().text();
        mService->open(store);
        VXNDPresetWrapper preset;
        preset.setName("Warm");
        VXNDPresetWrapper kept;
        kept.setName("Kept");
        VXNDPresetCategory category;
        category.setName("Looks");
        QCOMPARE(mService->savePreset(&preset, true, {}), kVXSuccess);
        QCOMPARE(mService->savePreset(&kept, true, {}), kVXSuccess);
        QCOMPARE(mService->saveCategory(&category, {}), kVXSuccess);
        // Copies such as a sync tool leaves, sorting before and after the store's own file.
        const auto copyAll = [&](const QString& inSubfolder) {
            // The list of names is taken before copies are added, so the copies are not copied
            // again.
            QDir files(store + u'/' + inSubfolder);
            for (const QString& name : files.entryList(QDir::Files)) {
                const QByteArray bytes = folder.read(inSubfolder + u'/' + name);
                folder.addFile(inSubfolder + "/0 copy of " + name, bytes);
                folder.addFile(inSubfolder + "/" + name + " (copy).json", bytes);
            }
        };
        copyAll("presets");
        copyAll("categories");
        // Three files now hold each uuid, and that alone is not an error.
        QCOMPARE(mService->open(store), kVXSuccess);

        preset.setName("Cool");
        QCOMPARE(mService->savePreset(&preset, true, {}), kVXSuccess);
        category.setName("Films");
        QCOMPARE(mService->saveCategory(&category, {}), kVXSuccess);
        QCOMPARE(mService->open(store), kVXSuccess);
        // Had a stale copy survived the save, it could win when the folder is read again and bring
        // back "Warm".
        QCOMPARE(nameOf(preset.uuid()), "Cool");
        QCOMPARE(VXNDUtilities::getCategoryName(category.uuid()), "Films");
        QCOMPARE(QDir(store + "/categories").entryList(QDir::Files).size(), 1);

        // Saving reduced the files of preset from three to one; the three of kept have not been
        // touched yet, which makes four.
        QCOMPARE(QDir(store + "/presets").entryList(QDir::Files).size(), 4);

        // Deleting has to remove all three files, or the next open would bring the preset back
        // from a copy.
        QCOMPARE(mService->deletePreset(kept.uuid(), {}), kVXSuccess);
        QCOMPARE(nameOf(kept.uuid()), QString());
        QCOMPARE(mService->open(store), kVXSuccess);
        QCOMPARE(nameOf(kept.uuid()), QString());
        QCOMPARE(nameOf(preset.uuid()), "Cool");
        QCOMPARE(QDir(store + "/presets").entryList(QDir::Files).size(), 1);
    }

    void categoriesThatNameEachOtherAsParentAreListedAtTheTop()
    {
        const Test::PhotoFolder folder;
        // The parents here form a ring of a and b, a category inside itself (e), and one with an
        // unknown parent (f). Only d hangs below an existing category in the usual way.
        folder.addFile("categories/a.json", R"({"uuid": "a", "name": "A", "parent": "b", "usage": 2})");
        folder.addFile("categories/b.json", R"({"uuid": "b", "name": "B", "parent": "a", "usage": 2})");
        folder.addFile("categories/c.json", R"({"uuid": "c", "name": "C", "usage": 2})");
        folder.addFile("categories/d.json", R"({"uuid": "d", "name": "D", "parent": "a", "usage": 2})");
        folder.addFile("categories/e.json", R"({"uuid": "e", "name": "E", "parent": "e", "usage": 2})");
        folder.addFile("categories/f.json", R"({"uuid": "f", "name": "F", "parent": "lost", "usage": 2})");
        QCOMPARE(mService->open(folder.path().text()), kVXSuccess);

        const auto listed = [&](const std::string& inParent) {
            IVXNDServiceCategoryIterator* iterator = nullptr;
            mService->categoriesInCopy(inParent, iterator);
            return namesFrom<VXNDPresetCategory>(iterator);
        };
        // Each category is listed once, so that a walk down the tree reaches all of them and ends.
        QCOMPARE(listed({}), (QStringList{"A", "B", "C", "E", "F"}));
        // D stays under A although A is part of the ring; only the members of the ring move to the
        // top.
        QCOMPARE(listed("a"), QStringList{"D"});
        // A names b as its parent but is already listed at the top, so it must not appear here
        // too.
        QCOMPARE(listed("b"), QStringList());
        QCOMPARE(listed("e"), QStringList());
        QVERIFY(mService->hasCategories("a"));
        QVERIFY(!mService->hasCategories("b"));
        QVERIFY(!mService->hasCategories("e"));
        IVXNDServiceCategoryIterator* iterator = nullptr;
        // The listing by usage follows the same rule, so D is left out as nested although its
        // usage matches.
        mService->categoriesByUsageCopy(kVXNDUsagePreset, {}, iterator);
        QCOMPARE(namesFrom<VXNDPresetCategory>(iterator), (QStringList{"A", "B", "C", "E", "F"}));
    }

    void failuresCostNothingElse()
    {
        const Test::PhotoFolder folder;
        folder.addFile("presets/corrupt.json", "{\"uuid\": ");
        folder.addFile("categories/orphan.json", R"({"uuid": "orphan", "parent": "lost"})");
        folder.addFile("presets/good.json", "{\"uuid\": \"good\", \"name\": \"Old\"}");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("corrupt.json"));
        // One unreadable file makes open report an error, but the other records are loaded and
        // usable.
        QCOMPARE(mService->open(folder.path().text()), kVXErrorBadData);
        QCOMPARE(nameOf("good"), "Old");
        // The category whose parent does not exist appears at the top level and so stays
        // reachable.
        QCOMPARE(mService->categoriesIn({}).size(), 1u);

        // A file in the folder's place makes saving fail, whatever the user's rights.
        QVERIFY(QDir(folder.path().text()).rename("presets", "moved"));
        folder.addFile("presets");
        VXNDPresetWrapper preset;
        preset.setUUID("good");
        preset.setName("New");
        // The warning must name both the file and the text passed as the last argument of the
        // save.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("good.json.*the test"));
        QCOMPARE(mService->savePreset(&preset, true, "the test"), kVXErrorWriteFailed);
        // The failed save must not change the record in memory either, or the store would show a
        // name that is not on disk.
        QCOMPARE(nameOf("good"), "Old");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("presets.*cannot be read"));
        // By now "presets" is a plain file, so this asks the store to open something that is not a
        // folder.
        QCOMPARE(mService->open(folder.path("presets").text()), kVXErrorNoAccess);
    }

    void refusesAFolderOfPresetsThatCannotBeOpened()
    {
        const Test::PhotoFolder folder;
        folder.addFile("presets/good.json", R"({"uuid": "good", "name": "Old"})");
        const QString presets = folder.path("presets").text();
        QFile::setPermissions(presets, {});
        // Restores the rights on every way out. It is declared after folder and so runs first,
        // while the folder still exists to be unlocked and removed.
        const auto unlock = qScopeGuard(
            [&] { QFile::setPermissions(presets, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });

        // An unreadable folder would read as one without presets, and the store would open empty without a word.
        const Test::KeptToFilePermissions asAnyUser;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("presets.*cannot be read"));
        QCOMPARE(mService->open(folder.path().text()), kVXErrorNoAccess);
    }

    void aFullDiskLeavesTheOldFileWhole()
    {
#ifdef Q_OS_UNIX
        const Test::PhotoFolder folder;
        mService->open(folder.path().text());
        VXNDPresetWrapper preset;
        preset.setName("Old");
        QCOMPARE(mService->savePreset(&preset, true, {}), kVXSuccess);

        preset.setName("New");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error 1011"));
        // Limits files written by this process to 10 bytes, which stands in for a full disk. Only
        // the soft limit is lowered; the hard one is kept, so the usual value can be set again.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tiny{10, usual.rlim_max};
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error the store can report.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        // The status is checked only after the limit and the handler are restored, because a
        // failed check returns at once and would leave both in force for later tests.
        const VXErrorStatus status = mService->savePreset(&preset, true, {});
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);

        QCOMPARE(status, kVXErrorWriteFailed);
        // Opening again reads the file from disk: it must still be complete and hold the old name,
        // so a failed save may not cut it short.
        QCOMPARE(mService->open(folder.path().text()), kVXSuccess);
        QCOMPARE(nameOf(preset.uuid()), "Old");
#else
        QSKIP("Needs a limit on the size of files");
#endif
    }
};

} // namespace

VX_TEST_SUITE(PresetTest)
#include "PresetTest.moc"
