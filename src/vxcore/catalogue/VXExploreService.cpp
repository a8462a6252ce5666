/*
 * Keeps the catalogue in memory as records looked up by key, and answers queries and edits from
 * them. One shared service lives between startup() and shutdown(), behind a lock of its own; mLock
 * guards the records and mBusLock the message bus. Readers share mLock and leave with counted
 * references, so results stay usable after the lock is gone. A stack is a record of its own that
 * its member photos point to, and queries put it into the result beside its top photo.
 */
#include <vxcore/catalogue/VXExploreService.h>

#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxcore/catalogue/VXNaturalOrder.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QUuid>

#include <algorithm>
#include <unordered_set>

namespace {

struct RunningService
{
    std::mutex lock;
    VXRef<VXExploreService> service;
};

RunningService& running()
{
    // Never destroyed, so that a listener held in a static made before it can still leave the service at exit.
    static auto* const sRunning = new RunningService;
    return *sRunning;
}

// Albums and stacks have no file whose path could identify them, so they get a random guid. Two
// albums of the same name therefore remain separate.
VXExploreKey makeGuidKey(ExploreItemType inType)
{
    VXExploreKey key;
    key.set(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), false, true,
            VXExploreKey::kOriginCatalogue);
    key.setItemType(inType);
    return key;
}

/// An item on its way into a query's result. Items are ordered by number, then text, then name.
struct SortEntry
{
    VXRef<VXExploreBaseItem> item;
    // The stack that the photo belongs to, or null. It is copied along with the item so that the
    // records aren't needed after the lock is released.
    VXRef<VXExploreStack> stack;
    QCollatorSortKey name;
    // Number and text keep these defaults unless the sort type fills them, and then the name alone
    // decides.
    qint64 number = 0;
    QString text = {};

    // May ask the file system, so it runs once per entry before the sort, not inside the
    // comparison, and after queryCopy() has released the catalogue lock.
    void readSortValue(VXExploreSortParams::SortType inType)
    {
        const VXQtPath& path = item->path();
        if (inType == VXExploreSortParams::kSortByDateModified || inType == VXExploreSortParams::kSortByDateCaptured)
            number = QFileInfo(path.text()).lastModified().toMSecsSinceEpoch();
        else if (inType == VXExploreSortParams::kSortByFileSize && !path.isFolder())
            number = QFileInfo(path.text()).size();
        else if (inType == VXExploreSortParams::kSortByFileType)
            text = path.extension();
    }

    // Sorted by size, two files of 500 bytes tie on the number and on the empty text, so their
    // names settle the order.
    bool operator<(const SortEntry& inOther) const
    {
        return std::tie(number, text, name) < std::tie(inOther.number, inOther.text, inOther.name);
    }
};

// A custom sort keeps the order of the container's children, but descending order and the move of
// folders to the front still apply to it.
void sortEntries(std::vector<SortEntry>& ioEntries, const VXExploreSortParams& inSort)
{
    if (inSort.sortType() != VXExploreSortParams::kSortCustom) {
        for (SortEntry& entry : ioEntries)
            entry.readSortValue(inSort.sortType());
        // A scan leaves a folder in the order by name, which is also the one most asked for.
        if (!std::is_sorted(ioEntries.begin(), ioEntries.end()))
            std::stable_sort(ioEntries.begin(), ioEntries.end());
    }
    if (!inSort.isAscending())
        std::ranges::reverse(ioEntries);
    // Must follow the reversal, which would otherwise put the folders last. Being stable, it keeps
    // the order within the folders and within the rest.
    std::ranges::stable_partition(ioEntries,
                                  [](const SortEntry& inEntry) { return inEntry.item->type() == kExploreItemFolder; });
}

} // namespace

// Does nothing while a service is running; after a shutdown() it makes a new one.
void VXExploreService::startup()
{
    const std::scoped_lock lock(running().lock);
    if (running().service)
        return;
    running().service = VXRef<VXExploreService>::adopt(new VXExploreService);
    // Its threads stop with the application, since the holder that would stop them at exit is never destroyed.
    qRemovePostRoutine(shutdown);
    // The removal just before keeps a single registration when the service is started again after
    // a shutdown.
    qAddPostRoutine(shutdown);
}

void VXExploreService::shutdown()
{
    const std::scoped_lock lock(running().lock);
    // Other holders of a reference keep the object alive past this. If this was the last one, the
    // service is destroyed with the lock held, so its destruction must not call sharedInstance()
    // on this thread.
    running().service.reset();
}

// Also true before the first startup().
bool VXExploreService::isShutdown()
{
    return !sharedInstance();
}

// The pointer is borrowed and can dangle once another thread shuts the service down;
// sharedInstanceAddRef() is the one to use for keeping it.
VXExploreService* VXExploreService::sharedInstance()
{
    const std::scoped_lock lock(running().lock);
    return running().service.get();
}

VXExploreService* VXExploreService::sharedInstanceAddRef()
{
    // The reference is added under the lock, so shutdown() can't release the service between
    // reading the pointer and counting it.
    const std::scoped_lock lock(running().lock);
    return VXRef(running().service).detach();
}

void VXExploreService::addListener(VXExploreServiceListener* inListener, int inIntervalMs)
{
    if (!inListener)
        return;
    const std::scoped_lock lock(mBusLock);
    // The bus comes into being with the first listener; until then announceChange() has nothing to
    // post to.
    if (!mBus)
        mBus = makeRef<VXMessageBus<_VXExploreServiceChange>>();
    mBus->addListener(inListener, inIntervalMs);
}

void VXExploreService::removeListener(VXExploreServiceListener* inListener, bool /*inWait*/)
{
    // The copied reference keeps the bus alive while it is used outside mBusLock, so the removal
    // doesn't hold up other users of the lock.
    VXRef<VXMessageBus<_VXExploreServiceChange>> bus;
    {
        const std::scoped_lock lock(mBusLock);
        bus = mBus;
    }
    if (bus)
        bus->removeListener(inListener);
}

void VXExploreService::announceChange(const _VXExploreServiceChange& inChange)
{
    // Posting happens outside mBusLock. If the bus were to run a listener on the spot, that
    // listener could still add or remove listeners without a deadlock.
    VXRef<VXMessageBus<_VXExploreServiceChange>> bus;
    {
        const std::scoped_lock lock(mBusLock);
        bus = mBus;
    }
    if (bus)
        bus->post(inChange, false);
}

VXExploreServiceSession* VXExploreService::makeSession()
{
    // A service that was shut down but is still held by someone gives no more sessions. The caller
    // must not hold the lock of running(), which sharedInstance() takes.
    return sharedInstance() == this ? new VXExploreServiceSession(this) : nullptr;
}

VXErrorStatus VXExploreService::queryCopy(const VXExploreKey& inContainer, const VXExploreSortParams& inSort,
                                          VXExploreResultView*& outView) const
{
    outView = nullptr;
    // Only references and sort keys are gathered under the lock; sorting, which may read file
    // data, comes after it so that edits aren't blocked.
    std::vector<SortEntry> entries;
    {
        const std::shared_lock lock(mLock);
        const Record* container = find(inContainer);
        if (!container)
            return kVXErrorCancelled;
        entries.reserve(container->children.size());
        for (const VXExploreKey& key : container->children) {
            // A child key without a record is skipped and doesn't fail the query.
            if (const Record* record = find(key))
                entries.push_back({record->item, record->stack, record->nameOrder});
        }
    }
    sortEntries(entries, inSort);

    VXExploreResultView::Items items;
    items.reserve(entries.size());
    for (SortEntry& entry : entries) {
        // The stack goes directly before its top photo, and the members stay in the list: photos
        // a, b and c with a on top give stack, a, b, c. If the top photo isn't in this container,
        // the stack isn't listed. The item's guid has to be read before the item is moved out
        // below.
        if (entry.stack && entry.stack->getTop() == entry.item->guid())
            items.emplace_back(std::move(entry.stack));
        items.push_back(std::move(entry.item));
    }
    outView = new VXExploreResultView(std::move(items));
    return kVXSuccess;
}

// Takes mLock itself, so a method that already holds the lock must use find() instead.
VXErrorStatus VXExploreService::readCopy(const VXExploreKey& inKey, int, VXExploreBaseItem*& outItem,
                                         VXExploreServiceSession*) const
{
    const std::shared_lock lock(mLock);
    const Record* record = find(inKey);
    outItem = record ? VXRef(record->item).detach() : nullptr;
    return record ? kVXSuccess : kVXErrorCancelled;
}

VXErrorStatus VXExploreService::pathFromKey(const VXExploreKey& inKey, VXQtPath& outPath, ExploreItemType& outType,
                                            VXExploreServiceSession*) const
{
    // A stack is reported with the path of its top photo but with the type of a stack. If the top
    // photo can't be found, the key is read as it is and the item's own path and type are given.
    VXExploreKey top;
    const bool isStack = getTopPhotoInStack(inKey, top) == kVXSuccess;
    VXRef<VXExploreBaseItem> item;
    const VXErrorStatus status = readCopy(isStack ? top : inKey, 0, *item.out());
    outPath = item ? item->path() : VXQtPath();
    outType = !item ? kExploreItemNone : isStack ? kExploreItemStack : item->type();
    return status;
}

VXErrorStatus VXExploreService::typeFromKey(const VXExploreKey& inKey, ExploreItemType& outType,
                                            VXExploreServiceSession* inSession) const
{
    VXQtPath path;
    return pathFromKey(inKey, path, outType, inSession);
}

// Relative paths resolve against the current directory, and "/photos/a/../b.jpg" is looked up as
// "/photos/b.jpg". Symbolic links are not followed.
VXErrorStatus VXExploreService::keyFromPath(const VXQtPath& inPath, VXExploreKey& outKey) const
{
    // The guid of a folder or a file is its clean, absolute path.
    return keyForGuid(QDir::cleanPath(QFileInfo(inPath.text()).absoluteFilePath()), outKey);
}

VXErrorStatus VXExploreService::keyForGuid(const QString& inGuid, VXExploreKey& outKey) const
{
    const std::shared_lock lock(mLock);
    const Record* record = find(VXExploreKey(inGuid.toStdString()));
    // Returns the record's own key, which carries the item type, and not the bare one made from
    // the guid for the search.
    outKey = record ? record->item->id() : VXExploreKey();
    return record ? kVXSuccess : kVXErrorCancelled;
}

VXErrorStatus VXExploreService::readPhotoCopy(const VXExploreKey& inKey, VXExplorePhoto*& outPhoto,
                                              VXExploreServiceSession* inSession) const
{
    VXRef<VXExploreBaseItem> item;
    // The status can be ignored: on failure the item is null, the cast gives null too, and the
    // check below reports it. An item of another class ends the same way.
    readCopy(inKey, 0, *item.out(), inSession);
    outPhoto = VXRef(dynamic_cast<VXExplorePhoto*>(item.get())).detach();
    return outPhoto ? kVXSuccess : kVXErrorCancelled;
}

VXErrorStatus VXExploreService::readPhotoCopy(const QString& inGuid, bool, VXExplorePhoto*& outPhoto) const
{
    // The catalogue is in memory, so there is never anything to wait for.
    return readPhotoCopy(VXExploreKey(inGuid.toStdString()), outPhoto, nullptr);
}

VXErrorStatus VXExploreService::makePhotoPath(const VXExplorePhoto* inPhoto, int, VXQtPath& outPath)
{
    outPath = inPhoto ? inPhoto->path() : VXQtPath();
    return inPhoto ? kVXSuccess : kVXErrorBadArgument;
}

VXErrorStatus VXExploreService::getTopPhotoInStack(const VXExploreKey& inStack, VXExploreKey& outTop) const
{
    VXRef<VXExploreBaseItem> item;
    readCopy(inStack, 0, *item.out());
    const auto* stack = dynamic_cast<const VXExploreStack*>(item.get());
    return keyForGuid(stack ? stack->getTop() : QString(), outTop);
}

VXErrorStatus VXExploreService::createAlbum(const QString& inName, const std::vector<VXExploreKey>& inPhotos,
                                            VXExploreKey& outAlbum)
{
    const std::scoped_lock lock(mLock);
    outAlbum.clear();
    // An empty list of photos passes, so an album may start out empty; an empty name may not.
    if (inName.isEmpty() || !areDistinctPhotos(inPhotos))
        return kVXErrorBadArgument;

    outAlbum = makeGuidKey(kExploreItemAlbum);
    // The photos become the album's children in the order given, which is what a custom sort
    // shows.
    mRecords.emplace(outAlbum, Record{makeRef<VXExploreBaseItem>(outAlbum, VXQtPath(inName, true)),
                                      VXNaturalCollator().sortKey(inName), inPhotos});
    return kVXSuccess;
}

VXErrorStatus VXExploreService::createStack(const std::vector<VXExploreKey>& inPhotos, VXExploreKey& outStack)
{
    const std::scoped_lock lock(mLock);
    outStack.clear();
    // Dereferences the record unchecked, so it may only run after areDistinctPhotos() has found
    // every key; the order of the conditions below ensures that.
    const auto isStacked = [this](const VXExploreKey& inKey) { return bool(find(inKey)->stack); };
    if (inPhotos.size() < 2 || !areDistinctPhotos(inPhotos) || std::ranges::any_of(inPhotos, isStacked))
        return kVXErrorBadArgument;

    // The catalogue's own keys carry the item type, which the caller's may lack.
    std::vector<VXExploreKey> members;
    for (const VXExploreKey& key : inPhotos)
        members.push_back(find(key)->item->id());

    outStack = makeGuidKey(kExploreItemStack);
    const auto stack = makeRef<VXExploreStack>(outStack, members);
    // A photo belongs to at most one stack, which the check above guarantees. These links are how
    // queryCopy() and moveInCustomOrder() find the stack, as it isn't added to the children of any
    // container.
    for (const VXExploreKey& key : members)
        find(key)->stack = stack;
    mRecords.emplace(outStack, Record{stack, find(members.front())->nameOrder});
    return kVXSuccess;
}

VXErrorStatus VXExploreService::setStackExpanded(const VXExploreKey& inStack, bool inExpanded)
{
    VXRef<VXExploreBaseItem> item;
    readCopy(inStack, 0, *item.out());
    auto* stack = dynamic_cast<VXExploreStack*>(item.get());
    if (!stack)
        return kVXErrorCancelled;
    // The stack object is shared and not copied, so result views that already hold it see the new
    // state as well.
    stack->setVisualState(inExpanded ? VXExploreStack::kExpanded : VXExploreStack::kCollapsed);
    return kVXSuccess;
}

VXErrorStatus VXExploreService::moveInCustomOrder(const VXExploreKey& inContainer,
                                                  const std::vector<VXExploreKey>& inKeys, const VXExploreKey& inTarget,
                                                  bool inBefore)
{
    const std::scoped_lock lock(mLock);
    Record* container = find(inContainer);
    if (!container)
        return kVXErrorCancelled;
    std::vector<VXExploreKey>& order = container->children;
    // The key that a photo moves under: its stack's if it has one, else its own. Naming a stack in
    // inKeys thus moves all its members in this container.
    const auto cellOf = [this](const VXExploreKey& inKey) {
        const Record* record = find(inKey);
        return record && record->stack ? record->stack->id() : inKey;
    };
    VXExploreKey target = inTarget;
    // Children are photos and not stacks, so a stack as target is replaced by its top photo.
    if (const Record* record = find(inTarget); record && record->item->type() == kExploreItemStack)
        target = VXExploreKey(static_cast<const VXExploreStack&>(*record->item).getTop().toStdString());
    auto place = std::ranges::find(order, target);
    if (place == order.end())
        return kVXErrorBadArgument;
    if (!inBefore)
        ++place;

    const std::unordered_set<VXExploreKey> moved(inKeys.begin(), inKeys.end());
    const auto isMoved = [&](const VXExploreKey& inKey) {
        return moved.contains(inKey) || moved.contains(cellOf(inKey));
    };
    // Gathers the moved photos on both sides of the place, in their present order and not that of
    // inKeys. With a b c d e, moving a and e before d turns a b c into b c a and d e into e d,
    // giving b c a e d. Keys that aren't in the container have no effect.
    std::stable_partition(order.begin(), place, std::not_fn(isMoved));
    std::stable_partition(place, order.end(), isMoved);
    return kVXSuccess;
}

// Takes no lock: the caller must hold mLock, and keep it for as long as it uses the record.
const VXExploreService::Record* VXExploreService::find(const VXExploreKey& inKey) const
{
    const auto found = mRecords.find(inKey);
    return found == mRecords.end() ? nullptr : &found->second;
}

VXExploreService::Record* VXExploreService::find(const VXExploreKey& inKey)
{
    return const_cast<Record*>(std::as_const(*this).find(inKey));
}

// Needs mLock held by the caller. It holds for an empty list, so createStack() checks the number
// of photos itself.
bool VXExploreService::areDistinctPhotos(const std::vector<VXExploreKey>& inKeys) const
{
    std::unordered_set<VXExploreKey> seen;
    return std::ranges::all_of(inKeys, [&](const VXExploreKey& inKey) {
        const Record* record = find(inKey);
        // Inserting fails for a key seen before, which turns down duplicates.
        return record && (isPhotoAnalog(record->item->type()) || isVideoAnalog(record->item->type()))
               && seen.insert(inKey).second;
    });
}
