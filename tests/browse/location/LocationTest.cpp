/*
 * Drives three nested widgets: a breadcrumb trail built on a tab bar, a location bar that puts a
 * Back button and name labels around that trail, and an options bar that holds the location bar.
 * Tests add crumbs by name or by path, then click, go back or clear, and compare the remaining
 * crumbs with what the signals announced. In the trail a crumb carries a QVariant; the outer bars
 * hand it on as an exploration key. Inner widgets are found by object name, so renaming one breaks
 * these tests. Mouse and visibility checks run only after the widget has been shown.
 */
#include <support/Input.h>
#include <support/PhotoFolder.h>
#include <support/Pixels.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/location/VeskBreadcrumbBar.h>
#include <vxwidgets/browse/location/VeskBrowseBreadcrumbBar.h>
#include <vxwidgets/browse/location/VeskBrowseOptionsBar.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

// The tables are written with forward slashes. Input and expected values both pass through here,
// so the same rows hold on Windows, where the separators become backslashes, and elsewhere, where
// the text stays as it is.
QString sep(const QString& inPath)
{
    return QDir::toNativeSeparators(inPath);
}

// Reads the raw tab texts, so an ampersand that the bar has doubled for display shows up doubled
// here too.
QStringList crumbTexts(const QTabBar& inBar)
{
    QStringList texts;
    for (int index = 0; index < inBar.count(); ++index)
        texts << inBar.tabText(index);
    return texts;
}

/// Notes the trail's announcements as "index data".
class Announcements : public QObject
{
public:
    // Only what the bar announces after this point is noted, so tests build their starting trail
    // first and the log second. With this object as the context of both connections, they end when
    // the log is destroyed.
    explicit Announcements(const VeskBreadcrumbBar& inBar)
    {
        // The two signals are kept in separate lists, so a test can check either one without
        // emptying the other.
        connect(&inBar, &VeskBreadcrumbBar::breadcrumbClicked, this,
                [this](const QVariant& inData) { mData << inData.toString(); });
        connect(&inBar, &VeskBreadcrumbBar::breadcrumbIndexClicked, this, [this](int inIndex, const QVariant& inData) {
            mEntries << QStringLiteral("%1 %2").arg(inIndex).arg(inData.toString());
        });
    }
    // Taking empties the list, so the next call reports only what was announced in between.
    QStringList takeData() { return std::exchange(mData, {}); }
    // Several entries are joined as "1 b, 0 a", and silence gives an empty string. An announcement
    // without data is still visible, because the space after the index stays.
    QString take() { return std::exchange(mEntries, {}).join(u", "); }

private:
    QStringList mData;
    QStringList mEntries;
};

// Clicks the middle of the tab's current rectangle. The bar should be on screen by then, so that
// the tabs are laid out and the event is delivered.
void clickCrumb(QTabBar& ioBar, int inIndex)
{
    QTest::mouseClick(&ioBar, Qt::LeftButton, {}, ioBar.tabRect(inIndex).center());
}

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// slot of the same name without that ending, so the two must be renamed together.
class LocationTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // The announced column follows the number of crumbs: a path that gives two or more announces
    // its last crumb once, and a path that gives a single crumb announces nothing.
    void crumbsFromAPathBelowTheRoot_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("crumbs");
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("below the root") << "/Photos"
                                        << "/Photos/2024/Trip" << QStringList{"2024", "Trip"}
                                        << QStringList{"/Photos/2024", "/Photos/2024/Trip"}
                                        << QStringList{"/Photos/2024/Trip"};
        // The trailing separator on the root must neither produce an empty crumb nor swallow the
        // first letter of the next folder: /Photos/ and /Photos/2024 leave exactly "2024".
        QTest::newRow("root with a separator")
            << "/Photos/"
            << "/Photos/2024" << QStringList{"2024"} << QStringList{"/Photos/2024"} << QStringList{};
        // A folder whose name only begins with the root's is not below it.
        QTest::newRow("name beginning with the root's")
            << "/Photos"
            << "/Photos2/x" << QStringList{"Photos2", "x"} << QStringList{"/Photos2", "/Photos2/x"}
            << QStringList{"/Photos2/x"};
        // A tab bar reads a single ampersand as the mark of a keyboard shortcut and hides it. The
        // crumb text therefore doubles it, while the data keeps the real folder name with one.
        QTest::newRow("no root") << ""
                                 << "/a/b & c/d" << QStringList{"a", "b && c", "d"}
                                 << QStringList{"/a", "/a/b & c", "/a/b & c/d"} << QStringList{"/a/b & c/d"};
        QTest::newRow("one level") << ""
                                   << "/a" << QStringList{"a"} << QStringList{"/a"} << QStringList{};
    }

    void crumbsFromAPathBelowTheRoot()
    {
        QFETCH(QString, root);
        QFETCH(QString, path);
        QFETCH(QStringList, crumbs);
        QFETCH(QStringList, data);
        QFETCH(QStringList, announced);
        VeskBreadcrumbBar bar;
        // This leftover crumb must be gone afterwards, which shows that setting a path replaces
        // the trail and does not extend it.
        bar.addBreadcrumb("old", "old");
        Announcements announcements(bar);
        // The root is set before the path because it decides where the crumbs begin: with /Photos
        // as root, /Photos/2024/Trip starts at 2024.
        bar.setRootPath(sep(root));
        bar.setBreadcrumbsByPath(sep(path));
        QCOMPARE(crumbTexts(bar), crumbs);
        QStringList crumbData;
        for (int index = 0; index < bar.count(); ++index)
            crumbData << bar.tabData(index).toString();
        // Only the path columns are converted. The crumb texts hold single folder names and
        // contain no separator.
        for (QString& entry : data)
            entry = sep(entry);
        for (QString& entry : announced)
            entry = sep(entry);
        QCOMPARE(crumbData, data);
        QCOMPARE(announcements.takeData(), announced);
        // The deepest folder is the current crumb, even in the rows where nothing was announced.
        QCOMPARE(bar.currentIndex(), bar.count() - 1);
    }

    // Going to an earlier crumb drops the ones after it: a click on b in a, b, c, d leaves a, b
    // and announces b once through each signal.
    void clickingACrumbTrimsTheTrail()
    {
        VeskBreadcrumbBar bar;
        for (const char* name : {"a", "b", "c", "d"})
            bar.addBreadcrumb(name, QString("data " + QString(name)));
        Announcements announcements(bar);
        QVERIFY(Test::showAndActivate(bar));
        clickCrumb(bar, 1);
        QCOMPARE(crumbTexts(bar), (QStringList{"a", "b"}));
        QCOMPARE(announcements.take(), "1 data b");
        QCOMPARE(announcements.takeData(), QStringList{"data b"});

        // A plain tab bar changes its current tab with the wheel, which here would count as
        // navigation. Both directions are tried, since b is now the last crumb and only one of
        // them could lead anywhere.
        Test::turnWheel(&bar, 1);
        Test::turnWheel(&bar, -1);
        QCOMPARE(bar.currentIndex(), 1);
        QCOMPARE(announcements.take(), "");
    }

    // Going back removes the last crumb and announces the one that becomes current. When the trail
    // runs empty it announces index -1 with no data, which the log writes as "-1 " with its
    // trailing space.
    void backRemovesTheOnlyCrumbUnlessItMustStay()
    {
        VeskBreadcrumbBar bar;
        bar.addBreadcrumb("a", "a");
        bar.addBreadcrumb("b", "b");
        Announcements announcements(bar);
        bar.back();
        QCOMPARE(crumbTexts(bar), QStringList{"a"});
        QCOMPARE(announcements.take(), "0 a");
        bar.setEnsureAtLeastOneTabVisible(true);
        // With the flag set this call must change nothing and stay silent. The log is not read
        // until after the next back, so an announcement made here would show up in front of the
        // "-1 " expected there.
        bar.back();
        QCOMPARE(crumbTexts(bar), QStringList{"a"});
        bar.setEnsureAtLeastOneTabVisible(false);
        bar.back();
        QCOMPARE(bar.count(), 0);
        QCOMPARE(announcements.take(), "-1 ");
    }

    // A crumb's name and its appended text are kept apart. Appending replaces the earlier
    // addition, so " (3)" followed by " (4)" gives "Trip (4)" and not "Trip (3) (4)", and renaming
    // keeps the addition.
    void appendedAndReplacedTexts()
    {
        VeskBreadcrumbBar bar;
        bar.addBreadcrumb("Trip", {});
        bar.addBreadcrumb("Day", {});
        bar.appendTabText(0, " (3)");
        bar.appendTabText(0, " (4)");
        QCOMPARE(bar.tabText(0), "Trip (4)");
        // A new name stays when more is appended later.
        bar.setTabText(0, "Holiday");
        QCOMPARE(bar.tabText(0), "Holiday (4)");
        bar.appendTabText(0, " (5)");
        QCOMPARE(bar.tabText(0), "Holiday (5)");
        // This crumb never had anything appended, so its new name must stand alone and not pick up
        // the addition of crumb 0.
        bar.setTabText(1, "Night");
        QCOMPARE(bar.tabText(1), "Night");

        // Removed crumbs take their texts with them, and a crumb not there yet keeps none.
        bar.back();
        // Only crumb 0 is left, so index 2 does not exist. The call must be ignored and leave
        // nothing behind for the crumb that later takes that index.
        bar.appendTabText(2, "?");
        bar.addBreadcrumb("Fresh", {});
        // Index 1 belonged to "Night" until it was removed. A remembered name would come back here
        // as "Night!".
        bar.appendTabText(1, "!");
        QCOMPARE(bar.tabText(1), "Fresh!");
        bar.addBreadcrumb("Later", {});
        bar.appendTabText(2, "!");
        QCOMPARE(bar.tabText(2), "Later!");
    }

    // Keys go into the trail as variants and come back as keys when a crumb is announced. The Back
    // button follows the trail: with at least one crumb required, it is enabled only while there
    // is something to go back to.
    void locationBarHandsCrumbsOnAsKeys()
    {
        VeskBrowseBreadcrumbBar bar;
        auto* trail = bar.findChild<VeskBreadcrumbBar*>("mBreadcrumbBar");
        auto* back = bar.findChild<VeskBackButton*>("mBackButton");
        // The bar has not been shown yet, so isVisible would be false in any case. isVisibleTo
        // tells whether the trail would appear together with the bar.
        QVERIFY(!trail->isVisibleTo(&bar));
        QCOMPARE(back->text(), "Back");
        bar.setEnsureAtLeastOneTabVisible(true);
        QList<std::pair<QString, QVariant>> listed;
        connect(&bar, &VeskBrowseBreadcrumbBar::breadcrumbsChanged, this,
                [&listed](const QList<std::pair<QString, QVariant>>& inList) { listed = inList; });
        QList<std::pair<int, VXExploreKey>> clicked;
        connect(&bar, &VeskBrowseBreadcrumbBar::breadcrumbIndexClicked, this,
                [&clicked](int inIndex, const VXExploreKey& inKey) {
                    clicked.append({inIndex, inKey});
                });

        const VXExploreKey album("album-guid", kExploreItemNone, VXExploreKey::kOriginCatalogue);
        bar.addBreadcrumb("Album", album.toVariant());
        QVERIFY(Test::showAndActivate(bar));
        QVERIFY(!back->isEnabled());
        bar.addBreadcrumb("Photo", VXExploreKey("photo-guid").toVariant());
        QVERIFY(back->isEnabled());

        // Back drops "Photo" and announces what remains: index 0 with the album's key, equal to
        // the one put in.
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(bar.currentIndex(), 0);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0].first, 0);
        QCOMPARE(clicked[0].second, album);
        QVERIFY(!back->isEnabled());
        // The list keeps every crumb added since the last clear, trimmed or not.
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed[1].first, "Photo");

        // Crumbs made from a path carry the path, which comes back as the folder's key.
        clicked.clear();
        // The path yields two crumbs but one announcement, for the deepest folder. The earlier
        // clicks were cleared first so that the count covers this call alone.
        bar.setBreadcrumbsByPath(sep("/Photos/2024"));
        QCOMPARE(clicked.size(), 1);
        QVERIFY(clicked[0].second.isPath());
        QCOMPARE(QString::fromStdString(clicked[0].second.value()), sep("/Photos/2024"));

        // Clearing also empties the list that trimming had left at full length, and it removes the
        // last crumb although one is required to stay while going back.
        bar.clear();
        QVERIFY(listed.isEmpty());
        QCOMPARE(bar.currentIndex(), -1);
    }

    // Covers the current crumb's text, the name and file labels, and the reduced look with only
    // the Back button.
    void locationBarTextsAndNames()
    {
        VeskBrowseBreadcrumbBar bar;
        bar.addBreadcrumb("Trip", {});
        bar.setCurrentText("Holiday");
        QCOMPARE(bar.text(0), "Holiday");
        bar.appendToCurrentText(" (3)");
        QCOMPARE(bar.text(0), "Holiday (3)");

        auto* name = bar.findChild<VeskLabel*>("mCurrentName");
        auto* filename = bar.findChild<VeskLabel*>("mCurrentFilename");
        // File and folder names may look like markup. The labels must show the tags as typed, so
        // their format is fixed to plain text and not detected from the content.
        bar.setCurrentLocation("<b>Trip</b>");
        bar.setCurrentFilename("<i>a.jpg</i>");
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(filename->textFormat(), Qt::PlainText);

        // Without a readable item the name stays.
        bar.setLocation({});
        bar.setLocation(VXExploreKey("nowhere"));
        QCOMPARE(name->text(), "<b>Trip</b>");

        Test::PhotoFolder folder;
        folder.addPhoto("Summer/a.jpg");
        const Test::PhotoServices services;
        bar.setLocation(services.scan(folder.path("Summer")));
        QCOMPARE(name->text(), "Summer");

        QSignalSpy located(&bar, &VeskBrowseBreadcrumbBar::locationButton);
        QVERIFY(Test::showAndActivate(bar));
        QTest::mouseClick(bar.findChild<VeskToolButton*>("mLocationBtn"), Qt::LeftButton);
        QCOMPARE(located.size(), 1);

        // The bar is already on screen here, so isVisible reports the effect of this call and not
        // merely that the window is hidden.
        bar.showOnlyBackButton();
        for (const char* hidden : {"mLocationBtn", "mLocationLabel", "mCurrentFilename", "mCurrentName"})
            QVERIFY2(!bar.findChild<QWidget*>(hidden)->isVisible(), hidden);
        QVERIFY(bar.findChild<QWidget*>("mBackButton")->isVisible());
    }

    void locationArrowStaysBesideTheName_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::newRow("with a file") << "IMG_2041.jpg";
        QTest::newRow("without") << "";
    }

    // The name, the arrow and the file label must touch one another, whether or not there is a
    // file name.
    void locationArrowStaysBesideTheName()
    {
        QFETCH(QString, filename);
        VeskBrowseBreadcrumbBar bar;
        bar.addBreadcrumb("Mountains", {});
        bar.setCurrentLocation("Mountains");
        bar.setCurrentFilename(filename);
        // The 400 extra pixels give the layout room to spread. At its preferred width the bar
        // might pass even if it handed spare room to the wrong place.
        bar.resize(bar.sizeHint().width() + 400, bar.sizeHint().height());
        QVERIFY(Test::showAndActivate(bar));

        // A wide bar spreads none of its room between the name and the arrow that drops down from it.
        const auto* name = bar.findChild<VeskLabel*>("mCurrentName");
        const auto* arrow = bar.findChild<VeskToolButton*>("mLocationBtn");
        const auto* file = bar.findChild<VeskLabel*>("mCurrentFilename");
        QCOMPARE(name->width(), name->sizeHint().width());
        // QRect::right() is the last column inside the rectangle, hence the one added: a label at
        // x 10 with width 50 has right() 59, and the arrow must start at 60.
        QCOMPARE(arrow->x(), name->geometry().right() + 1);
        QCOMPARE(file->x(), arrow->geometry().right() + 1);
    }

    void locationArrowRisesNoFaceUnderTheMouse_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("dark") << "dark";
        QTest::newRow("light") << "light";
    }

    void locationArrowRisesNoFaceUnderTheMouse()
    {
        QFETCH(QString, theme);
        Test::applyTheme(theme);
        // A failing check returns from the test at once. The guard puts the default theme back on
        // that way out as well, so later tests do not run in this one's theme.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        VeskBrowseBreadcrumbBar bar;
        bar.addBreadcrumb("2024", {});
        bar.setCurrentLocation("2024");
        bar.setCurrentFilename("IMG_2041.jpg");
        QVERIFY(Test::showAndActivate(bar));

        // The library's own tool buttons show no face under the mouse unless they are checked: nowhere round the
        // arrow does the face's colour run along a row, as it would over a face.
        auto* arrow = bar.findChild<VeskToolButton*>("mLocationBtn");
        // The pointer is first parked in a corner and seen to be off the arrow, so the next move
        // really enters it and triggers the hover look. The bar is the window itself, so the
        // arrow's geometry can serve directly as window coordinates.
        QTest::mouseMove(bar.windowHandle(), QPoint(1, 1));
        QTRY_VERIFY(!arrow->underMouse());
        QTest::mouseMove(bar.windowHandle(), arrow->geometry().center());
        QTRY_VERIFY(arrow->underMouse());
        // Three extra pixels on each side catch a face that reaches past the arrow's own
        // rectangle.
        const QImage hovered = bar.grab(arrow->geometry().adjusted(-3, -3, 3, 3)).toImage();
        const QColor face =
            VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, VeskPalette::ToolButtonIconBackground);
        // The grabbed image is in device pixels. Four logical pixels become 8 at a ratio of 2, so
        // the allowed run looks equally long on each screen.
        const int run = int(4 * hovered.devicePixelRatio());
        for (int y = 0; y < hovered.height(); ++y) {
            for (int x = 0, length = 0; x < hovered.width(); ++x) {
                // Counts neighbouring pixels of the face's colour and starts over at the first
                // other one. The count is declared in the loop head, so it also restarts with each
                // row. Single matches, as an icon edge may give, stay below the limit.
                length = Test::countPixels(hovered.copy(x, y, 1, 1), face, 2) ? length + 1 : 0;
                QVERIFY2(length < run, qPrintable(QString("at %1,%2").arg(x).arg(y)));
            }
        }
    }

    // The bar keeps its height of 24 whatever geometry it is given, and it passes crumbs and arrow
    // clicks on from the widgets inside it.
    void optionsBarKeepsItsHeightAndPassesKeysOn()
    {
        QWidget window;
        // The window owns the bar and deletes it, so the test must not.
        auto* bar = new VeskBrowseOptionsBar(&window);
        window.resize(600, 100);
        bar->setGeometry(0, 0, 600, 80);
        QCOMPARE(bar->height(), 24);
        QVERIFY(Test::showAndActivate(window));

        auto* arrows = bar->findChild<QWidget*>("mArrowButtonsWidget");
        bar->setLeftButtonEnabled(true);
        bar->setRightButtonEnabled(false);
        QVERIFY(!arrows->isVisible());
        // The arrows are hidden by default, even with one of them enabled, so they are shown by
        // hand to make the left one clickable.
        arrows->show();
        QVERIFY(!bar->findChild<VeskRightArrowToolButton*>()->isEnabled());
        Test::SignalLog log;
        log.watch(bar, &VeskBrowseOptionsBar::leftButtonClicked, "left");
        QTest::mouseClick(bar->findChild<VeskLeftArrowToolButton*>(), Qt::LeftButton);
        QCOMPARE(log.take(), "left");

        const VXExploreKey first("first", kExploreItemNone, VXExploreKey::kOriginCatalogue);
        QList<VXExploreKey> clicked;
        connect(bar, &VeskBrowseOptionsBar::breadcrumbClicked, this,
                [&clicked](const VXExploreKey& inKey) { clicked << inKey; });
        bar->addBreadcrumb("First", first);
        bar->addBreadcrumb("Second", VXExploreKey("second"));
        bar->back();
        QCOMPARE(clicked, QList<VXExploreKey>{first});
        // The last crumb stays.
        bar->back();
        QCOMPARE(bar->breadcrumbBar()->currentIndex(), 0);

        // Starts with a dummy entry, so that an empty list afterwards proves the signal arrived
        // and carried no crumbs.
        QList<std::pair<QString, QVariant>> listed{{"x", {}}};
        connect(bar->breadcrumbBar(), &VeskBrowseBreadcrumbBar::breadcrumbsChanged, this,
                [&listed](const QList<std::pair<QString, QVariant>>& inList) { listed = inList; });
        // Reset removes the crumb that back had to leave, so the current index falls to -1.
        bar->reset();
        QVERIFY(listed.isEmpty());
        QCOMPARE(bar->breadcrumbBar()->currentIndex(), -1);
        QCOMPARE(bar->height(), 24);
    }
};

} // namespace

// The class with Q_OBJECT lives in this source file, so the meta-object code generated for it has
// to be included at the end; without it the suite does not build.
VX_TEST_SUITE(LocationTest)
#include "LocationTest.moc"
