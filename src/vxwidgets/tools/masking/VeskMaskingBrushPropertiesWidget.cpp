/*
 * Builds the pane's controls once, in the constructor, and gives each slider its label, range and
 * starting value. Later changes come from whoever reaches the controls through the accessors,
 * since no signal is connected here. The start values are set with signals blocked.
 */
#include <vxwidgets/tools/masking/VeskMaskingBrushPropertiesWidget.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidget.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetUtils.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>

namespace {

// Sets the range before the value, so that the starting 0 is checked against the final limits. 0
// lies inside both ranges used below, 0 to 100 and -180 to 180.
void setUp(VeskHSliderEditWidget* ioSlider, const QString& inLabel, int inMinimum, int inMaximum)
{
    ioSlider->setLabelText(inLabel);
    ioSlider->setMinimum(inMinimum);
    ioSlider->setMaximum(inMaximum);
    ioSlider->setValueAndBlockSignals(0);
}

} // namespace

VeskMaskingBrushPropertiesWidget::VeskMaskingBrushPropertiesWidget(QWidget* inParent)
    : VeskPaneControlsWidget(inParent)
{
    buildForm();
}

void VeskMaskingBrushPropertiesWidget::buildForm()
{
    using namespace Forms;
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // clang-format off
    Column{name("verticalLayout"), margins(0), spacing(0),
        make(mSizeSlider, "mSizeSlider"),
        make(mFeatherSlider, "mFeatherSlider"),
        make(mOpacitySlider, "mOpacitySlider"),
        make(mFlowSlider, "mFlowSlider"),
        make(mAngleSlider, "mAngleSlider"),
        make<QWidget>("mModeRow").containing(
            Row{name("horizontalLayout"), margins(0), spacing(0),
                make<VeskLabel>("mModeLabel", tr("Mode")),
                make(mBrushModeComboBox, "mBrushModeComboBox"),
                spacer(20, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
            }),
    }.attachTo(this);
    // clang-format on

    const std::vector<int>& sizes = VXWidgetUtils::kStandardBrushSizeValues;
    mSizeSlider->setLabelText(tr("Size"));
    // The slider takes its steps as a pointer and a count. The list must not be empty, because
    // front() on the next line has no result for an empty vector.
    mSizeSlider->setSteppedValues(sizes.data(), int(sizes.size()));
    mSizeSlider->setValueAndBlockSignals(sizes.front());
    setUp(mFeatherSlider, tr("Feather"), 0, 100);
    setUp(mOpacitySlider, tr("Opacity"), 0, 100);
    setUp(mFlowSlider, tr("Flow"), 0, 100);
    setUp(mAngleSlider, tr("Angle"), -180, 180);
    // Size is not in this list, so the call leaves its label alone.
    VeskHSliderEditWidget::alignLabelsAndSliders({mFeatherSlider, mOpacitySlider, mFlowSlider, mAngleSlider});
}

#include "moc_VeskMaskingBrushPropertiesWidget.cpp"
