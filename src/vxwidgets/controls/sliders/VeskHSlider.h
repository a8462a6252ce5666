#pragma once

#include <vxwidgets/controls/sliders/VeskHSliderBase.h>

/// The horizontal slider of the library's forms, for a value that needs neither a label nor a field.
class VXWIDGETS_EXPORT VeskHSlider : public VeskHSliderBase
{
    Q_OBJECT

public:
    explicit VeskHSlider(QWidget* inParent = nullptr);
};
