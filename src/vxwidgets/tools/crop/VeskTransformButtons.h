#pragma once

#include <vxwidgets/tools/crop/VeskTransformButtonsBase.h>

/// The row of rotate, flip and fill buttons that hosts place; all its behaviour is in VeskTransformButtonsBase.
class VXWIDGETS_EXPORT VeskTransformButtons : public VeskTransformButtonsBase
{
    Q_OBJECT

public:
    explicit VeskTransformButtons(QWidget* inParent = nullptr);
};
