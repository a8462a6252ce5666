/*
 * Checks the small widgets that hold a masking brush's options, without the bar around them. The
 * shape editor's holder is tested for ownership, the mask buttons for signals, check states and
 * layout, and the properties and style widgets for their starting values. The tests share no
 * state: each builds its widgets on the stack and reads them back through accessors, object names
 * or signal spies.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/choices/VeskLabeledPopupMenuButton.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/theme/VXWidgetUtils.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushButtonsWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushPropertiesWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushShapeWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushStyleWidget.h>

#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

class MaskingBrushSubWidgetsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void aShapeEditorReplacesTheOneBefore()
    {
        VeskMaskingBrushShapeWidget shape;
        // QPointer turns null when its widget is deleted, which lets the test see whether the
        // holder freed the editor. The holder owns what it is given, so the test has no delete of
        // its own.
        const QPointer<QWidget> first = new QWidget;
        shape.setContentWidget(first);
        QCOMPARE(shape.layout()->count(), 1);

        // Neither the widget already held nor null may cost the host its editor.
        shape.setContentWidget(first);
        shape.setContentWidget(nullptr);
        QVERIFY(first);
        QCOMPARE(shape.contentWidget(), first.data());
        QCOMPARE(shape.layout()->count(), 1);

        const QPointer<QWidget> second = new QWidget;
        shape.setContentWidget(second);
        // The old editor has to be gone when the call returns. No event loop runs in between, so a
        // deferred deletion would still leave the pointer set.
        QVERIFY(!first);
        QCOMPARE(shape.layout()->count(), 1);
        QCOMPARE(shape.layout()->itemAt(0)->widget(), second.data());
        QCOMPARE(second->parentWidget(), &shape);
    }

    void theMaskButtonsReportTheirClicks()
    {
        VeskMaskingBrushButtonsWidget buttons;
        // The widget is shown so that the clicks arrive and the layout gives the buttons the x
        // positions compared at the end.
        QVERIFY(Test::showAndActivate(buttons));
        QSignalSpy reset(&buttons, &VeskMaskingBrushButtonsWidget::resetClicked);
        QSignalSpy show(&buttons, &VeskMaskingBrushButtonsWidget::showMaskClicked);
        QSignalSpy invert(&buttons, &VeskMaskingBrushButtonsWidget::invertClicked);
        auto* resetButton = buttons.findChild<VeskToolButton*>("mResetButton");
        auto* showButton = buttons.findChild<VeskToolButton*>("mShowButton");
        auto* invertButton = buttons.findChild<VeskToolButton*>("mInvertButton");

        QTest::mouseClick(resetButton, Qt::LeftButton);
        QCOMPARE(reset.count(), 1);
        // Reset stays unchecked after its click, whereas Show toggles: one click on, the next one
        // off, with a signal for both.
        QVERIFY(!resetButton->isChecked());
        QTest::mouseClick(showButton, Qt::LeftButton);
        QVERIFY(showButton->isChecked());
        QTest::mouseClick(showButton, Qt::LeftButton);
        QVERIFY(!showButton->isChecked());
        QCOMPARE(show.count(), 2);
        QTest::mouseClick(invertButton, Qt::LeftButton);
        QCOMPARE(invert.count(), 1);

        // Show, Invert, Reset from the left, each with its own picture.
        QVERIFY(showButton->x() < invertButton->x() && invertButton->x() < resetButton->x());
        QCOMPARE(invertButton->buttonImage(), VeskToolButton::MaskInspectInvert);
        QCOMPARE(resetButton->toolTip(), "Reset the mask");
        QCOMPARE(showButton->iconSize(), QSize(12, 12));
    }

    void thePropertiesStartAsTheBarExpects()
    {
        VeskMaskingBrushPropertiesWidget properties;
        VeskSteppedHSliderEditWidget* size = properties.sizeSlider();
        QCOMPARE(size->value(), 1);
        // Its steps are the standard sizes, which go up to 5000 in 77 steps.
        const std::vector<int>& sizes = VXWidgetUtils::kStandardBrushSizeValues;
        // Positions are indexes into the table, so with 77 entries the last one is 76.
        for (const int position : {12, 40, 76}) {
            size->setSliderValue(position);
            QCOMPARE(size->value(), sizes.at(position));
        }
        QCOMPARE(size->maximum(), 5000);
        QCOMPARE(properties.angleSlider()->minimum(), -180);
        QCOMPARE(properties.angleSlider()->maximum(), 180);
        QCOMPARE(properties.flowSlider()->value(), 0);
        // With Erase current at the start, picking Paint in the combo box is a real change, as the
        // bar's own tests need it to be.
        QCOMPARE(properties.brushModeComboBox()->currentBrushMode(), VXBrushModeErase);

        VeskMaskingBrushStyleWidget style;
        QCOMPARE(style.styleMenuPopup()->labelText(), "Style");
        QCOMPARE(style.styleMenuPopup()->button()->backgroundStyle(), VeskToolButton::BackgroundStyleComboBoxStandard);
    }
};

} // namespace

VX_TEST_SUITE(MaskingBrushSubWidgetsTest)
#include "MaskingBrushSubWidgetsTest.moc"
