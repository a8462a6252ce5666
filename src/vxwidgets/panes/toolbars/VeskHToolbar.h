#pragma once

#include <vxwidgets/panes/toolbars/VeskToolbar.h>

/// A row of buttons with no room between them.
class VXWIDGETS_EXPORT VeskHToolbar : public VeskToolbar
{
    Q_OBJECT

public:
    explicit VeskHToolbar(QWidget* inParent = nullptr);
};
