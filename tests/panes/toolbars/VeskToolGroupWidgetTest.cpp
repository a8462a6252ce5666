#include <support/ThemedSuite.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/panes/toolbars/VeskToolGroupWidget.h>
#include <vxwidgets/panes/toolbars/VeskToolGroupWidgetFactory.h>

#include <QMenu>

namespace {

using namespace VeskToolConstants;

/// The first standard group, with real buttons whose names are their tools' numbers.
struct Group : VeskToolGroupWidget
{
    explicit Group(std::initializer_list<int> inTools)
        : VeskToolGroupWidget(&kToolGroupDescriptions.front(), nullptr)
    {
        for (const int tool : inTools)
            add(tool, QString::number(tool), tool == 5 ? QKeySequence("M") : QKeySequence());
    }

    VXErrorStatus add(int inTool, const QString& inName, const QKeySequence& inShortcut = {})
    {
        // The real buttons are children of a plain member and not of the group, so the group must
        // cope with their deletion.
        auto* button = new VeskToolButton(&realButtons);
        button->setToolName(inName);
        connect(button, &QAbstractButton::clicked, this, [=, this] { clicks << inName + " at " + faces(); });
        return addToolToGroup(RUXEditToolUiId(inTool), inName, button, inShortcut);
    }

    // Finds the parts by object name, so renaming one inside the widget makes this return null.
    VeskToolButton* part(const char* inName) const { return findChild<VeskToolButton*>(inName); }

    /// The tools on the two buttons, the checked one in brackets.
    QString faces() const
    {
        QStringList names;
        for (const VeskToolButton* proxy : {part("mDefaultButton"), part("mLastUsedButton")})
            names << (proxy->isChecked() ? '[' + proxy->toolName() + ']' : proxy->toolName());
        return names.join(' ');
    }

    QWidget realButtons;
    QStringList clicks;
};

class VeskToolGroupWidgetTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void refusesStrangersAndSecondRegistrations()
    {
        Group group({5});
        // Success answers 0 and each refusal 1005. A second button for tool 4, a tool of another
        // group and a null button are all turned away.
        QCOMPARE(group.add(4, "first"), 0);
        QCOMPARE(group.add(4, "second"), 1005);
        QCOMPARE(group.add(13, "stranger"), 1005);
        QCOMPARE(group.addToolToGroup(ToolQuickMask, "no button", nullptr, {}), 1005);
        // Tool 4 takes the first button although 5 was registered earlier, and the refused second
        // button has not replaced "first".
        QCOMPARE(group.faces(), "[first] 5");

        VeskToolButton button;
        // A widget built without a description has no tools it could accept.
        QCOMPARE(VeskToolGroupWidget().addToolToGroup(ToolQuickMask, "no description", &button, {}), 1005);
    }

    void secondButtonRemembersTheLastTool()
    {
        Group group({4, 5, 22, 6});
        // Tool 22 moves to the second button and stays there when 4 is selected again. Tool 8 is
        // in the group but was never registered here and 13 belongs elsewhere, so neither changes
        // anything.
        const std::pair<int, const char*> kSteps[] = {{22, "4 [22]"}, {4, "[4] 22"}, {8, "[4] 22"}, {13, "[4] 22"}};
        for (const auto& [tool, faces] : kSteps) {
            group.switchTools(RUXEditToolUiId(tool));
            QCOMPARE(group.faces(), faces);
        }

        group.part("mLastUsedButton")->click();
        group.part("mDefaultButton")->click();
        // With the real buttons deleted the third click has no target; it must not crash and adds
        // no entry to the log.
        qDeleteAll(group.realButtons.findChildren<VeskToolButton*>());
        group.part("mLastUsedButton")->click();
        QCOMPARE(group.clicks, QStringList({"22 at 4 [22]", "4 at [4] 22"}));
    }

    void theStandInsClickThroughSlotsOfTheirName()
    {
        Group group({4, 5});
        const QMetaObject& meta = *group.metaObject();
        for (const char* slot : {"defaultButtonClicked()", "lastButtonClicked()"}) {
            const int index = meta.indexOfSlot(slot);
            // An index below methodOffset() would mean an inherited slot. Group has no Q_OBJECT,
            // so this meta-object is the widget's own.
            QVERIFY2(index >= meta.methodOffset(), slot);
            QCOMPARE(meta.method(index).access(), QMetaMethod::Private);
        }
        QVERIFY(QMetaObject::invokeMethod(&group, "lastButtonClicked"));
        QVERIFY(QMetaObject::invokeMethod(&group, "defaultButtonClicked"));
        // Called directly, the slots only pass the click on: 5 is clicked while 4 is still the
        // checked face. A real click would have checked the second button first.
        QCOMPARE(group.clicks, QStringList({"5 at [4] 5", "4 at [4] 5"}));
    }

    void menuListsTheRegisteredToolsInOrder()
    {
        Group group({10, 8, 5, 4});
        group.switchTools(ToolMaskingBrush);
        const QList<QAction*> actions = group.part("mOtherToolsMenuButton")->menu()->actions();
        QStringList texts;
        for (const QAction* action : actions)
            texts << (action->isSeparator() ? "-" : action->text());
        // The order is that of the group's description, not of registration, which ran backwards.
        // Tools that were not registered are left out.
        QCOMPARE(texts.join(", "), "4, 5 (M), 8, -, 10");

        actions.last()->trigger();
        QCOMPARE(group.clicks, QStringList{"10 at 4 [10]"});
    }

    void factoryKeepsOneWidgetPerGroup()
    {
        auto factory = std::make_unique<VeskToolGroupWidgetFactory>(nullptr);
        for (int tool = 0; tool <= 23; ++tool) {
            const auto id = RUXEditToolUiId(tool);
            const bool grouped = tool >= 4 && tool <= 22 && tool != 9;
            // Starts as true so that the factory has to write false whenever it creates nothing.
            bool created = true;
            QCOMPARE(factory->getOrCreateToolGroupWidgetForTool(id, created) != nullptr, grouped);
            QCOMPARE(factory->toolIdIsGrouped(id), grouped);
            // The widgets are created at 4, 13 and 18, the first tool of each group the loop
            // meets; later tools get an existing widget.
            QCOMPARE(created, tool == 4 || tool == 13 || tool == 18);
        }

        QWidget toolBar;
        const QPointer placed = factory->getToolGroupWidgetForTool(ToolMaskingBrush);
        const QPointer unplaced = factory->getToolGroupWidgetForTool(ToolCloneStamp);
        // A parent makes the tool bar the owner of this widget, while the other stays with the
        // factory.
        placed->setParent(&toolBar);
        factory->switchTools(ToolRadialGradient);
        // The switch builds a menu only for the widget that has been given a parent.
        QVERIFY(placed->findChild<QMenu*>() && !unplaced->findChild<QMenu*>());

        // A widget deleted from outside must be forgotten. Neither switching to its tool nor
        // asking for it creates another.
        delete factory->getToolGroupWidgetForTool(ToolLiquifyPush);
        factory->switchTools(ToolLiquifyPush);
        QVERIFY(!factory->getToolGroupWidgetForTool(ToolLiquifyPush));
        factory.reset();
        // The factory deletes just the widgets that nobody else has adopted.
        QVERIFY(placed && !unplaced);
    }
};

} // namespace

VX_TEST_SUITE(VeskToolGroupWidgetTest)
#include "VeskToolGroupWidgetTest.moc"
