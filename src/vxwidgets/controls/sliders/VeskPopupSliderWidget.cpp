/*
 * Wraps one slider and passes its signals on as its own. Values that come in through setValue()
 * are silent, while a drag or a reset is reported.
 */
#include <vxwidgets/controls/sliders/VeskPopupSliderWidget_p.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/sliders/VeskHSlider.h>
#include <vxwidgets/theme/Forms_p.h>

VeskPopupSliderWidget::VeskPopupSliderWidget(QWidget* inParent)
    : QWidget(inParent)
{
    using namespace Forms;
    setDefaultName(this, "VeskPopupSliderWidget");
    // The pop-up shrinks to its contents, and a slider asks for very little.
    setMinimumSize(128, 20);
    // clang-format off
    Row{name("horizontalLayout"), margins(0), spacing(0),
        make<QWidget>("horizontalLayoutWidget").containing(Column{name("verticalLayout_2"), margins(8, 0, 8, 0),
            make(mHSlider, "mHSlider"),
        }),
    }.attachTo(this);
    // clang-format on
    setRange(0, 100);

    connect(mHSlider, &VeskHSlider::valueChanged, this, &VeskPopupSliderWidget::valueChanged);
    connect(mHSlider, &VeskHSlider::sliderMoved, this, &VeskPopupSliderWidget::sliderMoved);
    connect(mHSlider, &VeskHSlider::sliderReleased, this, &VeskPopupSliderWidget::sliderReleased);
    connect(mHSlider, &VeskHSlider::sliderPressed, this, &VeskPopupSliderWidget::sliderPressed);
    // The reset uses the slider's plain setter, so valueChanged() reaches listeners, unlike after
    // setValue(). The default is read at the time of the click.
    connect(mHSlider, &VeskHSlider::mainHandleDoubleClick, this, [this] {
        if (mResetOnDoubleClick)
            mHSlider->setValue(mDefaultValue);
    });
}

void VeskPopupSliderWidget::setRange(int inMinimum, int inMaximum)
{
    // A narrower range also moves the value: at 80, a new range of 0 to 50 leaves the slider at
    // 50. Without the blocker that move would go out as valueChanged().
    const VXQtSignalBlocker blocker(mHSlider);
    mHSlider->setRange(inMinimum, inMaximum);
}

void VeskPopupSliderWidget::setValue(int inValue)
{
    mHSlider->setValueAndBlockSignals(inValue);
}

#include "moc_VeskPopupSliderWidget_p.cpp"
