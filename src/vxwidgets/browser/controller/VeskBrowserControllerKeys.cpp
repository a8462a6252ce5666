// Which keys the grid holds, and lists of them in order.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/catalogue/VXNaturalOrder.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>

#include <algorithm>

namespace {

using Keys = std::vector<VXExploreKey>;

/// Sorts by a rank that is worked out once per key. Keys of equal rank keep their order.
template <typename RankOf, typename LessThan = std::less<>>
Keys sortedByRank(const Keys& inKeys, RankOf inRankOf, LessThan inLessThan = {})
{
    using Ranked = std::pair<std::invoke_result_t<RankOf, VXExploreKey>, const VXExploreKey*>;
    // Holds pointers into inKeys, which outlives the sort, so that sorting moves ranks and
    // pointers rather than keys.
    std::vector<Ranked> ranked;
    ranked.reserve(inKeys.size());
    for (const VXExploreKey& key : inKeys)
        ranked.emplace_back(inRankOf(key), &key);
    // Compares the ranks alone. The pointers must not take part, or keys of equal rank would be
    // ordered by address.
    std::ranges::stable_sort(ranked, inLessThan, &Ranked::first);

    Keys sorted;
    sorted.reserve(ranked.size());
    for (const Ranked& entry : ranked)
        sorted.push_back(*entry.second);
    return sorted;
}

// Skips items without a valid key, so the predicate is never called with one. The result is unset
// if nothing matches.
template <typename Predicate>
VXExploreKey firstKeyWhere(const VeskBrowserFlatModel& inItems, Predicate inPredicate)
{
    for (const VeskBrowserModelItem* item : inItems.items()) {
        if (VXExploreKey key = item->key(); key.isValid() && inPredicate(key))
            return key;
    }
    return {};
}

// Compares each key's stack with that of the first key. Without a model or without keys nothing
// can differ, so the answer is true.
bool shareAStack(const Keys& inKeys, const VeskBrowserModel* inModel)
{
    if (!inModel || inKeys.empty())
        return true;
    const VXExploreKey stack = inModel->stackForItem(inKeys.front());
    return std::ranges::all_of(inKeys,
                               [&](const VXExploreKey& inKey) { return inModel->stackForItem(inKey) == stack; });
}

} // namespace

VeskBrowserGridKeyList VeskBrowserController::keys()
{
    return {this, true};
}

std::vector<VXExploreKey> VeskBrowserController::sortedKeys()
{
    return keys().keys();
}

// A stack member counts as present if its stack is in the grid, even when the member has no place
// of its own. A stack key that isn't found directly ends the search, as there is no further stack
// to look up. The unnamed argument has no effect.
bool VeskBrowserController::gridKeysContains(const VXExploreKey& inKey, bool) const
{
    const auto items = controllerScene();
    if (!items)
        return false;
    if (items->containsKey(inKey))
        return true;
    if (!mModel || VXExploreService::isKeyStackType(inKey))
        return false;
    const VXExploreKey stack = mModel->stackForItem(inKey);
    return stack.isValid() && items->containsKey(stack);
}

int VeskBrowserController::gridKeysCount() const
{
    return flatModel()->keyCount();
}

int VeskBrowserController::indexOfGridKey(const VXExploreKey& inKey) const
{
    return flatModel()->indexOf(inKey);
}

VXExploreKey VeskBrowserController::firstKey() const
{
    return firstKeyWhere(*flatModel(), [](const VXExploreKey&) { return true; });
}

VXExploreKey VeskBrowserController::firstPhotoKey() const
{
    return firstKeyWhere(*flatModel(), [this](const VXExploreKey& inKey) { return !isContainer(inKey); });
}

void VeskBrowserController::addKey(const VXExploreKey& inKey, int inIndex)
{
    VXRef<VeskBrowserModelItem> item;
    if (isContainer(inKey))
        item = makeRef<VeskBrowserModelItemFolder>();
    else
        item = makeRef<VeskBrowserModelItemFile>();
    // The key is set before the item goes into the scene, which finds its items by key. Without a
    // scene the new item is dropped on return.
    item->setKey(inKey);

    if (const auto items = controllerScene())
        items->insert(item.get(), inIndex);
}

bool VeskBrowserController::activeListContains(const VXExploreKey& inKey) const
{
    // Asks for a cell, not a place in the grid: an item scrolled far out of view gives false.
    return getItemByKey(inKey) != nullptr;
}

std::vector<VXExploreKey> VeskBrowserController::sortSelectionKeys(IVXSelection* inSelection) const
{
    Keys selected;
    if (inSelection)
        inSelection->selectedKeys(selected);
    if (selected.size() < 2)
        return selected;
    // Keys that are not in the grid have a negative index and so come before all the others. The
    // captured flat model stays the same for the whole sort.
    return sortedByRank(selected, [items = flatModel()](const VXExploreKey& inKey) { return items->indexOf(inKey); });
}

VXExploreKey VeskBrowserController::adjacentSelectedKey(IVXSelection* inSelection, const VXExploreKey& inKey,
                                                        int inStep) const
{
    const auto items = flatModel();
    const int start = items->indexOf(inKey);
    // Looks no further than the number of selected keys. With 3 selected, starting from index 10
    // in steps of 1, it tests 11 to 13 and not 14. A key that is not in the grid gives a reach of
    // 0 and an unset result. inSelection must not be null if inKey is in the grid.
    const int reach = start >= 0 ? inSelection->countOfSelected() : 0;
    for (int distance = 1; distance <= reach; ++distance) {
        const int index = start + distance * inStep;
        if (!items->itemAt(index))
            break;
        if (const VXExploreKey key = items->keyAt(index); inSelection->selectedState(key) != kVXNotSelected)
            return key;
    }
    return {};
}

std::vector<VXExploreKey> VeskBrowserController::sortedSelectionKeys()
{
    return sortSelectionKeys(getSelection());
}

QList<VXQtPath> VeskBrowserController::selectedPaths()
{
    QList<VXQtPath> paths;
    for (const VXExploreKey& key : sortedSelectionKeys())
        paths.append(getObjectPathByKey(key));
    return paths;
}

std::vector<VXExploreKey> VeskBrowserController::sortByKeys(const std::vector<VXExploreKey>& inKeys) const
{
    Keys labelled = inKeys;
    // Drops keys without a label, which multiSortByKeys would keep.
    std::erase_if(labelled, [this](const VXExploreKey& inKey) { return getItemLabelByKey(inKey).isEmpty(); });
    return multiSortByKeys(labelled);
}

std::vector<VXExploreKey> VeskBrowserController::multiSortByKeys(const std::vector<VXExploreKey>& inKeys) const
{
    // Numbers within labels compare by value and case is ignored, so "img2" comes before "IMG10".
    // Each label is fetched once, not at every comparison.
    return sortedByRank(
        inKeys, [this](const VXExploreKey& inKey) { return getItemLabelByKey(inKey); },
        NaturalStringCaseInsensitiveCompareLessThan);
}

// Keys in the grid come first, in grid order, followed by selected ones that aren't in it. A stack
// in the grid is replaced by its top item. Say a photo P outside the grid, a stack S with top item
// T and a video V are selected: the result is T, V, P, or T, P when inIncludeType7 is false. Other
// types are left out.
std::vector<VXExploreKey> VeskBrowserController::supportedSelectionKeys(bool inIncludeType7)
{
    if (!controllerScene() || !mModel)
        return {};

    const auto items = flatModel();
    Keys shown;
    Keys elsewhere;
    for (const VXExploreKey& key : sortedSelectionKeys()) {
        const bool isShown = items->indexOf(key) >= 0;
        const ExploreItemType type = mModel->getTypeByID(key);
        if (VXExploreService::isPhotoAnalog(type) || (inIncludeType7 && VXExploreService::isVideoAnalog(type))) {
            (isShown ? shown : elsewhere).push_back(key);
        } else if (isShown && type == kExploreItemStack) {
            if (const VXExploreKey top = mModel->topItemInStack(key); top.isValid())
                shown.push_back(top);
        }
    }
    shown.insert(shown.end(), elsewhere.begin(), elsewhere.end());
    return shown;
}

bool VeskBrowserController::canMoveKeyToLeft(const std::vector<VXExploreKey>& inKeys, const VXExploreKey&)
{
    // Depends only on whether the keys share a stack. The second argument plays no part, so both
    // directions give the same answer.
    return shareAStack(inKeys, mModel);
}

bool VeskBrowserController::canMoveKeyToRight(const std::vector<VXExploreKey>& inKeys, const VXExploreKey&)
{
    return shareAStack(inKeys, mModel);
}
