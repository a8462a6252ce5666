/*
 * Checks the dialogs that apply settings or update a preset, from the tree they show to what their
 * OK button accepts. settings() builds a small model with checked, disabled, tri-state and hidden
 * entries; the tests hand it to a dialog, act through simulated clicks, and read the outcome back
 * from the model, often as one line from states(). Where a dialog runs modally, its steps are
 * queued in a ModalScript beforehand, because run() does not return until the dialog is closed.
 */
#include <support/Input.h>
#include <support/ModalScript.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/presets/dialogs/VeskNDPasteSettingsDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDSettingsSelectTreeWidget.h>
#include <vxwidgets/presets/dialogs/VeskNDUpdatePresetDialog.h>

#include <vxcore/edits/VXCoreStackPresetSettingModel.h>

#include <QTreeWidget>

namespace {

using namespace Test;

/// Light (a plain group, checked: Exposure checked, Contrast, and Highlights, checked and disabled), Color (tri-state:
/// Vibrance, Saturation), and Hidden, which holds a visible Secret.
VXRef<VXCoreStackPresetSettingModel> settings()
{
    // The first argument is the text itemNamed() searches for, the third the key findByKey()
    // takes. They are equal for leaves but differ for groups: Light has the key bundle_light.
    auto model = makeRef<VXCoreStackPresetSettingModel>();
    VXCoreStackPresetSetting* light = model->addChild("Light", {}, "bundle_light");
    light->setCheckState(Qt::Checked);
    light->addChild("Exposure", "+0.3", "Exposure")->setCheckState(Qt::Checked);
    light->addChild("Contrast", "12", "Contrast");
    VXCoreStackPresetSetting* highlights = light->addChild("Highlights", "-20", "Highlights");
    highlights->setCheckState(Qt::Checked);
    // Being checked and disabled at once, this entry separates a change that comes through its
    // group, which reaches it, from the All button, which does not.
    highlights->setEnabled(false);
    VXCoreStackPresetSetting* color = model->addChild("Color", {}, "bundle_color");
    color->setTriState(true);
    color->addChild("Vibrance", "10", "Vibrance");
    color->addChild("Saturation", "5", "Saturation");
    VXCoreStackPresetSetting* hidden = model->addChild("Hidden", {}, "bundle_hidden");
    // The mark is on the group alone. Secret carries none, so a tree that tested entries one by
    // one, without regard to their parents, would still show it.
    hidden->setHidden(true);
    hidden->addChild("Secret", {}, "Secret");
    return model;
}

/// Each setting as "Name state" in tree order, 0 unchecked, 1 partly, 2 checked.
QString states(VXCoreStackPresetSetting* inSetting)
{
    QStringList out;
    for (const auto& child : inSetting->children()) {
        // Leaving here also leaves out everything below a hidden setting, as the recursion comes
        // later: with settings(), neither Hidden nor Secret is listed.
        if (child->hidden())
            continue;
        out << QStringLiteral("%1 %2").arg(child->text()).arg(int(child->checkState()));
        const QString inner = states(child.get());
        // A leaf yields an empty string, which would otherwise put a stray ", " into the joined
        // text.
        if (!inner.isEmpty())
            out << inner;
    }
    return out.join(", ");
}

// Searches at any depth, expanded or not. Gives the first match, or null if there is none, so it
// also serves to prove that an entry is absent.
QTreeWidgetItem* itemNamed(QTreeWidget* inTree, const QString& inName)
{
    const QList<QTreeWidgetItem*> found = inTree->findItems(inName, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

/// Clicks a row's check box as the user would.
void clickCheck(QTreeWidget* inTree, const QString& inName)
{
    QTreeWidgetItem* item = itemNamed(inTree, inName);
    // Scrolling has to come before the rectangle is read, since visualItemRect() answers in
    // viewport coordinates for the current scroll position. The row's parents must be expanded as
    // well, or it has no rectangle; callers use expandAll() first.
    inTree->scrollToItem(item);
    const QRect row = inTree->visualItemRect(item);
    QStyleOptionViewItem option;
    option.initFrom(inTree->viewport());
    option.rect = row;
    // Without this flag the style reserves no room for a check box, and the rectangle below would
    // give nothing to aim at.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = inTree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, inTree);
    QTest::mouseClick(inTree->viewport(), Qt::LeftButton, {}, box.center());
}

VeskButton* button(QWidget* inDialog, const char* inName)
{
    return inDialog->findChild<VeskButton*>(inName);
}

// The slots share no fixture: those that need a model call settings() themselves, so checks made
// in one cannot leak into another.
class SettingsDialogsTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theTreeShowsTheVisibleSettings()
    {
        const auto model = settings();
        VeskNDPasteSettingsDialog dialog;
        dialog.setPresetSettingModel(model.get());
        QTreeWidget* tree = dialog.treeWidget();
        QVERIFY(qobject_cast<VeskNDSettingsSelectTreeWidget*>(tree));
        // Three groups are in the model, but Hidden does not count.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QVERIFY(!itemNamed(tree, "Hidden") && !itemNamed(tree, "Secret"));
        QCOMPARE(itemNamed(tree, "Light")->childCount(), 3);
        QVERIFY(!(itemNamed(tree, "Highlights")->flags() & Qt::ItemIsEnabled));
        QVERIFY(itemNamed(tree, "Color")->flags() & Qt::ItemIsAutoTristate);
        QVERIFY(!(itemNamed(tree, "Light")->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEditable)));
        QCOMPARE(itemNamed(tree, "Exposure")->checkState(0), Qt::Checked);

        // A second model takes the place of the first, and its changes are written once.
        const auto second = settings();
        dialog.setPresetSettingModel(second.get());
        QCOMPARE(tree->topLevelItemCount(), 2);
        // The edit is made in the tree after the swap. It must reach the second model, while
        // Contrast in the first stays unchecked, which shows that the dialog has let go of the old
        // model.
        itemNamed(tree, "Contrast")->setCheckState(0, Qt::Checked);
        QCOMPARE(second->findByKey("Contrast")->checkState(), Qt::Checked);
        QCOMPARE(model->findByKey("Contrast")->checkState(), Qt::Unchecked);
    }

    void checksTravelAsTheGroupsSay()
    {
        const auto model = settings();
        VeskNDPasteSettingsDialog dialog;
        dialog.setPresetSettingModel(model.get());
        QVERIFY(showAndActivate(dialog));
        QTreeWidget* tree = dialog.treeWidget();
        tree->expandAll();

        // Unchecking a plain group unchecks its children, the disabled one too; a leaf checks its group again.
        QCOMPARE(itemNamed(tree, "Highlights")->checkState(0), Qt::Checked);
        // Light starts checked, so this click clears it along with Exposure and Highlights. The
        // click on Contrast then sets Contrast and Light to 2, but not its siblings.
        clickCheck(tree, "Light");
        clickCheck(tree, "Contrast");
        QCOMPARE(states(model.get()),
                 "Light 2, Exposure 0, Contrast 2, Highlights 0, Color 0, Vibrance 0, Saturation 0");
        // A tri-state group follows its children in part.
        clickCheck(tree, "Vibrance");
        // One of two children checked gives Color 1. Light is not tri-state and shows 2 although
        // only Contrast is checked below it.
        QCOMPARE(states(model.get()),
                 "Light 2, Exposure 0, Contrast 2, Highlights 0, Color 1, Vibrance 2, Saturation 0");
        // A click on a partly checked group goes to checked, not to unchecked, and takes
        // Saturation along.
        clickCheck(tree, "Color");
        QCOMPARE(states(model.get()),
                 "Light 2, Exposure 0, Contrast 2, Highlights 0, Color 2, Vibrance 2, Saturation 2");

        // All and None leave disabled settings alone.
        model->findByKey("Highlights")->setCheckState(Qt::Unchecked);
        // Exposure goes from 0 to 2 here while the disabled Highlights stays at 0.
        QTest::mouseClick(button(&dialog, "mButtonAll"), Qt::LeftButton);
        QCOMPARE(states(model.get()),
                 "Light 2, Exposure 2, Contrast 2, Highlights 0, Color 2, Vibrance 2, Saturation 2");
        QTest::mouseClick(button(&dialog, "mButtonNone"), Qt::LeftButton);
        QCOMPARE(states(model.get()),
                 "Light 0, Exposure 0, Contrast 0, Highlights 0, Color 0, Vibrance 0, Saturation 0");

        // Collapse is tried first because expandAll() has already opened the tree; Expand would
        // otherwise have nothing to change.
        QTest::mouseClick(button(&dialog, "mButtonCollapse"), Qt::LeftButton);
        QVERIFY(!itemNamed(tree, "Light")->isExpanded());
        QTest::mouseClick(button(&dialog, "mButtonExpand"), Qt::LeftButton);
        QVERIFY(itemNamed(tree, "Light")->isExpanded() && itemNamed(tree, "Color")->isExpanded());
    }

    void confirmingTakesAChosenSetting_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("message");
        // The texts are compared exactly, so the two spaces after the full stop count.
        QTest::newRow("update") << true << "Failed to save preset.  At least one setting must be selected.";
        QTest::newRow("apply") << false << "Failed to apply settings.  At least one setting must be selected.";
    }

    void confirmingTakesAChosenSetting()
    {
        QFETCH(bool, update);
        QFETCH(QString, message);
        const auto model = settings();
        // These are the entries settings() creates checked. With them cleared, no setting is
        // chosen and OK has to refuse.
        for (const char* key : {"bundle_light", "Exposure", "Highlights"})
            model->findByKey(key)->setCheckState(Qt::Unchecked);
        std::unique_ptr<VeskNDSettingsDialog> dialog;
        if (update)
            dialog = std::make_unique<VeskNDUpdatePresetDialog>();
        else
            dialog = std::make_unique<VeskNDPasteSettingsDialog>();
        const auto run = [&] { return dialog->run(model.get()); };

        ModalScript script;
        QString title, said;
        // Three steps for one run: OK is clicked with nothing chosen, the message box is read and
        // closed, and the dialog, which must still be open, is cancelled. That cancel is why the
        // run below gives false.
        script.on<QDialog>([](QDialog* inDialog) { button(inDialog, "mButtonOK")->click(); })
            .on<QMessageBox>([&title, &said](QMessageBox* inBox) {
                title = inBox->windowTitle();
                said = inBox->text();
                inBox->button(QMessageBox::Ok)->click();
            })
            .on<QDialog>([](QDialog* inDialog) {
                QVERIFY(inDialog->isVisible());
                button(inDialog, "mButtonCancel")->click();
            });
        QVERIFY(!run());
        QCOMPARE(title, update ? "Save Preset" : "Apply Settings");
        QCOMPARE(said, message);

        // One checked leaf is enough. The same dialog is run a second time, so a refusal must not
        // spoil later runs.
        model->findByKey("Vibrance")->setCheckState(Qt::Checked);
        script.on<QDialog>([](QDialog* inDialog) { button(inDialog, "mButtonOK")->click(); });
        QVERIFY(run());
        QVERIFY(script.isDone());
        QCOMPARE(script.unexpected(), QStringList());
    }

    void withoutAModelTheUpdateAsksOnlyTheQuestion()
    {
        VeskNDUpdatePresetDialog dialog;
        auto* description = dialog.findChild<VeskLabel*>("mDescription");
        dialog.setPresetName({});
        // An empty name leaves the %1 placeholder standing in the text.
        QCOMPARE(description->text(), "Would you like to update the preset \"%1\" with the current settings?");
        dialog.setPresetName("<b>Warm</b> Sunset");
        QCOMPARE(description->text(),
                 "Would you like to update the preset \"<b>Warm</b> Sunset\" with the current settings?");
        // Plain text keeps markup in a name visible as typed instead of rendering it.
        QCOMPARE(description->textFormat(), Qt::PlainText);
        // A second name takes the place of the first.
        dialog.setPresetName("Golden Hour");
        // The label no longer held a %1 after the first name, so the dialog has to fill in the
        // original sentence anew for this to pass.
        QCOMPARE(description->text(), "Would you like to update the preset \"Golden Hour\" with the current settings?");

        ModalScript script;
        // Starts false so that a step that never runs fails the check below; the step sets it to
        // true and then clears it if one of the widgets is visible.
        bool hidden = false;
        script.on<VeskNDUpdatePresetDialog>([&hidden](VeskNDUpdatePresetDialog* inDialog) {
            hidden = true;
            for (const char* name :
                 {"mButtonAll", "mButtonNone", "mButtonExpand", "mButtonCollapse", "line1", "line2", "mSettingsPane"})
                hidden = hidden && !inDialog->findChild<QWidget*>(name)->isVisible();
            button(inDialog, "mButtonOK")->click();
        });
        // With no model there is no setting to demand, so OK is accepted at once.
        QVERIFY(dialog.run(nullptr));
        QVERIFY(hidden);

        // The apply dialog keeps its empty pane, and has nothing to test either.
        VeskNDPasteSettingsDialog paste;
        script.on<VeskNDPasteSettingsDialog>([](VeskNDPasteSettingsDialog* inDialog) {
            QVERIFY(inDialog->treeWidget()->isVisible());
            button(inDialog, "mButtonOK")->click();
        });
        QVERIFY(paste.run(nullptr));
        QVERIFY(script.isDone());
    }
};

} // namespace

// The moc output is included below because a class with Q_OBJECT that is declared in a source file
// needs its meta-object code compiled in that same file.
VX_TEST_SUITE(SettingsDialogsTest)
#include "SettingsDialogsTest.moc"
