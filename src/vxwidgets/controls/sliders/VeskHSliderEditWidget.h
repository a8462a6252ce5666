#pragma once

#include <vxwidgets/controls/sliders/VeskHSliderEditWidgetBase.h>

/// The slider row of the library's panels and dialogs, for a whole number in a range. Where there is only one line of
/// room, as in an option bar, choose VeskPopupSliderEditWidget.
class VXWIDGETS_EXPORT VeskHSliderEditWidget : public VeskHSliderEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskHSliderEditWidget(QWidget* inParent = nullptr);

    /// Makes the labels of some rows equally wide, so that what follows them lines up.
    static void alignLabelsAndSliders(const QList<VeskHSliderEditWidget*>& inRows);
};
