/*
 * Checks a category tree that a host fills by hand: addCategory takes labels, parents, pictures
 * and item functions, and the model's queries are compared with what went in. addCategory returns
 * an identifier that serves as the parent in later calls and as the argument of the queries, so a
 * tree is built from its root down. The tests cover an empty tree, a filled one that grows during
 * a query, and an item function that fails.
 */
#include <support/Suite.h>

#include <vxwidgets/presets/categories/VXNDSubModelImpl.h>

namespace {

// Joins label and key origin of each category, so one string comparison checks content, order and
// origin together: a root reads "For You 3", its children "Portraits 4, Landscapes 4". An empty
// list gives an empty string.
QString listed(const std::vector<std::pair<QString, VXExploreKey>>& inCategories)
{
    QStringList entries;
    for (const auto& [label, key] : inCategories)
        entries << QStringLiteral("%1 %2").arg(label).arg(key.origin());
    return entries.join(u", ");
}

class SubModelTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptySubModelKnowsNothingButRefusesMenus()
    {
        const auto model = makeRef<VXNDSubModelImpl>();
        QVERIFY(!model->uuid().empty());
        QVERIFY(model->enabled());
        QCOMPARE(model->keyOrigin(), VXExploreKey::kOriginPresets);
        QVERIFY(model->getCategories({}).empty());
        QVERIFY(model->label("any").isEmpty());
        QVERIFY(model->image("any").isNull());
        // Starts as true, the opposite of the expected answer, to prove that the model writes
        // false even when the call itself returns false.
        bool answer = true;
        QVERIFY(!model->isContainer("any", answer));
        QVERIFY(!answer);
        answer = true;
        QVERIFY(model->canShowContextMenu("any", answer));
        QVERIFY(!answer);
        std::vector<VXNDPresetWrapper*> items;
        QString message;
        QCOMPARE(model->getCategoryItemsCopy("any", 10, items, message), kVXSuccess);
        QVERIFY(items.empty() && message.isEmpty());
    }

    void listsItsTreeAndAsksTheHostForItems()
    {
        const auto model = makeRef<VXNDSubModelImpl>();
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        std::vector<std::pair<std::string, int>> calls;
        const std::string root = model->addCategory("For You", {}, {}, picture);
        const std::string portraits = model->addCategory(
            "Portraits", root, [&](const std::string& inUuid, int inCount, auto& outItems, QString&) {
                calls.emplace_back(inUuid, inCount);
                // The host may grow the tree from inside its function.
                model->addCategory("Found", inUuid, {});
                outItems.push_back(new VXNDPresetWrapper);
                return kVXSuccess;
            });
        model->addCategory("Landscapes", root, [](const std::string&, int, auto&, QString& outMessage) {
            outMessage = "Select a photo";
            return kVXErrorCancelled;
        });
        // An unknown parent still yields a fresh identifier, but the category does not join the
        // tree: its label stays empty and isContainer denies it.
        const std::string lost = model->addCategory("Lost", "not in the tree", {});
        QVERIFY(!lost.empty() && lost != root);

        QCOMPARE(listed(model->getCategories({})), "For You 3");
        QCOMPARE(listed(model->getCategories(root)), "Portraits 4, Landscapes 4");
        QCOMPARE(listed(model->getCategories("not in the tree")), QString());
        QCOMPARE(model->getCategories({}).front().second.value(), root);
        QCOMPARE(model->label(portraits), "Portraits");
        QCOMPARE(model->image(root), picture);
        QVERIFY(model->image(portraits).isNull());
        bool isContainer = false;
        QVERIFY(model->isContainer(portraits, isContainer) && isContainer);
        QVERIFY(!model->isContainer(lost, isContainer) && !isContainer);
        QVERIFY(model->label(lost).isEmpty());

        std::vector<VXNDPresetWrapper*> items;
        QString message;
        QCOMPARE(model->getCategoryItemsCopy(portraits, 12, items, message), kVXSuccess);
        QCOMPARE(calls, (std::vector<std::pair<std::string, int>>{{portraits, 12}}));
        QCOMPARE(items.size(), 1u);
        // The wrapper arrives with the one reference it was created with. adopt takes that over
        // without adding another, and the count of 1 shows that the model kept none.
        const auto item = VXRef<VXNDPresetWrapper>::adopt(items.front());
        QCOMPARE(item->RefCount(), 1);
        QCOMPARE(listed(model->getCategories(portraits)), "Found 4");
        // The adopted reference owns the wrapper by now, so this drops just the raw pointer.
        items.clear();
        QCOMPARE(model->getCategoryItemsCopy(model->getCategories(root)[1].second.value(), 12, items, message),
                 kVXErrorCancelled);
        QCOMPARE(message, "Select a photo");

        // A new root replaces the whole tree.
        const std::string other = model->addCategory("Other", {}, {});
        QCOMPARE(listed(model->getCategories({})), "Other 3");
        QVERIFY(model->label(portraits).isEmpty());
        QVERIFY(model->getCategories(root).empty());
        model->clear();
        QVERIFY(model->getCategories({}).empty());
        QVERIFY(!model->isContainer(other, isContainer));
    }

    void aFailingItemFunctionIsLoggedAndPassedOn()
    {
        const auto model = makeRef<VXNDSubModelImpl>();
        const std::string root =
            model->addCategory("Root", {}, [](const std::string&, int, auto&, QString&) { return kVXErrorNotFound; });
        std::vector<VXNDPresetWrapper*> items;
        QString message;
        // Has to be announced before the call that logs the error. The cancelled result in the
        // test above goes without such an announcement.
        Test::expectLoggedError(kVXErrorNotFound);
        QCOMPARE(model->getCategoryItemsCopy(root, 1, items, message), kVXErrorNotFound);
    }
};

} // namespace

// The Q_OBJECT class is declared in a source file rather than a header, so its moc output has to
// be included after it.
VX_TEST_SUITE(SubModelTest)
#include "SubModelTest.moc"
