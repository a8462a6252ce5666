#pragma once

#include <vxcore/base/VXCallbackList.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXString.h>

#include <functional>
#include <mutex>
#include <vector>

/// Describes one machine-learning model.
struct VXCORE_EXPORT VXCoreMLManifest
{
    /// Returns whether the model solves the problem; only then are the outputs set.
    bool problemInfo(CFStringRef inProblem, int& outVersion, VXString& outName) const;

    QString problem;
    int version = 0;
    QString displayName;
};

/// The registry of the models that the host has found. Thread-safe.
class VXCORE_EXPORT VXCoreMLInferenceService
{
public:
    /// Receives the owner that it was added with, on the thread that changed the registry.
    using DiscoveryCallback = std::function<void(const void*)>;

    static VXCoreMLInferenceService* sharedInstance();

    /// Replaces a manifest of the same problem and version, if there is one.
    void addManifest(const VXCoreMLManifest& inManifest);
    void removeManifests(const QString& inProblem);

    /// Lists them in the order in which they were added.
    VXErrorStatus manifestsForProblem(CFStringRef inProblem, std::vector<VXCoreMLManifest>& outManifests) const;

    void addModelsDiscoveredCallback(DiscoveryCallback inCallback, const void* inOwner);
    /// Waits for calls of the owner's callbacks that are running on other threads.
    void removeModelsDiscoveredCallback(const void* inOwner);

private:
    struct Subscriber
    {
        DiscoveryCallback callback;
        const void* owner;
    };

    void announceChange();

    mutable std::mutex mMutex;
    std::vector<VXCoreMLManifest> mManifests;
    VXCallbackList<Subscriber> mSubscribers;
};
