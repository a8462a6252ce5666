#pragma once

#include <vxwidgets/controls/buttons/VeskButtonBase.h>

/// A push button for overlays that float over a photo. Tab does not stop at it.
class VXWIDGETS_EXPORT VeskButtonHUD : public VeskButtonBase
{
    Q_OBJECT

public:
    explicit VeskButtonHUD(QWidget* inParent = nullptr);
};
