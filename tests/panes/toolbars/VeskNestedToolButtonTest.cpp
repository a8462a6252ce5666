#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/toolbars/VeskHToolbar.h>
#include <vxwidgets/panes/toolbars/VeskNestedToolButton.h>

#include <QMenu>
#include <QShortcut>
#include <QSignalSpy>

#include <algorithm>

namespace {

struct CommandButton : VeskToolButton
{
    // Answering false keeps the command from becoming the current tool: clicking it leaves the
    // previous one in place.
    bool supportNestedSetCurrentToolButton() const override { return false; }
};

struct Palette : QWidget
{
    Palette()
    {
        resize(300, 200);
        // The key is set before the tool is added, so the nested button finds it there and can
        // take it over.
        heal->setShortcut(QKeySequence("F7"));
        for (VeskToolButton* tool : {clone, heal, command})
            nested->addToolButton(tool);
        nested->setupPopupMenu();
    }

    bool wearsFaceOf(const VeskToolButton* inTool) const
    {
        // Two QIcon objects share a cacheKey() when they hold the same icon, which avoids
        // comparing pixels.
        return nested->icon().cacheKey() == inTool->icon().cacheKey() && nested->toolTip() == inTool->toolTip()
               && nested->toolTipImage() == inTool->toolTipImage();
    }

    VeskNestedToolButton* nested = new VeskNestedToolButton(QImage(), this);
    // The tools start without a parent and would leak if they were not added to the nested button.
    VeskToolButton* clone = new VeskCloneStampToolButton;
    VeskToolButton* heal = new VeskHealingBrushToolButton;
    VeskToolButton* command = new CommandButton;
};

class VeskNestedToolButtonTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void standsForTheToolChosenLast()
    {
        Palette palette;
        QVERIFY(palette.wearsFaceOf(palette.clone));
        palette.heal->click();
        QVERIFY(palette.wearsFaceOf(palette.heal));
        QVERIFY(palette.nested->isChecked());

        palette.command->click();
        QCOMPARE(palette.nested->currentToolButton(), palette.heal);
        // The command takes the check mark away, yet heal remains the tool the next click goes to.
        QVERIFY(!palette.nested->isChecked());

        const QSignalSpy doubleClicked(palette.heal, &VeskToolButton::buttonDoubleClicked);
        palette.nested->click();
        // The signal is emitted by hand; it must reach the current tool exactly once, besides the
        // ordinary click above.
        Q_EMIT palette.nested->buttonDoubleClicked();
        QVERIFY(palette.heal->isChecked() && palette.nested->isChecked());
        QCOMPARE(doubleClicked.count(), 1);

        palette.clone->setEnabled(false);
        QVERIFY(palette.nested->isEnabled());
        palette.heal->setEnabled(false);
        QVERIFY(!palette.nested->isEnabled());
    }

    void defaultToolKeepsTheFaceAndGetsTheClicks()
    {
        Palette palette;
        palette.nested->setDefaultToolButton(palette.command);
        palette.heal->click();
        QVERIFY(palette.wearsFaceOf(palette.clone));
        palette.nested->click();
        QVERIFY(palette.command->isChecked());

        palette.command->setEnabled(false);
        QVERIFY(!palette.nested->isEnabled());
        palette.command->setEnabled(true);
        // Disabling a parent reaches its children too, and Qt does not re-enable a child that was
        // disabled explicitly. The nested button must therefore not mistake its parent's state for
        // its own, or it would stay disabled.
        palette.setEnabled(false);
        palette.setEnabled(true);
        QVERIFY(palette.nested->isEnabled());
    }

    void shortcutWorksWhileClosedAndIsHandedBack()
    {
        Palette palette;
        QVERIFY(Test::showAndActivate(palette));
        // While nested, heal has no shortcut of its own; its keys are kept in a property, and a
        // QShortcut makes F7 work while the menu is closed.
        QVERIFY(palette.heal->shortcut().isEmpty());
        QCOMPARE(palette.heal->property(kToolButtonKeySequenceProperty), QVariant(QKeySequence("F7")));
        QTest::keyClick(&palette, Qt::Key_F7);
        QCOMPARE(palette.nested->currentToolButton(), palette.heal);

        const qsizetype shortcuts = palette.findChildren<QShortcut*>().size();
        palette.nested->removeToolButton(palette.heal);
        // The removed tool has no parent any more, so the test has to delete it.
        const std::unique_ptr<VeskToolButton> removed(palette.heal);
        QCOMPARE(removed->shortcut(), QKeySequence("F7"));
        QVERIFY(!removed->parent() && !removed->property(kToolButtonKeySequenceProperty).isValid());
        // Other tools may bring shortcuts of their own, so the test expects one fewer than before
        // and not none.
        QCOMPARE(palette.findChildren<QShortcut*>().size(), shortcuts - 1);

        // Whoever deletes the shortcut itself takes the key away for good.
        Palette other;
        const QList<QShortcut*> all = other.findChildren<QShortcut*>();
        const auto f7 = std::ranges::find(all, QKeySequence("F7"), &QShortcut::key);
        QVERIFY(f7 != all.end());
        delete *f7;
        other.nested->removeToolButton(other.heal);
        const std::unique_ptr<VeskToolButton> bare(other.heal);
        QVERIFY(bare->shortcut().isEmpty() && !bare->parent());
    }

    void holdingAndReleasingOverAToolClicksItOnce()
    {
        Palette palette;
        QVERIFY(Test::showAndActivate(palette));
        const QSignalSpy cloneClicked(palette.clone, &QAbstractButton::clicked);
        const QSignalSpy healClicked(palette.heal, &QAbstractButton::clicked);
        QMenu* menu = palette.nested->menu();
        // The release goes to the window that received the press, as it does when the button is
        // held down, so the position over the tool is mapped into that window.
        const auto releaseOverTool = [&] {
            const QPoint position = palette.heal->mapToGlobal(palette.heal->rect().center());
            QTest::mouseRelease(palette.windowHandle(), Qt::LeftButton, {}, palette.mapFromGlobal(position));
        };
        // aboutToShow comes before the menu is on screen. The queued connection delays the release
        // until the menu is open and heal has its final position.
        connect(menu, &QMenu::aboutToShow, menu, releaseOverTool, Qt::QueuedConnection);

        QTest::mousePress(palette.windowHandle(), Qt::LeftButton, {}, palette.nested->geometry().center());
        QTRY_COMPARE(healClicked.count(), 1);
        // clone was the current tool at the press, so a count of 0 shows that the press which
        // opened the menu did not also click it.
        QCOMPARE(cloneClicked.count(), 0);
        QCOMPARE(palette.nested->currentToolButton(), palette.heal);
        QVERIFY(menu->isHidden());
    }

    void survivesDeletionInAnyOrder()
    {
        Palette palette;
        QMenu* menu = palette.nested->menu();
        menu->popup({});
        // The click that follows this release is delayed, and clone is deleted before it can
        // arrive.
        QTest::mouseRelease(menu, Qt::LeftButton, {}, palette.clone->mapTo(menu, palette.clone->rect().center()));
        delete palette.clone;
        palette.nested->click();
        // Delayed clicks come in order, so once this one has come the one for the deleted tool has passed.
        QTest::mouseRelease(menu, Qt::LeftButton, {}, palette.heal->mapTo(menu, palette.heal->rect().center()));
        QTRY_VERIFY(palette.heal->isChecked());

        // The tools go with the menu. From here on the palette's pointers to them dangle, so only
        // the nested button may be asked.
        delete menu;
        QVERIFY(!palette.nested->nestedTools() && !palette.nested->currentToolButton());
        QVERIFY(palette.findChildren<QShortcut*>().isEmpty());

        Palette other;
        delete other.nested;
        // No child is left, so the menu, the tools and the shortcuts have all gone with the nested
        // button.
        QVERIFY(other.children().isEmpty());
    }
};

} // namespace

VX_TEST_SUITE(VeskNestedToolButtonTest)
#include "VeskNestedToolButtonTest.moc"
