/*
 * Tests two buttons: one that opens a pop-up holding arbitrary controls, and one that opens a
 * QMenu. For the first, the tests follow the pop-up from opening through placement and masking to
 * deletion, measuring its body without the shadow around it. Positions are compared in screen
 * coordinates, and the real cursor is moved where closing depends on it. For the second, choosing
 * an entry happens inside the menu's own event loop, so that part is queued before the click.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/popups/VeskPopupControlsButton.h>
#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

namespace {

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A child's geometry() is relative to its parent, so the top left corner is mapped to the screen
// to compare it with other windows.
QRect globalRect(const QWidget& inWidget)
{
    return {inWidget.mapToGlobal(QPoint(0, 0)), inWidget.size()};
}

/// A window with a button whose pop-up holds one control.
struct Bar : QWidget
{
    // Window and button are both 32 by 32, so a spot in the window is the same spot in the button.
    explicit Bar(QPoint inPosition = {300, 300})
    {
        setGeometry(QRect(inPosition, QSize(32, 32)));
        button->resize(32, 32);
        control->setFixedSize(100, 60);
        button->addWidget(control);
        show();
    }

    // The cast is unchecked, so it holds only while the button's pop-up is of this class.
    VeskPopupOverflowWidgetBase* popup() const
    {
        return static_cast<VeskPopupOverflowWidgetBase*>(button->popupWidget());
    }
    // Adding a number to empty margins sets all four sides, so the shadow comes off each side: a
    // shadow of 10 makes the body 20 narrower and 20 lower than the window.
    QRect body() const { return popup()->geometry() - (QMargins() + popup()->shadowSize()); }

    VeskPopupControlsButton* button = new VeskPopupControlsButton(this);
    // Becomes null when the pop-up deletes the control, which is how the tests see that it is
    // gone.
    QPointer<QWidget> control = new QWidget;
};

class PopupButtonTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void pressOpensAndAnotherPressCloses()
    {
        Bar bar;
        QVERIFY(Test::showAndActivate(bar));
        QSignalSpy shown(bar.button, &VeskOverflowToolButtonBase::popupWillShow);
        QSignalSpy hidden(bar.button, &VeskOverflowToolButtonBase::didHidePopup);
        // Puts the pointer over the button, so that the pop-up does not close merely because the
        // pointer is elsewhere.
        QCursor::setPos(globalRect(bar).center());

        // The second spot lies under the pop-up's shadow.
        for (const QPoint spot : {QPoint(16, 4), QPoint(16, 29)}) {
            // Clicks go to the native window, not the button, so that Qt routes them as it does
            // real ones while a pop-up is open.
            QTest::mouseClick(bar.windowHandle(), Qt::LeftButton, {}, spot);
            QVERIFY(bar.popup()->isVisible());
            QTest::mouseClick(bar.windowHandle(), Qt::LeftButton, {}, spot);
            // Handles events still queued from closing before the state is checked.
            QCoreApplication::processEvents();
            QVERIFY(!bar.popup()->isVisible() && !bar.button->isDown());
        }
        QCOMPARE(shown.size(), 2);
        QCOMPARE(hidden.size(), 2);
    }

    void delayedModeNeedsAHold()
    {
        Bar bar;
        bar.button->setPopupMode(QToolButton::DelayedPopup);
        QSignalSpy shown(bar.button, &VeskOverflowToolButtonBase::popupWillShow);
        QTest::mouseClick(bar.button, Qt::LeftButton);
        // The button was released at once, so no pop-up may follow within 450 ms.
        QVERIFY(!shown.wait(450));
        QTest::mousePress(bar.button, Qt::LeftButton);
        // Right after the press nothing may have opened yet; the next line waits for the hold to
        // take effect.
        QVERIFY(shown.isEmpty());
        QVERIFY(shown.wait());
        // The pop-up is open by now, so it is the one to receive the release that ends the press.
        QTest::mouseRelease(bar.popup(), Qt::LeftButton);
    }

    void closesOnKeysAndWhenThePointerLeavesBoth()
    {
        Bar bar;
        QSignalSpy hidden(bar.button, &VeskOverflowToolButtonBase::didHidePopup);
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            bar.button->showPopup();
            QVERIFY(bar.control->isEnabled() && bar.button->isDown());
            QTest::keyClick(bar.popup()->windowHandle(), key);
            QVERIFY(!bar.popup()->isVisible());
        }
        QCOMPARE(hidden.size(), 3);

        QCursor::setPos(globalRect(bar).topLeft());
        bar.button->showPopup();
        Test::sendLeave(bar.popup());
        // The pointer still rests on the button, so leaving the pop-up alone does not close it.
        QVERIFY(bar.popup()->isVisible());
        // This point is over neither the button nor the pop-up.
        QCursor::setPos(5, 5);
        Test::sendLeave(bar.popup());
        QVERIFY(!bar.popup()->isVisible());
    }

    void bodyTouchesTheButtonAndFollowsItsContents()
    {
        Bar bar;
        const QRect button = globalRect(*bar.button);
        QCursor::setPos(button.center());
        bar.button->showPopup();
        // 16 is half the button's width, so the body is centred on it. QRect::bottom() is the last
        // row inside, so adding 1 gives the row directly below the button.
        QCOMPARE(bar.body().topLeft(), QPoint(button.left() + 16 - bar.body().width() / 2, button.bottom() + 1));

        bar.button->hidePopup();
        bar.button->setPopupAboveButton(true);
        bar.button->showPopup();
        QCOMPARE(bar.body().bottom() + 1, button.top());
        bar.control->setFixedHeight(120);
        // The new height reaches the pop-up through its layout, which may take a turn of the event
        // loop.
        QTRY_VERIFY(bar.body().height() >= 120);
        // Above the button the body has to grow upwards: its lower edge stays and its top moves.
        QCOMPARE(bar.body().bottom() + 1, button.top());
    }

    void withoutTranslucencyTheWindowIsCutToCardAndArrow_data()
    {
        QTest::addColumn<bool>("above");
        QTest::newRow("below the button") << false;
        QTest::newRow("above the button") << true;
    }

    void withoutTranslucencyTheWindowIsCutToCardAndArrow()
    {
        if (VXQtSysInfo::windowOpacitySupported())
            QSKIP("This platform shows translucent windows as they are");
        QFETCH(bool, above);
        // Stands before the Bar, so the pop-up is built and shown under the override, which then
        // outlives it.
        const VXQtSysInfo::WindowMaskOverride masks(true);
        Bar bar;
        bar.button->setPopupAboveButton(above);
        bar.button->showPopup();
        const VeskPopupOverflowWidgetBase& popup = *bar.popup();
        const QRegion mask = popup.mask();
        // The mask is in the pop-up's own coordinates, so its screen position is subtracted.
        const QRect body = bar.body().translated(-popup.pos());

        QVERIFY(!mask.contains(QPoint(0, 0)));
        // Halfway into the shadow above the body. This is cut even with the arrow on top, as the
        // arrow lies within the body.
        QVERIFY(!mask.contains(QPoint(popup.width() / 2, popup.shadowSize() / 2)));
        QVERIFY(mask.contains(body.center()));
        // Of the strip between card and button, only the arrow stays.
        const int nearButton = above ? body.bottom() - 3 : body.top() + 3;
        QVERIFY(mask.contains(QPoint(body.center().x(), nearButton)));
        // Same row as the arrow but near the left edge, so the strip is not simply kept in full.
        QVERIFY(!mask.contains(QPoint(body.left() + 2, nearButton)));
    }

    /// Where the system cannot cut a window either, a mask would only make Qt warn at every layout of the pop-up.
    void aPopupAsksForNoMaskThatTheSystemCannotMake()
    {
        if (VXQtSysInfo::windowOpacitySupported())
            QSKIP("This platform shows translucent windows as they are");
        const VXQtSysInfo::WindowMaskOverride masks(false);
        // Turns the warning into a failure. It has to be set before the pop-up is laid out.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("window masks")));
        Bar bar;
        bar.button->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(bar.popup()));
        // An empty region means that no mask was set.
        QVERIFY(bar.popup()->mask().isEmpty());
    }

    void bodyStaysOnScreen_data()
    {
        QTest::addColumn<int>("overhang");
        // The button's last column lies 9 pixels before the screen's edge, so a body of at least
        // 100, centred on it, has to be moved back.
        QTest::newRow("button in the corner") << -40;
        // The button starts 40 pixels beyond the corner of the primary screen's area, and its
        // pop-up still has to land there.
        QTest::newRow("button on no screen") << 40;
    }

    void bodyStaysOnScreen()
    {
        QFETCH(int, overhang);
        Bar bar(screenArea().bottomRight() + QPoint(overhang, overhang));
        bar.button->showPopup();
        // The body alone must fit exactly into the corner; its shadow may reach beyond.
        QCOMPARE(bar.body().bottomRight(), screenArea().bottomRight());
    }

    void clearingDeletesTheOpenPopupAndStartsAfresh()
    {
        Bar bar;
        bar.button->showPopup();
        // Handing back the current pop-up must not delete it, so its control has to survive.
        bar.button->setPopupWidget(bar.popup());
        QVERIFY(bar.control);
        bar.button->clearControlsWidget();
        QVERIFY(!bar.control && !bar.button->isDown());
        // With the old control gone there is nothing to show, and the click must still be
        // harmless.
        QTest::mouseClick(bar.button, Qt::LeftButton);

        const QPointer<QWidget> next = new QWidget;
        bar.button->addWidget(next);
        bar.button->showPopup();
        QVERIFY(bar.popup()->isVisible());
        // Deletes the button while its pop-up is open, which has to take the pop-up and its
        // contents along.
        delete bar.button;
        QVERIFY(!next);
    }

    void menuOpensCentredAndReportsTheChoice_data()
    {
        QTest::addColumn<bool>("alwaysBelow");
        QTest::addColumn<int>("roomBelow");
        QTest::addColumn<bool>("lifted");
        QTest::newRow("room") << false << 300 << false;
        QTest::newRow("no room") << false << 10 << true;
        QTest::newRow("no room, always below") << true << 10 << false;
    }

    void menuOpensCentredAndReportsTheChoice()
    {
        QFETCH(bool, alwaysBelow);
        QFETCH(int, roomBelow);
        QFETCH(bool, lifted);

        QWidget window;
        // The button sits at the window's lower edge, so `roomBelow` sets the space under it: 10
        // leaves 11 rows, too few for two entries.
        window.setGeometry(100, screenArea().bottom() - roomBelow - 200, 400, 200);
        auto* button = new VeskPopupMenuButton(&window);
        button->setGeometry(200, 176, 80, 24);
        button->setShowMenuBelowButton(alwaysBelow);
        QMenu menu;
        // The long text makes the menu wider than the button, so that centring differs from
        // aligning the left edges.
        menu.addAction("Fit the photo to the window");
        QAction* fill = menu.addAction("Fill");
        button->setMenu(&menu);
        window.show();

        QRect opened;
        // The click below does not return until the menu closes, so this is queued first and runs
        // inside the menu's event loop.
        QTimer::singleShot(0, &menu, [&] {
            opened = menu.geometry();
            menu.setActiveAction(fill);
            // Return picks the active entry and closes the menu, which lets the click return.
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        QSignalSpy triggered(button, &QToolButton::triggered);
        QSignalSpy clicked(button, &QToolButton::clicked);
        // Presses near the right end of the 80 pixel button, yet the menu must still be centred on
        // the whole of it.
        QTest::mouseClick(button, Qt::LeftButton, {}, {78, 12});

        const QRect rect = globalRect(*button);
        QCOMPARE(opened.left(), rect.left() + 40 - opened.width() / 2);
        // A lifted menu ends on the screen's last row: with a bottom of 999 and a height of 60 it
        // starts at 940. Otherwise it starts right below the button.
        QCOMPARE(opened.top(), lifted ? screenArea().bottom() + 1 - opened.height() : rect.bottom() + 1);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered[0][0].value<QAction*>(), fill);
        // A press that opens the menu must not count as a click on the button.
        QVERIFY(clicked.isEmpty());
    }

    void entriesAreCountedWithoutSeparators()
    {
        VeskPopupMenuButton button;
        QSignalSpy triggered(&button, &QToolButton::triggered);
        // There is no menu yet, so this must do nothing; the count of 1 at the end includes this
        // call.
        button.triggerActionByIndex(0);

        QMenu menu;
        menu.addAction("Fit");
        menu.addSeparator();
        QAction* fill = menu.addAction("Fill");
        fill->setCheckable(true);
        button.setMenu(&menu);
        // The separator is skipped, so "Fit" is 0 and "Fill" is 1. Both -1 and 2 are out of range
        // and ignored.
        for (const int index : {-1, 1, 2})
            button.triggerActionByIndex(index);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered[0][0].value<QAction*>(), fill);
        // The button reports the action, but the action's own check mark is not toggled.
        QVERIFY(!fill->isChecked());
    }
};

} // namespace

VX_TEST_SUITE(PopupButtonTest)
#include "PopupButtonTest.moc"
