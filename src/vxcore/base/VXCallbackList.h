#pragma once

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// Callbacks that any thread may add, call and remove. No lock is held while one runs, so it may use the list itself.
/// Removal waits for calls on other threads, after which the callback's owner can be destroyed.
template <typename Entry>
class VXCallbackList
{
public:
    void add(Entry inEntry)
    {
        const std::scoped_lock lock(mMutex);
        mSlots.push_back(std::make_shared<Slot>(std::move(inEntry)));
    }

    template <typename Predicate>
    void removeIf(Predicate inMatches)
    {
        std::unique_lock lock(mMutex);
        const auto tail =
            std::ranges::stable_partition(mSlots, [&](const auto& inSlot) { return !inMatches(inSlot->entry); });
        const Slots removed(tail.begin(), tail.end());
        mSlots.erase(tail.begin(), tail.end());

        for (const auto& slot : removed)
            slot->isRemoved = true;
        for (const auto& slot : removed)
            mCallDone.wait(lock, [&] { return !slot->isRunningElsewhere(); });
    }

    /// Hands each entry to inCall, oldest first.
    template <typename Call>
    void forEach(Call inCall)
    {
        std::unique_lock lock(mMutex);
        for (const auto& slot : Slots(mSlots)) {
            if (slot->isRemoved)
                continue;
            slot->callers.push_back(std::this_thread::get_id());
            lock.unlock();
            inCall(slot->entry);
            lock.lock();
            slot->callers.erase(std::ranges::find(slot->callers, std::this_thread::get_id()));
            mCallDone.notify_all();
        }
    }

private:
    struct Slot
    {
        explicit Slot(Entry inEntry)
            : entry(std::move(inEntry))
        {
        }

        bool isRunningElsewhere() const
        {
            return std::ranges::any_of(callers, [](auto inCaller) { return inCaller != std::this_thread::get_id(); });
        }

        const Entry entry;
        std::vector<std::thread::id> callers;
        bool isRemoved = false;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::mutex mMutex;
    std::condition_variable mCallDone;
    Slots mSlots;
};
