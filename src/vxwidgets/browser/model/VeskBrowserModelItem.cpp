/*
 * Keeps a tree of reference-counted items and tells the scenes that show it about changes. Parents
 * own their children, while the link back is a plain pointer, cleared on removal or when the
 * parent dies. Scenes are recorded on their root items, so a change climbs the parent links to
 * find them. Lookups by key descend the tree instead.
 */
#include <vxwidgets/browser/model/VeskBrowserModelItem.h>

#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>

#include <algorithm>
#include <utility>

VeskBrowserModelItem::VeskBrowserModelItem() = default;

VeskBrowserModelItem::~VeskBrowserModelItem()
{
    // A cell may keep a child alive for longer.
    for (const auto& child : mChildren)
        child->mParent = nullptr;
}

template <typename Notify>
void VeskBrowserModelItem::notifyScenes(Notify inNotify) const
{
    for (const VeskBrowserModelItem* item = this; item; item = item->mParent) {
        for (VeskBrowserControllerScene* scene : item->mScenes)
            std::invoke(inNotify, scene);
    }
}

bool VeskBrowserModelItem::getPreferredHeight(int& outHeight) const
{
    outHeight = mPreferredHeight;
    return mPreferredHeight > 0;
}

void VeskBrowserModelItem::setKey(const VXExploreKey& inKey)
{
    // The copy is made before mKey is moved from, so inKey may refer to mKey itself.
    const VXExploreKey oldKey = std::exchange(mKey, VXExploreKey(inKey));
    notifyScenes([&](VeskBrowserControllerScene* inScene) { inScene->itemRekeyed(oldKey, mKey); });
}

void VeskBrowserModelItem::setVisible(bool inVisible)
{
    // Setting the same value again triggers no layout, unlike the setters below.
    if (std::exchange(mVisible, inVisible) != inVisible)
        notifyScenes(&VeskBrowserControllerScene::layoutChanged);
}

void VeskBrowserModelItem::setSpan(int inColumns, int inRows)
{
    mColumns = inColumns;
    mRows = inRows;
    notifyScenes(&VeskBrowserControllerScene::layoutChanged);
}

void VeskBrowserModelItem::setPreferredHeight(int inHeight)
{
    mPreferredHeight = inHeight;
    notifyScenes(&VeskBrowserControllerScene::layoutChanged);
}

int VeskBrowserModelItem::visibleChildrenCount() const
{
    return int(std::ranges::count_if(mChildren, [](const auto& inChild) { return inChild->visible(); }));
}

std::vector<VeskBrowserModelItem*> VeskBrowserModelItem::getChildren() const
{
    std::vector<VeskBrowserModelItem*> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren)
        children.push_back(child.get());
    return children;
}

void VeskBrowserModelItem::addChild(VeskBrowserModelItem* inChild)
{
    if (!inChild)
        return;
    // A cycle would keep every walk up the parents from ending.
    for (const VeskBrowserModelItem* item = this; item; item = item->mParent) {
        if (item == inChild)
            return;
    }

    // Taken before the earlier parent lets go, since that may drop the last reference. If the
    // earlier parent is this item, the child moves to the end.
    VXRef<VeskBrowserModelItem> child(inChild);
    if (inChild->mParent)
        inChild->mParent->removeChild(inChild);
    inChild->mParent = this;
    mChildren.push_back(std::move(child));
    notifyScenes(&VeskBrowserControllerScene::treeChanged);
}

bool VeskBrowserModelItem::removeChild(VeskBrowserModelItem* inChild)
{
    const auto position = std::ranges::find(mChildren, inChild, [](const auto& inRef) { return inRef.get(); });
    if (position == mChildren.end())
        return false;

    // Keeps the child alive past the erase, for the notification that still refers to it.
    const VXRef<VeskBrowserModelItem> child = std::move(*position);
    mChildren.erase(position);
    child->mParent = nullptr;
    notifyScenes([&](VeskBrowserControllerScene* inScene) { inScene->itemRemoved(*child); });
    return true;
}

VeskBrowserModelItem* VeskBrowserModelItem::findDescendant(const VXExploreKey& inKey) const
{
    // With children A and B, where B and A's child X share a key, X is found, because A's subtree
    // is searched before B.
    for (const auto& child : mChildren) {
        if (child->mKey == inKey)
            return child.get();
        if (VeskBrowserModelItem* found = child->findDescendant(inKey))
            return found;
    }
    return nullptr;
}

bool VeskBrowserModelItem::contains(const VXExploreKey& inKey) const
{
    return findDescendant(inKey) != nullptr;
}

VeskBrowserModelItem* VeskBrowserModelItem::getItemCopy(const VXExploreKey& inKey) const
{
    return VXRef<VeskBrowserModelItem>(findDescendant(inKey)).detach();
}

bool VeskBrowserModelItem::removeChild(const VXExploreKey& inKey)
{
    VeskBrowserModelItem* item = findDescendant(inKey);
    // A found item is never the starting one, so its parent is set; that parent, not necessarily
    // this item, drops it.
    return item && item->mParent->removeChild(item);
}

VeskBrowserModelItem* VeskBrowserModelItem::copy() const
{
    auto result = VXRef<VeskBrowserModelItem>::adopt(copySelf());
    result->mKey = mKey;
    result->mElementsEnabled = mElementsEnabled;
    // Each copied child arrives with a reference for the caller; the temporary releases it once
    // addChild() has taken its own.
    for (const auto& child : mChildren)
        result->addChild(VXRef<VeskBrowserModelItem>::adopt(child->copy()).get());
    return result.detach();
}
