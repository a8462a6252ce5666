/*
 * Works the whole shortcuts dialog with clicks, keys and searches, and compares the result in the
 * two places that hold it: the cells of the tree and the shortcut manager. Each test starts on an
 * editable copy of the style, with a new dialog built on it. An edit reaches the model first and
 * the manager later, through the event loop, so checks after an edit wait with the QTRY macros.
 * Message boxes run an event loop of their own, so their answer is set up before the action that
 * opens them.
 */
#include "ShortcutFixtures.h"

#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/dialogs/IVXDialogSettings.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutKeySequenceEdit.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutTreeView.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutsDlg.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>

#include <vxcore/shortcuts/VXKeySequence.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

using VX9::ShortcutKey;

namespace {

// Counts the calls, so a test can tell that the dialog restores and saves its settings once each.
struct CountingSettings : IVXDialogSettings
{
    void restoreDialogSettings(QDialog*) override { ++restored; }
    void saveDialogSettings(QDialog*) override { ++saved; }

    int restored = 0;
    int saved = 0;
};

using KeyPresses = QList<QPair<Qt::Key, Qt::KeyboardModifiers>>;

class ShortcutsDialogTest : public Test::ThemedSuite
{
    Q_OBJECT

    VXShortcutManager* mManager = VXShortcutManager::instance();
    std::unique_ptr<Test::ScopedCommands> mCommands;
    CountingSettings mSettings;
    std::unique_ptr<VXShortcutsDlg> mDialog;

protected:
    void setUp() override
    {
        mCommands = std::make_unique<Test::ScopedCommands>();
        // Factory styles cannot be edited: most tests work on a copy.
        mManager->doSaveStyle();
        // The same object serves one test after another, so its counts go back to zero before the
        // new dialog restores from it.
        mSettings = {};
        mDialog = std::make_unique<VXShortcutsDlg>(&mSettings);
    }
    void tearDown() override
    {
        // The dialog goes first, while the commands it shows are still installed.
        mDialog.reset();
        mCommands.reset();
    }

    // Looked up by object name on each call, since a test may replace the dialog. A renamed widget
    // would give null here.
    VXShortcutTreeView* view() const { return mDialog->findChild<VXShortcutTreeView*>("mShortcutTreeView"); }
    VeskSearchEdit* search() const { return mDialog->findChild<VeskSearchEdit*>("mShortcutSearchEdit"); }

    // Searches by the text shown, which has lost its three dots. Ask again after a search or a
    // change of style instead of keeping the index: the rows may have been replaced. A row that is
    // filtered out gives an invalid index.
    QModelIndex cell(ShortcutKey inKey, int inColumn) const
    {
        return Test::findRow(*view()->model(), VXShortcutManager::commandText(inKey).remove("..."), inColumn);
    }
    // The "Reset" text stands under the check state role, not the display role. A missing row
    // reads as empty, just like an empty cell, so an empty result does not prove that the row
    // exists.
    QString shown(ShortcutKey inKey, int inColumn = 1) const
    {
        const QModelIndex index = cell(inKey, inColumn);
        return index.data(inColumn == 2 ? Qt::CheckStateRole : Qt::DisplayRole).toString();
    }

    /// As a mouse does it: Qt Test's double click alone comes without the press before it.
    void doubleClick(const QModelIndex& inIndex)
    {
        // visualRect() counts in the viewport's coordinates, so the clicks go to the viewport and
        // not to the tree. The row has to be scrolled into view by then.
        const QPoint centre = view()->visualRect(inIndex).center();
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, centre);
    }

    // Opens the editor of a shortcut cell, types the given combinations and confirms with Return.
    // A check that fails in here leaves only this helper, and the calling test runs on.
    void record(ShortcutKey inKey, const KeyPresses& inPresses)
    {
        QVERIFY(Test::showAndActivate(*mDialog));
        const QModelIndex index = cell(inKey, 1);
        view()->scrollTo(index);
        doubleClick(index);
        // The editor exists only while a cell is being edited. Null means that the double click
        // did not start an edit.
        auto* editor = view()->findChild<VXShortcutKeySequenceEdit*>();
        QVERIFY(editor);
        for (const auto& [key, modifiers] : inPresses)
            QTest::keyClick(editor, key, modifiers);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    /// Answers the next message box, and tells its text.
    static std::shared_ptr<QString> answer(QMessageBox::StandardButton inButton)
    {
        // The box may open long after this function has returned, so the caller and the callback
        // share the text. It stays empty until a box has been answered.
        auto text = std::make_shared<QString>();
        Test::whenModalShows<VeskMessageBox>([inButton, text](VeskMessageBox& ioBox) {
            *text = ioBox.text();
            ioBox.button(inButton)->click();
        });
        return text;
    }

private Q_SLOTS:
    void conflictsAskFirst_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Ok") << true;
        QTest::newRow("Cancel") << false;
    }

    void conflictsAskFirst()
    {
        QFETCH(bool, accept);
        // Set up before recording, because the question comes up as a result of the new shortcut.
        const auto question = answer(accept ? QMessageBox::Ok : QMessageBox::Cancel);
        record(ShortcutKey::ToolCrop, {{Qt::Key_Z, Qt::NoModifier}});
        QTRY_VERIFY(!question->isEmpty());
        // The text is stored before the button is clicked, so having the text does not mean that
        // the box has closed and its answer has been applied.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(*question, QString("The keyboard shortcut 'Z' is currently used for the 'Zoom and Pan'."));

        const QKeySequence z(Qt::Key_Z);
        // Crop starts with C and Zoom with Z. Ok moves Z to Crop and leaves Zoom empty, so both
        // differ from their defaults and offer "Reset". Cancel leaves both as they were.
        QCOMPARE(mManager->keySequence(ShortcutKey::ToolCrop), accept ? z : VXKeySequence::kToolCrop);
        QCOMPARE(mManager->keySequence(ShortcutKey::ToolZoomPan), accept ? QKeySequence() : z);
        QCOMPARE(shown(ShortcutKey::ToolCrop), accept ? QString("Z") : QString("C"));
        QCOMPARE(shown(ShortcutKey::ToolCrop, 2), accept ? QString("Reset") : QString());
        QCOMPARE(shown(ShortcutKey::ToolZoomPan), accept ? QString() : QString("Z"));
        QCOMPARE(shown(ShortcutKey::ToolZoomPan, 2), accept ? QString("Reset") : QString());
    }

    // Unlike a conflict, a reserved key leaves no choice: the box only informs, and Crop goes back
    // to C.
    void reservedSequencesAreRefused()
    {
        const auto warning = answer(QMessageBox::Ok);
        record(ShortcutKey::ToolCrop, {{Qt::Key_F1, Qt::NoModifier}});
        QTRY_VERIFY(!warning->isEmpty());
        QCOMPARE(*warning, QString("The keyboard shortcut is reserved 'F1' restoring 'C'."));
        // The old text may return only after the box has closed, hence the wait.
        QTRY_COMPARE(shown(ShortcutKey::ToolCrop), QString("C"));
        QCOMPARE(shown(ShortcutKey::ToolCrop, 2), QString());
        QCOMPARE(mManager->keySequence(ShortcutKey::ToolCrop), VXKeySequence::kToolCrop);
    }

    void recordsOneCombination_data()
    {
        QTest::addColumn<KeyPresses>("presses");
        QTest::addColumn<QKeySequence>("stored");
        // A QKeySequence could hold both combinations, but only the first, Ctrl+K, is kept.
        QTest::newRow("two combinations")
            << KeyPresses{{Qt::Key_K, Qt::ControlModifier}, {Qt::Key_L, Qt::ControlModifier}}
            << QKeySequence(Qt::CTRL | Qt::Key_K);
        QTest::newRow("backspace clears") << KeyPresses{{Qt::Key_Backspace, Qt::NoModifier}} << QKeySequence();
        // Backspace clears only when pressed alone; with Shift it is recorded like other keys.
        QTest::newRow("shift+backspace") << KeyPresses{{Qt::Key_Backspace, Qt::ShiftModifier}}
                                         << QKeySequence(Qt::SHIFT | Qt::Key_Backspace);
        // Return without a key before it keeps the shortcut as it was.
        QTest::newRow("nothing") << KeyPresses{} << VXKeySequence::kToolCrop;
    }

    void recordsOneCombination()
    {
        QFETCH(KeyPresses, presses);
        QFETCH(QKeySequence, stored);
        record(ShortcutKey::ToolCrop, presses);
        // The cell changes first and the manager follows, so each gets its own wait.
        QTRY_COMPARE(shown(ShortcutKey::ToolCrop), stored.toString(QKeySequence::NativeText));
        QTRY_COMPARE(mManager->keySequence(ShortcutKey::ToolCrop), stored);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void resetRestoresTheDefault()
    {
        // The dialog is already built, so this also shows that a change made directly in the
        // manager reaches its rows.
        mManager->setKeySequence(ShortcutKey::ToolCrop, QKeySequence(Qt::CTRL | Qt::Key_F9));
        QVERIFY(Test::showAndActivate(*mDialog));
        QCOMPARE(shown(ShortcutKey::ToolCrop, 2), QString("Reset"));
        const QModelIndex reset = cell(ShortcutKey::ToolCrop, 2);
        view()->scrollTo(reset);
        // A single click on the "Reset" cell is enough; no editor opens.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(reset).center());
        QTRY_COMPARE(mManager->keySequence(ShortcutKey::ToolCrop), VXKeySequence::kToolCrop);
        QCOMPARE(shown(ShortcutKey::ToolCrop), QString("C"));
        QCOMPARE(shown(ShortcutKey::ToolCrop, 2), QString());
    }

    void resetAsksWhenTheDefaultIsTaken()
    {
        // The default of Crop now belongs to another command: getting it back takes it away from there.
        mManager->setKeySequence(ShortcutKey::ToolCrop, QKeySequence(Qt::CTRL | Qt::Key_F9));
        // C is free by now because the line above moved Crop to Ctrl+F9. The order of these two
        // calls matters.
        mManager->setKeySequence(ShortcutKey::ToolZoomPan, VXKeySequence::kToolCrop);
        QVERIFY(Test::showAndActivate(*mDialog));
        const auto question = answer(QMessageBox::Cancel);
        const QModelIndex reset = cell(ShortcutKey::ToolCrop, 2);
        view()->scrollTo(reset);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(reset).center());
        QTRY_VERIFY(!question->isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(*question, QString("The keyboard shortcut 'C' is currently used for the 'Zoom and Pan'."));

        // Cancel leaves both sides alone: Crop keeps Ctrl+F9 and Zoom keeps C.
        QCOMPARE(mManager->keySequence(ShortcutKey::ToolCrop), QKeySequence(Qt::CTRL | Qt::Key_F9));
        QCOMPARE(mManager->keySequence(ShortcutKey::ToolZoomPan), VXKeySequence::kToolCrop);
        // The native spelling differs between platforms, so the expected text is made from the
        // sequence and not written out.
        QCOMPARE(shown(ShortcutKey::ToolCrop), QKeySequence(Qt::CTRL | Qt::Key_F9).toString(QKeySequence::NativeText));
        // Still away from its default, so it can still be reset.
        QCOMPARE(shown(ShortcutKey::ToolCrop, 2), QString("Reset"));
    }

    void expandsAndCollapsesFromTheContextMenu()
    {
        QVERIFY(Test::showAndActivate(*mDialog));
        const QModelIndex tools = Test::findRow(*view()->model(), "Tools");
        QVERIFY(view()->isExpanded(tools));
        // The tree starts expanded, so collapsing comes first; that way each entry has something
        // to change.
        for (const QString& entry : {QString("Collapse All"), QString("Expand All")}) {
            // Sending the event below blocks while the menu is open. The timer is started before
            // it and fires inside the menu's own loop.
            QTimer::singleShot(0, this, [entry] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction* action : menu->actions()) {
                    if (action->text() == entry)
                        action->trigger();
                }
                // Triggering an action from code does not close the menu. Without this,
                // sendEvent() would not return.
                menu->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), mDialog->mapToGlobal(QPoint(10, 10)));
            QCoreApplication::sendEvent(mDialog.get(), &event);
            const bool expand = entry == "Expand All";
            QCOMPARE(view()->isExpanded(tools), expand);
            // The choice is also kept in the manager, beyond the tree itself.
            QCOMPARE(mManager->shortcutExpandAll(), expand);
        }
    }

    void dimsItsParentWhileShown()
    {
        QWidget window;
        window.resize(600, 700);
        QVERIFY(Test::showAndActivate(window));
        // The dialog is the window's child: it must go first.
        const auto dialogFirst = qScopeGuard([this] { mDialog.reset(); });
        // The new dialog is made before the assignment destroys the one from setUp(), so for a
        // moment both exist.
        mDialog = std::make_unique<VXShortcutsDlg>(&mSettings, &window);
        auto* background = window.findChild<VeskModalBackground*>();
        QVERIFY(background);
        QVERIFY(!background->isVisible());
        mDialog->show();
        QTRY_VERIFY(background->isVisible());
        mDialog->hide();
        QVERIFY(!background->isVisible());
        mDialog->show();
        QTRY_VERIFY(background->isVisible());
        // Destroyed while still shown. The background was found under the window, yet it must go
        // with the dialog, or the window would stay dimmed.
        mDialog.reset();
        QVERIFY(!window.findChild<VeskModalBackground*>());
    }

    void searchesTextsAndShortcuts()
    {
        QAbstractItemModel* model = view()->model();
        // The search text is a regular expression that ignores case, so the plus signs are
        // escaped.
        search()->setText("ctrl\\+shift\\+s");
        QVERIFY(cell(ShortcutKey::FileSaveAs, 0).isValid());
        QVERIFY(!cell(ShortcutKey::FileSave, 0).isValid());

        // Matches the title of the group but none of its commands. The group stays as an empty
        // row: its match does not bring its children along.
        search()->setText("tools");
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);

        // Commands without a shortcut, which their texts alone would never match.
        search()->setText("^$");
        QVERIFY(cell(ShortcutKey::DevelopHighlights, 0).isValid());
        QVERIFY(!cell(ShortcutKey::ToolCrop, 0).isValid());

        // An unclosed bracket is not a valid expression. The tree then shows nothing instead of
        // ignoring the search.
        search()->setText("[");
        QCOMPARE(model->rowCount(), 0);

        mManager->setShorcutExpandAll(false);
        view()->collapseAll();
        // With the setting off, emptying the field brings the rows back but leaves them folded.
        search()->clear();
        QVERIFY(!view()->isExpanded(model->index(0, 0)));
        search()->setText("x");
        // This signal makes the difference to the clearing above: the groups end up expanded, and
        // the manager's setting is on again.
        Q_EMIT search()->clearSearchSignal();
        search()->clear();
        QVERIFY(view()->isExpanded(model->index(0, 0)));
        QVERIFY(mManager->shortcutExpandAll());
    }

    void followsTheCurrentStyle()
    {
        VeskPopupMenuButton* styles = mDialog->findChild<VeskPopupMenuButton*>("mShortcutStylesMenu");
        QCOMPARE(styles->text(), mManager->currentPreset().name());
        search()->setText("Browse");
        // Same style under a new name: the button follows, and the search stays. Switching to
        // another style, further down, empties the search as well.
        Q_EMIT mManager->shortcutStyleChanged(mManager->currentPreset().styleID(), "Renamed", false);
        QCOMPARE(styles->text(), QString("Renamed"));
        QCOMPARE(search()->text(), QString("Browse"));

        mManager->setCurrentStyle("vx9.shortcuts.classic");
        QCOMPARE(styles->text(), QString("Classic"));
        QVERIFY(search()->text().isEmpty());
        // The cell already shows the shortcut of the classic style, so the rows were rebuilt and
        // not just the button's text.
        QCOMPARE(shown(ShortcutKey::ModuleBrowse),
                 QKeySequence(Qt::CTRL | Qt::Key_1).toString(QKeySequence::NativeText));
    }

    void dropsChangesOfAReplacedModel()
    {
        // An edit is queued, then the style changes before it is applied: the edit belongs to rows that are gone.
        view()->model()->setData(cell(ShortcutKey::ToolCrop, 1), QVariant::fromValue(QKeySequence(Qt::Key_F9)),
                                 Qt::EditRole);
        mManager->setCurrentStyle("vx9.shortcuts.classic");
        // Delivers what the edit had queued. If it were still applied, F9 would show up in the
        // manager or the style would no longer be a factory one.
        QCoreApplication::processEvents();
        QCOMPARE(mManager->keySequence(ShortcutKey::ToolCrop), VXKeySequence::kToolCrop);
        QVERIFY(mManager->currentPreset().isFactory());
    }

    void factoryStylesOfferACopy_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void factoryStylesOfferACopy()
    {
        QFETCH(bool, accept);
        // Leaves the copy made in setUp(), since the question is asked for factory styles only.
        mManager->setCurrentStyle("vx9.shortcuts.standard");
        QVERIFY(Test::showAndActivate(*mDialog));
        QVERIFY(mDialog->findChild<VeskModalBackground*>() == nullptr);
        QString question;
        Test::whenModalShows<VeskMessageBox>([&](VeskMessageBox& ioBox) {
            question = ioBox.text();
            ioBox.button(accept ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        // The question is asked and answered within the double click, so its text can be compared
        // right away and the callback may refer to locals.
        doubleClick(cell(ShortcutKey::ToolCrop, 1));
        QCOMPARE(question, QString("The factory preset 'Standard' cannot be modified."));
        QCOMPARE(mManager->currentPreset().isFactory(), !accept);
        // Yes makes an editable copy current but does not go on to edit: it takes another double
        // click to open the editor.
        QVERIFY(!view()->findChild<VXShortcutKeySequenceEdit*>());
        // The cell is looked up again because the answer may have replaced the rows.
        QCOMPARE(cell(ShortcutKey::ToolCrop, 1).flags().testFlag(Qt::ItemIsEditable), accept);
    }

    void aGroupOfAFactoryStyleStillFolds()
    {
        mManager->setCurrentStyle("vx9.shortcuts.standard");
        QVERIFY(Test::showAndActivate(*mDialog));
        const QModelIndex tools = Test::findRow(*view()->model(), "Tools");
        QVERIFY(view()->isExpanded(tools));
        view()->scrollTo(tools, QAbstractItemView::PositionAtTop);
        QString question;
        Test::whenModalShows<VeskMessageBox>([&](VeskMessageBox& ioBox) {
            question = ioBox.text();
            ioBox.button(QMessageBox::No)->click();
        });
        // A group has no shortcut to edit, but the question comes up all the same. After a No the
        // double click still does its usual work and folds the group.
        doubleClick(tools);
        QCOMPARE(question, QString("The factory preset 'Standard' cannot be modified."));
        QVERIFY(!view()->isExpanded(tools));
        QVERIFY(mManager->currentPreset().isFactory());
    }

    void keepsItsSettingsWithTheHost()
    {
        // Restoring happens while the dialog is being built; it has not been shown here.
        QCOMPARE(mSettings.restored, 1);
        QCOMPARE(mManager->parentWidget(), mDialog.get());
        // Destroying the dialog saves its settings once and withdraws it as the manager's parent
        // widget, which would otherwise point to a deleted window.
        mDialog.reset();
        QCOMPARE(mSettings.saved, 1);
        QVERIFY(!mManager->parentWidget());
    }
};

} // namespace

VX_TEST_SUITE(ShortcutsDialogTest)
#include "ShortcutsDialogTest.moc"
