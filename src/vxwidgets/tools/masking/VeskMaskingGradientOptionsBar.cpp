/*
 * Keeps the gradient's shape as a single value and works out Invert and Reflect from a table of
 * flags. A toggled check box goes to setInverted() or setReflected(), which look up the current
 * shape's flags, change one and find the shape that has the result; changeShape() then stores it
 * and emits the change. Setting the shape from outside runs the other way, from the stored value
 * to the check boxes. The remaining controls are forwarded to the bar's own signals.
 */
#include <vxwidgets/tools/masking/VeskMaskingGradientOptionsBar.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/tools/base/ToolBarRows_p.h>

#include <algorithm>

namespace {

/// What each shape is made of. Inverting or reflecting a shape looks for the one that differs in that alone.
struct ShapeTraits
{
    VXPreviewGradientShape shape;
    bool linear;
    bool inverted;
    bool reflected;
};

// Each combination of flags appears once, which shapeWith() relies on because it returns the first
// match. There is no row that is reflected without being linear, so Center and Edges have no
// reflected counterpart.
constexpr ShapeTraits kShapes[] = {
    {VXPreviewGradientShapeCenter, false, false, false},  {VXPreviewGradientShapeEdges, false, true, false},
    {VXPreviewGradientShapeLinear, true, false, false},   {VXPreviewGradientShapeLinearInverted, true, true, false},
    {VXPreviewGradientShapeReflected, true, false, true}, {VXPreviewGradientShapeReflectedInverted, true, true, true},
};

/// Null for a value that is no shape.
const ShapeTraits* traitsOf(VXPreviewGradientShape inShape)
{
    // Searches by the shape field alone. The pointer returned leads into the constant table, so it
    // stays valid and the caller must not delete it.
    const auto found = std::ranges::find(kShapes, inShape, &ShapeTraits::shape);
    return found == std::end(kShapes) ? nullptr : &*found;
}

// The reverse lookup: linear and inverted but not reflected gives
// VXPreviewGradientShapeLinearInverted. A combination without a row, such as reflected but not
// linear, gives 0, which changeShape() ignores.
VXPreviewGradientShape shapeWith(bool inLinear, bool inInverted, bool inReflected)
{
    for (const ShapeTraits& traits : kShapes)
        if (traits.linear == inLinear && traits.inverted == inInverted && traits.reflected == inReflected)
            return traits.shape;
    return VXPreviewGradientShape(0);
}

} // namespace

VeskMaskingGradientOptionsBar::VeskMaskingGradientOptionsBar(bool inLinear, QWidget* inParent)
    : VeskToolOptionsBar(inParent)
    , mGradientShape(inLinear ? VXPreviewGradientShapeLinear : VXPreviewGradientShapeCenter)
{
    // Creates the controls, so it has to come before everything below that uses their pointers.
    buildForm();
    setTabFocusChildrenOnly(true);
    mAddButton->setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/ToolButtons/TOBPlus.png")));
    mAddButton->setBackgroundStyle(VeskToolButton::BackgroundStyleTobButton);
    mDeleteButton->setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/ToolButtons/TOBMinus.png")));
    mDeleteButton->setBackgroundStyle(VeskToolButton::BackgroundStyleTobButton);
    mResetButton->setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/ToolButtons/TOBReset.png")));
    // The button keeps its own background style, but Reset wears the disc that it has in the other bars.
    mResetButton->setBackgroundButtonRole(VeskPalette::TobButtonBackground);

    using Bar = VeskMaskingGradientOptionsBar;
    connect(mInvertCheckbox, &QAbstractButton::toggled, this, &Bar::setInverted);
    // isLinear() reads the shape set in the initialiser list. The choice is made once: giving the
    // bar a shape of the other kind later neither shows nor connects Reflect.
    if (isLinear())
        connect(mReflectCheckbox, &QAbstractButton::toggled, this, &Bar::setReflected);
    else
        mReflectCheckbox->hide();
    ToolBarRows::forwardSlider(mOpacityWidget, this, &Bar::opacityChangingSignal, &Bar::opacityChangedSignal);
    connect(mOpacityWidget, &VeskPopupSliderEditWidget::sliderReleased, this, &Bar::opacitySliderReleasedSignal);
    connect(mAddButton, &QAbstractButton::clicked, this, &Bar::addGradientSignal);
    connect(mDeleteButton, &QAbstractButton::clicked, this, &Bar::deleteGradientSignal);
    mAddButton->hide();
    mDeleteButton->hide();
    connect(mResetButton, &QAbstractButton::clicked, this, &Bar::resetClickedSignal);

    mColorRangeValueWidget->setMinimum(1);
    mColorRangeValueWidget->setMaximum(100);
    mColorRangeValueWidget->addLeftWidget(mColorRangeCheckbox);
    // The check box and slider of the colour range stay out of sight until
    // setIsColorRangeWidgetVisible(true).
    mColorRangeWidgets->hide();
    ToolBarRows::forwardCheckState(mColorRangeCheckbox, this, &Bar::colorRangeMaskEnabledChangedSignal);
    ToolBarRows::forwardSlider(mColorRangeValueWidget, this, &Bar::colorRangeMaskValueChangingSignal,
                               &Bar::colorRangeMaskValueChangedSignal);
    connect(mColorRangeValueWidget, &VeskPopupSliderEditWidget::sliderReleased, this,
            &Bar::colorRangeMaskValuerReleasedSignal);
    mReset.attach(mResetButton);
}

// The child widgets are destroyed by the base class, after this class's own members are gone.
// Cutting their connections first keeps a late signal from reaching a slot of a partly destroyed
// bar. In a radial bar Reflect was not connected above, and disconnect() then merely returns
// false.
VeskMaskingGradientOptionsBar::~VeskMaskingGradientOptionsBar()
{
    for (QObject* sender :
         std::initializer_list<QObject*>{mInvertCheckbox, mReflectCheckbox, mOpacityWidget, mAddButton, mDeleteButton,
                                         mResetButton, mColorRangeCheckbox, mColorRangeValueWidget})
        sender->disconnect(this);
}

void VeskMaskingGradientOptionsBar::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskMaskingGradientOptionsBar");
    resize(1231, 36);
    setAutoFillBackground(false);
    // clang-format off
    Row{name("horizontalLayout_3"), spacing(4), margins(0),
        make(mOpacityWidget, "mOpacityWidget"),
        make(mInvertCheckbox, "mInvertCheckbox", tr("Invert")),
        make(mReflectCheckbox, "mReflectCheckbox", tr("Reflect")),
        make(mShowMaskWhileAdjustingCheckbox, "mShowMaskWhileAdjustingCheckbox", tr("Show Mask While Adjusting")),
        make(mColorRangeWidgets, "mColorRangeWidgets").containing(
            Row{name("horizontalLayout_4"), spacing(4), margins(0),
                make(mColorRangeCheckbox, "mColorRangeCheckbox"),
                make(mColorRangeValueWidget, "mColorRangeValueWidget"),
            }),
        make(mAddButton, "mAddButton"),
        make(mDeleteButton, "mDeleteButton"),
        Item(spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum)).stretched(1),
        make(mRightSideButtons, "mRightSideButtons").containing(
            Row{name("horizontalLayout"), spacing(4), margins(0),
                make(mResetButton, "mResetButton"),
            }),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("MaskingGradientOptionsBar"));

    ToolBarRows::setUpSlider(mOpacityWidget, tr("Opacity"), tr("Adjust the opacity or strength of the gradient mask"));
    mColorRangeCheckbox->setMinimumSize(0, 22);
    mColorRangeValueWidget->setLabelText(tr("Color Range"));
    // This runs before the constructor connects the slider, so the bar does not report the
    // starting value.
    mColorRangeValueWidget->setValue(100);
}

void VeskMaskingGradientOptionsBar::changeShape(VXPreviewGradientShape inShape)
{
    // 0 means that no shape fits the requested flags. An unchanged shape is dropped too, so
    // setting the same state twice emits once at most.
    if (inShape == 0 || inShape == mGradientShape)
        return;
    // Stored before the signal goes out, so a slot that calls isInverted() or isReflected() sees
    // the new shape.
    mGradientShape = inShape;
    Q_EMIT gradientShapeChangingSignal(mGradientShape);
}

// Changes the inverted flag and keeps the other two. From VXPreviewGradientShapeReflected (linear,
// reflected), true leads to VXPreviewGradientShapeReflectedInverted, and false finds the same
// shape again and emits nothing.
void VeskMaskingGradientOptionsBar::setInverted(bool inverted)
{
    if (const ShapeTraits* traits = traitsOf(mGradientShape))
        changeShape(shapeWith(traits->linear, inverted, traits->reflected));
}

// Works for linear shapes only; with Center or Edges the call does nothing. From
// VXPreviewGradientShapeLinearInverted, true leads to VXPreviewGradientShapeReflectedInverted,
// since the inverted flag is carried over.
void VeskMaskingGradientOptionsBar::setReflected(bool reflected)
{
    if (const ShapeTraits* traits = traitsOf(mGradientShape); traits && traits->linear)
        changeShape(shapeWith(true, traits->inverted, reflected));
}

// Emits even though the shape is unchanged, which changeShape() would not do.
void VeskMaskingGradientOptionsBar::reEmitGradientShape()
{
    Q_EMIT gradientShapeChangingSignal(mGradientShape);
}

void VeskMaskingGradientOptionsBar::setGradientShapeAndBlockSignals(VXPreviewGradientShape inShape)
{
    // Must be stored first, because isInverted() and isReflected() below read it. The value is not
    // checked: one outside the table clears both check boxes, and toggling them then changes
    // nothing until a known shape is set.
    mGradientShape = inShape;
    const VXQtSignalBlocker invertBlocker(mInvertCheckbox);
    const VXQtSignalBlocker reflectBlocker(mReflectCheckbox);
    mInvertCheckbox->setChecked(isInverted());
    mReflectCheckbox->setChecked(isReflected());
}

// Like the two queries after it, answers false when the stored value is not in the table.
bool VeskMaskingGradientOptionsBar::isInverted() const
{
    const ShapeTraits* traits = traitsOf(mGradientShape);
    return traits && traits->inverted;
}

bool VeskMaskingGradientOptionsBar::isLinear() const
{
    const ShapeTraits* traits = traitsOf(mGradientShape);
    return traits && traits->linear;
}

bool VeskMaskingGradientOptionsBar::isReflected() const
{
    const ShapeTraits* traits = traitsOf(mGradientShape);
    return traits && traits->reflected;
}

// With its signals blocked the check box does not call setInverted(), so the stored shape and
// isInverted() stay as they were.
void VeskMaskingGradientOptionsBar::toggleInvertedCheckbox()
{
    const VXQtSignalBlocker blocker(mInvertCheckbox);
    mInvertCheckbox->toggle();
}

// Leaves the slider's signals on, unlike setOpacityAndBlockSignals(), so a change made here can be
// reported like one made by the user.
void VeskMaskingGradientOptionsBar::setOpacity(int brushOpacity)
{
    mOpacityWidget->setValue(brushOpacity);
}

void VeskMaskingGradientOptionsBar::setOpacityAndBlockSignals(int inOpacity)
{
    mOpacityWidget->setValueAndBlockSignals(inOpacity);
}

void VeskMaskingGradientOptionsBar::setColorRangeMaskCheckedAndBlockSignals(bool inChecked)
{
    mColorRangeCheckbox->blockSignals(true);
    mColorRangeCheckbox->setChecked(inChecked);
    mColorRangeCheckbox->blockSignals(false);
}

void VeskMaskingGradientOptionsBar::setColorRangeMaskValueAndBlockSignals(int inValue)
{
    mColorRangeValueWidget->setValueAndBlockSignals(inValue);
}

void VeskMaskingGradientOptionsBar::setIsColorRangeWidgetVisible(bool inVisible)
{
    mColorRangeWidgets->setVisible(inVisible);
}

void VeskMaskingGradientOptionsBar::setResetButtonToolTip(const QString& inToolTip)
{
    mResetButton->setToolTip(inToolTip);
}

// Goes through mReset, which the constructor attached to the button.
void VeskMaskingGradientOptionsBar::resetResetButtonToolTip()
{
    mReset.resetToolTip();
}

#include "moc_VeskMaskingGradientOptionsBar.cpp"
