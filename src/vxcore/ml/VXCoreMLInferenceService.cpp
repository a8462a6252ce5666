/*
 * Keeps a list of model manifests under a mutex and tells subscribers after each call that adds or
 * removes some. The list is changed under the lock, which is released before the callbacks run.
 * Callbacks get only their owner pointer, so a subscriber asks manifestsForProblem for the new
 * state.
 */
#include <vxcore/ml/VXCoreMLInferenceService.h>

bool VXCoreMLManifest::problemInfo(CFStringRef inProblem, int& outVersion, VXString& outName) const
{
    if (!inProblem || inProblem->value != problem)
        return false;
    outVersion = version;
    outName = VXString(displayName);
    return true;
}

VXCoreMLInferenceService* VXCoreMLInferenceService::sharedInstance()
{
    // Never destroyed, so that a callback's owner held in a static made before it can still remove the callback at
    // exit.
    static auto* const sService = new VXCoreMLInferenceService;
    return sService;
}

void VXCoreMLInferenceService::addManifest(const VXCoreMLManifest& inManifest)
{
    {
        const std::scoped_lock lock(mMutex);
        // The old entry is erased and the new one appended, so a replacement moves to the end:
        // with versions 1 and 2 listed, adding 1 again gives 2, 1.
        std::erase_if(mManifests, [&](const VXCoreMLManifest& inOther) {
            return inOther.problem == inManifest.problem && inOther.version == inManifest.version;
        });
        mManifests.push_back(inManifest);
    }
    // Called outside the lock: mMutex is not recursive, so a callback that lists manifests would
    // otherwise deadlock.
    announceChange();
}

void VXCoreMLInferenceService::removeManifests(const QString& inProblem)
{
    {
        const std::scoped_lock lock(mMutex);
        std::erase_if(mManifests, [&](const VXCoreMLManifest& inManifest) { return inManifest.problem == inProblem; });
    }
    // Subscribers are told even when no manifest matched.
    announceChange();
}

VXErrorStatus VXCoreMLInferenceService::manifestsForProblem(CFStringRef inProblem,
                                                            std::vector<VXCoreMLManifest>& outManifests) const
{
    // Cleared first, so that a null problem leaves an empty list too.
    outManifests.clear();
    if (!inProblem)
        return kVXErrorBadArgument;

    const std::scoped_lock lock(mMutex);
    std::ranges::copy_if(mManifests, std::back_inserter(outManifests),
                         [&](const VXCoreMLManifest& inManifest) { return inManifest.problem == inProblem->value; });
    return kVXSuccess;
}

void VXCoreMLInferenceService::addModelsDiscoveredCallback(DiscoveryCallback inCallback, const void* inOwner)
{
    // An empty function is dropped here, since calling it later would throw.
    if (inCallback)
        mSubscribers.add({std::move(inCallback), inOwner});
}

void VXCoreMLInferenceService::removeModelsDiscoveredCallback(const void* inOwner)
{
    mSubscribers.removeIf([&](const Subscriber& inSubscriber) { return inSubscriber.owner == inOwner; });
}

void VXCoreMLInferenceService::announceChange()
{
    mSubscribers.forEach([](const Subscriber& inSubscriber) { inSubscriber.callback(inSubscriber.owner); });
}
