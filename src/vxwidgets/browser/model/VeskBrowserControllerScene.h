#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>

#include <QHash>

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>

/// What a model fills and a controller lays out: an ordered list of items, each with its own subtree. A model makes a
/// new scene for every rebuild. All members are thread-safe.
///
/// Look-ups, counts and the display order are cached and follow every change, including those made directly on an item.
class VXWIDGETS_EXPORT VeskBrowserControllerScene : public CBaseCore
{
public:
    VeskBrowserControllerScene();
    ~VeskBrowserControllerScene() override;

    // Each takes a reference, and ignores null.
    void push_back(VeskBrowserModelItem* inItem);
    void push_front(VeskBrowserModelItem* inItem);
    /// An index outside the list of roots appends.
    void insert(VeskBrowserModelItem* inItem, int inIndex);

    /// A stable sort of the roots. The function must not call the scene.
    void sort(const std::function<bool(VeskBrowserModelItem*, VeskBrowserModelItem*)>& inLessThan);

    // These find items at any depth, hidden ones too. Of several with one key, the first in pre-order counts.
    bool containsKey(const VXExploreKey& inKey) const;
    /// The item itself, with a reference for the caller, or null.
    VeskBrowserModelItem* getItemCopy(const VXExploreKey& inKey) const;
    bool remove(const VXExploreKey& inKey);

    /// Whether there are no roots, not even hidden ones.
    bool empty() const;
    /// The number of cells that the grid shows.
    int itemCount() const;
    /// The number of those with a valid key, which leaves out banners and the like.
    int gridKeysCount() const;

    /// The visible items in display order; never null. Prefer it to getFlatModel(), which copies.
    std::shared_ptr<const VeskBrowserFlatModel> flatModel() const;
    /// Appends the items in display order, without references.
    VXErrorStatus getFlatModel(std::vector<VeskBrowserModelItem*>& ioItems, bool inIncludeHidden) const;

    /// Stays the same for as long as flatModel() does. It is never 0, and no two scenes share a value, so whatever is
    /// derived from the display order can be cached under this number alone.
    quint64 revision() const;

    /// A new scene of each root's VeskBrowserModelItem::copy(). The caller releases it.
    VeskBrowserControllerScene* copy() const;

    /// Visits the visible descendants in pre-order. A visitor that returns true skips that item's descendants and its
    /// remaining siblings. Takes no lock.
    static void iterateItem(VeskBrowserModelItem* inItem, const std::function<bool(VeskBrowserModelItem*)>& inVisitor);

private:
    friend class VeskBrowserModelItem;

    using Roots = std::list<VXRef<VeskBrowserModelItem>>;

    struct Location
    {
        VeskBrowserModelItem* item = nullptr;
        Roots::const_iterator root;
        /// Later items have the same key, so a change to any of them calls for a new search.
        bool isAmbiguous = false;
    };

    void insertRoot(Roots::const_iterator inBefore, VeskBrowserModelItem* inItem);
    void forgetRoot(VeskBrowserModelItem& ioItem);
    Location locate(const VXExploreKey& inKey) const;
    std::vector<VeskBrowserModelItem*> flatten(bool inIncludeHidden) const;
    static void appendSubtree(VeskBrowserModelItem* inItem, bool inIncludeHidden,
                              std::vector<VeskBrowserModelItem*>& ioItems);

    // The items report their changes here.
    void layoutChanged();
    void treeChanged();
    void itemRemoved(const VeskBrowserModelItem& inItem);
    void itemRekeyed(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey);

    // These need mCacheMutex. The first two return false when they met an ambiguous key.
    bool addLocations(VeskBrowserModelItem* inItem, Roots::const_iterator inRoot) const;
    bool removeLocations(const VeskBrowserModelItem& inItem);
    quint64 revisionNoLock() const;
    void endRevision();

    mutable std::shared_mutex mLock;
    Roots mRoots;

    /// Readers fill the caches while they share mLock. Taken after mLock, never before.
    mutable std::mutex mCacheMutex;
    mutable quint64 mRevision = 0;
    mutable std::shared_ptr<const VeskBrowserFlatModel> mFlatModel;
    /// Built at the first look-up and then patched, so that removing or renaming many items stays linear.
    mutable std::optional<QHash<VXExploreKey, Location>> mLocations;
};
