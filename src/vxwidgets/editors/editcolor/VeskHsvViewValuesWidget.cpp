/*
 * Lays three captioned numbers out in a strip of fixed height and uses the labels' own text as the
 * only store of the values. A setter turns its integer into text and the matching getter parses
 * that text back, so there is no second copy to keep in step. Values are neither clamped nor
 * announced by a signal.
 */
#include <vxwidgets/editors/editcolor/VeskHsvViewValuesWidget.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QHBoxLayout>

namespace {

constexpr int kHeight = 24;

// A precision of 0 prints no decimal point, so the getters' toInt() can read the text back: 210 is
// shown as "210" and returns as 210.
void showNumber(VeskLabel* ioLabel, int inValue)
{
    ioLabel->setText(QString::number(double(inValue), 'f', 0));
}

} // namespace

struct VeskHsvViewValuesWidget::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    // Both spacers expand with the same size hint, so they share the spare width evenly and keep
    // the labels in the middle.
    QSpacerItem* leadingSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    VeskLabel* hueLabel = nullptr;
    VeskLabel* hueValue = nullptr;
    VeskLabel* saturationLabel = nullptr;
    VeskLabel* saturationValue = nullptr;
    VeskLabel* brightnessLabel = nullptr;
    VeskLabel* brightnessValue = nullptr;
    QSpacerItem* trailingSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
};

VeskHsvViewValuesWidget::VeskHsvViewValuesWidget(QWidget* inParent)
    : VeskFrame(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskHsvViewValuesWidget");
    resize(299, kHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, kHeight);
    // The equal minimum and maximum pin the height at 24 whatever a layout offers, while the width
    // stays free.
    setMaximumSize(QWIDGETSIZE_MAX, kHeight);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setCornerShapes(CornerShapeRoundFull);

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), spacing(6), margins(4, 0, 4, 0),
        form.leadingSpacer,
        make(form.hueLabel, "hueLabel"),
        make(form.hueValue, "hueValue"),
        make(form.saturationLabel, "saturationLabel"),
        make(form.saturationValue, "saturationValue"),
        make(form.brightnessLabel, "brightnessLabel"),
        make(form.brightnessValue, "brightnessValue"),
        form.trailingSpacer,
    }.attachTo(this);
    // clang-format on

    setWindowTitle(tr("VeskHsvViewValuesWidget"));
    form.hueLabel->setText(tr("H:"));
    form.saturationLabel->setText(tr("S:"));
    form.brightnessLabel->setText(tr("B:"));
}

// Defaulted here because unique_ptr needs the complete Form to delete it, and the header only
// declares that type.
VeskHsvViewValuesWidget::~VeskHsvViewValuesWidget() = default;

int VeskHsvViewValuesWidget::hue() const
{
    return mForm->hueValue->text().toInt();
}

void VeskHsvViewValuesWidget::setHue(int inValue)
{
    showNumber(mForm->hueValue, inValue);
}

int VeskHsvViewValuesWidget::saturation() const
{
    return mForm->saturationValue->text().toInt();
}

void VeskHsvViewValuesWidget::setSaturation(int inValue)
{
    showNumber(mForm->saturationValue, inValue);
}

int VeskHsvViewValuesWidget::lightness() const
{
    return mForm->brightnessValue->text().toInt();
}

void VeskHsvViewValuesWidget::setLightness(int inValue)
{
    showNumber(mForm->brightnessValue, inValue);
}

#include "moc_VeskHsvViewValuesWidget.cpp"
