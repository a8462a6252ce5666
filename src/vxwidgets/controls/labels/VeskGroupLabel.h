#pragma once

#include <vxwidgets/controls/labels/VeskLabel.h>

/// The heading of a group of controls, in the large font.
class VXWIDGETS_EXPORT VeskGroupLabel : public VeskLabel
{
    Q_OBJECT

public:
    explicit VeskGroupLabel(QWidget* inParent = nullptr);
};
