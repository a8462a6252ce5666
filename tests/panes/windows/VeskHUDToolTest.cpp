/*
 * Tests a floating tool panel that can have its title bar switched off, reports its close button
 * and is moved by dragging. Panel imitates a finished form by creating children under the object
 * names the widget looks for, whereas the drag test uses a bare widget with none of them.
 * Properties are set both before and after showing, since the form has to follow them either way.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/windows/VeskHUDTool.h>

#include <QBoxLayout>
#include <QLabel>

namespace {

template <typename Object>
Object* named(const char* inName, QWidget* inParent)
{
    auto* object = new Object(inParent);
    // The prefix is part of the contract: a child with any other name would not be found by the
    // panel.
    object->setObjectName(QByteArray("vesk_hudtool_") + inName);
    return object;
}

struct Panel : VeskHUDTool
{
    Panel()
    {
        setWindowTitle("Quick mask");
        resize(200, 100);
        column->addWidget(named<QWidget>("centralWidget", this));
        row->addWidget(title);
    }

    QVBoxLayout* column = named<QVBoxLayout>("layout", this);
    // bar has to be declared before the members below, which take it as their parent when they are
    // initialised.
    QWidget* bar = named<QWidget>("titleBarWidget", this);
    QHBoxLayout* row = named<QHBoxLayout>("titleBarLayout", bar);
    QLabel* title = named<QLabel>("windowTitle", bar);
    VeskCloseButton* closeButton = named<VeskCloseButton>("closeButton", bar);
};

class VeskHUDToolTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void titleBarFollowsTheProperties()
    {
        Panel panel;
        panel.setTitleUppercase(false);
        panel.show();
        QCOMPARE(panel.title->text(), "Quick mask");
        // The fixture never puts the close button into the row, so its place to the right of the
        // title is the panel's work, done when the layout runs.
        QTRY_VERIFY(panel.closeButton->x() > panel.title->x());

        panel.setTitleUppercase(true);
        panel.setWindowTitle("Portrait");
        // The capitals are for display only and are applied again when the window title changes.
        QCOMPARE(panel.title->text(), "PORTRAIT");

        panel.setTitleBarVisible(false);
        QVERIFY(panel.bar->isHidden());
        // Hiding the title bar also takes it out of the layout, leaving the central widget alone.
        // It returns at index 0, which moves the central widget to index 1 with a stretch of 100.
        QCOMPARE(panel.column->count(), 1);
        panel.setCloseButtonVisible(false);
        panel.setTitleBarVisible(true);
        QCOMPARE(panel.column->indexOf(panel.bar), 0);
        QCOMPARE(panel.column->stretch(1), 100);
        QVERIFY(panel.title->isVisible());
        QVERIFY(!panel.closeButton->isVisible());
    }

    void closeButtonReportsOnceAndThenCloses()
    {
        Panel panel;
        QList<bool> visibleWhenReported;
        connect(&panel, &VeskHUDTool::closeButtonClicked, this, [&] { visibleWhenReported << panel.isVisible(); });
        panel.show();
        // Showing the panel a second time would expose a click connection made on every show,
        // since the report would then arrive twice.
        panel.hide();
        panel.show();
        QTest::mouseClick(panel.closeButton, Qt::LeftButton);
        // The one entry is true, so the signal comes while the panel is still visible and closing
        // follows.
        QCOMPARE(visibleWhenReported, QList{true});
        QVERIFY(panel.isHidden());
    }

    void bareFormIsDraggedWithTheLeftButtonOnly()
    {
        VeskHUDTool panel;
        panel.setGeometry(100, 100, 200, 100);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The bare widget has no title bar or close button, so both setters must cope with their
        // absence.
        panel.setTitleBarVisible(false);
        panel.setCloseButtonVisible(false);
        QPoint reported;
        connect(&panel, &VeskHUDTool::windowPositionChanged, this, [&](QPoint inPoint) { reported = inPoint; });

        // The right button goes first and must move nothing. From (100, 100) the left drag from
        // (10, 10) to (40, 30) adds 30 and 20, giving (130, 120); had the right button moved it
        // too, the panel would end at (160, 140).
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
            QTest::mousePress(&panel, button, {}, {10, 10});
            Test::moveMouse(&panel, {40, 30}, button);
            QTest::mouseRelease(&panel, button, {}, {10, 10});
        }
        // After the release the drag is over, so this move must leave the position alone even
        // though it names the left button.
        Test::moveMouse(&panel, {90, 90}, Qt::LeftButton);
        QCOMPARE(panel.pos(), QPoint(130, 120));
        QTRY_COMPARE(reported, QPoint(130, 120));
    }
};

} // namespace

VX_TEST_SUITE(VeskHUDToolTest)
#include "VeskHUDToolTest.moc"
