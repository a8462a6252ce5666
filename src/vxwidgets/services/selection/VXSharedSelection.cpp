/*
 * Puts a mutex around the operations of VXBasicSelection so that threads can share one selection.
 * Each override runs the base version inside locked(), and those that report a change send their
 * message only after it has returned. The message names the type, the sender and the instance but
 * no keys, so a listener has to read the selection, which by then may already hold a later change.
 */
#include <vxwidgets/services/selection/VXSharedSelection.h>

VXSharedSelection::VXSharedSelection(VXSelectionTypeID inTypeID, int inInstanceID)
    : VXBasicSelection(inTypeID, inInstanceID)
{
}

// Runs the operation under the mutex. The result is returned by value and is complete before the
// lock is released, so no reference into guarded state gets out. The operation must not call a
// locking method of the same object, since QMutex is not recursive and the thread would wait for
// itself.
template <typename Operation>
auto VXSharedSelection::locked(Operation inOperation) const
{
    const QMutexLocker lock(&mMutex);
    return inOperation();
}

void VXSharedSelection::notify(size_t inSender)
{
    sendSelectionChangedMessage({typeID(), inSender, instanceID()});
}

void VXSharedSelection::select(const VXSelectionChanges& inPairs, size_t inSender, bool inNotify)
{
    // The qualified call bypasses virtual dispatch. A plain select() would land in this override
    // again and block on the mutex already held.
    locked([&] { VXBasicSelection::select(inPairs, inSender, inNotify); });
    if (inNotify)
        notify(inSender);
}

void VXSharedSelection::select(const VXExploreKey& inKey, EVXSelectionState inState, size_t inSender, bool inNotify)
{
    locked([&] { VXBasicSelection::select(inKey, inState, inSender, inNotify); });
    if (inNotify)
        notify(inSender);
}

void VXSharedSelection::select(const VXExploreKey& inKey, size_t inSender)
{
    locked([&] { VXBasicSelection::select(inKey, inSender); });
    // Sent whether or not the base class found anything to change.
    notify(inSender);
}

void VXSharedSelection::deselect(const VXExploreKey& inKey, size_t inSender)
{
    locked([&] { VXBasicSelection::deselect(inKey, inSender); });
    notify(inSender);
}

void VXSharedSelection::clearAll(size_t inSender)
{
    locked([&] { VXBasicSelection::clearAll(inSender); });
    sendSelectionChangedMessage({kVXSelectionTypePrimary, inSender, instanceID()});
}

void VXSharedSelection::rekey(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey)
{
    locked([&] { VXBasicSelection::rekey(inOldKey, inNewKey); });
}

// Fetches the keys and the most-selected one under a single lock, so they belong together.
// Separate calls to mostSelectedKey() and selectedKeys() could have another thread's change
// between them.
void VXSharedSelection::selectedKeys(VXExploreKey& outMostSelectedKey, std::vector<VXExploreKey>& outKeys) const
{
    locked([&] { VXBasicSelection::selectedKeys(outMostSelectedKey, outKeys); });
}

void VXSharedSelection::selectedKeys(std::vector<VXExploreKey>& outKeys) const
{
    locked([&] { VXBasicSelection::selectedKeys(outKeys); });
}

void VXSharedSelection::selectedKeys(std::unordered_set<VXExploreKey>& outKeys) const
{
    locked([&] { VXBasicSelection::selectedKeys(outKeys); });
}

VXExploreKey VXSharedSelection::mostSelectedKey() const
{
    return locked([&] { return VXBasicSelection::mostSelectedKey(); });
}

EVXSelectionState VXSharedSelection::selectedState(const VXExploreKey& inKey) const
{
    return locked([&] { return VXBasicSelection::selectedState(inKey); });
}

int VXSharedSelection::countOfSelected()
{
    return locked([&] { return VXBasicSelection::countOfSelected(); });
}

VXExploreKey VXSharedSelection::lastSelectedKey()
{
    return locked([&] { return VXBasicSelection::lastSelectedKey(); });
}

void VXSharedSelection::setLastSelectedKey(const VXExploreKey& inKey, size_t inSender)
{
    locked([&] { VXBasicSelection::setLastSelectedKey(inKey, inSender); });
    notify(inSender);
}

void VXSharedSelection::clearLastSelectedKey(size_t inSender)
{
    locked([&] { VXBasicSelection::clearLastSelectedKey(inSender); });
    notify(inSender);
}
