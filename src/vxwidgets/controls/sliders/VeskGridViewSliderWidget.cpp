/*
 * Sets a slider between two buttons and keeps the buttons in step with it. A click ends in
 * stepTo(), which moves the slider and reports the step. The slider's signals pass the value on
 * and switch each button off when its next step would leave the range.
 */
#include <vxwidgets/controls/sliders/VeskGridViewSliderWidget.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/theme/Forms_p.h>

VeskGridViewSliderWidget::VeskGridViewSliderWidget(QWidget* inParent)
    : VeskSizeSliderBase(inParent)
{
    using namespace Forms;
    setDefaultName(this, "VeskGridViewSliderWidget");
    // clang-format off
    Row{name("horizontalLayout"), margins(4, 0, 4, 0), spacing(6),
        make(mSmallToolButton, "mSmallToolButton"),
        sizeSlider(),
        make(mBigToolButton, "mBigToolButton"),
    }.attachTo(this);
    // clang-format on

    // A named image makes a button an on-and-off one; these two are plain push buttons, so the style comes after.
    for (const auto& [button, image] : {std::pair{mSmallToolButton, VeskToolButton::DeleteImage},
                                        std::pair{mBigToolButton, VeskToolButton::AddImage}}) {
        button->setCheckable(false);
        button->setButtonImage(image);
        button->setButtonStyle(VeskToolButton::IconStyle);
    }
    // Low values, which mean few columns and large thumbnails, thus lie on the right, beside the
    // plus.
    sizeSlider()->setInvertedAppearance(true);

    using Self = VeskGridViewSliderWidget;
    connect(sizeSlider(), &VeskHSlider::valueChanged, this, &Self::valueChanged);
    connect(sizeSlider(), &VeskHSlider::valueChanged, this, &Self::updateButtonStates);
    // A new range can move an end towards the value without changing the value itself.
    connect(sizeSlider(), &VeskHSlider::rangeChanged, this, &Self::updateButtonStates);
    connect(mBigToolButton, &VeskToolButton::clicked, this, &Self::stepUp);
    connect(mSmallToolButton, &VeskToolButton::clicked, this, &Self::stepDown);
}

void VeskGridViewSliderWidget::stepTo(int inValue)
{
    // The slider moves first, so a listener to didStep() that asks for value() gets the new one,
    // kept within the range.
    setValue(inValue);
    Q_EMIT didStep(float(inValue));
}

void VeskGridViewSliderWidget::updateButtonStates()
{
    // A whole step has to fit: with a minimum of 2, a value of 4 and steps of 3, the plus is off.
    mSmallToolButton->setEnabled(canStepDown());
    mBigToolButton->setEnabled(canStepUp());
}

#include "moc_VeskGridViewSliderWidget.cpp"
