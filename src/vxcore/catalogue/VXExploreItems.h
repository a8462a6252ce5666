#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXExploreMetadataProperties.h>
#include <vxcore/catalogue/VXQtPath.h>

#include <QMap>

#include <mutex>
#include <vector>

class VXExplorePhotoHistogram;

/// An item of the catalogue. Folders and albums are plain items; photos and stacks have subclasses.
/// Items are shared between threads, and each single call is safe. Hold a VXExploreItemLocker to read several values
/// that must agree.
class VXCORE_EXPORT VXExploreBaseItem : public CBaseCore
{
public:
    /// The item's type is that of the key. An album's path is just its name.
    explicit VXExploreBaseItem(VXExploreKey inKey, VXQtPath inPath = {});

    const VXExploreKey& id() const { return mKey; }
    ExploreItemType type() const { return mKey.itemType(); }
    /// The key's value as text.
    QString guid() const;
    const VXQtPath& path() const { return mPath; }

private:
    friend class VXExploreItemLocker;

    const VXExploreKey mKey;
    const VXQtPath mPath;
    mutable std::recursive_mutex mLock;
};

/// Keeps an item from changing for a scope. Lockers nest, and one given null does nothing.
/// Don't call the service while holding one: the service takes its own lock first.
class VXExploreItemLocker
{
public:
    explicit VXExploreItemLocker(const VXExploreBaseItem* inItem)
    {
        if (inItem)
            mLock = std::unique_lock(inItem->mLock);
    }

private:
    std::unique_lock<std::recursive_mutex> mLock;
};

class VXCORE_EXPORT VXExplorePhoto : public VXExploreBaseItem
{
public:
    using VXExploreBaseItem::VXExploreBaseItem;

    /// Counts the sRGB levels of a small decode of the file.
    VXErrorStatus getHistogram(VXExplorePhotoHistogram& outHistogram) const;

    /// Whether the file holds undeveloped sensor data.
    bool isRaw() const { return path().isRawPhoto(); }
    /// Whether the file is gone from where the catalogue found it, so that nothing can be read or rendered from it.
    bool isOffline() const;
    /// Read from the file at the first call, and kept.
    VXExploreMetadataProperties metadataProperties() const;

private:
    mutable std::once_flag mPropertiesRead;
    mutable VXExploreMetadataProperties mProperties;
};

/// Photos that a browser shows as one cell while the stack is collapsed.
class VXCORE_EXPORT VXExploreStack : public VXExploreBaseItem
{
public:
    enum VisualState : int { kCollapsed = 1, kExpanded = 2 };

    /// The members are given in the stack's order, the top photo first.
    VXExploreStack(VXExploreKey inKey, std::vector<VXExploreKey> inMembers, VisualState inState = kCollapsed);

    VisualState visualState() const { return mVisualState; }
    void setVisualState(VisualState inState) { mVisualState = inState; }

    int itemCount() const;
    /// The guid of the top photo; empty for a stack without members.
    QString getTop() const;
    void getChildren(QList<QString>& outGuids) const;
    virtual void getChildKeys(std::vector<VXExploreKey>& outKeys) const;
    /// Each member's position in the stack, from 0.
    virtual void getComputedIndexes(QMap<VXExploreKey, int>& outIndexes) const;

private:
    friend class VXExploreService;

    std::vector<VXExploreKey> mMembers;
    std::atomic<VisualState> mVisualState;
};

namespace VXExploreUtils {

/// Leaves outIndex alone when the key is not in the table.
VXCORE_EXPORT bool findComputedIndex(const QMap<VXExploreKey, int>& inIndexes, const VXExploreKey& inKey,
                                     int& outIndex);

} // namespace VXExploreUtils
