#pragma once

#include <vxwidgets/controls/sliders/VeskPopupSliderBase.h>

/// The bare form of a one-line slider with a decimal field, for a host that wires the children itself. Its button opens
/// nothing. For a control that works as it is, choose VeskSteppedPopupSliderDoubleEditWidget.
class VXWIDGETS_EXPORT VeskPopupSliderDoubleEditWidget : public VeskPopupSliderBase
{
    Q_OBJECT

public:
    explicit VeskPopupSliderDoubleEditWidget(QWidget* inParent = nullptr);
};
