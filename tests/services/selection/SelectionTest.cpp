/*
 * Checks selections from the factory together with their key table, the look-ahead helpers and the
 * iterator that turns clicks and steps into changes. Small cases are written as text and compared
 * through describe; larger ones run random changes against a std::map, a second selection or the
 * heap's figures. The states 0, 1 and 2 stand for not selected, most-selected and selected. The
 * last tests let writers and listeners compete on several threads and count how often an idle bus
 * wakes.
 */
#include "SelectionSupport.h"

#include <support/Suite.h>

#include <vxwidgets/services/selection/VXKeyStateTable_p.h>
#include <vxwidgets/services/selection/VXSelectionUtils.h>
#include <vxwidgets/services/selection/VxBasicSelectionIteratorForControllers.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <span>
#include <thread>

namespace {

using namespace Test;
using SelectionListener = Listener<VXSelectionChangeMsg>;

/// The keys with their states, the most-selected key and the last-selected key, as in "a1 b2|a|a".
QString describe(IVXSelection& inSelection)
{
    VXExploreKey mostSelected;
    std::vector<VXExploreKey> keys;
    inSelection.selectedKeys(mostSelected, keys);
    VXSelectionChanges states;
    // The keys and their states are read by separate calls, so the text is consistent only while
    // nobody else changes the selection.
    for (const VXExploreKey& key : keys)
        states.emplaceBack(key, inSelection.selectedState(key));
    return text(states)
           + QString::fromStdString('|' + mostSelected.value() + '|' + inSelection.lastSelectedKey().value());
}

std::vector<VXExploreKey> keysOf(const QString& inLetters)
{
    std::vector<VXExploreKey> keys;
    for (const QChar letter : inLetters)
        keys.push_back(key(letter));
    return keys;
}

/// A batch that selects the keys "<prefix><first>" to "<prefix><last - 1>", the first of them as most-selected.
VXSelectionChanges selectingRange(const QString& inPrefix, int inFirst, int inLast)
{
    // The prefix "k" with 0 and 3 gives k0 as most-selected, then k1 and k2 as selected. An empty
    // range gives an empty batch.
    VXSelectionChanges batch;
    for (int index = inFirst; index < inLast; ++index)
        batch.emplaceBack(key(inPrefix + QString::number(index)), index == inFirst ? kVXMostSelected : kVXSelected);
    return batch;
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
/// The bytes that the process has taken from the allocator and not given back.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped on their own and are missing from uordblks, so hblkhd has to be
    // added.
    return qint64(info.uordblks + info.hblkhd);
}
#endif

#ifdef Q_OS_LINUX
/// How often each of the process's message-bus threads has gone to sleep so far, by thread id; empty while one of them
/// is awake.
QMap<QString, long> sleepsOfSleepingBuses()
{
    QMap<QString, long> sleeps;
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto read = [&](const char* inFile) {
            QFile file(tasks.filePath(task + '/' + inFile));
            // A thread may end between the listing and this read. The empty text then matches no
            // name, or no sleeping state, and causes no error.
            return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
        };
        if (read("comm").trimmed() != "VXMessageBus")
            continue;
        const QString status = read("status");
        // One bus that is awake voids the whole reading, since its count may be about to move.
        if (!status.contains(QRegularExpression(R"(State:\s+S)")))
            return {};
        // The pattern also fits the end of "nonvoluntary_ctxt_switches", but the voluntary line
        // comes first in the file and the first match counts. A thread that blocks adds one
        // voluntary switch.
        sleeps[task] = QRegularExpression(R"(voluntary_ctxt_switches:\s+(\d+))").match(status).captured(1).toLong();
    }
    return sleeps;
}
#endif

class SelectionTest : public Suite
{
    Q_OBJECT

private Q_SLOTS:
    void appliesChanges_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("applied");
        QTest::addColumn<QString>("expected");
        // Plain keys set neither the most-selected nor the last-selected key, hence the two empty
        // fields.
        QTest::newRow("plain keys, sorted") << false << "c2 a2 b2"
                                            << "a2 b2 c2||";
        // Two keys may hold state 1 at once; the role belongs to the one that got it last.
        QTest::newRow("a new primary demotes nobody") << false << "a1 b1"
                                                      << "a1 b1|b|b";
        // The state falls to 2, yet a stays the most-selected and the last-selected key.
        QTest::newRow("a demoted primary keeps its role") << false << "a1 a2"
                                                          << "a2|a|a";
        // The role is left empty and does not pass to b, while a is still remembered as
        // last-selected.
        QTest::newRow("the primary leaves") << false << "a1 b2 a0"
                                            << "b2||a";
        // State 3 changes nothing on a key that is selected or on one that is not, and c was not
        // there to be removed.
        QTest::newRow("nothing to do") << false << "a1 b3 a3 c0"
                                       << "a1|a|a";
        // The second key pushes out the first and becomes the primary, although it was asked for
        // with state 2.
        QTest::newRow("single") << true << "a1 b2"
                                << "b1|b|b";
    }
    void appliesChanges()
    {
        QFETCH(bool, single);
        QFETCH(QString, applied);
        const auto selection = single ? selectionFor({kVXSelectionTypeSingle, 0, 99}) : privateSelection();
        // Reading after every change would show a stale list of keys.
        for (const auto& [key, state] : changes(applied)) {
            selection->select(key, state, 0, false);
            describe(*selection);
        }
        QTEST(describe(*selection), "expected");

        std::vector<VXExploreKey> list;
        // Starts with a key that is not selected, so the test fails if selectedKeys adds to the
        // set and does not replace its content.
        std::unordered_set<VXExploreKey> set{key("stale")};
        selection->selectedKeys(list);
        selection->selectedKeys(set);
        QVERIFY(set == std::unordered_set(list.begin(), list.end()));
        QCOMPARE(selection->countOfSelected(), int(list.size()));
    }

    void agreesWithAPlainMapThroughRandomChanges()
    {
        const auto selection = privateSelection();
        std::map<VXExploreKey, EVXSelectionState> expected;
        // A fixed seed gives the same sequence in every run, so a failure can be repeated.
        std::minstd_rand random(1);
        for (int round = 0; round < 20'000; ++round) {
            // The range of keys widens, so that the selection is tried at every degree of fullness.
            const VXExploreKey changed = key(QString::number(random() % (8 + round / 40)));
            const auto state = EVXSelectionState(random() % 3);
            // An unseen key is added to the map here with state 0, which must equal what the
            // selection says of a key it does not hold.
            QCOMPARE(selection->selectedState(changed), expected[changed]);
            selection->select(changed, state, 0, false);
            expected[changed] = state;
        }
        // Removes the keys that were only looked up or were deselected, as the selection does not
        // list them.
        std::erase_if(expected, [](const auto& inEntry) { return inEntry.second == kVXNotSelected; });
        std::vector<VXExploreKey> keys;
        selection->selectedKeys(keys);
        // The map is ordered by key, so this checks the order of the listing as well as its
        // content.
        QVERIFY(std::ranges::equal(keys, std::views::keys(expected)));
    }

    void takesABatchAsItsChangesOneByOne()
    {
        // Batches of every length up to a few runs, that repeat keys, take some back, hold states that change nothing
        // and meet keys selected before.
        const auto batched = privateSelection();
        const auto stepped = privateSelection();
        std::minstd_rand random(2);
        for (int round = 0; round < 300; ++round) {
            VXSelectionChanges batch;
            // Few keys at first make repeats within a batch frequent; later batches spread over as
            // many as 303 keys.
            const int keys = 4 + round;
            for (int index = 0, length = round % 70; index < length; ++index)
                batch.emplaceBack(key(QString::number(random() % keys)), EVXSelectionState(random() % 7 % 4));
            batched->select(batch, 0, false);
            for (const auto& [key, state] : batch)
                stepped->select(key, state, 0, false);
            QCOMPARE(describe(*batched), describe(*stepped));
            // Six times in the 300 rounds both are cleared, so batches also meet a selection that
            // is empty but has been used.
            if (round % 50 == 49) {
                batched->clearAll(0);
                stepped->clearAll(0);
            }
        }
    }

    void rekeysAndClears()
    {
        const auto selection = privateSelection("a1 b2");
        // A key renamed to itself must stay; removing the old name after adding the new one would
        // lose it.
        selection->rekey(key("a"), key("a"));
        QCOMPARE(describe(*selection), "a1 b2|a|a");
        selection->rekey(key("a"), key("z"));
        // The new name takes over the state and both roles.
        QCOMPARE(describe(*selection), "b2 z1|z|z");
        selection->clearAll(0);
        selection->rekey(key("z"), key("y"));
        // The clear leaves z as last-selected, but z is no longer held, so renaming it has no
        // effect on that memory.
        QCOMPARE(describe(*selection), "||z");
    }

    void refillsAClearedSelectionWithOnlyTheNewKeys_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("as many again") << 5000 << 5000;
        QTest::newRow("fewer") << 5000 << 40;
        QTest::newRow("more") << 40 << 5000;
        // Here the batch is k0 to k2, and k0 is taken back again, which leaves k1 and k2.
        QTest::newRow("from one") << 1 << 3;
    }
    void refillsAClearedSelectionWithOnlyTheNewKeys()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        // The new batch overlaps the old keys, repeats some of its own and takes some back again.
        VXSelectionChanges batch = selectingRange("k", before / 2, before / 2 + after);
        for (int index = 0; index < after; index += 3)
            batch.emplaceBack(batch[index].key, index % 2 ? kVXSelected : kVXNotSelected);
        const auto fresh = privateSelection();
        fresh->select(batch, 0, false);

        const auto selection = privateSelection();
        selection->select(selectingRange("k", 0, before), 0, false);
        selection->clearAll(0);
        selection->select(batch, 0, false);
        QCOMPARE(describe(*selection), describe(*fresh));
        QCOMPARE(selection->countOfSelected(), fresh->countOfSelected());
        // Asks for the old keys one by one, because a leftover could answer here without appearing
        // in the listing.
        for (const auto& [key, state] : selectingRange("k", 0, before))
            QCOMPARE(selection->selectedState(key), fresh->selectedState(key));
    }

    void keepsAHandedOverBatchApartFromItsOwnKeys_data()
    {
        QTest::addColumn<bool>("batchChangesFirst");
        QTest::newRow("the selection changes first") << false;
        QTest::newRow("the batch changes first") << true;
    }
    void keepsAHandedOverBatchApartFromItsOwnKeys()
    {
        // A batch into an empty selection goes in whole, as the caller's list; from then on each changes alone.
        QFETCH(bool, batchChangesFirst);
        VXSelectionChanges batch = selectingRange("k", 0, 100);
        const QString handedOver = text(batch);
        const auto selection = privateSelection();
        selection->select(batch, 0, false);
        const auto changeBatch = [&] {
            // Hits k3 and then k99, both of which the selection must still hold at the end.
            batch[3].state = kVXNotSelected;
            batch.removeLast();
        };
        if (batchChangesFirst)
            changeBatch();
        // Covers three ways to change the selection: a key leaves, a key changes state, and a key
        // is renamed.
        selection->deselect(key("k1"), 0);
        selection->select(key("k7"), kVXMostSelected, 0, false);
        selection->rekey(key("k2"), key("x"));
        if (!batchChangesFirst) {
            // None of the three changes may show in the list that the caller still holds.
            QCOMPARE(text(batch), handedOver);
            changeBatch();
        }
        QCOMPARE(batch.size(), 99);
        // Of 100 keys one left; the rename from k2 to x keeps the number the same.
        QCOMPARE(selection->countOfSelected(), 99);
        // Promoting k7 moves the role but does not rewrite the state of the former primary.
        QCOMPARE(selection->selectedState(key("k0")), kVXMostSelected);
        QCOMPARE(selection->selectedState(key("k1")), kVXNotSelected);
        QCOMPARE(selection->selectedState(key("k2")), kVXNotSelected);
        QCOMPARE(selection->selectedState(key("x")), kVXSelected);
        QCOMPARE(selection->selectedState(key("k3")), kVXSelected);
        QCOMPARE(selection->selectedState(key("k99")), kVXSelected);
        QCOMPARE(selection->mostSelectedKey(), key("k7"));
    }

    void followsAHandedOverBatchThroughChanges_data()
    {
        QTest::addColumn<int>("letGoAt");
        // No round has the number -1, so this row skips the letting go.
        QTest::newRow("the caller keeps the batch") << -1;
        QTest::newRow("the caller lets go of it at once") << 0;
        QTest::newRow("the caller lets go of it among the changes") << 40;
    }
    void followsAHandedOverBatchThroughChanges()
    {
        // Keys that leave a handed-over batch are only noted until another change or a listing, so runs of them, at
        // its end and anywhere else, meet every other kind of change, listings and the batch's owner letting go.
        QFETCH(int, letGoAt);
        constexpr int kKeys = 64;
        // Optional, so that the caller's hold on the list can be ended in the middle of the run.
        std::optional<VXSelectionChanges> batch = selectingRange("k", 0, kKeys);
        std::map<VXExploreKey, EVXSelectionState> expected;
        for (const auto& [key, state] : *batch)
            expected[key] = state;
        const auto selection = privateSelection();
        selection->select(*batch, 0, false);
        std::minstd_rand random(3);
        for (int round = 0; round < 400; ++round) {
            if (round == letGoAt) {
                // With keys noted as gone, among them the last.
                for (const int number : {kKeys - 1, 5, kKeys - 2}) {
                    selection->deselect(key("k" + QString::number(number)), 0);
                    expected.erase(key("k" + QString::number(number)));
                }
                batch.reset();
            }
            const int roll = int(random() % 10);
            // Two rolls in ten pick one of the last eight keys, k63 down to k56 in turn, which
            // makes runs at the end of the batch. The others pick from k0 to k71, of which k64 to
            // k71 were not in the batch.
            const VXExploreKey changed =
                key("k" + QString::number(roll < 2 ? kKeys - 1 - round % 8 : random() % (kKeys + 8)));
            // Seven rolls in ten remove a key, and the rest may do so too, so the selection
            // shrinks between refills.
            const auto state = roll < 7 ? kVXNotSelected : EVXSelectionState(random() % 3);
            selection->select(changed, state, 0, false);
            expected[changed] = state;
            std::erase_if(expected, [](const auto& inEntry) { return inEntry.second == kVXNotSelected; });
            // Compared after each change and without a listing, since a listing would settle the
            // keys that are only noted as gone.
            QCOMPARE(selection->countOfSelected(), int(expected.size()));
            QCOMPARE(selection->selectedState(changed), state);
            // Listing only now and then leaves long stretches in which noted keys pile up.
            if (round % 37 == 36) {
                std::vector<VXExploreKey> keys;
                selection->selectedKeys(keys);
                QVERIFY(std::ranges::equal(keys, std::views::keys(expected)));
                for (const auto& [key, kept] : expected)
                    QCOMPARE(selection->selectedState(key), kept);
            }
            // A fresh batch goes into the emptied selection, so the run starts over with a list
            // shared with the caller, also in the rows that let go of the first one.
            if (round % 100 == 99) {
                selection->clearAll(0);
                expected.clear();
                batch = selectingRange("k", 0, kKeys);
                for (const auto& [key, kept] : *batch)
                    expected[key] = kept;
                selection->select(*batch, 0, false);
            }
        }
        if (batch)
            QCOMPARE(text(*batch), text(selectingRange("k", 0, kKeys)));
    }

    void keepsMemoryAcrossAClearWithinBounds_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("leaving");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a Select All of 100,000") << 100'000 << 0 << true;
        QTest::newRow("a Select All of 1,000,000") << 1'000'000 << 0 << true;
        // Only 10,000 of the 100,000 keys are left at the clear, too few to justify holding on to
        // the room.
        QTest::newRow("a batch that mostly left again") << 100'000 << 90'000 << false;
    }
    void keepsMemoryAcrossAClearWithinBounds()
    {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
        QSKIP("Reads the figures of the C library's allocator");
#else
        QFETCH(int, count);
        QFETCH(int, leaving);
        QFETCH(bool, kept);
        // Built before the first reading, so the memory of the batch itself is in every figure and
        // cancels out.
        const VXSelectionChanges batch = selectingRange("k", 0, count);
        VXSelectionChanges removals = selectingRange("k", 0, leaving);
        for (auto& change : removals)
            change.state = kVXNotSelected;
        const auto selection = privateSelection();
        selection->select(batch, 0, false);
        selection->select(removals, 0, false);

        // Each key takes some forty bytes in the table, so an allowance of eight covers the noise of other threads.
        const qint64 allowance = qint64(count) * 8;
        const qint64 filled = heapInUse();
        selection->clearAll(0);
        // Positive when the clear has returned memory to the allocator.
        const qint64 given = filled - heapInUse();
        if (!kept) {
            // At least the keys still held must be given back: 10,000 of them at forty bytes are
            // 400,000 bytes.
            QCOMPARE_GE(given, qint64(count - leaving) * 40);
            return;
        }
        QCOMPARE_LT(given, allowance);
        selection->select(batch, 0, false);
        // The refill has to fit into the room that was kept, which brings the heap back to about
        // where it was.
        QCOMPARE_LT(heapInUse() - filled, allowance);
        QCOMPARE(selection->countOfSelected(), count);
#endif
    }

    void freesTheListingOnAClear_data()
    {
        QTest::addColumn<bool>("withMostSelected");
        QTest::newRow("listed") << false;
        QTest::newRow("listed with the most-selected key") << true;
    }
    void freesTheListingOnAClear()
    {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
        QSKIP("Reads the figures of the C library's allocator");
#else
        QFETCH(bool, withMostSelected);
        constexpr int kCount = 1'000'000;
        const VXSelectionChanges batch = selectingRange("k", 0, kCount);
        const auto selection = privateSelection();
        // Taken with the batch built and the selection still empty, so the differences below
        // belong to the selection alone.
        const qint64 empty = heapInUse();
        selection->select(batch, 0, false);
        selection->clearAll(0);
        // The yardstick: what stays after a clear if the keys were not listed.
        const qint64 keptUnlisted = heapInUse() - empty;

        selection->select(batch, 0, false);
        {
            // The inner scope frees the caller's own copy of the keys before the heap is read
            // again.
            std::vector<VXExploreKey> keys;
            VXExploreKey mostSelected;
            // Both overloads are tried, as each of them must leave nothing behind.
            if (withMostSelected)
                selection->selectedKeys(mostSelected, keys);
            else
                selection->selectedKeys(keys);
            QCOMPARE(keys.size(), size_t(kCount));
        }
        selection->clearAll(0);
        // What a listed selection keeps is what an unlisted one does, give or take the noise of other threads.
        QCOMPARE_LT(heapInUse() - empty, keptUnlisted + qint64(kCount) * 8);
#endif
    }

    void keepsRoomAcrossAClearForWhatItHeld()
    {
        // Large and small batches in turn, some of which mostly leave again before the clear.
        struct Batch
        {
            int count;
            int leaving;
        };
        // The order matters, because each batch meets the room left by the one before: 1,000,000
        // keys follow 10, and 500 follow 1,000,000.
        const Batch batches[] = {{100'000, 0}, {1'000'000, 0}, {1'000'000, 0},    {10, 0},     {1'000'000, 0},
                                 {500, 0},     {100'000, 0},   {100'000, 90'000}, {10'000, 0}, {0, 0}};
        const VXSelectionChanges keys = selectingRange("k", 0, 1'000'000);
        // A view of the first keys without copying, so one list serves every batch.
        const auto first = [&](qsizetype inCount) { return std::span(keys.constData(), size_t(inCount)); };
        VXKeyStateTable table;
        for (const auto& [count, leaving] : batches) {
            for (const auto& [key, state] : first(count))
                table.set(key, state);
            for (const auto& [key, state] : first(leaving))
                table.remove(key);
            // What the table holds at the clear decides how much room it may keep, not the most it
            // ever held.
            const qsizetype held = count - leaving;

            table.clear();
            QVERIFY(table.entries().empty());
            const size_t room = table.capacity();
            // After 100,000 keys of which 90,000 left, at most 40,000 places may stay; after an
            // empty batch, at most 8.
            QCOMPARE_LE(room, size_t(std::max<qsizetype>(4 * held, 8)));
            // As many keys again take no further memory, whatever came before.
            for (const auto& [key, state] : first(held))
                table.set(key, state);
            QCOMPARE(table.capacity(), room);
            // The refill held as many keys as before, so the next batch starts from the room that
            // this clear leaves.
            table.clear();
        }
    }

    void tellsListenersAfterEachChange()
    {
        const auto selection = selectionFor({kVXSelectionTypeSecondary, 0, 4});
        QStringList log;
        const auto listener = makeRef<SelectionListener>([&](const auto& inMessages) {
            for (const auto& [type, sender, instance] : inMessages)
                log << QString("%1/%2/%3 %4").arg(type).arg(sender).arg(instance).arg(describe(*selection));
        });
        auto& shared = dynamic_cast<IVXSharedSelection&>(*selection);
        shared.addListener(listener.get());

        // Changes made with false are not announced, and neither is the rename, so the log starts
        // with sender 3.
        selection->select(changes("a1"), 1, false);
        selection->select(key("b"), kVXSelected, 2, false);
        selection->rekey(key("b"), key("c"));
        // The two changes cancel out, yet the call is still announced.
        selection->select(changes("d2 d0"), 3, true);
        // Without a state the key becomes most-selected, and a keeps its state 1.
        selection->select(key("c"), 4);
        // Announced as well, although x is not selected.
        selection->deselect(key("x"), 5);
        // A key need not be selected to be remembered as the last one, and the clear that follows
        // does not forget it.
        selection->setLastSelectedKey(key("x"), 6);
        selection->clearAll(7);
        selection->clearLastSelectedKey(8);
        shared.removedListener(listener.get());
        // Comes after the removal and must not show up in the log.
        selection->select(key("a"), 9);

        // Each entry reads type/sender/instance and then the selection. Only clearAll sends type
        // 1, the other calls send type 3.
        QCOMPARE(log, QStringList({"3/3/4 a1 c2|a|a", "3/4/4 a1 c1|c|c", "3/5/4 a1 c1|c|c", "3/6/4 a1 c1|c|x",
                                   "1/7/4 ||x", "3/8/4 ||"}));
        QCOMPARE(listener->RefCount(), 1);
    }

    void sharesByTypeAndInstance()
    {
        const auto primary = selectionFor({kVXSelectionTypePrimary, 3, 12});
        // The middle number differs and the selection is the same, so type and last number decide
        // which one is shared.
        QCOMPARE(selectionFor({kVXSelectionTypePrimary, 77, 12}), primary);
        // One reference is held here and one by the factory.
        QCOMPARE(primary->RefCount(), 2);
        // Creating, unlike getting, fails when such a selection already exists.
        QVERIFY(!factory()->createSelection({kVXSelectionTypePrimary, 3, 12}));

        // Its digits run together just as the first one's do.
        const auto lookalike = selectionFor({kVXSelectionTypePrimary, 23, 1});
        QVERIFY(lookalike && lookalike != primary);

        QVERIFY(!dynamic_cast<IVXSharedSelection*>(selectionFor({kVXSelectionTypeSingle, 0}).get()));
        // Both temporaries live until the end of the statement, so the addresses cannot agree
        // through reuse.
        QVERIFY(privateSelection() != privateSelection());
        QCOMPARE(privateSelection()->RefCount(), 1);
        QVERIFY(!selectionFor({VXSelectionTypeID(6), 0}));
    }

    void registersAHostsOwnSelection()
    {
        const auto first = privateSelection();
        const auto second = privateSelection();
        // A second reference is made and detached, because the factory takes over the one it is
        // handed.
        factory()->addSharedSelection(kVXSelectionTypeTertiary, VXRef(first).detach());
        factory()->addSharedSelection(kVXSelectionTypeTertiary, VXRef(second).detach());
        // Registering second replaced first, and the factory released its reference to it.
        QCOMPARE(first->RefCount(), 1);
        QCOMPARE(selectionFor({kVXSelectionTypeTertiary, 5}), second);

        factory()->removeSharedSelection(kVXSelectionTypeTertiary, nullptr);
        // Removal does not release the factory's reference; the test has to do so, which takes the
        // count from 2 to 1.
        QCOMPARE(second->Release(), 1);
        // With nothing registered any more, the factory makes a selection of its own.
        QVERIFY(selectionFor({kVXSelectionTypeTertiary, 5}) != second);
    }

    void looksAheadAtChanges()
    {
        const auto all = [](const VXExploreKey&) { return true; };
        const auto notC = [](const VXExploreKey& inKey) { return inKey != key("c"); };
        // Starts at a value other than zero to show that the count is set and not added to.
        int count = 7;
        VXSelectionUtils::countChanges(keysOf("ab"), changes("a0 c2 b1"), all, count);
        // Losing a counts -1 and gaining c counts +1, while b is selected already and only changes
        // state.
        QCOMPARE(count, 0);
        VXSelectionUtils::countChanges(keysOf("ab"), changes("a0 c2 b1"), notC, count);
        // The filter leaves c out, so only the loss of a remains.
        QCOMPARE(count, -1);
        // Changes are followed in order: a leaves and returns, b joins and is then promoted, c
        // joins and leaves, and d was not there. Only b adds to the count.
        QCOMPARE(VXSelectionUtils::countChanges(*privateSelection("a1"), changes("a0 a2 b2 b1 c2 c0 d0"), all), 1);
        // Two keys ask to be most-selected, and the first one is the answer.
        QCOMPARE(VXSelectionUtils::mostSelected(changes("a2 b1 c1")), key("b"));
        QVERIFY(!VXSelectionUtils::mostSelected(changes("a2")).isSet());
    }

    void stepsInDisplayOrder_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("barred");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");
        // The order is "cba", so a comes after b on display; the new primary is listed first and
        // the old one drops to 2.
        QTest::newRow("middle") << "a2 b1 c2"
                                << "cba"
                                << ""
                                << "a1 b2"
                                << "c1 b2";
        QTest::newRow("wraps") << "a2 b2 c1"
                               << "abc"
                               << ""
                               << "a1 c2"
                               << "b1 c2";
        // From a, next passes b and takes c; previous wraps to d, passes it too and also ends at
        // c.
        QTest::newRow("skips") << "a1 b2 c2 d2"
                               << "abcd"
                               << "bd"
                               << "c1 a2"
                               << "c1 a2";
        QTest::newRow("all barred") << "a1 b2 c2"
                                    << "abc"
                                    << "bc"
                                    << ""
                                    << "";
        QTest::newRow("alone") << "a1"
                               << "a"
                               << ""
                               << ""
                               << "";
        // Without a primary there is no place to step from, so no change results.
        QTest::newRow("no primary") << "a2 b2"
                                    << "ab"
                                    << ""
                                    << ""
                                    << "";
        // From a primary that is not shown, next enters at the first key and previous at the last.
        QTest::newRow("primary not on display") << "a2 b2 c2 x1"
                                                << "abc"
                                                << ""
                                                << "a1 x2"
                                                << "c1 x2";
        // Next meets a and b, both barred, and gives up before c, although c is allowed; previous
        // finds c at once.
        QTest::newRow("and the far end is not tried") << "a2 b2 c2 x1"
                                                      << "abc"
                                                      << "ab"
                                                      << ""
                                                      << "c1 x2";
    }
    void stepsInDisplayOrder()
    {
        QFETCH(QString, selected);
        QFETCH(QString, order);
        QFETCH(QString, barred);
        const auto selection = privateSelection(selected);
        int orderings = 0;
        VxBasicSelectionIteratorForControllers iterator;
        iterator.mCanSelectFunction = [&](const VXExploreKey& inKey) { return !barred.contains(inKey.show()); };
        iterator.mOrderedKeysFunction = [&](IVXSelection*) {
            ++orderings;
            return keysOf(order);
        };
        QTEST(text(iterator.findNextFromSelection(selection.get())), "next");
        QTEST(text(iterator.findPrevFromSelection(selection.get())), "previous");

        // The second pass has a function that names the neighbour directly, and it must lead to
        // the same results as the full order did.
        orderings = 0;
        iterator.mAdjacentKeyFunction = [&](IVXSelection*, const VXExploreKey& inKey, int inStep) {
            const qsizetype index = order.indexOf(inKey.show());
            // Adding the size keeps the remainder from going negative: in "abc", a step of -1 from
            // a gives (0 - 1 + 3) % 3 = 2, which is c. A key that is not on display has no
            // neighbour and gives an unset key.
            return index < 0 ? VXExploreKey() : key(order[(index + inStep + order.size()) % order.size()]);
        };
        QTEST(text(iterator.findNextFromSelection(selection.get())), "next");
        QTEST(text(iterator.findPrevFromSelection(selection.get())), "previous");
        // The full order is needed only when the primary is not on display, which is so in the
        // rows with x.
        QCOMPARE(orderings > 0, selected.contains('x'));
    }

    void turnsAClickIntoChanges_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("expected");
        // A selection that gets its first key needs a primary, so the wanted 2 becomes a 1.
        QTest::newRow("the first key is primary") << ""
                                                  << "x2"
                                                  << "x1";
        // Wanting a key as primary replaces the selection, so each of the old keys is taken out by
        // a change of its own.
        QTest::newRow("replaces") << "a1 b2"
                                  << "x1"
                                  << "x1 a0 b0";
        QTest::newRow("without a primary nothing is replaced") << "a2 b2"
                                                               << "x1"
                                                               << "x1";
        QTest::newRow("joins") << "a1 b2"
                               << "x2"
                               << "x2";
        // A key that is already selected takes the lead, and the old primary steps down but stays
        // selected.
        QTest::newRow("promotes") << "a1 b2"
                                  << "b2"
                                  << "b1 a2";
        // The role alone marks a as primary, so it is only raised to state 1 again and b stays.
        QTest::newRow("promotes a demoted primary") << "a1 b2 a2"
                                                    << "a1"
                                                    << "a1";
        QTest::newRow("already primary") << "a1 b2"
                                         << "a1"
                                         << "";
        // In the order "abc" the next selected key after b is c, which is promoted before b
        // leaves.
        QTest::newRow("the primary hands over") << "a2 b1 c2"
                                                << "b0"
                                                << "c1 b0";
        QTest::newRow("a plain key leaves") << "a2 b1"
                                            << "a0"
                                            << "a0";
        // With no other key to take over, the selection ends up empty.
        QTest::newRow("the only key leaves") << "a1"
                                             << "a0"
                                             << "a0";
        QTest::newRow("not selected") << "a1"
                                      << "x0"
                                      << "";
    }
    void turnsAClickIntoChanges()
    {
        QFETCH(QString, selected);
        QFETCH(QString, wanted);
        VxBasicSelectionIteratorForControllers iterator;
        // Needed where the primary leaves, as its successor is found in display order.
        iterator.mOrderedKeysFunction = [](IVXSelection*) { return keysOf("abc"); };
        QTEST(text(iterator.findSelectFromSelection(privateSelection(selected).get(), changes(wanted)[0])), "expected");
    }

    void movesVerticallyInsideTheSelection()
    {
        VxBasicSelectionIteratorForControllers iterator;
        const auto moveTo = [&](const QString& inSelected, const QString& inKey) {
            // Filled in advance, so the expected texts also show that old content of the list is
            // dropped.
            VXSelectionChanges list = changes("z1");
            const bool isHandled = iterator.findDownFromSelection(privateSelection(inSelected).get(), key(inKey), list);
            return (isHandled ? "inside:" : "outside:") + text(list);
        };
        QCOMPARE(moveTo("a1 b2", "b"), "inside:a2 b1");
        // No primary has to be demoted, so a single change is enough.
        QCOMPARE(moveTo("a2 b2", "b"), "inside:b1");
        QCOMPARE(moveTo("a1 b2", "x"), "outside:");
        // With one selected key the move counts as handled even for a key outside, and leaves
        // nothing to change.
        QCOMPARE(moveTo("a1", "x"), "inside:");
    }

    void iteratorRefusesWhatIsInvalid()
    {
        VxBasicSelectionIteratorForControllers iterator;
        // Announced before the call that logs it.
        expectLoggedError(1005);
        QVERIFY(iterator.findSelectFromSelection(privateSelection().get(), {}).isEmpty());
        expectLoggedError(1016);
        QVERIFY(iterator.findDeselectFromSelection(nullptr, key("a")).isEmpty());
        QVERIFY(iterator.findNextFromSelection(nullptr).isEmpty());

        QVERIFY(iterator.isSelectionValid(privateSelection().get()));
        // A selection is valid when it is empty or has a primary; "a2" holds a key but no primary.
        QVERIFY(iterator.isSelectionValid(privateSelection("a1 b2").get()));
        QVERIFY(!iterator.isSelectionValid(privateSelection("a2").get()));
        QVERIFY(!iterator.isSelectionValid(nullptr));
    }

    void staysWholeWhileThreadsChangeItAndListenersComeAndGo()
    {
        constexpr int kWriters = 4;
        constexpr int kRounds = 1000;
        const auto selection = privateSelection();
        auto& shared = dynamic_cast<IVXSharedSelection&>(*selection);

        // Keys come and go in twos, so an odd count is a change seen half done.
        std::atomic<int> faults = 0;
        // A plain int, which relies on the listener not being called by two threads at once.
        int messages = 0;
        const auto resident = makeRef<SelectionListener>([&](const auto&) {
            ++messages;
            std::vector<VXExploreKey> keys;
            selection->selectedKeys(keys);
            // Checks the listing and the count separately, because another writer may change the
            // selection between the two calls.
            faults += int(keys.size() % 2) + selection->countOfSelected() % 2;
        });
        shared.addListener(resident.get());

        const auto write = [&](unsigned inSeed) {
            std::minstd_rand random(inSeed + 1);
            for (int round = 0; round < kRounds; ++round) {
                if (random() % 50 == 0)
                    selection->clearAll(inSeed);
                else
                    selection->select(changes(QString("a%1_%2 b%1_%2").arg(random() % 20).arg(random() % 3)), inSeed,
                                      true);
            }
        };
        const auto visit = [&] {
            for (int round = 0; round < kRounds; ++round) {
                std::atomic<bool> isRemoved = false;
                // Counts a fault if a message arrives after the removal has returned.
                const auto visitor = makeRef<SelectionListener>([&](const auto&) { faults += isRemoved; });
                shared.addListener(visitor.get());
                std::this_thread::yield();
                shared.removedListener(visitor.get());
                // Set only after removedListener is back, since a delivery during the call is
                // allowed.
                isRemoved = true;
                // The visitor must be held by this reference alone again, or the selection has
                // kept one.
                faults += visitor->RefCount() != 1;
            }
        };
        {
            // The threads are joined at the end of this block, so the totals below are read when
            // nobody writes any more.
            std::vector<std::jthread> threads;
            for (int writer = 0; writer < kWriters; ++writer)
                threads.emplace_back(write, writer);
            threads.emplace_back(visit);
            threads.emplace_back(visit);
        }
        QCOMPARE(faults.load(), 0);
        // Four writers with 1000 rounds each make 4000 calls: no change is lost and none are
        // merged.
        QCOMPARE(messages, kWriters * kRounds);
    }

    void sleepsWhileNothingHappens()
    {
#ifndef Q_OS_LINUX
        QSKIP("Counts the sleeps of threads through /proc");
#else
        const auto selection = selectionFor({kVXSelectionTypePrimary, 0});
        const auto listener = makeRef<SelectionListener>([](const auto&) {});
        auto& shared = dynamic_cast<IVXSharedSelection&>(*selection);
        shared.addListener(listener.get());
        // Gives the bus something to deliver first, so that its return to sleep is part of what is
        // tested.
        selection->select(changes("a1 b2"), 0, true);

        QMap<QString, long> before;
        // Waits until a bus thread exists and all of them sleep, so the count starts from rest.
        QTRY_VERIFY(!(before = sleepsOfSleepingBuses()).isEmpty());
        // Idling is the point here: a thread that polled every 10 ms would go to sleep some thirty times meanwhile.
        QTest::qWait(300);
        const QMap<QString, long> after = sleepsOfSleepingBuses();
        shared.removedListener(listener.get());
        for (const auto& [thread, sleeps] : before.asKeyValueRange()) {
            // A bus thread that has ended meanwhile has no second figure to compare.
            if (after.contains(thread))
                QCOMPARE_LE(after[thread] - sleeps, 1);
        }
#endif
    }
};

} // namespace

VX_TEST_SUITE(SelectionTest)
#include "SelectionTest.moc"
