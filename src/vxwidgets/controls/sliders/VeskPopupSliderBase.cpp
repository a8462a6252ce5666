/*
 * Puts a draggable caption, a number field and a popup button in one strip. The caption stands in
 * for both sliders: the popup's signals are passed on as the caption's, and the caption's range
 * and value are copied to the popup. The field's width follows the numbers it must show, and the
 * size of its digits is agreed with the sibling strips. The popup slider is null until
 * createPopup() has run, which must come before the function from sliderPlacer() is called.
 */
#include <vxwidgets/controls/sliders/VeskPopupSliderBase.h>

#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/popups/VeskPopupButton.h>
#include <vxwidgets/controls/popups/VeskPopupOverflowWidgetBase.h>
#include <vxwidgets/controls/sliders/VeskLabelSlider.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderWidget_p.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QEvent>
#include <QScopedValueRollback>

#include <limits>

namespace {

constexpr int kHeight = 24;
constexpr int kFieldWidth = 32;

int roomForLargerText()
{
    // A modifier of 2 gives 8 more pixels, so the field's usual greatest width becomes 40.
    return 4 * VeskFont::userSelectedFontPointSizeModifier();
}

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
    // A click on the button does not itself take the keyboard focus from the field.
    mPopupButton->setFocusPolicy(Qt::NoFocus);

    mField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mField->setMinimumWidth(roomForLargerText());
    mField->setMaximumSize(kFieldWidth + roomForLargerText(), 20);
    mField->setFocusPolicy(Qt::ClickFocus);
    mField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mField->setBorderStyle(VeskLineEditBase::BorderHighlight);

    // After the field's own fitting, which follows the text too.
    connect(mField, &QLineEdit::textChanged, this, &VeskPopupSliderBase::matchDigitsOfRow);
    // Events of the field now pass through eventFilter(), which uses mField and, by way of the
    // row, the fields of sibling strips.
    mField->installEventFilter(this);
}

bool VeskPopupSliderBase::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inWatched == mField) {
        const QEvent::Type type = inEvent->type();
        // The field's font can change after the numbers are known, as the style polishes it. A filter sees the change
        // before the field takes it for its own, and its polish after.
        if (type == QEvent::Polish)
            fitFieldToNumbers();
        else if (type == QEvent::FontChange)
            QMetaObject::invokeMethod(this, &VeskPopupSliderBase::fitFieldToNumbers, Qt::QueuedConnection);
        // Whatever changes the space or the font can change the size that fits. Setting the agreed
        // size may bring another FontChange here, and the flag in matchDigitsOfRow() stops that
        // round.
        if (type == QEvent::Show || type == QEvent::Resize || type == QEvent::FontChange)
            matchDigitsOfRow();
    }
    // No event is consumed, so the field still handles each one itself.
    return VeskFrame::eventFilter(inWatched, inEvent);
}

void VeskPopupSliderBase::matchDigitsOfRow()
{
    // The flag is shared by all strips, so a change in a sibling's field during matching is
    // stopped too, not just one in this field.
    if (sMatchingRow)
        return;
    const QScopedValueRollback matching(sMatchingRow, true);
    // Only strips with the same direct parent count, hidden ones included. A strip without a
    // parent is matched with itself alone.
    const QList<VeskPopupSliderBase*> row =
        parentWidget() ? parentWidget()->findChildren<VeskPopupSliderBase*>(Qt::FindDirectChildrenOnly)
                       : QList<VeskPopupSliderBase*>{this};
    // Starts above any real size, so the smallest fitting one wins: 11, 9.5 and 11 give all three
    // strips 9.5.
    double size = std::numeric_limits<double>::infinity();
    for (const VeskPopupSliderBase* strip : row)
        size = std::min(size, strip->mField->fittingPointSize());
    for (const VeskPopupSliderBase* strip : row)
        strip->mField->setLargestPointSize(size);
}

void VeskPopupSliderBase::makeRoomFor(const QStringList& inNumbers)
{
    // Kept because the width has to be measured again whenever the field is polished or its font
    // changes.
    mNumbersToShow = inNumbers;
    fitFieldToNumbers();
}

void VeskPopupSliderBase::fitFieldToNumbers()
{
    // A table of steps such as a zoom's holds numbers like 66.67, which the small font of the field cannot show in
    // its width as clear of the left edge as the others stand of the right one.
    const int width = kFieldWidth + roomForLargerText();
    const int needed = mField->widthShowing(mNumbersToShow);
    // With no extra room for larger text, a need of 41 pins the field at 41, as minimum and
    // maximum agree. A need of 28 leaves it free between 0 and 32.
    mField->setMinimumWidth(needed > width ? needed : roomForLargerText());
    mField->setMaximumWidth(std::max(needed, width));
}

void VeskPopupSliderBase::createPopup()
{
    auto* popup = new VeskPopupOverflowWidgetBase(mPopupButton);
    popup->setArrowLocation(VeskArrowPane::ArrowLocationTop);
    mPopupSlider = new VeskPopupSliderWidget(popup);
    // The connection below carries only later changes of the range, so the present one is copied
    // first.
    mPopupSlider->setRange(mHSlider->minimum(), mHSlider->maximum());
    popup->setContentsWidget(mPopupSlider);
    mPopupButton->setPopupWidget(popup);

    connect(mHSlider, &VeskLabelSlider::rangeChanged, mPopupSlider, &VeskPopupSliderWidget::setRange);
    connect(mHSlider, &VeskLabelSlider::valueChanged, mPopupSlider, &VeskPopupSliderWidget::setValue);
    connect(mPopupSlider, &VeskPopupSliderWidget::sliderPressed, mHSlider, &VeskLabelSlider::sliderPressed);
    // Passes the move on without touching the caption's own value, which these connections change
    // only on the popup's valueChanged().
    connect(mPopupSlider, &VeskPopupSliderWidget::sliderMoved, mHSlider, &VeskLabelSlider::sliderMoved);
    connect(mPopupSlider, &VeskPopupSliderWidget::sliderReleased, mHSlider, &VeskLabelSlider::sliderReleased);
    // This closes a circle with the caption's valueChanged() above. It ends at the caption,
    // because QAbstractSlider::setValue() emits nothing for a value it already holds.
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
    // Each widget goes directly before the caption, so adding A and then B gives A, B, caption.
    mMainLayout->insertWidget(mMainLayout->indexOf(mHSlider), inWidget);
}

std::function<void(int)> VeskPopupSliderBase::sliderPlacer() const
{
    // Captures this, so the popup slider is looked up at each call and the function must not
    // outlive the strip. Only the caption is silenced here.
    return [this](int inPosition) {
        mHSlider->setValueAndBlockSignals(inPosition);
        mPopupSlider->setValue(inPosition);
    };
}

#include "moc_VeskPopupSliderBase.cpp"
