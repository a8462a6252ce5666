#pragma once

#include <vxwidgets/controls/buttons/VeskCheckBoxBase.h>

/// A check box for overlays that float over a photo. Tab does not stop at it.
class VXWIDGETS_EXPORT VeskCheckBoxHUD : public VeskCheckBoxBase
{
    Q_OBJECT

public:
    explicit VeskCheckBoxHUD(QWidget* inParent = nullptr);
};
