/*
 * Keeps one map of selections for the whole process and hands them out by type and instance. A
 * lookup that finds nothing makes the selection while the mutex is still held, so two threads
 * asking at once get the same object. The registry holds one reference to what it stores, and a
 * caller of getSelection() receives another. A host may put its own selection under a type or take
 * one out again.
 */
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <vxwidgets/services/selection/VXSharedSelection.h>

#include <algorithm>

VXSelectionFactory* VXSelectionFactory::sharedInstanceAddRef()
{
    // Never destroyed: by the time statics are, the listeners that the selections still hold may be gone.
    static auto* const sSelectionFactory = new VXSelectionFactory;
    return VXRef(sSelectionFactory).detach();
}

IVXSelection* VXSelectionFactory::getSelection(const VXSelectionDescription& inDescription)
{
    const QMutexLocker lock(&mMutex);

    // Searching from the end prefers the selection that a host has added, whose parameter is 0.
    const auto found = std::find_if(mRegistry.rbegin(), mRegistry.rend(),
                                    [&](const auto& inEntry) { return inEntry.first == inDescription; });
    // The comparison leaves the parameter out, whereas the map's order includes it. With entries
    // of one type and instance under parameters 80 and 0, the map holds 80 before 0, so the
    // reverse search meets 0 first.
    if (found != mRegistry.rend())
        return VXRef(found->second).detach();

    // createSelection() takes no lock of its own, which matters because QMutex is not recursive
    // and is held here.
    IVXSelection* selection = createSelection(inDescription);
    // A private selection still carries only the reference it was made with, which passes to the
    // caller. For a registered one that reference belongs to the registry, so the caller needs a
    // second.
    return inDescription.typeID == kVXSelectionTypePrivate ? selection : VXRef(selection).detach();
}

IVXSelection* VXSelectionFactory::createSelection(const VXSelectionDescription& inDescription)
{
    if (mRegistry.contains(inDescription))
        return nullptr;

    // Adopting takes over the reference that came with the new object instead of adding one, so
    // the registry ends up as its only owner.
    const auto registered = [&](IVXSelection* inSelection) {
        mRegistry.emplace(inDescription, VXRef<IVXSelection>::adopt(inSelection));
        return inSelection;
    };
    switch (inDescription.typeID) {
    case kVXSelectionTypePrimary:
    case kVXSelectionTypeSecondary:
    case kVXSelectionTypeTertiary:
        return registered(new VXSharedSelection(inDescription.typeID, inDescription.instanceID));
    case kVXSelectionTypeSingle:
        return registered(new VXBasicSelection(inDescription.typeID, inDescription.instanceID));
    case kVXSelectionTypePrivate:
        return new VXSharedSelection(inDescription.typeID, inDescription.instanceID);
    }
    return nullptr;
}

void VXSelectionFactory::addSharedSelection(VXSelectionTypeID inTypeID, IVXSelection* inSelection)
{
    if (!inSelection)
        return;
    // Outlives the lock, since releasing the replaced selection runs its listeners' destructors.
    auto selection = VXRef<IVXSelection>::adopt(inSelection);
    const QMutexLocker lock(&mMutex);
    // A missing entry is first made empty and then filled. After the swap the local variable holds
    // the former selection, if there was one, and releases it once the mutex is free.
    mRegistry[{inTypeID, 0}].swap(selection);
}

void VXSelectionFactory::removeSharedSelection(VXSelectionTypeID inTypeID, IVXSelection*)
{
    const QMutexLocker lock(&mMutex);
    const auto found =
        std::ranges::find_if(mRegistry, [&](const auto& inEntry) { return inEntry.first.typeID == inTypeID; });
    if (found == mRegistry.end())
        return;
    // Without the detach, erasing the entry would release the reference that is being passed to
    // the caller.
    std::ignore = found->second.detach();
    mRegistry.erase(found);
}
