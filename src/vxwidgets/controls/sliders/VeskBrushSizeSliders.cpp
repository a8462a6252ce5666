/*
 * Feeds one shared table of sizes to two kinds of slider and finds the neighbours of a size in it.
 * The row takes the table whole, while the popup slider rebuilds its own steps from two bounds
 * whenever one of them is set. The lookups are binary searches, so the table has to ascend.
 */
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>

#include <vxwidgets/theme/VXWidgetUtils.h>

#include <algorithm>

namespace {

const std::vector<int>& kSizes = VXWidgetUtils::kStandardBrushSizeValues;

} // namespace

VeskBrushSizeHSliderEditWidgetBase::VeskBrushSizeHSliderEditWidgetBase(QWidget* inParent)
    : VeskSteppedHSliderEditWidgetBase(inParent, kSizes.data(), int(kSizes.size()))
{
}

void VeskBrushSizeHSliderEditWidgetBase::useStandardBrushSizes()
{
    // Read before the table is replaced, which moves the value to the first step.
    const int size = value();
    setSteppedValues(kSizes.data(), int(kSizes.size()));
    setValue(size);
}

int VeskBrushSizeHSliderEditWidgetBase::nextBrushSizeIncremented(int inSize)
{
    // The first size strictly above inSize: between neighbours 10 and 20, both 10 and 15 give 20.
    const auto larger = std::ranges::upper_bound(kSizes, inSize);
    return larger == kSizes.end() ? kSizes.back() : *larger;
}

int VeskBrushSizeHSliderEditWidgetBase::nextBrushSizeDecremented(int inSize)
{
    // The entry before the first one that is not below inSize: both 20 and 15 give 10.
    const auto notSmaller = std::ranges::lower_bound(kSizes, inSize);
    return notSmaller == kSizes.begin() ? kSizes.front() : *std::prev(notSmaller);
}

VeskBrushSizeHSliderEditWidget::VeskBrushSizeHSliderEditWidget(QWidget* inParent)
    : VeskBrushSizeHSliderEditWidgetBase(inParent)
{
}

VeskBrushSizePopupSliderEditWidget::VeskBrushSizePopupSliderEditWidget(QWidget* inParent)
    : VeskSteppedPopupSliderEditWidget(inParent, kSizes.data(), int(kSizes.size()))
    , mMinimumBrushSize(kSizes.front())
    , mMaximumBrushSize(kSizes.back())
{
}

void VeskBrushSizePopupSliderEditWidget::setMinimumBrushSize(int inSize)
{
    // The other bound limits this one. While the maximum is 100, a minimum of 200 becomes 100, so
    // raise the maximum first.
    mMinimumBrushSize = std::clamp(inSize, kSizes.front(), mMaximumBrushSize);
    updateBrushSizeValues();
}

void VeskBrushSizePopupSliderEditWidget::setMaximumBrushSize(int inSize)
{
    mMaximumBrushSize = std::clamp(inSize, mMinimumBrushSize, kSizes.back());
    updateBrushSizeValues();
}

void VeskBrushSizePopupSliderEditWidget::useStandardBrushSizes()
{
    mMinimumBrushSize = kSizes.front();
    mMaximumBrushSize = kSizes.back();
    updateBrushSizeValues();
}

int VeskBrushSizePopupSliderEditWidget::nextBrushSizeIncremented(int inSize)
{
    return VeskBrushSizeHSliderEditWidgetBase::nextBrushSizeIncremented(inSize);
}

int VeskBrushSizePopupSliderEditWidget::nextBrushSizeDecremented(int inSize)
{
    return VeskBrushSizeHSliderEditWidgetBase::nextBrushSizeDecremented(inSize);
}

void VeskBrushSizePopupSliderEditWidget::updateBrushSizeValues()
{
    QList<int> steps{mMinimumBrushSize};
    // Bounds of 12 and 35 around standard sizes 20 and 30 give 12, 20, 30, 35. The min() makes the
    // maximum the last step, which also ends the loop.
    while (steps.last() < mMaximumBrushSize)
        steps.append(std::min(nextBrushSizeIncremented(steps.last()), mMaximumBrushSize));

    const int size = std::clamp(value(), mMinimumBrushSize, mMaximumBrushSize);
    setSteppedValues(steps, int(steps.size()));
    setValue(size);
}

#include "moc_VeskBrushSizeSliders.cpp"
