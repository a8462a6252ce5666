/*
 * Tests two quick mask bars, a gradient bar and a gradient shape combo box through the signals
 * they send and the states they show. Two subclasses open up accessors, and Gradient also carries
 * its own log of shape changes. A test acts on a control, takes the log as text and compares it;
 * taking empties the log, so each comparison covers the steps since the last one. The gradient bar
 * combines two check boxes into one shape value, which is what the host gets.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/tools/base/VeskBrushModeSegmentedWidget.h>
#include <vxwidgets/tools/masking/VeskLabeledGradientShapeComboWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingGradientOptionsBar.h>
#include <vxwidgets/tools/masking/VeskQuickMaskOptionsBar.h>
#include <vxwidgets/tools/masking/VeskQuickMaskOptionsBar2.h>

#include <QAbstractButton>
#include <QTest>

namespace {

using namespace Test;

struct QuickMask2 : VeskQuickMaskOptionsBar2
{
    using VeskQuickMaskOptionsBar2::applyButton;
    using VeskQuickMaskOptionsBar2::doneButton;
    using VeskQuickMaskOptionsBar2::overlayOpacitySlider;
    using VeskQuickMaskOptionsBar2::refineEdgeCheckbox;
    using VeskQuickMaskOptionsBar2::resetButton;
    using VeskQuickMaskOptionsBar2::showHUDCheckbox;
};

struct Gradient : VeskMaskingGradientOptionsBar
{
    // The base class is already built when this body starts to watch, so signals sent during its
    // construction are not in the log.
    explicit Gradient(bool inLinear)
        : VeskMaskingGradientOptionsBar(inLinear)
    {
        log.watch(this, &Gradient::gradientShapeChangingSignal, "shape");
    }
    VeskCheckBox* box(const char* inName) const { return findChild<VeskCheckBox*>(inName); }
    using VeskMaskingGradientOptionsBar::colorRangeValueWidget;

    SignalLog log;
};

/// The shape as the host reads it in a log.
QString shape(VXPreviewGradientShape inShape)
{
    return "shape " + QString::number(inShape);
}

class QuickMaskAndGradientBarsTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstQuickMaskBarLetsTheHostDressItsButtons()
    {
        VeskQuickMaskOptionsBar bar;
        QVERIFY(showAndActivate(bar));
        SignalLog log;
        log.watch(&bar, &VeskQuickMaskOptionsBar::brushModeChanged, "mode");
        log.watch(&bar, &VeskQuickMaskOptionsBar::brushModeIndexChanged, "index");
        int boxClicks = 0;
        connect(&bar, &VeskQuickMaskOptionsBar::subjectToolClickedSignal, &bar, [&boxClicks] { ++boxClicks; });

        // Starting from Erase makes the next call a real change. The blocking setter must leave no
        // entry, while the plain one reports the mode first and then the index.
        bar.setBrushModeAndBlockSignals(VXBrushModeErase);
        QCOMPARE(log.take(), "");
        bar.setBrushMode(VXBrushModePaint);
        QCOMPARE(log.take(), QString("mode %1, index 1").arg(VXBrushModePaint));

        bar.setGrowButtonToolTip("Grow a little");
        QCOMPARE(bar.findChild<VeskButton*>("mGrowButton")->toolTip(), "Grow a little");
        bar.resetGrowButtonToolTip();
        bar.setResetButtonToolTip("Start again");
        bar.resetResetButtonToolTip();
        QCOMPARE(bar.findChild<VeskButton*>("mGrowButton")->toolTip(), "Grow the mask automatically");
        QCOMPARE(bar.findChild<VeskButton*>("mResetButton")->toolTip(),
                 "Reset the mask to show the entire layer or filter");
        QCOMPARE(bar.findChild<VeskButton*>("mInvertButton")->toolTip(), "Invert the mask (cmd I )");

        QVERIFY(bar.isGrowButtonVisible());
        bar.setGrowButtonVisible(false);
        QVERIFY(!bar.property("growButtonVisible").toBool());
        bar.setGrowButtonVisible(true);
        // The getter tells whether the button can be seen now, not what was last set: it was just
        // switched on, yet it answers false while the bar is hidden.
        bar.hide();
        QVERIFY(!bar.isGrowButtonVisible());
        bar.show();
        bar.setInvertButtonEnabled(false);
        QVERIFY(!bar.isInvertButtonEnabled(true));
        bar.setResetButtonText("Clear");
        QCOMPARE(bar.findChild<VeskButton*>("mResetButton")->text(), "Clear");

        auto* box = bar.findChild<VeskQuickMaskBoxToolButton*>();
        // The host can check the tool without hearing its own change back; the real click that
        // follows is counted once.
        bar.setSubjectToolAndBlockSignals(true);
        QVERIFY(box->isChecked());
        QCOMPARE(boxClicks, 0);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(boxClicks, 1);
        int grows = 0;
        connect(&bar, &VeskQuickMaskOptionsBar::growClicked, &bar, [&grows] { ++grows; });
        QTest::mouseClick(bar.findChild<VeskButton*>("mGrowButton"), Qt::LeftButton);
        QCOMPARE(grows, 1);
    }

    void theSecondQuickMaskBarKeepsItsOptionsBehindTheGear()
    {
        QuickMask2 bar;
        QVERIFY(showAndActivate(bar));
        SignalLog log;
        log.watch(&bar, &QuickMask2::brushModeChanged, "mode");
        log.watch(&bar, &QuickMask2::brushModeIndexChanged, "index");
        log.watch(&bar, &QuickMask2::refineEdgeStateChanged, "refine");
        log.watch(&bar, &QuickMask2::overlayOpacityChanged, "overlay");

        auto* segments = bar.findChild<VeskBrushModeSegmentedWidget*>();
        QCOMPARE(segments->currentBrushMode(), VXBrushModePaint);
        QTest::mouseClick(segments->findChildren<QAbstractButton*>().at(1), Qt::LeftButton);
        bar.refineEdgeCheckbox()->click();
        bar.overlayOpacitySlider()->setValue(45);
        // These three clicks leave no entry, so they change neither the mode nor the refine state
        // nor the overlay value.
        for (QAbstractButton* button : {bar.applyButton(), bar.resetButton(), bar.doneButton()})
            QTest::mouseClick(button, Qt::LeftButton);
        // The click on the second segment gives Erase without an index entry, although that signal
        // is watched too. Refine reads 2, the value of Qt::Checked.
        QCOMPARE(log.take(), QString("mode %1, refine 2, overlay 45").arg(VXBrushModeErase));

        const QWidget* panel = bar.findChild<VeskOverflowToolButton*>()->popupWidget();
        // The casts give the braced list one element type, QWidget*. The options have to sit below
        // the pop-up's panel even though it has not been opened here.
        for (QWidget* option :
             {static_cast<QWidget*>(bar.showHUDCheckbox()), static_cast<QWidget*>(bar.overlayOpacitySlider())})
            QVERIFY(panel->isAncestorOf(option));
        QCOMPARE(bar.applyButton()->toolTip(),
                 "Creates or updates the mask preview based on your keep and drop strokes");
        bar.setBrushModeAndBlockSignals(VXBrushModePaint);
        QCOMPARE(segments->currentBrushMode(), VXBrushModePaint);
        QCOMPARE(log.take(), "");
    }

    void invertAndReflectChangeTheLinearShape()
    {
        Gradient bar(true);
        QVERIFY(showAndActivate(bar));
        QVERIFY(bar.isLinear());
        // The two boxes act as independent parts of one shape: inverted, then inverted and
        // reflected, then reflected alone. Each click sends one signal with the combined result.
        QTest::mouseClick(bar.box("mInvertCheckbox"), Qt::LeftButton);
        QTest::mouseClick(bar.box("mReflectCheckbox"), Qt::LeftButton);
        QTest::mouseClick(bar.box("mInvertCheckbox"), Qt::LeftButton);
        QCOMPARE(bar.log.take(),
                 QStringList({shape(VXPreviewGradientShapeLinearInverted),
                              shape(VXPreviewGradientShapeReflectedInverted), shape(VXPreviewGradientShapeReflected)})
                     .join(", "));

        bar.setGradientShapeAndBlockSignals(VXPreviewGradientShapeReflectedInverted);
        QVERIFY(bar.box("mInvertCheckbox")->isChecked() && bar.box("mReflectCheckbox")->isChecked());
        QCOMPARE(bar.log.take(), "");
        // Unchecking Reflect keeps the inversion that the silent setter brought in, so the result
        // is the inverted linear shape and not the plain one.
        QTest::mouseClick(bar.box("mReflectCheckbox"), Qt::LeftButton);
        QCOMPARE(bar.log.take(), shape(VXPreviewGradientShapeLinearInverted));

        // Three calls without a report: the bar is inverted already, toggling from code changes
        // just the box, and Center does not replace a linear bar's shape.
        bar.setInverted(true);
        bar.toggleInvertedCheckbox();
        bar.setGradientShape(VXPreviewGradientShapeCenter);
        QCOMPARE(bar.log.take(), "");
        QVERIFY(!bar.box("mInvertCheckbox")->isChecked());
        // The bar keeps its shape apart from the box, so it still counts as inverted with the box
        // unchecked. reEmitGradientShape() sends that kept shape.
        QVERIFY(bar.isInverted());
        bar.reEmitGradientShape();
        QCOMPARE(bar.log.take(), shape(VXPreviewGradientShapeLinearInverted));
    }

    void aRadialBarOffersNoReflect()
    {
        Gradient bar(false);
        QVERIFY(showAndActivate(bar));
        QVERIFY(!bar.box("mReflectCheckbox")->isVisible());
        QTest::mouseClick(bar.box("mInvertCheckbox"), Qt::LeftButton);
        // Reflecting does nothing on a radial bar, so the log holds just the Edges shape from the
        // click on Invert.
        bar.setReflected(true);
        QCOMPARE(bar.log.take(), shape(VXPreviewGradientShapeEdges));

        // A value that is no shape stays as it is.
        bar.setGradientShapeAndBlockSignals(VXPreviewGradientShape(0x41424344));
        // The unknown value has no inverted partner to switch to, so this call reports nothing and
        // the three queries answer false.
        bar.setInverted(false);
        QVERIFY(!bar.isLinear() && !bar.isInverted() && !bar.isReflected());
        QCOMPARE(bar.log.take(), "");

        VeskPopupSliderEditWidget* range = bar.colorRangeValueWidget();
        QCOMPARE(range->value(), 100);
        QVERIFY(!range->isVisible());
        // A value below the range is raised to the minimum, here from 0 to 1, even while the
        // widget is hidden.
        range->setValue(0);
        QCOMPARE(range->value(), 1);
        bar.setIsColorRangeWidgetVisible(true);
        QVERIFY(range->isVisible());
        bar.setColorRangeMaskCheckedAndBlockSignals(true);
        QVERIFY(bar.box("mColorRangeCheckbox")->isChecked());
        // The block has to be lifted after the silent change, or later clicks on the box would go
        // unheard.
        QVERIFY(!bar.box("mColorRangeCheckbox")->signalsBlocked());
        QCOMPARE(bar.log.take(), "");
    }

    void theShapeComboOffersTheSixShapes()
    {
        VeskLabeledGradientShapeComboWidget combo;
        SignalLog log;
        log.watch(&combo, &VeskLabeledGradientShapeComboWidget::gradientShapeChangedSignal, "shape");
        QCOMPARE(combo.count(), 6);
        QCOMPARE(combo.currentText(), "Center");
        combo.setGradientShape(VXPreviewGradientShapeReflected);
        QCOMPARE(combo.currentText(), "Reflected Gradient");
        QCOMPARE(log.take(), shape(VXPreviewGradientShapeReflected));
        combo.setGradientShapeAndBlockSignals(VXPreviewGradientShapeEdges);
        QCOMPARE(combo.currentText(), "Edges");
        QCOMPARE(log.take(), "");
        // Zero matches none of the six entries, so the combo box ends up without a current index,
        // yet the value is still sent on unchanged.
        combo.setGradientShape(VXPreviewGradientShape(0));
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(log.take(), "shape 0");

        const QFont font("Public Sans", 17);
        // The font given to the constructor has to reach the widget. Comparing just the point size
        // works whether or not the family is installed.
        VeskLabeledGradientShapeComboWidget styled(nullptr, font);
        QCOMPARE(styled.font().pointSize(), 17);
    }
};

} // namespace

VX_TEST_SUITE(QuickMaskAndGradientBarsTest)
#include "QuickMaskAndGradientBarsTest.moc"
