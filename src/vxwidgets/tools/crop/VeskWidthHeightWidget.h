#pragma once

#include <vxwidgets/tools/crop/VeskWidthHeightWidgetBase.h>

/// The width and height fields that hosts place; all their behaviour is in VeskWidthHeightWidgetBase.
class VXWIDGETS_EXPORT VeskWidthHeightWidget : public VeskWidthHeightWidgetBase
{
    Q_OBJECT

public:
    explicit VeskWidthHeightWidget(QWidget* inParent = nullptr);
};
