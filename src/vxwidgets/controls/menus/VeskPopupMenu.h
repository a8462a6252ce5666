#pragma once

#include <vxwidgets/controls/menus/VeskMenu.h>

/// A VeskMenu that hosts and styles can recognise as a pop-up by its class name.
class VXWIDGETS_EXPORT VeskPopupMenu : public VeskMenu
{
    Q_OBJECT

public:
    explicit VeskPopupMenu(QWidget* inParent = nullptr);
};
