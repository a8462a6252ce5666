/*
 * Keeps one triple of hue, saturation and brightness, fed from two sides: the wheel supplies the
 * first two and the slider the third. Each handler stores its own part and emits the whole triple,
 * filling in the rest from what was stored last. setHSV() goes the other way, from the stored
 * values out to the two controls.
 */
#include <vxwidgets/editors/wheels/VeskColorWheelGroupWidget.h>

#include <vxwidgets/controls/sliders/VeskHSlider.h>
#include <vxwidgets/editors/wheels/ColorWheelCaptions_p.h>
#include <vxwidgets/editors/wheels/VeskColorWheelWidget.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QEvent>
#include <QLabel>

namespace {

// Matches VeskColorWheelWidget::setValue(), which maps -100 to 0, 0 to 50 and 100 to 100 percent.
constexpr int kValueRange = 100;

} // namespace

VeskColorWheelGroupWidget::VeskColorWheelGroupWidget(QWidget* inParent)
    : QWidget(inParent)
{
    using namespace Forms;
    setDefaultName(this, "VeskColorWheelGroupWidget");
    resize(179, 334);
    // clang-format off
    Column{name("verticalLayout"), store(mVerticalLayout), margins(0),
        make(mLabel, "label"),
        Row{name("horizontalLayout"), store(mHorizontalLayout),
            make(mWheel, "widget"),
        },
        make(mHSlider, "mHSlider"),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("Form"));
    mLabel->setAlignment(Qt::AlignCenter);
    mLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ColorWheelCaptions::makeBold(mLabel);
    ColorWheelCaptions::highlight(mLabel);
    mHSlider->setRange(-kValueRange, kValueRange);

    connect(mHSlider, &VeskHSlider::valueChanged, this, &VeskColorWheelGroupWidget::handleValueChanged);
    // Shares a handler with valueChanged, so a drag step that raises both signals emits
    // hsvChanged() twice with the same numbers.
    connect(mHSlider, &VeskHSlider::sliderMoved, this, &VeskColorWheelGroupWidget::handleValueChanged);
    connect(mHSlider, &VeskHSlider::sliderReleased, this, &VeskColorWheelGroupWidget::handleValueChangesCompleted);
    connect(mWheel, &VeskColorWheelWidget::hueSaturationChanged, this, &VeskColorWheelGroupWidget::handleHSVChanged);
    connect(mWheel, &VeskColorWheelWidget::hueSaturationChangesCompleted, this,
            &VeskColorWheelGroupWidget::handleHSVChangesCompleted);
    connect(mWheel, &VeskColorWheelWidget::activatedChanged, this, &VeskColorWheelGroupWidget::activatedChanged);
}

VeskColorWheelGroupWidget::~VeskColorWheelGroupWidget()
{
    // QWidget hides the slider after this class is gone, and a hidden slider may still report.
    mHSlider->disconnect(this);
    mWheel->disconnect(this);
}

void VeskColorWheelGroupWidget::setHSV(double inHue, double inSaturation, double inValue)
{
    // Stored before the controls move, because a changed slider value leads into
    // handleValueChanged(), which emits the stored hue and saturation.
    mHue = inHue;
    mSaturation = inSaturation;
    mValue = inValue;
    // Emits nothing by itself, but a wheel without a radius yet keeps the pair and reports it at
    // its first show, through handleHSVChanged().
    mWheel->setHueSaturation(inHue, inSaturation);
    mWheel->setValue(inValue);
    // The cast drops the fraction: for 12.7 the slider gets 12, and if that is a change, its
    // report sets mValue to 12 as well.
    mHSlider->setValue(int(inValue));
}

void VeskColorWheelGroupWidget::setScaleFactor(double inFactor)
{
    mWheel->setScaleFactor(inFactor);
    update();
}

QString VeskColorWheelGroupWidget::title() const
{
    return mLabel->text();
}

void VeskColorWheelGroupWidget::setTitle(const QString& inTitle)
{
    mLabel->setText(inTitle);
}

void VeskColorWheelGroupWidget::changeEvent(QEvent* inEvent)
{
    QWidget::changeEvent(inEvent);
    if (inEvent->type() == QEvent::StyleChange)
        ColorWheelCaptions::highlight(mLabel);
}

// Also runs when the pointer merely enters the wheel, which publishes its current pair then, so a
// report does not imply a change.
void VeskColorWheelGroupWidget::handleHSVChanged(double inHue, double inSaturation)
{
    mHue = inHue;
    mSaturation = inSaturation;
    Q_EMIT hsvChanged(mHue, mSaturation, mValue, false);
}

// A plain click gets here too: the press reports through handleHSVChanged(), the release through
// this.
void VeskColorWheelGroupWidget::handleHSVChangesCompleted(double inHue, double inSaturation)
{
    mHue = inHue;
    mSaturation = inSaturation;
    Q_EMIT hsvChanged(mHue, mSaturation, mValue, true);
}

void VeskColorWheelGroupWidget::handleValueChanged(int inValue)
{
    mValue = inValue;
    // The swatch beside the wheel shows the brightness too.
    mWheel->setValue(inValue);
    Q_EMIT hsvChanged(mHue, mSaturation, mValue, false);
}

void VeskColorWheelGroupWidget::handleValueChangesCompleted()
{
    // The release signal brings no value, so it is read from the slider.
    mValue = mHSlider->value();
    Q_EMIT hsvChanged(mHue, mSaturation, mValue, true);
}

#include "moc_VeskColorWheelGroupWidget.cpp"
