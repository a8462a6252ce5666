#include <vxwidgets/controls/sliders/SliderLink_p.h>

#include <vxwidgets/controls/fields/NumberSupport_p.h>

template <typename Number>
void SliderLink<Number>::connectControls()
{
    connect(mSlider, &QAbstractSlider::sliderPressed, this, [this] { mValueAtPress = value(); });
    connect(mSlider, &QAbstractSlider::sliderMoved, this, &SliderLink::followSlider);
    connect(mSlider, &QAbstractSlider::sliderReleased, this, &SliderLink::finishDrag);
    connect(mSlider, &QAbstractSlider::valueChanged, this, [this](int inPosition) {
        followSlider(inPosition);
        mReportChanged(value());
    });
    connect(mField, &Field::valueChanged, this, &SliderLink::followField);
    if constexpr (std::is_floating_point_v<Number>)
        mField->installEventFilter(this);
}

template <typename Number>
void SliderLink<Number>::setValue(Number inValue)
{
    mField->setValue(inValue);
    mSettledValue = value();
    mPlaceSlider(positionOf(value()));
}

template <typename Number>
void SliderLink<Number>::setMinimum(Number inMinimum)
{
    // The field goes first, so that it can show the value to which the new range pushes the slider.
    mField->setMinimum(inMinimum);
    mField->setMaximum(std::max(inMinimum, mField->maximum()));
    mSlider->setMinimum(NumberSupport::saturated(inMinimum));
}

template <typename Number>
void SliderLink<Number>::setMaximum(Number inMaximum)
{
    mField->setMaximum(inMaximum);
    mField->setMinimum(std::min(inMaximum, mField->minimum()));
    mSlider->setMaximum(NumberSupport::saturated(inMaximum));
}

template <typename Number>
void SliderLink<Number>::setSteps(const QList<Number>& inSteps, [[maybe_unused]] int inDecimals)
{
    if (inSteps.isEmpty())
        return;
    mSteps = inSteps;
    if constexpr (std::is_floating_point_v<Number>)
        mField->setDecimals(inDecimals);
    mField->setMinimum(asShown(mSteps.first()));
    mField->setMaximum(asShown(mSteps.last()));

    // A range that shrank under the handle would push it, and report a step that nobody chose.
    const int lastIndex = int(mSteps.size()) - 1;
    mSlider->setRange(0, std::max(lastIndex, mSlider->value()));
    setValue(mField->minimum());
    mSlider->setMaximum(lastIndex);
}

template <typename Number>
int SliderLink<Number>::positionOf(Number inValue) const
{
    if (mSteps.isEmpty())
        return NumberSupport::saturated(asShown(inValue));
    const Number shown = asShown(inValue);
    const auto step =
        std::find_if(mSteps.crbegin(), mSteps.crend(), [&](Number inStep) { return asShown(inStep) <= shown; });
    return int(mSteps.crend() - step) - 1;
}

template <typename Number>
Number SliderLink<Number>::valueAt(int inPosition) const
{
    if (mSteps.isEmpty())
        return NumberSupport::bounded(Number(inPosition), mField->minimum(), mField->maximum());
    return mSteps.value(inPosition, mSteps.last());
}

template <typename Number>
void SliderLink<Number>::followSlider(int inPosition)
{
    const Number target = valueAt(inPosition);
    // A slider in whole units knows nothing of the decimals, and a mere click on its handle must not cost them.
    const bool shown = mSteps.isEmpty() ? positionOf(value()) == inPosition : value() == asShown(target);
    if (shown && mField->hasAcceptableInput())
        return;
    mField->setValueAndBlockSignals(target);
    mSettledValue = value();
    // Receivers may take their time, and the handle should not lag behind the pointer meanwhile.
    mSlider->repaint();
    mReportChanging(target);
}

template <typename Number>
void SliderLink<Number>::followField(Number inValue)
{
    const int position = positionOf(inValue);
    if (position < 0 && !mSteps.isEmpty()) {
        mSlider->setValue(0);
        return;
    }
    const bool report = isNews(inValue);
    mSettledValue = value();
    mPlaceSlider(position);
    if (report)
        mReportChanged(inValue);
}

template <typename Number>
bool SliderLink<Number>::isNews(Number inValue) const
{
    if (mSteps.isEmpty())
        return inValue != mSlider->value() || inValue != mSettledValue;
    return mReportsWithinStep || positionOf(inValue) != mSlider->value();
}

template <typename Number>
void SliderLink<Number>::finishDrag()
{
    // A drag from between two steps that ends on the lower of them changes the value, yet the slider sees no change.
    const Number atPress = std::exchange(mValueAtPress, std::nullopt).value_or(value());
    if (!mSteps.isEmpty() && atPress != value() && positionOf(atPress) == positionOf(value()))
        mReportChanged(value());
}

template <typename Number>
Number SliderLink<Number>::asShown(Number inValue) const
{
    if constexpr (std::is_floating_point_v<Number>)
        return NumberSupport::cutToDecimals(inValue, mField->decimals());
    else
        return inValue;
}

template <typename Number>
bool SliderLink<Number>::eventFilter(QObject*, QEvent* inEvent)
{
    // A decimal field may be left empty, but one beside a slider always stands for a value.
    if (inEvent->type() == QEvent::FocusOut && mField->text().isEmpty() && mSettledValue)
        mField->setValueAndBlockSignals(*mSettledValue);
    return false;
}

template class SliderLink<int>;
template class SliderLink<double>;
