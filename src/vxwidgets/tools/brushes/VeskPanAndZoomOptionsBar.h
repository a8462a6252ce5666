#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>

/// The option bar of the pan and zoom tool: an empty row into whose layout() the host puts its zoom controls.
class VXWIDGETS_EXPORT VeskPanAndZoomOptionsBar : public VeskToolOptionsBar
{
    Q_OBJECT

public:
    explicit VeskPanAndZoomOptionsBar(QWidget* inParent = nullptr);
};
