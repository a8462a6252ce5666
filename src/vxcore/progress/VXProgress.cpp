/*
 * Keeps the state of one task and reports its steps to callbacks. The calls that begin or update
 * something first change the state under the mutex; then report() calls the owner and after it the
 * observers with the mutex free, so callbacks can use the getters. The task gets back success, the
 * first failure or a cancel. Given a null progress, getters answer with empty values, and calls
 * that set or report do nothing.
 */
#include <vxcore/progress/VXProgress.h>

#include <vxcore/base/VXCallbackList.h>

#include <mutex>

namespace {

struct State
{
    VXSharedPtrC<CFStringRef> title;
    VXSharedPtrC<CFStringRef> stageName;
    int stage = 0;
    int stages = 0;
    int stageCount = 0;
    int stageValue = 0;
    bool isCancelled = false;
    void* context = nullptr;
};

struct Observer
{
    bool operator==(const Observer&) const = default;

    VXProgressObserverCB callback;
    void* context;
};

struct Progress final : __VXProgress
{
    std::mutex mutex;
    State state;
    VXCallbackList<VXProgressOwnerCB> owner;
    VXCallbackList<Observer> observers;
};

Progress& progressOf(__VXProgress* inProgress)
{
    return static_cast<Progress&>(*inProgress);
}

// The value is copied out before the lock is released. A null progress gives 0, false or an empty
// pointer, depending on the field.
template <typename Value>
Value read(__VXProgress* inProgress, Value State::*inField)
{
    if (!inProgress)
        return {};
    const std::scoped_lock lock(progressOf(inProgress).mutex);
    return progressOf(inProgress).state.*inField;
}

// The change runs with the mutex held, and the mutex isn't recursive: calling a getter from it
// would deadlock.
template <typename Change>
void change(__VXProgress* inProgress, Change inChange)
{
    if (!inProgress)
        return;
    const std::scoped_lock lock(progressOf(inProgress).mutex);
    inChange(progressOf(inProgress).state);
}

VXErrorStatus report(__VXProgress* inProgress, VXProgressCmdType inCommand)
{
    if (!inProgress)
        return kVXSuccess;

    // A callback may end the progress and drop what was the last reference.
    const VXRef progress(&progressOf(inProgress));

    VXErrorStatus status = kVXSuccess;
    // A failure is only noted here and doesn't tell forEach() to stop; if the owner fails and then
    // an observer, the owner's status is kept.
    const auto keepFirstFailure = [&](VXErrorStatus inStatus) {
        if (status == kVXSuccess)
            status = inStatus;
    };
    progress->owner.forEach([&](VXProgressOwnerCB inCallback) { keepFirstFailure(inCallback(inProgress, inCommand)); });
    progress->observers.forEach([&](const Observer& inObserver) {
        keepFirstFailure(inObserver.callback(inProgress, inCommand, inObserver.context));
    });
    // Read after the callbacks, so a cancel that one of them sets counts in this very report, and
    // it replaces even a failure.
    return VXProgressGetCancel(inProgress) ? kVXErrorCancelled : status;
}

} // namespace

__VXProgress* VXProgressCreate()
{
    return new Progress;
}

void VXProgressRetain(__VXProgress* inProgress)
{
    CFRetain(inProgress);
}

void VXProgressRelease(__VXProgress* inProgress)
{
    CFRelease(inProgress);
}

void VXProgressSetCB(__VXProgress* inProgress, VXProgressOwnerCB inCallback, void* inContext)
{
    if (!inProgress)
        return;
    // The old owner leaves before the context changes and the new one joins after, so a report
    // that begins in between finds no owner rather than one with the wrong context. A null
    // callback leaves the progress without an owner.
    progressOf(inProgress).owner.removeIf([](VXProgressOwnerCB) { return true; });
    change(inProgress, [&](State& ioState) { ioState.context = inContext; });
    if (inCallback)
        progressOf(inProgress).owner.add(inCallback);
}

void* VXProgressGetContext(__VXProgress* inProgress)
{
    return read(inProgress, &State::context);
}

void VXProgressAddCB(__VXProgress* inProgress, VXProgressObserverCB inCallback, void* inContext)
{
    if (inProgress && inCallback)
        progressOf(inProgress).observers.add({inCallback, inContext});
}

void VXProgressRemoveCB(__VXProgress* inProgress, VXProgressObserverCB inCallback, void* inContext)
{
    if (!inProgress)
        return;
    // Both parts must match: one function added with two contexts makes two observers, and only
    // the named one leaves.
    const Observer leaving{inCallback, inContext};
    progressOf(inProgress).observers.removeIf([&](const Observer& inObserver) { return inObserver == leaving; });
}

void VXProgressSetCancel(__VXProgress* inProgress, bool inCancel)
{
    change(inProgress, [&](State& ioState) { ioState.isCancelled = inCancel; });
}

bool VXProgressGetCancel(__VXProgress* inProgress)
{
    return read(inProgress, &State::isCancelled);
}

VXSharedPtrC<CFStringRef> VXProgressGetTitle(__VXProgress* inProgress)
{
    return read(inProgress, &State::title);
}

VXSharedPtrC<CFStringRef> VXProgressGetStageName(__VXProgress* inProgress)
{
    return read(inProgress, &State::stageName);
}

void VXProgressSetStageName(__VXProgress* inProgress, CFStringRef inName)
{
    change(inProgress, [&](State& ioState) { ioState.stageName.reset(inName); });
}

int VXProgressGetStage(__VXProgress* inProgress)
{
    return read(inProgress, &State::stage);
}

int VXProgressGetStages(__VXProgress* inProgress)
{
    return read(inProgress, &State::stages);
}

int VXProgressGetStageCount(__VXProgress* inProgress)
{
    return read(inProgress, &State::stageCount);
}

int VXProgressGetStageValue(__VXProgress* inProgress)
{
    return read(inProgress, &State::stageValue);
}

VXErrorStatus VXProgressDoProgressBegin(__VXProgress* inProgress, CFStringRef inTitle, int inStages)
{
    change(inProgress, [&](State& ioState) {
        // The cancel flag stays as it was, so a cancel set before the start makes this answer
        // kVXErrorCancelled.
        ioState.title.reset(inTitle);
        ioState.stages = inStages;
    });
    return report(inProgress, kVXProgressCmdBegin);
}

VXErrorStatus VXProgressDoProgressBeginStage(__VXProgress* inProgress, int inStage, CFStringRef inName, int inStepCount)
{
    change(inProgress, [&](State& ioState) {
        ioState.stage = inStage;
        ioState.stageName.reset(inName);
        ioState.stageCount = inStepCount;
        // The value starts over with the stage: after 10 of 10, a stage of 4 steps begins at 0 of
        // 4, not 10 of 4.
        ioState.stageValue = 0;
    });
    return report(inProgress, kVXProgressCmdBeginStage);
}

VXErrorStatus VXProgressDoProgressUpdateStage(__VXProgress* inProgress, int inValue)
{
    // The value is a position, not an increment: 3 and then 5 leave 5.
    change(inProgress, [&](State& ioState) { ioState.stageValue = inValue; });
    return report(inProgress, kVXProgressCmdUpdateStage);
}

VXErrorStatus VXProgressDoProgressEndStage(__VXProgress* inProgress)
{
    return report(inProgress, kVXProgressCmdEndStage);
}

VXErrorStatus VXProgressDoProgressEnd(__VXProgress* inProgress)
{
    return report(inProgress, kVXProgressCmdEnd);
}
