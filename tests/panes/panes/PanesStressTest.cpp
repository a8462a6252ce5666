/*
 * Plays random sequences of pane operations and checks the column against a plain list after them.
 * Monkey::act() picks one operation and applies it both to the column and to mExpected; verify()
 * compares the two, along with selection, drag panes and positions. The column can call back into
 * the Monkey in the middle of an operation and lose another pane there. For this reason the list
 * is changed before the column in every operation that adds, moves or removes a pane.
 */
#include "PaneFixtures.h"

#include <support/Input.h>
#include <support/RandomRun.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/panes/subpanes/VeskSubPane.h>

#include <QRandomGenerator>
#include <QScrollArea>

namespace {

using namespace Test;

/// Does random things to a column, and keeps its own list of what should be in it.
class Monkey
{
public:
    Monkey(Column& ioColumn, quint32 inSeed)
        : mColumn(ioColumn)
        , mRandom(inSeed)
    {
        // Hosts do remove panes in answer to a change of the selection.
        QObject::connect(&mColumn, &VeskPanes::targetPaneChanged, &mContext, [this] {
            // This can run while add(), remove() or another operation is still inside the column.
            // The check for an empty list comes first because anyIndex() needs at least one entry.
            if (!mExpected.isEmpty() && mRandom.bounded(5) == 0)
                remove(anyIndex());
        });
    }

    void act()
    {
        // Below two panes this always adds, and up to nine it does so one time in four, so the
        // column never holds more than ten.
        if (mExpected.size() < 2 || (mExpected.size() < 10 && mRandom.bounded(4) == 0))
            return add();

        const int index = anyIndex();
        VeskPane* pane = mColumn.at(index);
        // The numbers 11 and 12 fall to the default, so header clicks, like moves, come up twice
        // as often as the other operations.
        switch (mRandom.bounded(13)) {
        case 0:
            return remove(index);
        case 1:
            // The entry goes first: deleting the pane can change the selection, and the handler
            // must not pick contents that are being destroyed. They die with the pane, so they are
            // not kept for reuse.
            mExpected.removeAt(index);
            delete pane;
            return;
        case 2:
        case 3:
            return move(index, mRandom.bounded(mColumn.paneCount() + 1));
        case 4:
            return mColumn.setPaneVisible(pane->controlsWidget(), flip());
        case 5:
            return mColumn.setSelectedPane(flip() ? pane : nullptr);
        case 6:
            return mColumn.setPanesSelectable(mRandom.bounded(4) != 0);
        case 7:
            return mColumn.setSoloPaneEnabled(flip());
        case 8:
            return mColumn.setDraggedSrcPane(pane);
        case 9:
            return mColumn.setDraggedDestPane(pane);
        case 10:
            // There may be no sub-pane left to find; deleting a null pointer does nothing.
            delete pane->findChild<VeskSubPane*>();
            return;
        default:
            return clickHeader(pane, flip() ? Qt::AltModifier : Qt::NoModifier);
        }
    }

    void verify() const
    {
        QCOMPARE(mColumn.paneCount(), mExpected.size());
        // Null is a valid answer for each of the three getters, so it counts as known. Only
        // addresses are compared, which lets a pointer to a pane no longer in the column fail
        // without being followed.
        QList<VeskPaneBase*> known{nullptr};
        QList<const VeskPane*> shown;
        for (int index = 0; index < mColumn.paneCount(); ++index) {
            VeskPane* pane = mColumn.at(index);
            QCOMPARE(pane->controlsWidget(), mExpected.at(index));
            QCOMPARE(pane->controlsWidget()->isExpanded(), pane->isExpanded());
            // Asks about visibility relative to the pane, so the answer also holds for a pane that
            // is itself hidden.
            QCOMPARE(pane->body()->isVisibleTo(pane), pane->isExpanded());
            QVERIFY(!mColumn.arePanesSelectable() || pane->isSelected() == (pane == mColumn.getSelectedPane()));
            known << pane;
            if (!pane->isHidden())
                shown << pane;
        }
        QVERIFY(known.contains(mColumn.getSelectedPane()));
        QVERIFY(known.contains(mColumn.getDraggedSrcPane()) && known.contains(mColumn.getDraggedDestPane()));

        // The shown panes have to lie without gaps other than the spacing, starting at 0. This
        // needs a finished layout, so posted events must be delivered before the check.
        int top = 0;
        for (const VeskPane* pane : shown) {
            QCOMPARE(pane->paneIsFirst(), pane == shown.first());
            QCOMPARE(pane->paneIsLast(), pane == shown.last());
            QCOMPARE(pane->y(), top);
            top += pane->height() + mColumn.layout()->spacing();
        }
    }

private:
    bool flip() { return mRandom.bounded(2) == 1; }
    int anyIndex() { return mRandom.bounded(int(mExpected.size())); }

    void add()
    {
        // Contents removed earlier are put to use again before new ones are made. They return with
        // one more sub-pane each time.
        VeskPaneControlsWidget* contents = mRemoved.isEmpty() ? paneContents("x") : mRemoved.takeLast();
        contents->layout()->addWidget(new VeskSubPane);
        auto* pane = new VeskPane;
        pane->setBody(contents);
        pane->setSelectable(true);
        const int index = mRandom.bounded(mColumn.paneCount() + 1);
        // The list is filled first because inserting can change the selection, and the handler may
        // then already remove this very entry.
        mExpected.insert(index, contents);
        mColumn.insertPane(pane, index, flip());
    }

    void remove(int inIndex)
    {
        VeskPaneControlsWidget* contents = mExpected.takeAt(inIndex);
        mColumn.removeControlsWidget(contents);
        // Contents not deleted here remain children of the column, which cleans them up if they
        // are never used again.
        if (flip())
            mRemoved << contents;
        else
            delete contents;
    }

    void move(int inFrom, int inTo)
    {
        // inTo names a gap counted before the pane is taken out, whereas QList::move() wants the
        // final index. Moving from 0 to gap 2 therefore ends at index 1.
        mExpected.move(inFrom, inTo > inFrom ? inTo - 1 : inTo);
        mColumn.movePane(mColumn.at(inFrom), inTo, flip());
    }

    Column& mColumn;
    QRandomGenerator mRandom;
    QList<VeskPaneControlsWidget*> mExpected;
    QList<VeskPaneControlsWidget*> mRemoved;
    // Declared last and so destroyed first: this cuts the connection before the lists and the
    // generator used by the handler are gone.
    QObject mContext;
};

class PanesStressTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void staysConsistentUnderRandomUse_data() { addSeedRows(); }

    void staysConsistentUnderRandomUse()
    {
        QFETCH(quint32, seed);
        QWidget window;
        // Declared after its parent, the area is destroyed first and leaves the window's list of
        // children. In the other order the window would try to delete an object on the stack.
        QScrollArea area(&window);
        auto* column = new Column;
        column->makeSelectable();
        column->makeMoveable();
        area.setWidget(column);
        area.setWidgetResizable(true);
        QVERIFY(showAndActivate(window));

        Monkey monkey(*column, seed);
        playRandomRun(monkey, 600, [] {
            // A new pane is shown by a posted event, and laid out by one that this posts in turn.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        });
    }
};

} // namespace

VX_TEST_SUITE(PanesStressTest)
#include "PanesStressTest.moc"
