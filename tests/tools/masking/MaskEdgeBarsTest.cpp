/*
 * Checks the option bars used for editing masks: how they take a brush mode from the host, which
 * signals they send, and how the refine bar stores parameters per method. Most slots use a
 * SignalLog, whose take() is compared with the text of what was reported since the last take, so
 * the order of the steps matters. A recurring rule is that setters ending in AndBlockSignals
 * change what the bar shows without reporting it, while changes made through the controls are
 * generally reported.
 */
#include <controls/sliders/SliderInput.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/tools/base/VeskBrushModeSegmentedWidget.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>
#include <vxwidgets/tools/masking/VeskCleanupToolsOptionsBar.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushOptionsBar.h>
#include <vxwidgets/tools/masking/VeskPolygonalMaskOptionsBar.h>
#include <vxwidgets/tools/masking/VeskQuickMaskOptionsBar2.h>
#include <vxwidgets/tools/masking/VeskRefineBrushOptionsBar.h>

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace Test;
using Params = VeskRefineBrushOptionsBar::Params;

// Makes two accessors of the bar public through using declarations and finds the other controls by
// type or name. The bar holds both a combo and a segmented switch whichever way it is built; the
// constructor flag decides which of them is visible at first.
struct Cleanup : VeskCleanupToolsOptionsBar
{
    explicit Cleanup(bool inCombo)
        : VeskCleanupToolsOptionsBar(inCombo)
    {
    }
    using VeskCleanupToolsOptionsBar::amountWidget;
    using VeskCleanupToolsOptionsBar::brushModeWidget;
    VeskLabeledBrushModeComboWidget* combo() const { return findChild<VeskLabeledBrushModeComboWidget*>(); }
    VeskButton* reset() const { return findChild<VeskButton*>("mResetButton"); }
};

// Returns the text of the mode as the user sees it. The flag must match the one the bar was built
// with, otherwise the hidden control is read. For the switch, the current choice is used as an
// index into its buttons, so a segment has to be selected.
QString modeText(const VeskCleanupToolsOptionsBar& inBar, bool inCombo)
{
    if (inCombo) {
        const auto* combo = inBar.findChild<VeskLabeledBrushModeComboWidget*>();
        return combo->currentText();
    }
    const auto* segments = inBar.findChild<VeskBrushModeSegmentedWidget*>();
    return segments->findChildren<QAbstractButton*>().at(segments->currentChoice())->text();
}

class MaskEdgeBarsTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void aHostSetsTheModeOfAnyBrushBarAlike()
    {
        // Held by a plain pointer first because setupOverflowMenu is called on the concrete type;
        // the vector then takes ownership along with the other bars.
        auto* maskingBrush = new VeskMaskingBrushOptionsBar;
        maskingBrush->setupOverflowMenu(new QWidget);
        std::vector<std::unique_ptr<VeskToolOptionsBar>> bars;
        bars.emplace_back(maskingBrush);
        bars.emplace_back(new VeskCleanupToolsOptionsBar(true));
        bars.emplace_back(new VeskCleanupToolsOptionsBar(false));
        bars.emplace_back(new VeskRefineBrushOptionsBar);
        bars.emplace_back(new VeskQuickMaskOptionsBar2);
        for (const auto& bar : bars) {
            const char* name = bar->metaObject()->className();
            // A cast across to the interface, which gives null for a bar that does not implement
            // it. The class name is passed to the checks so that a failure tells which bar in the
            // loop it was.
            auto* brushBar = dynamic_cast<IVXBrushToolOptionsBar*>(bar.get());
            QVERIFY2(brushBar, name);
            bar->orderIn();
            // The chisel bar reports its combo by index, the others by mode.
            const QByteArray signal = bar->metaObject()->indexOfSignal("brushModeChanged(VXBrushMode)") >= 0
                                          ? QByteArray(SIGNAL(brushModeChanged(VXBrushMode)))
                                          : QByteArray(SIGNAL(modeChanged(int)));
            QSignalSpy reports(bar.get(), signal.constData());
            // Two different modes in turn, so at least one of the calls is a real change whatever
            // mode the bar starts in.
            for (const VXBrushMode mode : {VXBrushModeErase, VXBrushModePaint}) {
                brushBar->setBrushModeAndBlockSignals(mode);
                // Whichever control the bar shows holds the mode now.
                const auto holds = [mode](const auto* inControl) {
                    // Hidden controls are passed over because a bar may own both a combo and a
                    // switch, and the one out of sight must not satisfy the check.
                    return !inControl->isHidden() && inControl->currentBrushMode() == mode;
                };
                QVERIFY2(std::ranges::any_of(bar->findChildren<VeskLabeledBrushModeComboWidget*>(), holds)
                             || std::ranges::any_of(bar->findChildren<VeskBrushModeSegmentedWidget*>(), holds),
                         name);
            }
            // Counted after both calls, so neither of them may have sent the signal.
            QCOMPARE(reports.count(), 0);
            bar->orderOut();
        }
    }

    void thePolygonBarAddsOrRemoves()
    {
        VeskPolygonalMaskOptionsBar bar;
        SignalLog log;
        log.watch(&bar, &VeskPolygonalMaskOptionsBar::brushModeChanged, "mode");
        log.watch(&bar, &VeskPolygonalMaskOptionsBar::brushModeIndexChanged, "index");
        log.watch(&bar, &VeskPolygonalMaskOptionsBar::brushFeatherChanging, "featherChanging");
        log.watch(&bar, &VeskPolygonalMaskOptionsBar::brushFeatherChanged, "feather");
        auto* combo = bar.findChild<VeskLabeledBrushModeComboWidget*>();
        QCOMPARE(combo->itemText(0), "Add");
        QCOMPARE(combo->currentBrushMode(), VXBrushModeErase);

        // Moves the bar silently from its initial Erase to Paint, so that the next call is a real
        // change and has something to report.
        bar.setBrushModeAndBlockSignals(VXBrushModePaint);
        QCOMPARE(log.take(), "");
        bar.setBrushMode(VXBrushModeErase);
        QCOMPARE(log.take(), QString("mode %1, index 1").arg(VXBrushModeErase));
        // The text is addressed by mode, not by position: Erase is the entry at index 1, the same
        // index the signal gave above.
        bar.setBrushModeButtonText(VXBrushModeErase, "Subtract");
        QCOMPARE(combo->itemText(1), "Subtract");

        QVERIFY(showAndActivate(bar));
        auto* feather = bar.findChild<VeskPopupSliderEditWidget*>("mBrushFeatherWidget");
        feather->increment();
        // A single step logs only the settled value; featherChanging is watched as well and must
        // stay quiet.
        QCOMPARE(log.take(), "feather 1");
        bar.setBrushModeButtonVisible(false);
        QVERIFY(!bar.isBrushModeButtonVisible());
    }

    void theCleanupBarShowsItsModeOneWay_data()
    {
        QTest::addColumn<bool>("combo");
        QTest::newRow("combo") << true;
        QTest::newRow("switch") << false;
    }

    void theCleanupBarShowsItsModeOneWay()
    {
        QFETCH(bool, combo);
        Cleanup bar(combo);
        QVERIFY(showAndActivate(bar));
        SignalLog log;
        log.watch(&bar, &VeskCleanupToolsOptionsBar::modeChanged, "mode");
        log.watch(&bar, &VeskCleanupToolsOptionsBar::amountChanged, "amount");
        QCOMPARE(bar.combo()->isVisible(), combo);
        QCOMPARE(bar.brushModeWidget()->isVisible(), !combo);
        // The starting mode depends on the form: the combo begins on "Remove", the switch on
        // "Add".
        QCOMPARE(modeText(bar, combo), combo ? "Remove" : "Add");

        bar.setBrushModeAndBlockSignals(VXBrushModePaint);
        QCOMPARE(modeText(bar, combo), "Add");
        QCOMPARE(log.take(), "");
        if (combo) {
            bar.combo()->setCurrentIndex(0);
            QCOMPARE(log.take(), "mode 0");
            // Adds a third entry, which is why index 2 can be chosen on the next line.
            bar.addNormalBrushMode();
            bar.combo()->setCurrentIndex(2);
            QVERIFY(bar.isNormalBrushMode());
            QCOMPARE(log.take(), "mode 2");
        } else {
            QTest::mouseClick(bar.brushModeWidget()->findChildren<QAbstractButton*>().at(1), Qt::LeftButton);
            QCOMPARE(bar.brushModeWidget()->currentBrushMode(), VXBrushModeErase);
            QCOMPARE(bar.brushModeWidget()->findChildren<QAbstractButton*>().at(1)->toolTip(),
                     "Removes from the mask edge.");
            QVERIFY(!bar.isNormalBrushMode());
            bar.setModeVisible(true);
            QVERIFY(bar.combo()->isVisible());
            // The log was last emptied before the segment was clicked, so this covers the click
            // too: in this form neither the click nor showing the combo sends modeChanged.
            QCOMPARE(log.take(), "");
        }

        QCOMPARE(bar.amountWidget()->value(), 100);
        // Zero lies below the range, so the widget settles on 1, and the signal carries that
        // corrected value rather than the one asked for.
        bar.amountWidget()->setValue(0);
        QCOMPARE(bar.amountWidget()->value(), 1);
        QCOMPARE(log.take(), "amount 1");

        bar.setResetButtonToolTip("Put the edge back");
        QCOMPARE(bar.reset()->toolTip(), "Put the edge back");
        bar.resetResetButtonToolTip();
        QCOMPARE(bar.reset()->toolTip(), "");
        int resets = 0;
        connect(&bar, &VeskCleanupToolsOptionsBar::resetClicked, &bar, [&resets] { ++resets; });
        QTest::mouseClick(bar.reset(), Qt::LeftButton);
        QCOMPARE(resets, 1);
    }

    // Works on the bar's members directly: mCurrentMethod picks one of six records, SaveParams
    // writes mCurrentParams into it, and ResetParams puts a record back to its defaults. The first
    // number of a record is its algorithm.
    void theRefineBarKeepsARecordForEachMethod()
    {
        VeskRefineBrushOptionsBar bar;
        const std::array<Params, 6> defaults{{{1, 0, 0, 0, 0},
                                              {2, 0, 10, 50, 0},
                                              {2, 70, 10, 0, 0},
                                              {2, 0, 30, 50, 0},
                                              {2, 15, 5, 70, 80},
                                              {2, 0, 10, 0, 0}}};
        QVERIFY(bar.mMethodParams == defaults);
        QVERIFY(bar.mSpareParams == defaults[1]);

        bar.mCurrentMethod = EEBGMethodDiffuseEdges;
        bar.mCurrentParams = {1, 40, 20, 5, 0};
        bar.SaveParams();
        // Saving for this method forces the algorithm to 2, in the record and in the current
        // parameters: 1, 40, 20, 5, 0 is stored as 2, 40, 20, 5, 0. The extra parentheses are
        // needed because braces do not shield commas from the macro.
        QVERIFY((bar.mMethodParams[3] == Params{2, 40, 20, 5, 0}));
        QCOMPARE(bar.mCurrentParams.algorithm, 2);

        bar.mCurrentMethod = EEBGMethodOriginal;
        bar.mCurrentParams = {2, 40, 20, 5, 6};
        bar.SaveParams();
        // The original method always stores algorithm 1 and zeroes the next two values, so 2, 40,
        // 20, 5, 6 becomes 1, 0, 0, 5, 6.
        QVERIFY((bar.mMethodParams[0] == Params{1, 0, 0, 5, 6}));

        bar.mCurrentMethod = EEBGMethodUserDefined;
        bar.mCurrentParams = {1, 3, 4, 5, 6};
        bar.SaveParams();
        // The user's own record keeps algorithm 1 as given, although the current parameters still
        // move to 2 afterwards.
        QVERIFY((bar.mMethodParams[5] == Params{1, 3, 4, 5, 6}));
        QCOMPARE(bar.mCurrentParams.algorithm, 2);

        bar.mCurrentMethod = EEBGMethodHardEdges;
        bar.mCurrentParams = {2, 9, 9, 9, 9};
        // Cleared first so that the reset has something to restore.
        bar.mMethodParams[4] = {};
        bar.ResetParams(EEBGMethodNoisyImages);
        QVERIFY(bar.mMethodParams[4] == defaults[4]);
        // Resetting one method first saves the current parameters under the method in use, here
        // record 2, so switching away loses no edits.
        QVERIFY((bar.mMethodParams[2] == Params{2, 9, 9, 9, 9}));

        // Nine is outside the six records, which run from 0 to 5; a reset for such a method
        // restores record 1.
        bar.mCurrentMethod = EEBGMethodType(9);
        bar.mMethodParams[1] = {};
        bar.ResetParams(EEBGMethodType(9));
        QVERIFY(bar.mMethodParams[1] == defaults[1]);
    }

    void theRefineBarReportsSettledParametersOnly()
    {
        VeskRefineBrushOptionsBar bar;
        QVERIFY(showAndActivate(bar));
        SignalLog log;
        log.watch(&bar, &VeskRefineBrushOptionsBar::brushModeChanged, "mode");
        log.watch(&bar, &VeskRefineBrushOptionsBar::brushModeIndexChanged, "index");
        log.watch(&bar, &VeskRefineBrushOptionsBar::methodESGIndexChangedSignal, "method");
        log.watch(&bar, &VeskRefineBrushOptionsBar::localityEBGSignal, "locality");
        log.watch(&bar, &VeskRefineBrushOptionsBar::noiseEBGSignal, "noise");

        auto* modes = bar.findChild<VeskLabeledBrushModeComboWidget*>("mBrushModeComboBox");
        modes->setCurrentIndex(2);
        // The third entry is the automatic mode, which the signal reports as VXBrushModeNormal.
        QVERIFY(bar.isAutoBrushMode());
        QCOMPARE(log.take(), QString("mode %1, index 2").arg(VXBrushModeNormal));

        auto* locality = bar.findChild<VeskHSliderEditWidget*>("mLocalityEBG");
        QCOMPARE(locality->value(), 5);
        QCOMPARE(locality->maximum(), 30);
        // The drag passes 5 and 6 on its way, but only the value it ends on is reported.
        dragThrough(locality->slider(), {5, 6, 7});
        QCOMPARE(log.take(), "locality 7");

        // Setting the same method twice checks that a repeat is silent too. The single take below
        // covers all four silent setters.
        bar.setEBGMethodAndBlockSignals(3);
        bar.setEBGMethodAndBlockSignals(3);
        bar.setEBGNoiseAndBlockSignals(40);
        bar.setBrushModeAndBlockSignals(VXBrushModePaint);
        QCOMPARE(log.take(), "");
        auto* methods = bar.findChild<VeskLabeledComboWidget*>("mMethodEBGComboBox");
        // Index 3 in the combo is the same method whose record sits at index 3 in the parameter
        // table.
        QCOMPARE(methods->currentText(), "Diffuse Edges");
        methods->setCurrentIndex(5);
        QCOMPARE(log.take(), "method 5");
    }
};

} // namespace

VX_TEST_SUITE(MaskEdgeBarsTest)
#include "MaskEdgeBarsTest.moc"
