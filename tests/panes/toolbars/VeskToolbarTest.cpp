/*
 * Verifies how toolbars group, check, insert and release their buttons, and how a vertical one
 * sizes its separators. Buttons live on the stack and are declared after the bar, so they are
 * destroyed first and remove themselves from it; in the opposite order the bar would delete them
 * as its children.
 */
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/frames/VeskLines.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/panes/toolbars/VeskHToolbar.h>
#include <vxwidgets/panes/toolbars/VeskVToolbar.h>

#include <QButtonGroup>
#include <QSignalSpy>

namespace {

class VeskToolbarTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsExcludeEachOtherWhileGrouped()
    {
        VeskHToolbar bar;
        VeskToolButton tool, elsewhere, loner;
        VeskCheckBox box;
        bar.addButton(&tool);
        bar.addCheckBox(&box);
        bar.addButtonToButtonGroupOnly(&elsewhere);
        bar.setButtonGroupEnabled(false);
        bar.addButton(&loner);

        // Each click on a grouped button unchecks the one before, so of those three only elsewhere
        // stays checked. loner was added while grouping was off and keeps its own state.
        for (QAbstractButton* button : QList<QAbstractButton*>{&loner, &tool, &box, &elsewhere})
            button->click();
        QVERIFY(loner.isChecked() && elsewhere.isChecked());
        QVERIFY(!tool.isChecked() && !box.isChecked());
        // elsewhere belongs to the button group alone and takes no place in the bar.
        QCOMPARE(bar.count(), 3);
    }

    void checkButtonIsSilent()
    {
        VeskHToolbar bar;
        VeskToolButton first, second;
        bar.addButton(&first);
        bar.addButton(&second);
        first.setChecked(true);
        // The spies start after first has been checked, so they record only what checkButton()
        // causes.
        const QSignalSpy firstToggled(&first, &QAbstractButton::toggled);
        const QSignalSpy secondToggled(&second, &QAbstractButton::toggled);
        const QSignalSpy groupToggled(first.group(), &QButtonGroup::idToggled);

        bar.checkButton(&second);
        // Null clears the check mark only when the group is not exclusive; here second remains
        // checked.
        bar.checkButton(nullptr);
        QVERIFY(!first.isChecked() && second.isChecked());
        bar.setExclusiveButtonGroup(false);
        bar.checkButton(nullptr);
        QVERIFY(!second.isChecked());
        QCOMPARE(firstToggled.count() + secondToggled.count() + groupToggled.count(), 0);
    }

    void insertsAndHandsBackItems()
    {
        VeskHToolbar bar;
        VeskToolButton buttons[4];
        // Positions out of range append: 7 and -1 give 1, 3, then 0 goes to the front and 2 before
        // 3. Removing position 4 of four items does nothing.
        bar.insertButtonAt(7, &buttons[1]);
        bar.insertButtonAt(-1, &buttons[3]);
        bar.insertButtonAt(0, &buttons[0]);
        bar.insertButtonAt(2, &buttons[2]);
        bar.removeItemAt(4);
        for (int index = 0; index < 4; ++index)
            QCOMPARE(bar.itemAt(index), &buttons[index]);

        bar.removeAll();
        QCOMPARE(bar.count(), 0);
        // Released buttons have neither parent nor group, so the bar will not delete objects it
        // does not own.
        for (const VeskToolButton& button : buttons)
            QVERIFY(!button.parent() && !button.group());
    }

    void separatorsGetTheirHeights()
    {
        VeskVToolbar bar;
        bar.addSeparator(new VeskHThickLine);
        bar.addSeparator(new VeskHThinLine);
        // An inserted separator keeps its own minimum height, while an added one is set to 20 if
        // thick and 2 if thin.
        bar.insertSeparatorAt(0, new VeskHThickLine);
        bar.show();
        QCOMPARE(bar.itemAt(0)->height(), VeskHThickLine().minimumHeight());
        QCOMPARE(bar.itemAt(1)->height(), 20);
        QCOMPARE(bar.itemAt(2)->height(), 2);
    }
};

} // namespace

VX_TEST_SUITE(VeskToolbarTest)
#include "VeskToolbarTest.moc"
