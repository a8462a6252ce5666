/*
 * Tests a combo box that lists a folder with its ancestors and announces a jump when one is
 * chosen. Paths reach the selector together with a tab index, and the tests read the result back
 * as the text of the rows. The platform is overridden where the splitting of paths is checked, so
 * the results do not depend on the machine.
 */
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/panes/tabs/VeskCommonTabSelector.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalSpy>

namespace {

struct Selector : VeskCommonTabSelector
{
    // Leading spaces are kept, since they show the depth of a row.
    QString rows() const
    {
        QStringList texts;
        for (int row = 0; row < combo->count(); ++row)
            texts << combo->itemText(row);
        return texts.join(u'|');
    }

    // Initialised after the base class constructor has run, so the combo box can already be found.
    QComboBox* combo = findChild<QComboBox*>();
};

class VeskCommonTabSelectorTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void jumpsToEachAncestor_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("ancestors");
        // The folder itself comes first and each ancestor is indented by two more spaces. Doubled
        // and trailing slashes leave no empty rows. The folder's own row is missing from the
        // ancestors because choosing it is no jump.
        QTest::newRow("from the root") << "/srv//photos/"
                                       << "photos|  srv|    /" << QStringList{"/srv", "/"};
        QTest::newRow("drive") << R"(C:\a\b)"
                               << "b|  a|    C:" << QStringList{"C:/a", "C:/"};
        // The list ends at the server, which forms one row together with its slashes.
        QTest::newRow("network") << R"(\\nas\share\a)"
                                 << "a|  share|    //nas" << QStringList{"//nas/share", "//nas"};
        QTest::newRow("network, after a jump") << "//nas/share"
                                               << "share|  //nas" << QStringList{"//nas"};
        QTest::newRow("empty") << ""
                               << "" << QStringList();
    }

    void jumpsToEachAncestor()
    {
        QFETCH(QString, path);
        const VXQtSysInfo::PlatformOverride platform(VXQtSysInfo::Platform::Windows);
        Selector selector;
        selector.changeCurrentPath(0, {path, true});
        QTEST(selector.rows(), "rows");

        QStringList jumps;
        connect(&selector, &Selector::jumpSignal, this, [&](const VXQtPath& inPath) { jumps << inPath.text(); });
        // Taken before the loop, because a jump shortens the list.
        const int count = selector.combo->count();
        for (int row = 0; row < count; ++row) {
            // Undoes the previous jump, so that the row number counts from the full path again.
            selector.changeCurrentPath(0, {path, true});
            selector.combo->setCurrentIndex(row);
            // Setting the index from code does not emit activated(), which stands for a choice by
            // the user.
            Q_EMIT selector.combo->activated(row);
            // The chosen folder becomes the first row: of three rows, choosing row 1 leaves two.
            QCOMPARE(selector.combo->count(), count - row);
            QCOMPARE(selector.combo->currentIndex(), 0);
        }
        QTEST(jumps, "ancestors");
    }

    void listsOnlyTheFolderOnAMountedMacVolume()
    {
        const VXQtSysInfo::PlatformOverride platform(VXQtSysInfo::Platform::Mac);
        Selector selector;
        selector.changeCurrentPath(0, {"/Volumes/Card/DCIM", true});
        // Neither the volume nor the folder that holds the volumes is offered.
        QCOMPARE(selector.rows(), "DCIM");
    }

    void followsTheHostsTabs()
    {
        Selector selector;
        QCOMPARE(selector.rows(), "Jump");
        // Tab 2 now has a path of its own, which wins over the one passed when the tab is
        // selected.
        selector.setHidePath(2, {"kept", true});
        selector.selectedTabSlot(1, {"one", true});
        QCOMPARE(selector.rows(), "one");
        selector.selectedTabSlot(2, {"two", true});
        QCOMPARE(selector.rows(), "kept");

        selector.setPluginMode(true, false);
        // The rows do not follow in plugin mode, but the path is remembered for tab 2 and replaces
        // "kept" once the mode is left.
        selector.changeCurrentPath(2, {"moved", true});
        QVERIFY(selector.combo->isHidden());
        QCOMPARE(selector.rows(), "kept");
        selector.setPluginMode(false, false);
        selector.selectedTabSlot(2, {"two", true});
        QCOMPARE(selector.rows(), "moved");

        const QSignalSpy back(&selector, &Selector::tempBackSignal);
        // Clicks once disabled and once enabled, and just the second click may get through.
        for (const bool enabled : {false, true}) {
            selector.setBackEnabled(enabled);
            selector.findChild<QAbstractButton*>("mTempBackButton")->click();
        }
        QCOMPARE(back.size(), 1);
    }
};

} // namespace

VX_TEST_SUITE(VeskCommonTabSelectorTest)
#include "VeskCommonTabSelectorTest.moc"
