/*
 * Drives a text box context menu without popping it up: the tests emit aboutToShow and trigger
 * entries by hand. On opening, the menu asks its owner which entries to enable, and a triggered
 * entry runs a function registered by id. The metadata tags are numbered upwards from
 * kTextMenuMetadataTagItem. A text edit can become the owner, and the menu outlives it.
 */
#include "TextBox.h"

#include <support/ThemedSuite.h>

#include <vxcore/text/VXTextToolMetadataFilterHelper.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/tools/text/VxTextBoxContextMenu.h>

namespace {

class Owner : public IVXTextBoxContextMenuOwner
{
public:
    // Parity gives one answer of each kind: the test expects delete enabled and duplicate
    // disabled, so their ids must stay even and odd.
    bool canEnableMenuItem(int inId) override { return inId % 2 == 0; }
};

class VxTextBoxContextMenuTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theOwnerEnablesTheEntriesEachTimeTheMenuOpens()
    {
        Owner owner;
        VxTextBoxContextMenu menu(&owner);
        const QStringList tags = VXTextToolMetadataFilterHelper::getMetadataTags();
        QCOMPARE(menu.menu()->actions().size(), 5);
        // Ids run without a gap from 0 through the last tag, so the tag at index 1 is the entry
        // kTextMenuMetadataTagItem + 1.
        for (int id = 0; id < VxTextBoxContextMenu::kTextMenuMetadataTagItem + tags.size(); ++id)
            QVERIFY(menu.action(id));
        QCOMPARE(menu.action(VxTextBoxContextMenu::kTextMenuMetadataTagItem + 1)->text(),
                 VXTextToolMetadataFilterHelper::friendlyNameForTag(tags.at(1)));

        Q_EMIT menu.menu()->aboutToShow();
        QVERIFY(menu.action(kTextMenuDeleteItem)->isEnabled());
        QVERIFY(!menu.action(kTextMenuDuplicateItem)->isEnabled());

        // With no owner to ask, opening leaves the state as it was. Duplicate is switched on by
        // hand because the owner had just disabled it, and asking that owner again would undo
        // this.
        menu.setMenuOwner(nullptr);
        menu.action(kTextMenuDuplicateItem)->setEnabled(true);
        Q_EMIT menu.menu()->aboutToShow();
        QVERIFY(menu.action(kTextMenuDuplicateItem)->isEnabled());
    }

    void eachEntryRunsTheFunctionOfItsId()
    {
        VxTextBoxContextMenu menu(nullptr);
        QStringList ran;
        menu.addActionFn(kTextMenuDeleteItem, [&] { ran << QStringLiteral("first"); });
        // A second function for the same id replaces the first, so one trigger adds just "delete".
        menu.addActionFn(kTextMenuDeleteItem, [&] { ran << QStringLiteral("delete"); });
        menu.addActionFn(kTextMenuMetadataItem, [&] { ran << menu.getLastMetadataTag(); });
        // Not run: a tag entry calls the function of kTextMenuMetadataItem, which learns the
        // chosen tag from getLastMetadataTag().
        menu.addActionFn(VxTextBoxContextMenu::kTextMenuMetadataTagItem + 1, [&] { ran << QStringLiteral("wrong"); });

        menu.action(kTextMenuDeleteItem)->trigger();
        menu.action(VxTextBoxContextMenu::kTextMenuMetadataTagItem + 1)->trigger();
        QCOMPARE(ran, (QStringList{QStringLiteral("delete"), VXTextToolMetadataFilterHelper::getMetadataTags().at(1)}));

        ran.clear();
        // Removal goes by the id; the empty lambda passed here is not the function that was
        // registered.
        menu.removeActionFn(kTextMenuDeleteItem, [] {});
        menu.action(kTextMenuDeleteItem)->trigger();
        menu.addActionFn(kTextMenuMoveForwardItem, [&] { ran << QStringLiteral("forward"); });
        menu.clearActionsFns();
        for (int id : {0, 1, 2, 3, 5})
            menu.action(id)->trigger();
        QVERIFY(ran.isEmpty());
    }

    void theEditInsertsATagAndLeavesTheMenuWhenItGoes()
    {
        VxTextBoxContextMenu menu(nullptr);
        {
            Test::TextBox box(QStringLiteral("<p>ab</p>"));
            QVERIFY(box.show());
            box.edit->setTextContextMenu(&menu);
            QCOMPARE(menu.menuOwner(), box.edit.data());
            Q_EMIT menu.menu()->aboutToShow();
            QVERIFY(!menu.action(kTextMenuDeleteItem)->isEnabled());
            QVERIFY(menu.action(kTextMenuMetadataItem)->isEnabled());
            QVERIFY(menu.action(VxTextBoxContextMenu::kTextMenuMetadataTagItem)->isEnabled());

            menu.action(VxTextBoxContextMenu::kTextMenuMetadataTagItem + 2)->trigger();
            // The tag lands in front of "ab", where the cursor of the new edit stands.
            QCOMPARE(box.edit->toPlainText(), VXTextToolMetadataFilterHelper::getMetadataTags().at(2) + "ab");
            delete box.edit;
        }
        QCOMPARE(menu.menuOwner(), nullptr);
        // The next right click on the canvas reaches no dead edit.
        Q_EMIT menu.menu()->aboutToShow();
        menu.action(VxTextBoxContextMenu::kTextMenuMetadataTagItem)->trigger();

        // A replacement withdraws the first edit, not the second.
        Test::TextBox first;
        Test::TextBox second;
        first.edit->setTextContextMenu(&menu);
        second.edit->setTextContextMenu(&menu);
        first.edit->setTextContextMenu(nullptr);
        QCOMPARE(menu.menuOwner(), second.edit.data());
    }

    void itsWidgetsMayTakeTheMouseWhileTextIsEdited()
    {
        VxTextBoxContextMenu menu(nullptr);
        // Qt does not pass properties on from parent to child, so the object, its menu and the
        // submenu each need the mark.
        QVERIFY(menu.property(kVeskIsTextToolContextMenu).toBool());
        QVERIFY(menu.menu()->property(kVeskIsTextToolContextMenu).toBool());
        QVERIFY(menu.action(kTextMenuMetadataItem)->menu()->property(kVeskIsTextToolContextMenu).toBool());
    }
};

} // namespace

VX_TEST_SUITE(VxTextBoxContextMenuTest)
#include "VxTextBoxContextMenuTest.moc"
