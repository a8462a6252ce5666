/*
 * Tests a view-mode switcher with a grid button, four more modes in an overflow pop-up and one
 * button that stands for the current or last of those four. Fixture finds the buttons and logs the
 * clicked signal; checked() sums up the six of them in one string. A press first asks an optional
 * callback, which may refuse, and then changes the checks and gives the signal, while the host's
 * setters change the same state without a press. The widget has to be shown before mouse clicks
 * and visibility checks.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/views/VeskViewModeWidgetWithPopup.h>
#include <vxwidgets/controls/popups/VeskOverflowToolButtonBase.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>

#include <QTest>

namespace {

/// Which of the five mode buttons are checked, as in "G...." for the grid alone, and the current-or-last button.
QString checkedModes(const VeskViewModeWidgetWithPopup& inWidget, QAbstractButton* const (&inButtons)[5])
{
    // The places are grid, detail, filmstrip, compare and map; x is checked and a dot is not. The
    // sign after them is the last button's: "..x.. +" means that the filmstrip is checked and the
    // last button too.
    QString modes;
    for (QAbstractButton* button : inButtons)
        modes += button->isChecked() ? u'x' : u'.';
    const auto* last = inWidget.findChild<QAbstractButton*>("mCurrentOrLastButton");
    return modes + QLatin1String(last->isChecked() ? " +" : " -");
}

class VeskViewModeWidgetWithPopupTest : public Test::ThemedSuite
{
    Q_OBJECT

private:
    struct Fixture
    {
        VeskViewModeWidgetWithPopup widget;
        QAbstractButton* buttons[5] = {};
        VeskOverflowToolButtonBase* overflow = nullptr;
        QAbstractButton* last = nullptr;
        Test::SignalLog log;

        Fixture()
        {
            // The overflow button comes first because the other four mode buttons are looked up in
            // its pop-up widget. Their order matters to the log as well: a click on buttons[2]
            // reads "clicked 2" and one on buttons[3] "clicked 3".
            overflow = widget.findChild<VeskOverflowToolButtonBase*>("mOverflowToolButtonBase");
            last = widget.findChild<QAbstractButton*>("mCurrentOrLastButton");
            buttons[0] = widget.findChild<VeskGridViewToolButton*>("mGridViewButton");
            QWidget* popup = overflow->popupWidget();
            buttons[1] = popup->findChild<VeskDetailViewToolButton*>();
            buttons[2] = popup->findChild<VeskFilmstripViewToolButton*>();
            buttons[3] = popup->findChild<VeskCompareViewToolButton*>();
            buttons[4] = popup->findChild<VeskMapViewToolButton*>();
            log.watch(&widget, &VeskViewModeWidgetWithPopup::viewModeButtonClicked, "clicked");
        }

        QString checked() const { return checkedModes(widget, buttons); }

        bool openPopup()
        {
            QTest::mouseClick(overflow, Qt::LeftButton);
            return QTest::qWaitFor([this] { return overflow->popupWidget()->isVisible(); });
        }

        /// The icon that a button shows, as an image to compare.
        static QImage iconOf(const QAbstractButton* inButton)
        {
            // Size, scale and state are fixed, so that two buttons with the same icon give equal
            // images even when one is checked and the other isn't.
            return inButton->icon().pixmap(QSize(20, 15), 1.0, QIcon::Normal, QIcon::On).toImage();
        }
    };

private Q_SLOTS:
    void startsWithGridAndDetailChecked()
    {
        Fixture fixture;
        QCOMPARE(fixture.widget.objectName(), "VeskViewModeWidgetWithPopup");
        QCOMPARE(fixture.overflow->toolTip(), "More Views");
        // The last button is checked next to the grid at the start and shows the detail icon,
        // though the detail button in the pop-up is unchecked.
        QCOMPARE(fixture.checked(), "x.... +");
        QCOMPARE(Fixture::iconOf(fixture.last), Fixture::iconOf(fixture.buttons[1]));
        QCOMPARE(fixture.overflow->popupWidget()
                     ->findChild<QWidget*>("popupOverflowWidgetBase2")
                     ->findChildren<VeskToolButton*>()
                     .size(),
                 4);
    }

    void pressingAModeChecksItAloneAndTheLastButtonFollows()
    {
        Fixture fixture;
        QVERIFY(Test::showAndActivate(fixture.widget));
        QVERIFY(fixture.openPopup());
        // One press must do four things: report 2, close the pop-up, move the check from the grid
        // to the filmstrip, and give the last button the filmstrip's icon.
        QTest::mouseClick(fixture.buttons[2], Qt::LeftButton);
        QCOMPARE(fixture.log.take(), "clicked 2");
        QVERIFY(!fixture.overflow->popupWidget()->isVisible());
        QCOMPARE(fixture.checked(), "..x.. +");
        QCOMPARE(Fixture::iconOf(fixture.last), Fixture::iconOf(fixture.buttons[2]));

        // The grid unchecks the last button, which keeps the filmstrip's icon and brings it back.
        QTest::mouseClick(fixture.buttons[0], Qt::LeftButton);
        QCOMPARE(fixture.log.take(), "clicked 0");
        QCOMPARE(fixture.checked(), "x.... -");
        QCOMPARE(Fixture::iconOf(fixture.last), Fixture::iconOf(fixture.buttons[2]));
        QTest::mouseClick(fixture.last, Qt::LeftButton);
        QCOMPARE(fixture.log.take(), "clicked 2");
        QCOMPARE(fixture.checked(), "..x.. +");

        // A second press on the checked mode does not toggle it off.
        QTest::mouseClick(fixture.last, Qt::LeftButton);
        QCOMPARE(fixture.log.take(), "clicked 2");
        QCOMPARE(fixture.checked(), "..x.. +");
    }

    void aRefusedModeChangesNothing()
    {
        Fixture fixture;
        // The filmstrip is the mode to stay in when compare is refused; with false the call is
        // silent, so the log starts empty.
        fixture.widget.setViewModeButtonChecked(kViewModeFilmstrip, false);
        QVERIFY(fixture.log.isEmpty());
        QStringList asked;
        fixture.widget.setCanSelectViewModeCB([&asked](ViewMode inMode) {
            asked << QString::number(inMode);
            return inMode != kViewModeCompare;
        });
        QVERIFY(Test::showAndActivate(fixture.widget));
        QVERIFY(fixture.openPopup());
        QTest::mouseClick(fixture.buttons[3], Qt::LeftButton);
        QCOMPARE(asked, QStringList{"3"});
        QVERIFY(fixture.log.isEmpty());
        QVERIFY(fixture.overflow->popupWidget()->isVisible());
        // The release after the refused press must not toggle the compare button on beside the filmstrip.
        QCOMPARE(fixture.checked(), "..x.. +");
        QVERIFY(!fixture.buttons[3]->isDown());
        QCOMPARE(Fixture::iconOf(fixture.last), Fixture::iconOf(fixture.buttons[2]));

        // An empty callback lets the mode through again. The pop-up is still open from before, so
        // the same press now succeeds.
        fixture.widget.setCanSelectViewModeCB({});
        QTest::mouseClick(fixture.buttons[3], Qt::LeftButton);
        QCOMPARE(fixture.log.take(), "clicked 3");
        QCOMPARE(fixture.checked(), "...x. +");
    }

    void hostSetsModesWithoutASignal()
    {
        Fixture fixture;
        // The second argument decides about the signal: with false the mode changes in silence,
        // with true it is reported as a press would be, here as "clicked 0".
        fixture.widget.setViewModeButtonChecked(kViewModeMap, false);
        QVERIFY(fixture.log.isEmpty());
        QCOMPARE(fixture.checked(), "....x +");
        QCOMPARE(Fixture::iconOf(fixture.last), Fixture::iconOf(fixture.buttons[4]));
        fixture.widget.setViewModeButtonChecked(kViewModeGrid, true);
        QCOMPARE(fixture.log.take(), "clicked 0");
        QCOMPARE(fixture.checked(), "x.... -");

        // The last button may stand for a mode, checked or not, without touching the mode buttons.
        fixture.widget.setCurrentOrLastButton(kViewModeCompare, false);
        QCOMPARE(fixture.checked(), "x.... -");
        QCOMPARE(Fixture::iconOf(fixture.last), Fixture::iconOf(fixture.buttons[3]));
        fixture.widget.setCurrentOrLastButton(kViewModeCompare, true);
        QCOMPARE(fixture.checked(), "x.... +");
        // The grid is not a mode that the last button can stand for: the button becomes unchecked
        // in spite of the true, and keeps the compare icon from the call before.
        fixture.widget.setCurrentOrLastButton(kViewModeGrid, true);
        QCOMPARE(fixture.checked(), "x.... -");
        QCOMPARE(Fixture::iconOf(fixture.last), Fixture::iconOf(fixture.buttons[3]));
        QVERIFY(fixture.log.isEmpty());
    }

    void enablingAndShowingModes()
    {
        Fixture fixture;
        QVERIFY(Test::showAndActivate(fixture.widget));
        QVERIFY(fixture.widget.viewModeButtonVisible(kViewModeGrid));
        QVERIFY(!fixture.widget.viewModeButtonVisible(kViewModeMap)); // in the closed pop-up
        fixture.widget.setViewModeButtonEnabled(kViewModeMap, false);
        QVERIFY(!fixture.widget.viewModeButtonEnabled(kViewModeMap));
        QVERIFY(fixture.widget.viewModeButtonEnabled(kViewModeCompare));
        fixture.widget.setViewModeButtonVisible(kViewModeGrid, false);
        QVERIFY(!fixture.widget.viewModeButtonVisible(kViewModeGrid));

        // No button has the number 7. The setters must ignore such a mode and the getters answer
        // false, even right after true was set.
        const ViewMode unknown = ViewMode(7);
        fixture.widget.setViewModeButtonVisible(unknown, true);
        fixture.widget.setViewModeButtonEnabled(unknown, true);
        QVERIFY(!fixture.widget.viewModeButtonVisible(unknown));
        QVERIFY(!fixture.widget.viewModeButtonEnabled(unknown));
    }
};

} // namespace

VX_TEST_SUITE(VeskViewModeWidgetWithPopupTest)
#include "VeskViewModeWidgetWithPopupTest.moc"
