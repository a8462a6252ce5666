/*
 * Puts a check box before a slider row and lets the box decide whether the row is enabled. A
 * change of the box goes through onCheckStateChanged(), which switches the row and then tells the
 * outside. Signals of the row are passed on as this widget's own, and the value lives in the row
 * alone, so the setters and getters only forward.
 */
#include <vxwidgets/controls/sliders/VeskCheckboxHSliderEditWidget.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskOnOffCheckBox.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/theme/Forms_p.h>

VeskCheckboxHSliderEditWidget::VeskCheckboxHSliderEditWidget(QWidget* inParent)
    : QWidget(inParent)
{
    buildForm();
    // An unchanged box emits nothing, so the row has to be matched to it by hand once.
    setSliderEditWidgetEnabled(mOnOffCheckBox->isChecked());

    using Self = VeskCheckboxHSliderEditWidget;
    connect(mOnOffCheckBox, &QCheckBox::stateChanged, this, &Self::onCheckStateChanged);
    connect(mHSliderEditWidget, &VeskHSliderEditWidget::sliderPressed, this, &Self::sliderPressed);
    connect(mHSliderEditWidget, &VeskHSliderEditWidget::valueChanging, this, &Self::valueChanging);
    connect(mHSliderEditWidget, &VeskHSliderEditWidget::valueChanged, this, &Self::valueChanged);
    connect(mHSliderEditWidget, &VeskHSliderEditWidget::sliderReleased, this, &Self::sliderReleased);
    connect(mHSliderEditWidget, &VeskHSliderEditWidget::labelDoubleClicked, this, &Self::labelDoubleClicked);
}

// The row is a child and outlives this class's part of the object. Without the disconnect, a late
// valueChanged() would be sent on to an object that is already half destroyed.
VeskCheckboxHSliderEditWidget::~VeskCheckboxHSliderEditWidget()
{
    // The row's field commits its text when it loses the focus, which ~QWidget makes it do.
    mHSliderEditWidget->disconnect(this);
}

void VeskCheckboxHSliderEditWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskCheckboxHSliderEditWidget");
    setWindowTitle(tr("Form"));
    resize(326, 36);
    // clang-format off
    Row{name("horizontalLayout_2"), margins(0), spacing(0),
        make<QWidget>("widget_3").containing(Column{name("verticalLayout_4"), margins(0), spacing(0),
            make(mOnOffCheckBox, "mOnOffCheckBox"),
            spacer(20, 23, QSizePolicy::Minimum, QSizePolicy::Expanding),
        }),
        make(mHSliderEditWidget, "mHSliderEditWidget").aligned(Qt::AlignTop),
    }.attachTo(this);
    // clang-format on
    mOnOffCheckBox->setMaximumWidth(50);
    mHSliderEditWidget->setMinimumWidth(154);
}

void VeskCheckboxHSliderEditWidget::onCheckStateChanged(int inState)
{
    // A partially checked box counts as off. The row is switched before the signal, so listeners
    // find it in its new state.
    setSliderEditWidgetEnabled(inState == Qt::Checked);
    Q_EMIT activeStateChanged(inState == Qt::Checked);
}

void VeskCheckboxHSliderEditWidget::setChecked(bool inChecked)
{
    // Setting the state that the box already has emits nothing, so the row then keeps whatever
    // setSliderEditWidgetEnabled() last gave it.
    mOnOffCheckBox->setChecked(inChecked);
}

void VeskCheckboxHSliderEditWidget::setCheckedAndBlockSignals(bool inChecked)
{
    const VXQtSignalBlocker checkBoxBlocker(mOnOffCheckBox);
    // Disabling the row can take the focus from its field, which then commits its text. This keeps
    // the resulting signals from being passed on.
    const VXQtSignalBlocker rowBlocker(mHSliderEditWidget);
    setChecked(inChecked);
    // With the box blocked, onCheckStateChanged() does not run, so the row has to be switched
    // here.
    setSliderEditWidgetEnabled(inChecked);
}

void VeskCheckboxHSliderEditWidget::setSliderEditWidgetEnabled(bool inEnabled)
{
    mHSliderEditWidget->setEnabled(inEnabled);
}

QString VeskCheckboxHSliderEditWidget::labelText() const
{
    return mHSliderEditWidget->labelText();
}

void VeskCheckboxHSliderEditWidget::setLabelText(const QString& inText)
{
    mHSliderEditWidget->setLabelText(inText);
}

int VeskCheckboxHSliderEditWidget::value() const
{
    return mHSliderEditWidget->value();
}

void VeskCheckboxHSliderEditWidget::setValue(int inValue)
{
    mHSliderEditWidget->setValue(inValue);
}

void VeskCheckboxHSliderEditWidget::setValueAndBlockSignals(int inValue)
{
    mHSliderEditWidget->setValueAndBlockSignals(inValue);
}

void VeskCheckboxHSliderEditWidget::setMinimum(int inMinimum)
{
    mHSliderEditWidget->setMinimum(inMinimum);
}

void VeskCheckboxHSliderEditWidget::setMaximum(int inMaximum)
{
    mHSliderEditWidget->setMaximum(inMaximum);
}

#include "moc_VeskCheckboxHSliderEditWidget.cpp"
