/*
 * Keeps a tree of categories built by the host and answers the sub-model queries from it. mRoot
 * owns the tree through the children's references, while mIndex maps uuids to raw pointers into
 * it, so the two must change together under mLock. addCategory() grows the tree from the root
 * down, clear() empties it, and the queries look a uuid up with find(). Items are not stored:
 * getCategoryItemsCopy() runs the category's function again for each request.
 */
#include <vxwidgets/presets/categories/VXNDSubModelImpl.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/base/VXQtStringUtils.h>

namespace {

VXExploreKey keyFor(const std::string& inUuid, VXExploreKey::KeyOrigin inOrigin)
{
    VXExploreKey key;
    key.set(inUuid, false, true, inOrigin);
    return key;
}

} // namespace

VXNDSubModelImpl::Category::Category(std::string inUuid, const QString& inLabel, ItemsFunction inItemsFunction,
                                     const QImage& inImage)
    : mUuid(std::move(inUuid))
    , mLabel(inLabel)
    , mItemsFunction(std::move(inItemsFunction))
    , mImage(inImage)
{
}

std::string VXNDSubModelImpl::addCategory(const QString& inLabel, const std::string& inParentUuid,
                                          ItemsFunction inItemsFunction, const QImage& inImage)
{
    auto category = makeRef<Category>(VXQtStringUtils::createUniqueID().toStdString(), inLabel,
                                      std::move(inItemsFunction), inImage);
    // A copy, because category is moved into the tree below and can no longer be asked for its
    // uuid.
    const std::string uuid = category->uuid();

    const std::scoped_lock lock(mLock);
    if (inParentUuid.empty()) {
        // The index holds raw pointers, so its old entries go before the assignment to mRoot
        // releases the tree they point into.
        mIndex.clear();
        mIndex.emplace(uuid, category.get());
        mRoot = std::move(category);
    } else if (const auto parent = mIndex.find(inParentUuid); parent != mIndex.end()) {
        mIndex.emplace(uuid, category.get());
        parent->second->mChildren.push_back(std::move(category));
    }
    return uuid;
}

void VXNDSubModelImpl::clear()
{
    // Declared outside the locked scope, so the tree is released after mLock is free. Releasing it
    // destroys the host's functions with all they captured, which must not happen under a mutex
    // that is not recursive.
    VXRef<Category> root;
    {
        const std::scoped_lock lock(mLock);
        mIndex.clear();
        root.swap(mRoot);
    }
}

std::vector<std::pair<QString, VXExploreKey>> VXNDSubModelImpl::getCategories(const std::string& inParentUuid)
{
    std::vector<std::pair<QString, VXExploreKey>> categories;
    const std::scoped_lock lock(mLock);
    if (!mRoot)
        return categories;
    // With a root Travel over Beach and City, an empty parent lists Travel alone, and Travel's
    // uuid lists Beach and City.
    if (inParentUuid.empty()) {
        categories.emplace_back(mRoot->label(), keyFor(mRoot->uuid(), VXExploreKey::kOriginPresets));
    } else if (const Category* parent = find(inParentUuid)) {
        for (const VXRef<Category>& child : parent->children())
            categories.emplace_back(child->label(), keyFor(child->uuid(), VXExploreKey::kOriginRecommendedPresets));
    }
    return categories;
}

VXErrorStatus VXNDSubModelImpl::getCategoryItemsCopy(const std::string& inCategoryUuid, int inCount,
                                                     std::vector<VXNDPresetWrapper*>& outItems, QString& outMessage)
{
    ItemsFunction items;
    {
        const std::scoped_lock lock(mLock);
        if (const Category* category = find(inCategoryUuid))
            items = category->itemsFunction();
    }
    // Empty for an unknown uuid as well as for a category without a function; both succeed and
    // leave the outputs untouched.
    if (!items)
        return kVXSuccess;
    // Called without the lock, so that the function may add categories for what it found.
    const VXErrorStatus status = items(inCategoryUuid, inCount, outItems, outMessage);
    VXLogEvent(status, __FILE__, __LINE__);
    return status;
}

QString VXNDSubModelImpl::label(const std::string& inUuid)
{
    const std::scoped_lock lock(mLock);
    const Category* category = find(inUuid);
    return category ? category->label() : QString();
}

bool VXNDSubModelImpl::isContainer(const std::string& inUuid, bool& outIsContainer)
{
    const std::scoped_lock lock(mLock);
    // Only categories are indexed, so the uuid of an item gives false for both results.
    outIsContainer = find(inUuid) != nullptr;
    return outIsContainer;
}

QImage VXNDSubModelImpl::image(const std::string& inUuid)
{
    const std::scoped_lock lock(mLock);
    const Category* category = find(inUuid);
    return category ? category->image() : QImage();
}

bool VXNDSubModelImpl::canShowContextMenu(const std::string&, bool& outCanShow)
{
    outCanShow = false;
    return true;
}

const VXNDSubModelImpl::Category* VXNDSubModelImpl::find(const std::string& inUuid) const
{
    const auto found = mIndex.find(inUuid);
    return found == mIndex.end() ? nullptr : found->second;
}
