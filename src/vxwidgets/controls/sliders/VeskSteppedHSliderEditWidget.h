#pragma once

#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidgetBase.h>

/// The slider row of the library's forms for a table of whole numbers. Choose it over VeskHSliderEditWidget when the
/// range is wide and the small values must be easy to hit.
class VXWIDGETS_EXPORT VeskSteppedHSliderEditWidget : public VeskSteppedHSliderEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskSteppedHSliderEditWidget(QWidget* inParent = nullptr);

protected:
    VeskSteppedHSliderEditWidget(QWidget* inParent, const int* inValues, int inCount);
};
