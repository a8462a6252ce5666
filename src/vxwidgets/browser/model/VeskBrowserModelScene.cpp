// How a catalogue result becomes a scene.

#include <vxwidgets/browser/model/VeskBrowserModel.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/browser/model/VeskBrowserStackTable_p.h>

#include <algorithm>
#include <list>
#include <tuple>

namespace {

using Items = std::vector<VXRef<VXExploreBaseItem>>;
using Stacks = std::vector<VXRef<VXExploreStack>>;

/// What arranging needs of a stack, read in one go under the stack's lock.
struct StackContents
{
    // The lock ends with this constructor, so the rearranging that follows works on the copies
    // without holding it.
    explicit StackContents(VXExploreStack& inStack)
    {
        const VXExploreItemLocker lock(&inStack);
        inStack.getChildren(members);
        inStack.getComputedIndexes(positions);
        top = inStack.getTop();
        guid = inStack.guid();
    }

    QString guid;
    QString top;
    QList<QString> members;
    // Keyed by id(), not by guid as the members are. A member may be absent, and two may share a
    // position.
    QMap<VXExploreKey, int> positions;
};

/// The items of a result while its stacks rearrange them. Each move takes constant time.
class GridOrder
{
public:
    explicit GridOrder(const Items& inItems)
    {
        mEntries.reserve(std::ssize(inItems));
        for (const auto& item : inItems) {
            // The size before the insertion is the item's index in the result: 0 for the first.
            // Only the first item with a given guid is indexed; later ones stay where they are.
            const auto entry = mOrder.insert(mOrder.end(), {item.get(), mOrder.size()});
            if (const QString guid = item->guid(); !mEntries.contains(guid))
                mEntries.insert(guid, entry);
        }
    }

    /// The stack replaces its photos. It stands where its top photo stood, unless the user has put it somewhere.
    void collapse(const StackContents& inStack, bool inKeepsItsPlace)
    {
        // From S A B C, where stack S holds A and C with C on top, S moves before C and the photos
        // go, which leaves B S. If S keeps its place, the outcome is S B. A stack that has to move
        // but whose top photo is not in the result leaves the grid as well.
        if (const auto stack = find(inStack.guid); stack != mOrder.end() && !inKeepsItsPlace) {
            if (const auto top = find(inStack.top); top != mOrder.end())
                mOrder.splice(top, mOrder, stack);
            else
                remove(inStack.guid);
        }
        // Comes after the move, which needs the top photo's entry to mark the place.
        for (const QString& member : inStack.members)
            remove(member);
    }

    /// The photos gather at the stack's place, in its own order. Those without a position of their own come last.
    void expand(const StackContents& inStack)
    {
        // When keys share a position, the greatest key ends up holding it, because the map is
        // walked in ascending order. With a at 0 and both b and c at 1, c holds 1 and b counts as
        // having no position, so the order is a, c, b.
        std::map<int, VXExploreKey> holders;
        for (const auto& [key, position] : inStack.positions.asKeyValueRange())
            holders[position] = key;

        // False sorts before true, so photos with a position lead. The result index makes every
        // rank unique, which keeps the order predictable although the sort isn't stable.
        const auto rank = [&](Order::iterator inEntry) {
            const auto position = inStack.positions.find(inEntry->item->id());
            const bool hasPosition = position != inStack.positions.end() && holders[*position] == position.key();
            return std::tuple(!hasPosition, hasPosition ? *position : 0, inEntry->resultIndex);
        };

        // Members that the result lacks are skipped.
        std::vector<Order::iterator> members;
        for (const QString& guid : inStack.members) {
            if (const auto entry = find(guid); entry != mOrder.end())
                members.push_back(entry);
        }
        std::ranges::sort(members, {}, rank);

        // Each member lands directly before the stack, which keeps the ranked order: X S A Y B
        // with the ranking B, A becomes X B A S Y. The stack's own entry stays in the list, and
        // makeNode() gives it no cell.
        const auto stack = find(inStack.guid);
        for (const auto member : members)
            mOrder.splice(stack, mOrder, member);
    }

    Items items() const
    {
        Items items;
        items.reserve(mOrder.size());
        for (const Entry& entry : mOrder)
            items.emplace_back(entry.item);
        return items;
    }

private:
    struct Entry
    {
        // Carries no reference: the items given to the constructor must stay alive until items()
        // has taken its own.
        VXExploreBaseItem* item;
        std::size_t resultIndex;
    };
    using Order = std::list<Entry>;

    Order::iterator find(const QString& inGuid) { return mEntries.value(inGuid, mOrder.end()); }

    // Drops the index entry and the list node together, so the index never holds an iterator to an
    // erased node.
    void remove(const QString& inGuid)
    {
        if (mEntries.contains(inGuid))
            mOrder.erase(mEntries.take(inGuid));
    }

    Order mOrder;
    // List iterators stay valid when nodes are spliced, so a move needs no update here.
    QHash<QString, Order::iterator> mEntries;
};

VXErrorStatus readItems(VXExploreResultView& inResult, Items& outItems)
{
    // A negative count would turn into a huge size in reserve().
    outItems.reserve(std::max(inResult.count(), 0));
    // A result can grow or shrink while we read it.
    for (int index = 0; index < inResult.count(); ++index) {
        VXRef<VXExploreBaseItem> item;
        if (const VXErrorStatus status = inResult.itemAtCopy(index, *item.out()); status != kVXSuccess)
            return status;
        if (item)
            outItems.push_back(std::move(item));
    }
    return kVXSuccess;
}

Stacks stacksAmong(const Items& inItems)
{
    Stacks stacks;
    for (const auto& item : inItems) {
        if (item->type() == kExploreItemStack)
            stacks.emplace_back(static_cast<VXExploreStack*>(item.get()));
    }
    return stacks;
}

Items arranged(const Items& inItems, const Stacks& inStacks, bool inIsCustomOrder)
{
    GridOrder order(inItems);
    for (const auto& stack : inStacks) {
        const StackContents contents(*stack);
        if (stack->visualState() == VXExploreStack::kCollapsed)
            order.collapse(contents, inIsCustomOrder);
        else
            order.expand(contents);
    }
    return order.items();
}

template <typename Kind>
VXRef<VeskBrowserModelItem> makeNodeIf(bool inIsWanted)
{
    return inIsWanted ? makeRef<Kind>() : nullptr;
}

/// Null for an item that has no cell.
VXRef<VeskBrowserModelItem> makeNode(VXExploreBaseItem& inItem, const VeskBrowserModel::t_SceneParams& inParams)
{
    switch (inItem.type()) {
    case kExploreItemPhoto:
    case kExploreItemVersion:
        return makeRef<VeskBrowserModelItemFile>();
    case kExploreItemVideo:
        return makeNodeIf<VeskBrowserModelItemFile>(inParams.mIncludeType7Items);
    case kExploreItemFolder:
        return makeNodeIf<VeskBrowserModelItemFolder>(inParams.mIncludeContainers);
    case kExploreItemAlbum:
        return makeNodeIf<VeskBrowserModelItemAlbum>(inParams.mIncludeContainers);
    case kExploreItemStack:
        // The same test as in arranged(): an expanded stack is represented by its photos, so it
        // gets no cell of its own.
        return makeNodeIf<VeskBrowserModelItemStack>(static_cast<VXExploreStack&>(inItem).visualState()
                                                     == VXExploreStack::kCollapsed);
    default:
        return nullptr;
    }
}

} // namespace

VXErrorStatus VeskBrowserModel::createStandardizedScene(const t_SceneParams& inParams, VXExploreResultView* inResult,
                                                        VeskBrowserControllerScene*& outScene)
{
    outScene = new VeskBrowserControllerScene;
    if (!inResult)
        return logIfError(kVXErrorBadArgument);

    Items items;
    if (const VXErrorStatus status = readItems(*inResult, items); status != kVXSuccess)
        return logIfError(status);

    const Stacks stacks = stacksAmong(items);
    // Done even without stacks, so that the queries don't go on answering for an earlier result. A
    // failed read returns before this point.
    mStacks->reset(stacks);
    // Only in the custom order may a stack have a place that the user chose; in any other it
    // follows its top photo.
    if (!stacks.empty())
        items = arranged(items, stacks, mSortParams.sortType() == VXExploreSortParams::kSortCustom);

    for (const auto& item : items) {
        if (const VXRef<VeskBrowserModelItem> node = makeNode(*item, inParams)) {
            // Set before the item joins the scene, so no change of key is announced.
            node->setKey(item->id());
            outScene->push_back(node.get());
        }
    }
    return kVXSuccess;
}
