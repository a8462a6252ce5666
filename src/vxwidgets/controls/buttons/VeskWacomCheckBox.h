#pragma once

#include <vxwidgets/controls/buttons/VeskCheckBoxBase.h>

/// The small check box, without a label, that puts a brush setting under the control of pen pressure.
class VXWIDGETS_EXPORT VeskWacomCheckBox : public VeskCheckBoxBase
{
    Q_OBJECT

public:
    explicit VeskWacomCheckBox(QWidget* inParent = nullptr);

protected:
    bool hitButton(const QPoint& inPosition) const override { return rect().contains(inPosition); }
};
