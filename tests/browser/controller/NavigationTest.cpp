/*
 * Opens containers and goes back through them, then checks the grid, the scroll position, the
 * selection, the signals that report the path, and the stored history. Signal spies are set up
 * after the rig is shown, so they leave out what the first container emits. The last test leaves
 * containers aside and checks when typed text leads to a search, using the list that
 * InputController fills.
 */
#include "InputRig.h"

#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>

#include <QScrollBar>
#include <QSignalSpy>

namespace {

using Test::InputRig;
using Test::photo;

// Reads the last argument of each recorded signal as its label, in the order of emission.
QStringList jumpLabels(const QSignalSpy& inJumps)
{
    QStringList labels;
    for (const QVariantList& jump : inJumps)
        labels.append(jump.last().toString());
    return labels;
}

/// Two folders whose parents name each other, as files edited by hand can have them.
class LoopingModel : public Test::SyntheticBrowserModel
{
public:
    using SyntheticBrowserModel::parent;
    using SyntheticBrowserModel::SyntheticBrowserModel;

    // Walking up from either folder never reaches the root: first leads to second and second back
    // to first. Other keys keep their real parents.
    VXExploreKey parent(const VXExploreKey& inKey) override
    {
        if (inKey == first)
            return second;
        return inKey == second ? first : SyntheticBrowserModel::parent(inKey);
    }

    VXExploreKey first;
    VXExploreKey second;
};

class NavigationTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void aContainerOpensAtItsTopWithNothingSelected()
    {
        InputRig rig(100);
        const VXExploreKey folder = rig.model.addPhotoFolder(100);
        rig.show();
        // Selects a photo and scrolls down, so that there is something for openContainer() to
        // reset.
        rig.play("1 PgDown");
        const QSignalSpy jumps(&rig.controller, &VeskBrowserController::addJumpItemSignal);

        QCOMPARE(rig.controller.openContainer({folder}), kVXSuccess);
        // Numbers run on from the 100 photos of the root, so the folder's first photo is 100.
        QCOMPARE(rig.controller.visibleKeys().front(), photo(100));
        QCOMPARE(rig.controller.scrollbar()->value(), 0);
        QCOMPARE(rig.selected(), "");
        QCOMPARE(jumpLabels(jumps), {"folder0"});
        QCOMPARE(rig.controller.map_DescendedChildByParent.at(rig.model.rootKey()), folder);
    }

    void theQuickViewReportsTheWholePathAndThenTheContainer()
    {
        InputRig rig(1, VKGVMode::QuickView);
        const VXExploreKey folder = rig.model.addPhotoFolder(1);
        rig.show();
        const QSignalSpy jumps(&rig.controller, &VeskBrowserController::addJumpItemSignal);
        QSignalSpy tracked(&rig.controller, &VeskBrowserController::presetBrowserTrackContainer);

        rig.controller.openContainer({folder});
        QCOMPARE(jumpLabels(jumps), (QStringList{"root", "folder0"}));
        // wait() counts only signals that come after it starts, so this one has to be emitted
        // after openContainer() has returned.
        QVERIFY(tracked.wait());
        QCOMPARE(tracked.first().first().value<VXExploreKey>(), folder);
    }

    void theQuickViewsPathEndsWhereItsParentsComeBack()
    {
        Test::BrowserSetup setup;
        setup.photos = 1;
        setup.mode = VKGVMode::QuickView;
        Test::Browser<Test::BrowserController, LoopingModel> rig(setup);
        rig.model.first = rig.model.addPhotoFolder(1);
        rig.model.second = rig.model.addPhotoFolder(1);
        rig.show();
        const QSignalSpy jumps(&rig.controller, &VeskBrowserController::addJumpItemSignal);

        rig.controller.openContainer({rig.model.first});
        // The walk goes from folder0 to folder1 and stops where folder0 would come again. The path
        // is reported from the outermost folder inwards.
        QCOMPARE(jumpLabels(jumps), (QStringList{"folder1", "folder0"}));
    }

    void aContainerThatFailsToOpenChangesNeitherGridNorDropTarget()
    {
        InputRig rig(3);
        rig.show();
        const VXExploreKey gone("gone", kExploreItemFolder);

        QCOMPARE(rig.controller.openContainer({gone}), kVXErrorCancelled);
        rig.controller.backSlot(gone);
        rig.controller.browserBackSlot(gone);
        QCOMPARE(rig.controller.mContainerKey, rig.model.rootKey());
        QCOMPARE(rig.controller.gridKeysCount(), 3);

        rig.model.removeItem(photo(0));
        // Fills the grid anew from the current container. Getting two photos shows that this is
        // still the root, and not the key that failed to open.
        rig.controller.updateForModelChanges();
        QCOMPARE(rig.controller.gridKeysCount(), 2);
    }

    // The numbers in a history are indexes into the test's three folders, of which folder2 is
    // open. With {0, 1}, back shows folder1 and leaves 0 to return to, so the button stays
    // enabled. With {1, 2}, the last entry is the open folder itself and is passed over, which
    // uses up the history.
    void backFollowsTheHistory_data()
    {
        QTest::addColumn<QList<int>>("history");
        QTest::addColumn<bool>("hidesPath");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("disablesButton");

        QTest::newRow("no history") << QList<int>() << false << "folder2" << true;
        QTest::newRow("one step") << QList{0, 1} << false << "folder1" << false;
        QTest::newRow("past the shown one") << QList{1, 2} << false << "folder1" << true;
        QTest::newRow("only the shown one") << QList{2} << false << "root" << true;
        QTest::newRow("a hidden path ends at the root") << QList{1, 2} << true << "root" << true;
    }

    void backFollowsTheHistory()
    {
        QFETCH(QList<int>, history);
        QFETCH(bool, hidesPath);
        QFETCH(QString, shown);
        InputRig rig(0);
        const QList folders{rig.model.addPhotoFolder(1), rig.model.addPhotoFolder(1), rig.model.addPhotoFolder(1)};
        rig.model.setHidePath(hidesPath);
        rig.show();
        rig.controller.openContainer({folders[2]});
        for (const int number : history)
            rig.controller.mDescendedContainers.append(folders[number]);
        const QSignalSpy buttonState(&rig.controller, &VeskBrowserController::setBackButtonStateSignal);

        rig.controller.browserBackClick();
        QCOMPARE(rig.controller.mContainerKey.show(), shown);
        // The grid must show the container's content too, and not just have its key. Each folder
        // holds a photo, so there is a first key to ask.
        QCOMPARE(rig.model.parent(rig.controller.visibleKeys().front()).show(), shown);
        // Any emission counts as disabling the button; its arguments are not looked at.
        QTEST(!buttonState.isEmpty(), "disablesButton");
    }

    void aSearchWaitsForTheTypingButEndsAtOnce()
    {
        InputRig rig(0);
        // Five calls lead to one search. The empty text at the start asks for none, and the single
        // letter at the end does not displace "har".
        for (const char* typed : {"", "h", "ha", "har", "h"})
            rig.controller.searchFor(typed);
        QCOMPARE(rig.controller.searches, {});
        QTRY_COMPARE(rig.controller.searches, QStringList{"har"});

        rig.controller.searchFor({});
        // Compared without waiting, as clearing the text must search at once.
        QCOMPARE(rig.controller.searches, (QStringList{"har", ""}));
    }
};

} // namespace

VX_TEST_SUITE(NavigationTest)
#include "NavigationTest.moc"
