/*
 * Builds small trees of model items and checks how the scene orders, finds, copies and flattens
 * them. Trees are put together with node() and compared as strings of keys in pre-order, each
 * parent ahead of its children. The last test makes random changes and compares the scene's cached
 * answers with a plain search.
 */
#include <support/Suite.h>

#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>

#include <QRandomGenerator>

namespace {

using Item = VeskBrowserModelItem;
using Scene = VeskBrowserControllerScene;

// The caller gets a counted reference to the new item. Children passed as temporaries live on only
// through their parent.
template <typename Kind = VeskBrowserModelItemFile>
VXRef<Item> node(const std::string& inKey, std::initializer_list<VXRef<Item>> inChildren = {})
{
    VXRef<Item> item = makeRef<Kind>();
    item->setKey(VXExploreKey(inKey));
    for (const auto& child : inChildren)
        item->addChild(child.get());
    return item;
}

// The vector holds plain pointers and keeps no item alive, so the scene has to outlive its use.
std::vector<Item*> flatten(const Scene& inScene, bool inIncludeHidden)
{
    std::vector<Item*> items;
    inScene.getFlatModel(items, inIncludeHidden);
    return items;
}

QString spell(const std::vector<Item*>& inItems)
{
    QString text;
    for (const Item* item : inItems)
        text += item->key().isValid() ? item->key().value().c_str() : "-";
    return text;
}

class SceneTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void itemSearchesInPreOrderAndRefusesCycles()
    {
        const auto deep = node("k");
        const auto root = node("r", {node("a", {deep}), node("k")});
        // Two items have the key k. The one below a comes first in pre-order, ahead of the direct
        // child of r. The search returns a counted reference, which adopt() takes over.
        QCOMPARE(VXRef<Item>::adopt(root->getItemCopy(VXExploreKey("k"))).get(), deep.get());
        QVERIFY(!root->contains(VXExploreKey("r")));
        // Removal by pointer accepts only a direct child, and deep is one level further down.
        // Removal by key, used below, reaches it there.
        QVERIFY(!root->removeChild(deep.get()));
        // The root already contains deep, so adding it below would close a circle, and the call
        // leaves deep without children.
        deep->addChild(root.get());
        QCOMPARE(deep->childrenCount(), 0);

        QVERIFY(root->removeChild(VXExploreKey("k")));
        QVERIFY(!deep->parent());
        QCOMPARE(deep->RefCount(), 1);
    }

    void childOutlivesItsParent()
    {
        const auto child = node("c");
        // The parent is a temporary that dies at the end of this statement. It has to clear the
        // child's link to it, which would otherwise dangle.
        node("p", {child});
        QVERIFY(!child->parent());
    }

    void copyKeepsKindsKeysAndElementsOnly()
    {
        const auto group = node<VeskBrowserModelItemSimilarGroup>("g", {node("a")});
        group->setVisible(false);
        group->setElementEnabled(5, true);
        Scene scene;
        scene.push_back(group.get());

        const auto copy = VXRef<Scene>::adopt(scene.copy());
        const auto items = flatten(*copy, false);
        // The group was hidden, yet its copy shows up among the visible items, so visibility is
        // not copied.
        QCOMPARE(spell(items), "ga");
        QCOMPARE(items[1]->parent(), items[0]);
        QVERIFY(items[0]->getElementEnabled(5) && !items[0]->getElementEnabled(4));
        int height = 0;
        QVERIFY(items[0]->getPreferredHeight(height));
        QCOMPARE(height, 30);
    }

    void ordersHidesAndCounts()
    {
        const auto hidden = node("h", {node("g")});
        hidden->setVisible(false);
        Scene scene;
        scene.insert(node("b", {hidden, node("c")}).get(), -1);
        // Index 9 lies past the end, so the item is appended.
        scene.insert(node("a").get(), 9);
        scene.insert(makeRef<VeskBrowserModelItemBanner>().get(), 1);
        scene.push_front(node("z").get());
        scene.push_back(nullptr);
        QCOMPARE(spell(flatten(scene, true)), "zbhgc-a");
        // Hiding h takes its child g out as well. The banner stays, has no key to count, and is
        // the one irregular entry, at index 3.
        QCOMPARE(spell(scene.flatModel()->items()), "zbc-a");
        QCOMPARE(scene.itemCount(), 5);
        QCOMPARE(scene.gridKeysCount(), 4);
        QCOMPARE(scene.flatModel()->irregularIndices(), std::vector{3});

        hidden->setVisible(true);
        scene.sort([](Item* inLeft, Item* inRight) { return inLeft->key() < inRight->key(); });
        // Only the top level is sorted, with the banner's empty key first. The children of b keep
        // their order, h before c.
        QCOMPARE(spell(scene.flatModel()->items()), "-abhgcz");
    }

    void flatModelIsBuiltOncePerRevisionAndKeepsItsItems()
    {
        Scene scene;
        scene.push_back(node("a").get());
        const auto before = scene.flatModel();
        before->itemAt(0)->setLabel("no change of order");
        // A new label does not alter which items are shown or where, so the same flat model is
        // handed out again.
        QCOMPARE(scene.flatModel(), before);
        QCOMPARE(scene.revision(), before->revision());

        QVERIFY(scene.remove(VXExploreKey("a")));
        QVERIFY(scene.revision() != before->revision());
        // The old flat model keeps its items after they have left the scene, so whoever still
        // holds it can go on reading.
        QCOMPARE(before->indexOf(VXExploreKey("a")), 0);
    }

    void cachesAgreeWithAPlainSearchAfterEveryChange()
    {
        // The fixed seed makes a failing step repeatable. With just 60 possible keys, duplicates
        // and hits are frequent.
        QRandomGenerator random(7);
        const auto anyKey = [&] { return VXExploreKey(std::to_string(random.bounded(60))); };
        Scene scene;
        for (int step = 0; step < 3000; ++step) {
            const auto items = flatten(scene, true);
            Item* item = items.empty() ? nullptr : items[random.bounded(int(items.size()))];
            // An empty scene has no item to change, so it gets an insertion. The values 5 and 6
            // both fall to the default and remove a key from the scene.
            switch (item ? random.bounded(7) : 0) {
            case 0:
                // The index runs from -3 to 4, which covers negative places and places past the
                // end.
                scene.insert(node(anyKey().value()).get(), random.bounded(-3, 5));
                break;
            case 1:
                item->addChild(node(anyKey().value()).get());
                break;
            case 2:
                item->setKey(anyKey());
                break;
            case 3:
                item->setVisible(!item->visible());
                break;
            case 4:
                item->removeChild(anyKey());
                break;
            default:
                scene.remove(anyKey());
            }

            const auto all = flatten(scene, true);
            const auto shown = flatten(scene, false);
            // Compares the items themselves, not just their keys, so a stale entry with an equal
            // key is noticed too.
            QCOMPARE(scene.flatModel()->items(), shown);
            for (int probe = 0; probe < 8; ++probe) {
                const VXExploreKey key = anyKey();
                const auto first = std::ranges::find(all, key, &Item::key);
                // The search by key also finds hidden items and returns the first in pre-order
                // among duplicates. The index below counts shown items only and is -1 for a hidden
                // one.
                QCOMPARE(VXRef<Item>::adopt(scene.getItemCopy(key)).get(), first == all.end() ? nullptr : *first);
                const auto place = std::ranges::find(shown, key, &Item::key);
                QCOMPARE(scene.flatModel()->indexOf(key), place == shown.end() ? -1 : int(place - shown.begin()));
            }
        }
    }
};

} // namespace

VX_TEST_SUITE(SceneTest)
#include "SceneTest.moc"
