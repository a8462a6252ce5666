/*
 * Shows one undo stack in a history view, a snapshots view and a History pane's list, with a
 * button that adds an edit and one that reverts. Edits is both the QUndoStack and the snapshot
 * controller. A snapshot stores a position in the stack, not a state, so applying one moves the
 * stack there by undoing or redoing. Changes to the set of snapshots are passed on through the
 * callback given to registerChangeCallback.
 */
#include "Page.h"

#include <vxcore/edits/IUserSnapshotCtrlr.h>
#include <vxcore/edits/VXCoreStackCmd.h>
#include <vxwidgets/services/history/VeskHistoryButton.h>
#include <vxwidgets/services/history/VeskHistoryView.h>
#include <vxwidgets/services/history/VeskSnapshotsView.h>
#include <vxwidgets/services/history/VeskUndoControlsWidget.h>

#include <QInputDialog>
#include <QRandomGenerator>

#include <deque>

namespace {

using namespace Gallery;

/// An undo stack whose snapshots are places in it.
class Edits : public QUndoStack, public IUserSnapshotCtrlr
{
public:
    explicit Edits(QWidget* inWindow)
        : QUndoStack(inWindow)
    {
        // Place 0 is the stack before its first command, so applying this snapshot undoes
        // everything.
        mSnapshots.push_back({TQStackUserSnapshot("Original", TQStackUserSnapshot::Kind::Original), 0});
        push(new VXCoreStackCmd("Exposure", "+0.35"));
        push(new VXCoreStackCmd("Temperature", "5600"));
        mSnapshots.push_back({TQStackUserSnapshot("Warm morning"), index()});
        push(new VXCoreStackCmdBundleChange("Preset", "Silver Harbour"));
        push(new QUndoCommand("Crop"));
        push(new VXCoreStackCmd("Shadows", "+18"));
        mSnapshots.push_back({TQStackUserSnapshot("10:42", TQStackUserSnapshot::Kind::AutoSave), index()});
        // Leaves one command to redo from the start, with the autosave snapshot one step ahead of
        // the current position.
        undo();
    }

    void newUserSnapshot() override
    {
        // The size is read before the append, so with the three snapshots from the constructor the
        // first new one is called "Snapshot 3".
        mSnapshots.push_back({TQStackUserSnapshot(QString("Snapshot %1").arg(mSnapshots.size())), index()});
        mAnnounce();
    }

    void deleteUserSnapshot(TQStackUserSnapshot* inSnapshot) override
    {
        // The pointer has to come from userSnapshotAt, as erase needs an element that exists.
        // Erasing from the middle of a deque invalidates pointers to the others, so they must be
        // fetched again.
        mSnapshots.erase(find(inSnapshot));
        mAnnounce();
    }

    void renameUserSnapshot(TQStackUserSnapshot* inSnapshot) override
    {
        const QString name = QInputDialog::getText(nullptr, "Rename Snapshot", "Name", {}, inSnapshot->name());
        // Cancelling the dialog gives an empty string too, so it keeps the old name just as an
        // emptied field does.
        if (!name.isEmpty())
            inSnapshot->setName(name);
        mAnnounce();
    }

    void updateUserSnapshot(TQStackUserSnapshot* inSnapshot) override { find(inSnapshot)->place = index(); }
    void applyUserSnapshot(TQStackUserSnapshot* inSnapshot) override { setIndex(find(inSnapshot)->place); }
    TQStackUserSnapshot* userSnapshotAt(int inRow) override { return &mSnapshots.at(inRow).snapshot; }
    int userSnapshotCount() const override { return int(mSnapshots.size()); }
    void registerChangeCallback(std::function<void()> inCallback) override { mAnnounce = std::move(inCallback); }
    bool canCreateVersions() const override { return false; }
    void createVersionFromUserSnapshot(TQStackUserSnapshot*) override {}

private:
    struct Entry
    {
        TQStackUserSnapshot snapshot;
        int place;
    };

    std::deque<Entry>::iterator find(const TQStackUserSnapshot* inSnapshot)
    {
        // Compares addresses, not contents: a copy of a snapshot is not found, and two snapshots
        // with equal names stay distinct.
        return std::ranges::find(mSnapshots, inSnapshot, [](const Entry& inEntry) { return &inEntry.snapshot; });
    }

    // Appending to a deque leaves pointers to its elements valid, so those handed out by
    // userSnapshotAt survive newUserSnapshot. A vector could move the elements.
    std::deque<Entry> mSnapshots;
    std::function<void()> mAnnounce;
};

QWidget* createPage()
{
    auto* sheet = new Sheet;
    auto* history = sized(new VeskHistoryView, 246, 160);
    auto* snapshots = sized(new VeskSnapshotsView, 246, 160);
    auto* list = sized(new VeskUndoControlsWidget, 246, 160);
    sheet->addSection("One undo stack, three views");
    sheet->addColumns({{"History", outlined(history)},
                       {"Snapshots; right-click for more", outlined(snapshots)},
                       {"The contents of a History pane", outlined(list)}});

    // Made after the views, so that it outlives them.
    auto* edits = new Edits(sheet);
    history->setStack(edits);
    snapshots->setUserSnapshotCtrlr(edits);
    list->setUndoStack(edits);

    auto* edit = new VeskButton("Make an Edit");
    QObject::connect(edit, &VeskButton::clicked, edits, [edits] {
        // The upper bound is excluded, so the values run from -50 to 49.
        edits->push(new VXCoreStackCmd("Contrast", QString::number(QRandomGenerator::global()->bounded(-50, 50))));
    });
    auto* revert = checked(new VeskHistoryButton);
    revert->setText("History");
    QObject::connect(revert, &VeskHistoryButton::revertClicked, history, &VeskHistoryView::revert);
    sheet->addRow("Buttons", {edit, revert});
    return sheet;
}

const Page kPage(Area::Services, "History", createPage);

} // namespace
