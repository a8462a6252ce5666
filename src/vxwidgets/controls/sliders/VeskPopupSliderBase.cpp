#include <vxwidgets/controls/sliders/VeskPopupSliderBase.h>

#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/popups/VeskPopupButton.h>
#include <vxwidgets/controls/popups/VeskPopupOverflowWidgetBase.h>
#include <vxwidgets/controls/sliders/VeskLabelSlider.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderWidget_p.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QScopedValueRollback>

#include <limits>

namespace {

constexpr int kHeight = 24;

/// Matching a row changes the fonts of its fields, which would ask for the row to be matched again.
bool sMatchingRow = false;

} // namespace

VeskPopupSliderBase::VeskPopupSliderBase(VeskIntLineEdit* inField, QWidget* inParent)
    : VeskFrame(inParent)
    , mField(inField)
{
    Forms::setDefaultName(this, "VeskPopupSliderEditWidget");
    resize(120, kHeight);
    mField->setObjectName("mIntLineEdit");
    buildForm();
}

VeskPopupSliderBase::VeskPopupSliderBase(VeskDoubleLineEdit* inField, QWidget* inParent)
    : VeskFrame(inParent)
    , mField(inField)
{
    Forms::setDefaultName(this, "VeskPopupSliderDoubleEditWidget");
    resize(114, kHeight);
    mField->setObjectName("mDoubleLineEdit");
    buildForm();
}

void VeskPopupSliderBase::buildForm()
{
    using namespace Forms;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(kHeight);
    setFrameStyle(StyledPanel | Sunken);
    setCornerShapes(CornerShapeRoundFull);
    // clang-format off
    Row{name("mainLayout"), store(mMainLayout), margins(12, 0, 12, 0), spacing(6),
        make(mHSlider, "mHSlider").stretched(1),
        make<QWidget>("widget").containing(Row{name("horizontalLayout"), margins(0), spacing(0),
            mField,
            make(mPopupButton, "mPopupButton"),
        }),
    }.attachTo(this);
    // clang-format on

    mHSlider->setMinimumWidth(36);
    mPopupButton->setMaximumSize(16, 20);
    mPopupButton->setFocusPolicy(Qt::NoFocus);

    const int roomForLargerText = 4 * VeskFont::userSelectedFontPointSizeModifier();
    mField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mField->setMinimumWidth(roomForLargerText);
    mField->setMaximumSize(32 + roomForLargerText, 20);
    mField->setFocusPolicy(Qt::ClickFocus);
    mField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mField->setBorderStyle(VeskLineEditBase::BorderHighlight);

    // After the field's own fitting, which follows the text too.
    connect(mField, &QLineEdit::textChanged, this, &VeskPopupSliderBase::matchDigitsOfRow);
    mField->installEventFilter(this);
}

bool VeskPopupSliderBase::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inWatched == mField) {
        const QEvent::Type type = inEvent->type();
        if (type == QEvent::Show || type == QEvent::Resize || type == QEvent::FontChange)
            matchDigitsOfRow();
    }
    return VeskFrame::eventFilter(inWatched, inEvent);
}

void VeskPopupSliderBase::matchDigitsOfRow()
{
    if (sMatchingRow)
        return;
    const QScopedValueRollback matching(sMatchingRow, true);
    const QList<VeskPopupSliderBase*> row =
        parentWidget() ? parentWidget()->findChildren<VeskPopupSliderBase*>(Qt::FindDirectChildrenOnly)
                       : QList<VeskPopupSliderBase*>{this};
    double size = std::numeric_limits<double>::infinity();
    for (const VeskPopupSliderBase* strip : row)
        size = std::min(size, strip->mField->fittingPointSize());
    for (const VeskPopupSliderBase* strip : row)
        strip->mField->setLargestPointSize(size);
}

void VeskPopupSliderBase::createPopup()
{
    auto* popup = new VeskPopupOverflowWidgetBase(mPopupButton);
    popup->setArrowLocation(VeskArrowPane::ArrowLocationTop);
    mPopupSlider = new VeskPopupSliderWidget(popup);
    mPopupSlider->setRange(mHSlider->minimum(), mHSlider->maximum());
    popup->setContentsWidget(mPopupSlider);
    mPopupButton->setPopupWidget(popup);

    connect(mHSlider, &VeskLabelSlider::rangeChanged, mPopupSlider, &VeskPopupSliderWidget::setRange);
    connect(mHSlider, &VeskLabelSlider::valueChanged, mPopupSlider, &VeskPopupSliderWidget::setValue);
    connect(mPopupSlider, &VeskPopupSliderWidget::sliderPressed, mHSlider, &VeskLabelSlider::sliderPressed);
    connect(mPopupSlider, &VeskPopupSliderWidget::sliderMoved, mHSlider, &VeskLabelSlider::sliderMoved);
    connect(mPopupSlider, &VeskPopupSliderWidget::sliderReleased, mHSlider, &VeskLabelSlider::sliderReleased);
    connect(mPopupSlider, &VeskPopupSliderWidget::valueChanged, mHSlider, &VeskLabelSlider::setValue);
}

QString VeskPopupSliderBase::labelText() const
{
    return mHSlider->labelText();
}

void VeskPopupSliderBase::setLabelText(const QString& inText)
{
    mHSlider->setLabelText(inText);
}

void VeskPopupSliderBase::addLeftWidget(QWidget* inWidget)
{
    mMainLayout->insertWidget(mMainLayout->indexOf(mHSlider), inWidget);
}

std::function<void(int)> VeskPopupSliderBase::sliderPlacer() const
{
    return [this](int inPosition) {
        mHSlider->setValueAndBlockSignals(inPosition);
        mPopupSlider->setValue(inPosition);
    };
}

#include "moc_VeskPopupSliderBase.cpp"
