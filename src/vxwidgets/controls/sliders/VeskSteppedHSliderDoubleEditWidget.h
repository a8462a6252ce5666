#pragma once

#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidgetBase.h>

/// The slider row of the library's forms for a number with decimals, which moves through a table of values.
class VXWIDGETS_EXPORT VeskSteppedHSliderDoubleEditWidget : public VeskSteppedHSliderDoubleEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskSteppedHSliderDoubleEditWidget(QWidget* inParent = nullptr);
};
