/*
 * Checks the views that show an undo stack or a list of user snapshots, along with the pane and
 * the button that go with them. The snapshot tests put a recording controller behind the view,
 * drive it with mouse, keys and context menu, and compare the calls that arrive. The history tests
 * work on a real QUndoStack and look both ways: the view must follow the stack, and a click must
 * move the stack. The last tests measure the look, from table geometry to the contrast of the
 * button's icon.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxcore/edits/IUserSnapshotCtrlr.h>
#include <vxcore/edits/VXCoreStackCmd.h>
#include <vxwidgets/services/history/VeskHistoryButton.h>
#include <vxwidgets/services/history/VeskHistoryView.h>
#include <vxwidgets/services/history/VeskSnapshotsView.h>
#include <vxwidgets/services/history/VeskUndoControlsWidget.h>
#include <vxwidgets/services/history/VeskUndoView.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

namespace {

using Snapshot = TQStackUserSnapshot;

// Notes each request with the snapshot's name, and keeps the view's change callback so that a test
// can announce a change when it likes.
struct Snapshots : IUserSnapshotCtrlr
{
    void newUserSnapshot() override { calls << "new"; }
    void deleteUserSnapshot(Snapshot* inSnapshot) override { calls << "delete " + inSnapshot->name(); }
    void renameUserSnapshot(Snapshot* inSnapshot) override { calls << "rename " + inSnapshot->name(); }
    void updateUserSnapshot(Snapshot* inSnapshot) override { calls << "update " + inSnapshot->name(); }
    void applyUserSnapshot(Snapshot* inSnapshot) override { calls << "apply " + inSnapshot->name(); }
    void createVersionFromUserSnapshot(Snapshot* inSnapshot) override { calls << "version " + inSnapshot->name(); }
    // The pointer leads into the list itself, so it holds only until the list is changed; the menu
    // test relies on this by removing an entry.
    Snapshot* userSnapshotAt(int inRow) override { return &all[inRow]; }
    int userSnapshotCount() const override { return int(all.size()); }
    void registerChangeCallback(std::function<void()> inCallback) override { announce = std::move(inCallback); }
    // Without versions, the menu must not let "version" through, which is why it is absent from
    // the expected calls.
    bool canCreateVersions() const override { return false; }

    // One snapshot of each kind: the first is shown as "Original" whatever its name, and the last
    // gets "(Auto Save)" after its name.
    QList<Snapshot> all{Snapshot("first", Snapshot::Kind::Original), Snapshot("Warm"),
                        Snapshot("Noon", Snapshot::Kind::AutoSave)};
    QStringList calls;
    std::function<void()> announce;
};

// Joins the first two columns with a bar, so "Crop|" is a row whose second column is empty.
QStringList rows(const QAbstractItemView& inView)
{
    const QAbstractItemModel* model = inView.model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString() + '|' + model->index(row, 1).data().toString();
    return texts;
}

void clickRow(QTableView& ioView, int inRow)
{
    const QPoint centre = ioView.visualRect(ioView.model()->index(inRow, 0)).center();
    // Clicking through the window handle sends the event along Qt's usual route from window to
    // widget. The view has to be a top-level window for this, as a plain child has no handle.
    QTest::mouseClick(ioView.windowHandle(), Qt::LeftButton, {}, ioView.viewport()->mapTo(&ioView, centre));
}

/// Opens the context menu on a row, runs inMeanwhile, and then triggers every entry that is enabled.
void triggerMenu(
    VeskSnapshotsView& ioView, int inRow, const std::function<void()>& inMeanwhile = [] {})
{
    ioView.setCurrentIndex(ioView.model()->index(inRow, 0));
    // Must be queued before the event is sent: the menu runs its own event loop, and this function
    // gets no further until the menu closes. The captured references stay valid for the same
    // reason.
    QTimer::singleShot(0, &ioView, [&] {
        auto* menu = ioView.findChild<QMenu*>();
        inMeanwhile();
        // trigger() has no effect on a disabled action, so the entries need no check of their own.
        for (QAction* action : menu->actions())
            action->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, {}, ioView.mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(ioView.viewport(), &event);
}

class HistoryTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void historyFollowsAndDrivesItsStack()
    {
        // Held by pointer so that the stack can be destroyed while the view is still there.
        auto stack = std::make_unique<QUndoStack>();
        VeskHistoryView view;
        view.setStack(stack.get());
        stack->push(new VXCoreStackCmd("Exposure", "12345678"));
        stack->push(new VXCoreStackCmdBundleChange("Preset", "123456789"));
        stack->push(new QUndoCommand("Crop"));
        stack->push(new QUndoCommand);
        QVERIFY(Test::showAndActivate(view));
        // The newest state is on top and "Open", the state before any command, at the bottom, so
        // four commands make five rows. A command without text still gets a row, as "UNDEFINED".
        QCOMPARE(rows(view), QStringList({"UNDEFINED|", "Crop|", "Preset 123456789|", "Exposure|12345678", "Open|"}));
        QCOMPARE(view.model()->index(2, 0).data(Qt::ToolTipRole), "Preset 123456789");
        QCOMPARE(view.currentIndex().row(), 0);

        // With five rows, row 3 stands for stack index 5 - 1 - 3 = 1, where "Exposure" alone is
        // applied. The redo leads to index 2, which is row 2.
        clickRow(view, 3);
        QCOMPARE(stack->index(), 1);
        stack->redo();
        QCOMPARE(view.selectionModel()->selectedRows().value(0).row(), 2);
        view.revert();
        QCOMPARE(view.currentIndex().data(), "Open");

        stack.reset();
        // Reverting after the stack has gone must do nothing, not reach for the old pointer.
        view.revert();
        QVERIFY(rows(view).isEmpty());
    }

    void clickAppliesASnapshotAndLeavesNothingSelected()
    {
        Snapshots snapshots;
        VeskSnapshotsView view;
        view.setUserSnapshotCtrlr(&snapshots);
        QVERIFY(Test::showAndActivate(view));
        QCOMPARE(rows(view), QStringList({"Original|", "Warm|", "Noon (Auto Save)|"}));

        clickRow(view, 1);
        // Waits, because the selection is cleared some time after the click. The arrow key that
        // follows may move through the rows but must not apply one.
        QTRY_VERIFY(!view.currentIndex().isValid() && !view.selectionModel()->hasSelection());
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(snapshots.calls, QStringList{"apply Warm"});
    }

    void focusThatReturnsWithAClickAppliesNothing()
    {
        Snapshots snapshots;
        QWidget window;
        auto* view = new VeskSnapshotsView(&window);
        view->setUserSnapshotCtrlr(&snapshots);
        // Leaves a margin in the window, so that the press at (10, 10) falls outside the view.
        view->setGeometry(50, 50, 100, 100);
        QVERIFY(Test::showAndActivate(window));
        view->clearFocus();
        // Announcing a change resets the model, so the view has no current row when the focus
        // comes back.
        snapshots.announce();

        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, {10, 10});
        // The focus returns while the mouse button is down, as it does when a click closes a
        // popup. A row that becomes current in this way was not clicked and must not be applied.
        view->setFocus(Qt::PopupFocusReason);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {10, 10});
        QVERIFY(view->hasFocus());
        QCOMPARE(snapshots.calls, QStringList());
    }

    void menuActsOnlyOnALiveSnapshotOfTheUsers()
    {
        Snapshots snapshots;
        VeskSnapshotsView view;
        view.setUserSnapshotCtrlr(&snapshots);
        QVERIFY(Test::showAndActivate(view));

        triggerMenu(view, 1);
        QCOMPARE(std::exchange(snapshots.calls, {}), QStringList({"new", "delete Warm", "rename Warm", "update Warm"}));
        // The original offers nothing but "new", since it is not a snapshot that the user made.
        triggerMenu(view, 0);
        // The snapshot disappears while its menu is open, so delete, rename and update must find
        // that out and leave the old pointer alone. This gives the second "new" and nothing else.
        triggerMenu(view, 1, [&] {
            snapshots.all.removeAt(1);
            snapshots.announce();
        });
        QCOMPARE(snapshots.calls, QStringList({"new", "new"}));
        // Each menu is deleted after use, so they do not pile up under the view.
        QVERIFY(!view.findChild<QMenu*>());
    }

    void formerControllersAreIgnored()
    {
        Snapshots former;
        Snapshots present;
        auto view = std::make_unique<VeskSnapshotsView>();
        view->setUserSnapshotCtrlr(&former);
        view->setUserSnapshotCtrlr(&present);
        const QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
        // The replaced controller still holds its callback, and calling it must not reset the
        // model. The one reset counted comes from the present controller.
        former.announce();
        present.announce();
        view.reset();
        // The controller outlives the view here, so its callback must notice that the view is
        // gone.
        present.announce();
        QCOMPARE(resets.size(), 1);
    }

    void tablesLookLikeAListOfStates_data()
    {
        // Each row holds a function that makes the view, so that the test itself creates and owns
        // it.
        QTest::addColumn<std::function<QTableView*()>>("make");
        QTest::newRow("history") << std::function<QTableView*()>([] {
            auto* view = new VeskHistoryView;
            auto* stack = new QUndoStack(view);
            stack->push(new VXCoreStackCmd("Exposure", "+0.35"));
            view->setStack(stack);
            return view;
        });
        QTest::newRow("snapshots") << std::function<QTableView*()>([] {
            auto* view = new VeskSnapshotsView;
            auto* snapshots = new Snapshots;
            // The controller is no QObject and cannot be a child of the view. destroyed() is
            // emitted from the QObject destructor, after the view's own destructor has run, so the
            // view has its controller to the end.
            QObject::connect(view, &QObject::destroyed, [snapshots] { delete snapshots; });
            view->setUserSnapshotCtrlr(snapshots);
            return view;
        });
    }

    void tablesLookLikeAListOfStates()
    {
        // A host puts a view into a pane as it comes: no numbered headers, grid or frame, and a row is one state.
        QFETCH(std::function<QTableView*()>, make);
        const std::unique_ptr<QTableView> view(make());
        view->resize(246, 160);
        QVERIFY(Test::showAndActivate(*view));
        // A frame or a visible header would push the viewport away from the corner.
        QCOMPARE(view->viewport()->geometry().topLeft(), QPoint(0, 0));
        const QRect firstRow = view->visualRect(view->model()->index(0, 0));
        QCOMPARE(view->viewport()->mapTo(view.get(), firstRow.topLeft()), QPoint(0, 0));
        QVERIFY(!view->showGrid());
        QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!view->horizontalScrollBar()->isVisible());
    }

    void undoPaneIsDisabledAroundAnEmptyStack()
    {
        QUndoStack stack;
        VeskUndoControlsWidget pane(&stack, nullptr);
        const auto* list = pane.findChild<VeskUndoView*>();
        QVERIFY(!pane.isEnabled() && list->emptyLabel().isEmpty());

        stack.push(new QUndoCommand("Crop"));
        // The same stack is handed over again after the push. This list runs from the oldest state
        // down, the reverse of the history view.
        pane.setUndoStack(&stack);
        QCOMPARE(rows(*list), QStringList({"Open|", "Crop|"}));
    }

    void buttonRevertsOnlyOnAWholeClickWhileChecked()
    {
        VeskHistoryButton button;
        button.setCheckable(true);
        QVERIFY(Test::showAndActivate(button));
        const QSignalSpy reverts(&button, &VeskHistoryButton::revertClicked);

        // This click finds the button unchecked and merely checks it. The drag that follows is
        // released outside, so it is no whole click and reverts nothing either.
        QTest::mouseClick(&button, Qt::LeftButton);
        Test::dragMouse(&button, button.rect().center(), {-50, -50});
        QCOMPARE(reverts.size(), 0);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(reverts.size(), 1);
    }

    void buttonIconReadsOnEveryFill_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("pressed");
        for (const char* look : {"dark", "light"}) {
            QTest::addRow("%s, at rest", look) << QString::fromLatin1(look) << false << false << false;
            QTest::addRow("%s, hovered", look) << QString::fromLatin1(look) << false << true << false;
            // A pressed button is also hovered, because the pointer is on it.
            QTest::addRow("%s, pressed", look) << QString::fromLatin1(look) << false << true << true;
            QTest::addRow("%s, checked", look) << QString::fromLatin1(look) << true << false << false;
            QTest::addRow("%s, checked and hovered", look) << QString::fromLatin1(look) << true << true << false;
            QTest::addRow("%s, checked and pressed", look) << QString::fromLatin1(look) << true << true << true;
        }
    }

    /// The button's fill changes with its state, and its icon keeps 3:1 on each, as the label beside it does.
    void buttonIconReadsOnEveryFill()
    {
        QFETCH(QString, look);
        QFETCH(bool, checked);
        QFETCH(bool, hovered);
        QFETCH(bool, pressed);
        Test::applyTheme(look);
        // The guard brings back the default theme even if a check fails and returns early.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        VeskHistoryButton button;
        button.setCheckable(true);
        button.setChecked(checked);
        // Set by hand, so that the hovered look does not depend on where the real pointer is.
        button.setAttribute(Qt::WA_UnderMouse, hovered);
        button.setDown(pressed);
        button.setFixedSize(44, 22);

        const QImage image = button.grab().toImage();
        // Off the icon, inside the button's rounded end.
        const QColor fill = image.pixelColor(5, image.height() / 2);
        // For a 44 by 22 image the centre is (21, 10), so the icon covers x from 13 to 28 and y
        // from 2 to 17, clear of the sample at x = 5.
        const QRect icon(image.rect().center() - QPoint(8, 8), QSize(16, 16));
        const double ratio = Test::strongestContrast(image, fill, icon);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1:1 on %2").arg(ratio, 0, 'f', 2).arg(fill.name())));
    }
};

} // namespace

VX_TEST_SUITE(HistoryTest)
#include "HistoryTest.moc"
