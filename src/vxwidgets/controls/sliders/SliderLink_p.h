#pragma once

#include <vxwidgets/controls/fields/VeskDoubleLineEditBase.h>
#include <vxwidgets/controls/fields/VeskIntLineEditBase.h>

#include <QAbstractSlider>

#include <functional>
#include <optional>

/// Keeps a slider and a number field on one value, and emits valueChanging() and valueChanged() for the composite that
/// holds them. The field has the value. The slider's position is that value in whole units or, once there is a table of
/// steps, an index into the table.
///
/// It is a QObject so that its connections end before the composite's children do: a field that dies with the focus
/// still commits its text.
template <typename Number>
class SliderLink : public QObject
{
public:
    using Field = std::conditional_t<std::is_integral_v<Number>, VeskIntLineEditBase, VeskDoubleLineEditBase>;

    /// inPlaceSlider moves the slider, and any other that mirrors it, without a signal.
    template <typename Owner>
    SliderLink(Owner* inOwner, Field* inField, QAbstractSlider* inSlider, std::function<void(int)> inPlaceSlider)
        : mField(inField)
        , mSlider(inSlider)
        , mPlaceSlider(std::move(inPlaceSlider))
        , mReportChanging([inOwner](Number inValue) { Q_EMIT inOwner->valueChanging(inValue); })
        , mReportChanged([inOwner](Number inValue) { Q_EMIT inOwner->valueChanged(inValue); })
    {
        connectControls();
    }

    Number value() const { return mField->value(); }
    void setValue(Number inValue);

    /// For a link without steps.
    void setMinimum(Number inMinimum);
    void setMaximum(Number inMaximum);

    const QList<Number>& steps() const { return mSteps; }
    /// Goes to the first step. An empty table is ignored, and an integer field has no use for decimals.
    void setSteps(const QList<Number>& inSteps, int inDecimals = 0);
    /// With steps, the last one that is not above the value, or -1.
    int positionOf(Number inValue) const;

    /// Makes a typed value that leaves the slider on its step go unreported.
    void ignoreChangesWithinStep() { mReportsWithinStep = false; }

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    void connectControls();
    void followSlider(int inPosition);
    void followField(Number inValue);
    void finishDrag();
    Number valueAt(int inPosition) const;
    bool isNews(Number inValue) const;
    Number asShown(Number inValue) const;

    Field* mField;
    QAbstractSlider* mSlider;
    std::function<void(int)> mPlaceSlider;
    std::function<void(Number)> mReportChanging;
    std::function<void(Number)> mReportChanged;
    QList<Number> mSteps;
    /// The value apart from any typing that is going on.
    std::optional<Number> mSettledValue;
    std::optional<Number> mValueAtPress;
    bool mReportsWithinStep = true;
};

extern template class SliderLink<int>;
extern template class SliderLink<double>;
