/*
 * Keeps the ordered roots under mLock and derives three caches from them: a revision number, a
 * flat display list and an index of keys. Readers that share mLock fill these on demand, so
 * mCacheMutex guards them. A reported change drops the number and the flat list together, while
 * the index is patched where the result is certain and dropped where repeated keys leave it in
 * doubt. insertRoot(), locate() and flatten() expect their caller to hold mLock.
 */
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>

#include <algorithm>
#include <atomic>

VeskBrowserControllerScene::VeskBrowserControllerScene() = default;

VeskBrowserControllerScene::~VeskBrowserControllerScene()
{
    // A root can outlive the scene through other references, so it must lose its pointer back to
    // the scene, or it would report changes to a destroyed object.
    for (const auto& root : mRoots)
        forgetRoot(*root);
}

void VeskBrowserControllerScene::push_back(VeskBrowserModelItem* inItem)
{
    const std::unique_lock lock(mLock);
    insertRoot(mRoots.cend(), inItem);
}

void VeskBrowserControllerScene::push_front(VeskBrowserModelItem* inItem)
{
    insert(inItem, 0);
}

void VeskBrowserControllerScene::insert(VeskBrowserModelItem* inItem, int inIndex)
{
    const std::unique_lock lock(mLock);
    // With three roots, 0 to 2 insert before that root, while 3 and -1 append. In an empty scene 0
    // appends too, which is what push_front() needs.
    const bool isInside = inIndex >= 0 && inIndex < std::ssize(mRoots);
    insertRoot(isInside ? std::next(mRoots.cbegin(), inIndex) : mRoots.cend(), inItem);
}

void VeskBrowserControllerScene::insertRoot(Roots::const_iterator inBefore, VeskBrowserModelItem* inItem)
{
    if (!inItem)
        return;
    const auto root = mRoots.emplace(inBefore, inItem);
    inItem->mScenes.append(this);

    const std::scoped_lock cacheLock(mCacheMutex);
    endRevision();
    // A repeated key can take the place of the one we know, unless it comes last.
    if (mLocations && !addLocations(inItem, root) && inBefore != mRoots.cend())
        mLocations.reset();
}

void VeskBrowserControllerScene::forgetRoot(VeskBrowserModelItem& ioItem)
{
    ioItem.mScenes.removeOne(this);
}

void VeskBrowserControllerScene::sort(
    const std::function<bool(VeskBrowserModelItem*, VeskBrowserModelItem*)>& inLessThan)
{
    const std::unique_lock lock(mLock);
    mRoots.sort([&](const auto& inLeft, const auto& inRight) { return inLessThan(inLeft.get(), inRight.get()); });
    // Sorting a std::list keeps the iterators in mLocations valid, but of several items with one
    // key another may now come first, so the index has to go.
    treeChanged();
}

bool VeskBrowserControllerScene::containsKey(const VXExploreKey& inKey) const
{
    const std::shared_lock lock(mLock);
    return locate(inKey).item != nullptr;
}

VeskBrowserModelItem* VeskBrowserControllerScene::getItemCopy(const VXExploreKey& inKey) const
{
    const std::shared_lock lock(mLock);
    return VXRef<VeskBrowserModelItem>(locate(inKey).item).detach();
}

bool VeskBrowserControllerScene::remove(const VXExploreKey& inKey)
{
    const std::unique_lock lock(mLock);
    const Location location = locate(inKey);
    if (!location.item)
        return false;
    // A nested item is removed through its parent. mLock is held exclusively meanwhile and is not
    // recursive, so nothing in that call may lock it again.
    if (location.item != location.root->get())
        return location.item->parent()->removeChild(location.item);

    // erase() has to come last: it gives up the list's reference, which may be the final one, and
    // the two calls before it still use the item.
    itemRemoved(*location.item);
    forgetRoot(*location.item);
    mRoots.erase(location.root);
    return true;
}

bool VeskBrowserControllerScene::empty() const
{
    const std::shared_lock lock(mLock);
    return mRoots.empty();
}

int VeskBrowserControllerScene::itemCount() const
{
    return flatModel()->count();
}

int VeskBrowserControllerScene::gridKeysCount() const
{
    return flatModel()->keyCount();
}

std::shared_ptr<const VeskBrowserFlatModel> VeskBrowserControllerScene::flatModel() const
{
    const std::shared_lock lock(mLock);
    const std::scoped_lock cacheLock(mCacheMutex);
    // revision() would lock mCacheMutex a second time. List and number belong together, and
    // endRevision() drops both.
    if (!mFlatModel)
        mFlatModel = std::make_shared<const VeskBrowserFlatModel>(flatten(false), revisionNoLock());
    return mFlatModel;
}

VXErrorStatus VeskBrowserControllerScene::getFlatModel(std::vector<VeskBrowserModelItem*>& ioItems,
                                                       bool inIncludeHidden) const
{
    const std::shared_lock lock(mLock);
    const std::vector<VeskBrowserModelItem*> items = flatten(inIncludeHidden);
    ioItems.insert(ioItems.end(), items.begin(), items.end());
    return kVXSuccess;
}

quint64 VeskBrowserControllerScene::revision() const
{
    const std::scoped_lock cacheLock(mCacheMutex);
    return revisionNoLock();
}

VeskBrowserControllerScene* VeskBrowserControllerScene::copy() const
{
    auto result = makeRef<VeskBrowserControllerScene>();
    const std::shared_lock lock(mLock);
    // adopt() takes on the reference that copy() returns, and the temporary releases it once
    // push_back() has taken its own, so the new scene's list is left holding the item.
    for (const auto& root : mRoots)
        result->push_back(VXRef<VeskBrowserModelItem>::adopt(root->copy()).get());
    return result.detach();
}

void VeskBrowserControllerScene::iterateItem(VeskBrowserModelItem* inItem,
                                             const std::function<bool(VeskBrowserModelItem*)>& inVisitor)
{
    for (VeskBrowserModelItem* child : inItem->getChildren()) {
        if (!child->visible())
            continue;
        // With children B, which has a child B1, and C, returning true at B skips B1 and C.
        // Nothing is passed to the level above, so its loop goes on.
        if (inVisitor(child))
            return;
        iterateItem(child, inVisitor);
    }
}

std::vector<VeskBrowserModelItem*> VeskBrowserControllerScene::flatten(bool inIncludeHidden) const
{
    std::vector<VeskBrowserModelItem*> items;
    items.reserve(mRoots.size());
    for (const auto& root : mRoots)
        appendSubtree(root.get(), inIncludeHidden, items);
    return items;
}

void VeskBrowserControllerScene::appendSubtree(VeskBrowserModelItem* inItem, bool inIncludeHidden,
                                               std::vector<VeskBrowserModelItem*>& ioItems)
{
    if (!inItem->visible() && !inIncludeHidden)
        return;
    ioItems.push_back(inItem);
    for (const auto& child : inItem->mChildren)
        appendSubtree(child.get(), inIncludeHidden, ioItems);
}

VeskBrowserControllerScene::Location VeskBrowserControllerScene::locate(const VXExploreKey& inKey) const
{
    const std::scoped_lock cacheLock(mCacheMutex);
    if (!mLocations) {
        mLocations.emplace().reserve(std::ssize(mRoots));
        for (auto root = mRoots.cbegin(); root != mRoots.cend(); ++root)
            addLocations(root->get(), root);
    }
    return mLocations->value(inKey);
}

bool VeskBrowserControllerScene::addLocations(VeskBrowserModelItem* inItem, Roots::const_iterator inRoot) const
{
    // A new entry has a null item, which tells it from a known key. As parents are entered before
    // their children, the first item in pre-order keeps the entry.
    Location& location = (*mLocations)[inItem->mKey];
    if (location.item)
        location.isAmbiguous = true;
    else
        location = {inItem, inRoot};

    // Read before the recursion, since entering the children can rehash the table and leave the
    // reference dangling.
    bool areKeysUnique = !location.isAmbiguous;
    // &= does not short-circuit, so the children after a repeated key are still entered.
    for (const auto& child : inItem->mChildren)
        areKeysUnique &= addLocations(child.get(), inRoot);
    return areKeysUnique;
}

bool VeskBrowserControllerScene::removeLocations(const VeskBrowserModelItem& inItem)
{
    // The walk stops at the first ambiguous key and leaves the index half patched, so the caller
    // must discard it on false. A key that is missing counts as unambiguous.
    return !mLocations->take(inItem.mKey).isAmbiguous
           && std::ranges::all_of(inItem.mChildren, [this](const auto& inChild) { return removeLocations(*inChild); });
}

void VeskBrowserControllerScene::layoutChanged()
{
    const std::scoped_lock cacheLock(mCacheMutex);
    endRevision();
}

void VeskBrowserControllerScene::treeChanged()
{
    const std::scoped_lock cacheLock(mCacheMutex);
    endRevision();
    mLocations.reset();
}

void VeskBrowserControllerScene::itemRemoved(const VeskBrowserModelItem& inItem)
{
    const std::scoped_lock cacheLock(mCacheMutex);
    endRevision();
    if (mLocations && !removeLocations(inItem))
        mLocations.reset();
}

void VeskBrowserControllerScene::itemRekeyed(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey)
{
    const std::scoped_lock cacheLock(mCacheMutex);
    endRevision();
    if (!mLocations)
        return;
    const Location location = mLocations->take(inOldKey);
    // If the old key was shared, another item may now be the first to have it. If the new key is
    // already known, either item could come first. Only a new search can tell.
    if (location.isAmbiguous || mLocations->contains(inNewKey))
        mLocations.reset();
    else
        mLocations->insert(inNewKey, location);
}

quint64 VeskBrowserControllerScene::revisionNoLock() const
{
    // Numbers are drawn on demand, which keeps the shared counter out of the loop that fills a scene.
    static constinit std::atomic<quint64> lastRevision = 0;
    // 0 means that no number has been drawn yet. The increment comes first, so the first number is
    // 1.
    if (mRevision == 0)
        mRevision = ++lastRevision;
    return mRevision;
}

void VeskBrowserControllerScene::endRevision()
{
    mRevision = 0;
    mFlatModel.reset();
}
