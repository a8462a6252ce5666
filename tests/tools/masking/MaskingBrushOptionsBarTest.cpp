/*
 * Drives a masking brush options bar through its strip and its pop-up and compares what it reports
 * to a host with expected text. Bar brings the controls in reach, HostLog turns the bar's signals
 * into one line of text, and the free functions send clicks and keys. A change in the pop-up moves
 * the strip's copy, which reports to the host over connections that orderIn() makes and orderOut()
 * cuts. A test therefore builds a Bar, attaches a HostLog, orders the bar in, acts and takes the
 * log, which empties it for the next step.
 */
#include <controls/sliders/SliderInput.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskLabelSlider.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/panes/panes/VeskPane.h>
#include <vxwidgets/theme/VXWidgetUtils.h>
#include <vxwidgets/tools/base/VeskBrushModeSegmentedWidget.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushButtonsWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushOptionsBar.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushPropertiesWidget.h>

#include <functional>

namespace {

using namespace Test;

/// The bar as a host sees it, with the pop-up built and its controls in reach.
struct Bar : VeskMaskingBrushOptionsBar
{
    // Passing false leaves setupOverflowMenu() uncalled, which withoutItsPopupTheStripStillWorks()
    // uses to show that the setters cope without the pop-up's copies.
    explicit Bar(bool inWithPopup = true)
    {
        if (inWithPopup)
            setupOverflowMenu(new QWidget);
        resize(900, 36);
    }

    using VeskMaskingBrushOptionsBar::brivantBrushThresholdWidget;
    using VeskMaskingBrushOptionsBar::brivantBrushTransitionWidget;
    using VeskMaskingBrushOptionsBar::brushAngleWidget;
    using VeskMaskingBrushOptionsBar::brushFeatherWidget;
    using VeskMaskingBrushOptionsBar::brushFlowWidget;
    using VeskMaskingBrushOptionsBar::brushOpacityWidget;
    using VeskMaskingBrushOptionsBar::brushSizeWidget;
    using VeskMaskingBrushOptionsBar::brushSpacingWidget;

    VeskMaskingBrushPropertiesWidget* properties() const { return findChild<VeskMaskingBrushPropertiesWidget*>(); }
    VeskBrushModeSegmentedWidget* modeSwitch() const { return findChild<VeskBrushModeSegmentedWidget*>(); }
    VeskBrivantBrushToolButton* brivantButton() const { return findChild<VeskBrivantBrushToolButton*>(); }
    VeskMaskingBrushButtonsWidget* buttons() const { return findChild<VeskMaskingBrushButtonsWidget*>(); }

    // Compares the header text exactly and gives null when no pane has it. paneSwitch()
    // dereferences the result at once, so an existing title is a precondition for it, switchIsOn()
    // and flip().
    VeskPane* pane(const QString& inTitle) const
    {
        for (VeskPane* pane : findChildren<VeskPane*>())
            if (pane->headerName() == inTitle)
                return pane;
        return nullptr;
    }
    QCheckBox* paneSwitch(const QString& inPaneTitle) const
    {
        return pane(inPaneTitle)->findChild<QCheckBox*>("mOnOffCheckBox");
    }
    bool switchIsOn(const QString& inPaneTitle) const { return paneSwitch(inPaneTitle)->isChecked(); }
    /// Opens the gear's pop-up, in which alone the panes' switches can be flipped.
    [[nodiscard]] bool openPopup()
    {
        // A press without a release is enough to open the pop-up. The wait is for the window that
        // holds the Styles pane and gives false on a timeout, so callers wrap this in QVERIFY
        // before they flip a switch.
        QTest::mousePress(overflowToolButton(), Qt::LeftButton);
        return QTest::qWaitForWindowExposed(pane("Styles")->window());
    }
    void flip(const QString& inPaneTitle) { QTest::mouseClick(paneSwitch(inPaneTitle), Qt::LeftButton); }
    VeskCheckBox* checkBox(const QString& inText) const
    {
        for (VeskCheckBox* box : findChildren<VeskCheckBox*>())
            if (box->text() == inText)
                return box;
        return nullptr;
    }
};

/// Everything that the bar tells its host.
struct HostLog : SignalLog
{
    // An entry is the short name given here plus the value, as in "size 100". The log does not
    // follow the order of these calls: modeIndex is watched before mode, yet a new mode from the
    // pop-up reads mode first.
    explicit HostLog(const Bar& inBar)
    {
        using B = VeskMaskingBrushOptionsBar;
        watch(&inBar, &B::brushSizeChanging, "sizeChanging");
        watch(&inBar, &B::brushSizeChanged, "size");
        watch(&inBar, &B::brushSizeWacomStateChanged, "sizePressure");
        watch(&inBar, &B::brushFeatherChanging, "featherChanging");
        watch(&inBar, &B::brushFeatherChanged, "feather");
        watch(&inBar, &B::brushOpacityChanging, "opacityChanging");
        watch(&inBar, &B::brushOpacityChanged, "opacity");
        watch(&inBar, &B::brushOpacityWacomStateChanged, "opacityPressure");
        watch(&inBar, &B::brushFlowChanging, "flowChanging");
        watch(&inBar, &B::brushFlowChanged, "flow");
        watch(&inBar, &B::brushAngleChanging, "angleChanging");
        watch(&inBar, &B::brushAngleChanged, "angle");
        watch(&inBar, &B::brushSpacingEnabledChanged, "spacingOn");
        watch(&inBar, &B::brushSpacingChanged, "spacing");
        watch(&inBar, &B::brushModeIndexChanged, "modeIndex");
        watch(&inBar, &B::brushModeChanged, "mode");
        watch(&inBar, &B::brivantBrushStateChanged, "brivant");
        watch(&inBar, &B::brivantBrushTransitionChanging, "transitionChanging");
        watch(&inBar, &B::brivantBrushTransitionChanged, "transition");
        watch(&inBar, &B::brivantBrushThresholdChanging, "thresholdChanging");
        watch(&inBar, &B::brivantBrushThresholdChanged, "threshold");
        connect(&inBar, &B::invertClicked, this, [this] { watchOne("invert"); });
        connect(&inBar, &B::resetClicked, this, [this] { watchOne("reset"); });
        connect(&inBar, &B::showMaskClicked, this, [this] { watchOne("show"); });
    }

    // Empties both logs and joins them, values first and clicks after, so the order between the
    // two kinds is lost: a reset followed by size 100 would read "size 100, reset".
    QString take()
    {
        QStringList entries = std::exchange(mClicks, {});
        const QString values = SignalLog::take();
        // Without this check an empty value text would still become an entry, and a lone click
        // would read ", invert" in place of "invert".
        if (!values.isEmpty())
            entries.prepend(values);
        return entries.join(", ");
    }

private:
    void watchOne(const QString& inName) { mClicks << inName; }

    QStringList mClicks;
};

/// Shows the bar at size 100, with the size field of its strip or of its pop-up in view.
void openSizeField(Bar& ioBar, bool inPopup, QLineEdit*& outField)
{
    // A QVERIFY that fails here leaves just this helper, and outField may then still be null.
    // Callers have to ask QTest::currentTestFailed() before they use the field. The size of 100
    // differs from the sizes typed later.
    ioBar.setBrushSizeAndBlockSignals(100);
    QVERIFY(showAndActivate(ioBar));
    ioBar.orderIn();
    if (inPopup) {
        QVERIFY(ioBar.openPopup());
        ioBar.pane("Properties")->setExpanded(true);
    }
    QWidget* row = inPopup ? static_cast<QWidget*>(ioBar.properties()->sizeSlider()) : ioBar.brushSizeWidget();
    outField = row->findChild<QLineEdit*>();
    QTRY_VERIFY(outField->isVisible());
}

/// Clicks into the field and types, as the window system sends them: the keys go to whichever widget has the focus.
void typeInto(QLineEdit* ioField, const QString& inTyped)
{
    QWidget* window = ioField->window();
    // Sending the click to the window handle lets Qt pick the receiver itself, so the centre of
    // the field has to be mapped to window coordinates first.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, ioField->mapTo(window, ioField->rect().center()));
    // The click has to select the old text. Typing 42 then replaces 100; with nothing selected,
    // the digits would be inserted into it and give another size.
    QTRY_VERIFY(ioField->hasFocus() && ioField->hasSelectedText());
    for (const QChar digit : inTyped)
        QTest::keyClick(window->windowHandle(), digit.toLatin1());
}

// Searching in two steps keeps the hit inside the composite's VeskLabelSlider, whatever other
// sliders the composite holds. That label slider must exist, since it is dereferenced unchecked.
VeskSliderBase* captionSliderOf(const QWidget* inComposite)
{
    return inComposite->findChild<VeskLabelSlider*>()->findChild<VeskSliderBase*>();
}

// Turns a slider position into the size text that the log shows. The range check of at() makes a
// position past the table throw rather than read beyond it.
QString sizeAt(int inPosition)
{
    return QString::number(VXWidgetUtils::kStandardBrushSizeValues.at(inPosition));
}

class MaskingBrushOptionsBarTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void forwardsOnlyWhileOrderedIn()
    {
        // Before the first orderIn() four paths are tried: a drag, a setter, a slider of the
        // pop-up and a click on a button. None of them may reach the host.
        Bar bar;
        QVERIFY(showAndActivate(bar));
        HostLog log(bar);
        VeskSliderBase* size = captionSliderOf(bar.brushSizeWidget());

        dragThrough(size, {0, 2, 3});
        bar.setBrushFeather(20);
        bar.properties()->flowSlider()->setValue(5);
        QTest::mouseClick(bar.brivantButton(), Qt::LeftButton);
        QCOMPARE(log.take(), "");

        bar.orderIn();
        // The drag starts at 3, where the last one ended, and the start gives no entry. Positions
        // 5 and 6 are reported on the way, then 6 again as the final size, which makes three
        // entries.
        dragThrough(size, {3, 5, 6});
        QCOMPARE(log.take(), QString("sizeChanging %1, sizeChanging %2, size %2").arg(sizeAt(5), sizeAt(6)));

        bar.orderOut();
        bar.orderOut();
        dragThrough(size, {6, 7});
        bar.setBrushFeather(30);
        QCOMPARE(log.take(), "");

        // Each orderIn() connects anew, and one orderOut() takes all of it away.
        bar.orderIn();
        bar.orderIn();
        bar.setBrushOpacity(40);
        QCOMPARE(log.take(), "opacity 40, opacity 40");
        bar.orderOut();
        bar.setBrushOpacity(50);
        QCOMPARE(log.take(), "");
    }

    void everyControlReachesTheHost()
    {
        const QString erase = QString::number(VXBrushModeErase);
        const QString paint = QString::number(VXBrushModePaint);
        // A case pairs one action with the exact log it must leave, so an extra report fails as
        // well as a missing one. A setter or setValue() gives the final entry with no Changing
        // entry before it.
        const std::pair<std::function<void(Bar&)>, QString> cases[] = {
            {[](Bar& ioBar) { ioBar.setBrushSize(100); }, "size 100"},
            {[](Bar& ioBar) { ioBar.brushFlowWidget()->setValue(7); }, "flow 7"},
            {[](Bar& ioBar) { ioBar.brushAngleWidget()->setValue(-30); }, "angle -30"},
            {[](Bar& ioBar) { ioBar.brivantBrushThresholdWidget()->setValue(9); }, "threshold 9"},
            {[](Bar& ioBar) { ioBar.brivantBrushTransitionWidget()->setValue(11); }, "transition 11"},
            {[](Bar& ioBar) { ioBar.brushSpacingWidget()->setValue(12); }, "spacing 12"},
            // The pop-up's copies move the strip's, which report.
            {[](Bar& ioBar) { ioBar.properties()->sizeSlider()->setValue(200); }, "size 200"},
            {[](Bar& ioBar) { ioBar.properties()->featherSlider()->setValue(40); }, "feather 40"},
            {[](Bar& ioBar) { ioBar.properties()->opacitySlider()->setValue(30); }, "opacity 30"},
            {[](Bar& ioBar) { ioBar.properties()->brushModeComboBox()->setBrushMode(VXBrushModePaint); },
             "mode " + paint + ", modeIndex 1"},
            {[](Bar& ioBar) {
                 // The strip's second segment is Erase, while index 1 of the pop-up's combo box is
                 // Paint. A click in the strip reports the mode without an index.
                 QTest::mouseClick(ioBar.modeSwitch()->findChildren<QAbstractButton*>().at(1), Qt::LeftButton);
             },
             "mode " + erase},
            {[](Bar& ioBar) { ioBar.checkBox("Pressure Adjusts Size")->click(); }, "sizePressure 2"},
            {[](Bar& ioBar) { ioBar.setBrushOpacityWacomState(Qt::PartiallyChecked); }, "opacityPressure 1"},
            {[](Bar& ioBar) { QTest::mouseClick(ioBar.brivantButton(), Qt::LeftButton); }, "brivant 2"},
            {[](Bar& ioBar) {
                 QVERIFY(ioBar.openPopup());
                 ioBar.flip("Brivant Brush");
             },
             "brivant 2"},
            {[](Bar& ioBar) {
                 QVERIFY(ioBar.openPopup());
                 ioBar.flip("Manual Spacing");
             },
             "spacingOn 2"},
            {[](Bar& ioBar) { ioBar.buttons()->findChild<QAbstractButton*>("mInvertButton")->click(); }, "invert"},
            {[](Bar& ioBar) { ioBar.buttons()->findChild<QAbstractButton*>("mResetButton")->click(); }, "reset"},
            {[](Bar& ioBar) { ioBar.buttons()->findChild<QAbstractButton*>("mShowButton")->click(); }, "show"},
        };
        for (const auto& [act, expected] : cases) {
            // A new bar for each case keeps a checked button or a moved slider out of the next
            // one.
            Bar bar;
            QVERIFY(showAndActivate(bar));
            // The log listens before orderIn(), so a report set off by ordering in would show up
            // and fail the comparison too.
            HostLog log(bar);
            bar.orderIn();
            act(bar);
            QCOMPARE(log.take(), expected);
        }
    }

    void theSwitchesOfThePanesEnableTheirSliders()
    {
        Bar bar;
        QVERIFY(showAndActivate(bar));
        HostLog log(bar);
        bar.orderIn();
        QVERIFY(bar.openPopup());
        // Flipping on reports 2, which is Qt::Checked, and enables the slider; flipping off
        // reports 0, Qt::Unchecked, and disables it again.
        bar.flip("Manual Spacing");
        QVERIFY(bar.brushSpacingWidget()->isEnabled());
        bar.flip("Manual Spacing");
        QVERIFY(!bar.brushSpacingWidget()->isEnabled());
        bar.flip("Brivant Brush");
        bar.flip("Brivant Brush");
        QVERIFY(!bar.brivantBrushThresholdWidget()->isEnabled());
        QCOMPARE(log.take(), "spacingOn 2, spacingOn 0, brivant 2, brivant 0");
        QVERIFY(!bar.switchIsOn("Manual Spacing"));

        // The strip's button and the pane's switch each go their own way.
        bar.orderOut();
        // Called directly, the slot reports the button's present state even after orderOut(), so
        // this path does not depend on the connections of orderIn(). The button is unchecked here,
        // hence 0.
        bar.onBrivantBrushButtonClicked();
        QCOMPARE(log.take(), "brivant 0");
        // The click checks the button, but with the bar ordered out nothing runs the slot: the
        // slider stays disabled and the host hears nothing.
        QTest::mouseClick(bar.brivantButton(), Qt::LeftButton);
        QVERIFY(bar.brivantButton()->isChecked());
        QVERIFY(!bar.brivantBrushTransitionWidget()->isEnabled());
        QCOMPARE(log.take(), "");
        // Now the slot finds a checked button. It enables the slider and reports 2, while the
        // pane's switch stays off.
        bar.onBrivantBrushButtonClicked();
        QVERIFY(bar.brivantBrushTransitionWidget()->isEnabled());
        QVERIFY(!bar.switchIsOn("Brivant Brush"));
        QCOMPARE(log.take(), "brivant 2");
    }

    void aSizeTypedOutOfRangeReachesTheHostClamped_data()
    {
        QTest::addColumn<bool>("inPopup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("size");
        // Both fields are tried at both ends of the range: 0 is raised to 1, and 99999 is lowered
        // to 5000.
        QTest::newRow("strip, below") << false << "0" << 1;
        QTest::newRow("strip, above") << false << "99999" << 5000;
        QTest::newRow("pop-up, below") << true << "0" << 1;
        QTest::newRow("pop-up, above") << true << "99999" << 5000;
    }

    void aSizeTypedOutOfRangeReachesTheHostClamped()
    {
        QFETCH(bool, inPopup);
        QFETCH(QString, typed);
        QFETCH(int, size);

        Bar bar;
        QLineEdit* field = nullptr;
        openSizeField(bar, inPopup, field);
        if (QTest::currentTestFailed())
            return;
        HostLog log(bar);

        typeInto(field, typed);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(field->window()->windowHandle(), Qt::Key_Return);
        QVERIFY(!field->hasFocus());

        QCOMPARE(field->text(), QString::number(size));
        QCOMPARE(bar.brushSizeWidget()->value(), size);
        QCOMPARE(log.take(), QString("size %1").arg(size));
        // Typed sizes travel in one direction. One typed in the pop-up moves the strip's control
        // too, but one typed in the strip leaves the pop-up at the starting 100.
        QCOMPARE(bar.properties()->sizeSlider()->value(), inPopup ? size : 100);
    }

    void aSizeStillBeingTypedReachesTheHostBeforeTheBarIsOrderedOut_data()
    {
        QTest::addColumn<bool>("inPopup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("size");
        // 42 has to arrive as typed, and the other two rows show that a size is also clamped when
        // no Return was pressed.
        QTest::newRow("strip") << false << "42" << 42;
        QTest::newRow("strip, below") << false << "0" << 1;
        QTest::newRow("pop-up, above") << true << "99999" << 5000;
    }

    void aSizeStillBeingTypedReachesTheHostBeforeTheBarIsOrderedOut()
    {
        QFETCH(bool, inPopup);
        QFETCH(QString, typed);
        QFETCH(int, size);

        Bar bar;
        QLineEdit* field = nullptr;
        openSizeField(bar, inPopup, field);
        if (QTest::currentTestFailed())
            return;
        HostLog log(bar);

        typeInto(field, typed);
        if (QTest::currentTestFailed())
            return;
        // The user picks another tool, whose button takes no focus, before pressing Return; the host then orders this
        // bar out and the stack hides it.
        bar.orderOut();
        bar.hide();

        // orderOut() has to commit the pending text before it cuts the connections, or the report
        // would be lost. Hiding the bar afterwards must not add a second entry.
        QCOMPARE(log.take(), QString("size %1").arg(size));
        QCOMPARE(bar.brushSizeWidget()->value(), size);
    }

    void theHostSetsBothCopiesSilently()
    {
        Bar bar;
        HostLog log(bar);
        // The bar has to be ordered in here, because silence from a bar that is ordered out would
        // prove nothing about the blocking setters.
        bar.orderIn();
        bar.setBrushSizeAndBlockSignals(300);
        bar.setBrushFeatherAndBlockSignals(21);
        bar.setBrushOpacityAndBlockSignals(62);
        bar.setBrushFlowAndBlockSignals(33);
        bar.setBrushAngleAndBlockSignals(-90);
        bar.setBrushSpacingAndBlockSignals(44);
        bar.setBrivantBrushThresholdAndBlockSignals(15);
        bar.setBrivantBrushTransitionAndBlockSignals(16);
        bar.setBrushSizeWacomStateAndBlockSignals(Qt::Checked);
        bar.setBrushOpacityWacomStateAndBlockSignals(Qt::PartiallyChecked);
        bar.setBrushModeAndBlockSignals(VXBrushModePaint);
        bar.setBrushSpacingCheckBoxAndBlockSignals(Qt::Checked);
        bar.setBrivantBrushStateAndBlockSignals(Qt::Checked);
        bar.setBrushSpacingEnabled(false);
        QCOMPARE(log.take(), "");

        // Both copies are read because a size typed in the strip does not reach the pop-up, so the
        // host's setters have to write the two themselves.
        const VeskMaskingBrushPropertiesWidget& properties = *bar.properties();
        QCOMPARE(bar.brushSizeWidget()->value(), 300);
        QCOMPARE(properties.sizeSlider()->value(), 300);
        QCOMPARE(bar.brushFeatherWidget()->value(), 21);
        QCOMPARE(properties.featherSlider()->value(), 21);
        QCOMPARE(bar.brushOpacityWidget()->value(), 62);
        QCOMPARE(properties.opacitySlider()->value(), 62);
        QCOMPARE(properties.flowSlider()->value(), 33);
        QCOMPARE(properties.angleSlider()->value(), -90);
        QCOMPARE(bar.brushSpacingWidget()->value(), 44);
        QCOMPARE(bar.brivantBrushThresholdWidget()->value(), 15);
        QCOMPARE(bar.brivantBrushTransitionWidget()->value(), 16);
        QCOMPARE(bar.checkBox("Pressure Adjusts Size")->checkState(), Qt::Checked);
        QCOMPARE(bar.checkBox("Pressure Adjusts Opacity")->checkState(), Qt::PartiallyChecked);
        QCOMPARE(properties.brushModeComboBox()->currentBrushMode(), VXBrushModePaint);
        QCOMPARE(bar.modeSwitch()->currentBrushMode(), VXBrushModePaint);
        QVERIFY(bar.switchIsOn("Manual Spacing"));
        QVERIFY(bar.switchIsOn("Brivant Brush"));

        // A partial state is on only for the strip's button.
        bar.setBrushSpacingCheckBoxAndBlockSignals(Qt::PartiallyChecked);
        // Qt::PartiallyChecked is 1, neither 0 nor 2. The button counts it as on, whereas the
        // panes' switches are on for Qt::Checked and go off here.
        bar.setBrivantBrushStateAndBlockSignals(Qt::PartiallyChecked);
        QVERIFY(!bar.switchIsOn("Manual Spacing"));
        QVERIFY(!bar.switchIsOn("Brivant Brush"));
        QVERIFY(bar.brivantButton()->isChecked());
        bar.setBrivantBrushStateAndBlockSignals(Qt::Unchecked);
        QVERIFY(!bar.brivantButton()->isChecked());
        QCOMPARE(log.take(), "");

        bar.setOpacityLabel("Strength");
        QCOMPARE(bar.brushOpacityWidget()->labelText(), "Strength");
    }

    void theBrushModesOfThePaneAreTheHosts()
    {
        Bar bar;
        HostLog log(bar);
        bar.orderIn();
        VeskLabeledBrushModeComboWidget* modes = bar.properties()->brushModeComboBox();
        // Clearing leaves the combo box without a current entry, which is reported as mode 0 and
        // index -1.
        bar.clearBrushModes();
        QCOMPARE(log.take(), "mode 0, modeIndex -1");
        bar.addBrushMode(VXBrushModePaint, "Add");
        bar.addBrushMode(VXBrushModeErase, "Remove");
        bar.addBrushMode(VXBrushModeNormal, "Auto");
        QCOMPARE(modes->count(), 3);
        QCOMPARE(modes->itemText(2), "Auto");
        // Drops whatever filling the empty box reported, so that the last comparison sees just the
        // silent setter.
        log.take();
        bar.setBrushModeAndBlockSignals(VXBrushModeNormal);
        QCOMPARE(modes->currentBrushMode(), VXBrushModeNormal);
        // The strip has no segment for it and stays as it was.
        QCOMPARE(bar.modeSwitch()->currentBrushMode(), VXBrushModePaint);
        QCOMPARE(log.take(), "");
    }

    void withoutItsPopupTheStripStillWorks()
    {
        Bar bar(false);
        HostLog log(bar);
        bar.setBrushFlowAndBlockSignals(5);
        bar.setBrushSpacingCheckBoxAndBlockSignals(Qt::Checked);
        bar.setBrivantBrushStateAndBlockSignals(Qt::Checked);
        bar.setBrushSizeWacomState(Qt::Checked);
        bar.setBrushModeAndBlockSignals(VXBrushModeErase);
        bar.addBrushMode(VXBrushModeNormal, "Auto");
        bar.addBrushShapeWidget(new QWidget(&bar));
        bar.setBrushSizeAndBlockSignals(20);
        QVERIFY(bar.brivantButton()->isChecked());
        QCOMPARE(bar.modeSwitch()->currentBrushMode(), VXBrushModeErase);
        QCOMPARE(bar.brushSizeWidget()->value(), 20);

        bar.orderIn();
        bar.setBrushSize(30);
        bar.onBrivantBrushButtonClicked();
        // The log has not been taken before, so this also proves that the calls made ahead of
        // orderIn() stayed silent. The button was checked silently above, hence brivant 2.
        QCOMPARE(log.take(), "size 30, brivant 2");
        bar.orderOut();
        QByteArray state;
        // Nothing is compared here; saving and restoring just have to run through without a
        // pop-up.
        bar.saveOverflowState(state);
        bar.restoreOverflowState(state);
    }

    void thePanesStateComesBackOnAFreshBar()
    {
        QByteArray state;
        {
            Bar bar;
            // Pressure has to start collapsed, otherwise finding it expanded on the second bar
            // would prove nothing.
            QVERIFY(!bar.pane("Pressure")->isExpanded());
            bar.pane("Pressure")->setExpanded(true);
            bar.saveOverflowState(state);
        }
        QVERIFY(!state.isEmpty());
        Bar fresh;
        fresh.restoreOverflowState(state);
        QVERIFY(fresh.pane("Pressure")->isExpanded());
        // Restoring must not expand more than was saved. The title doubles as the failure message,
        // which tells the pane that broke the rule.
        for (const char* title : {"Styles", "Properties", "Brivant Brush", "Manual Spacing", "Shape"})
            QVERIFY2(!fresh.pane(title)->isExpanded(), title);
    }
};

} // namespace

VX_TEST_SUITE(MaskingBrushOptionsBarTest)
#include "MaskingBrushOptionsBarTest.moc"
