#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QFrame>

/// The frame of a host's drawer panel. It is a class of its own so that forms and findChild() can tell a drawer from
/// any other frame.
class VXWIDGETS_EXPORT VeskDrawer : public QFrame
{
    Q_OBJECT

public:
    explicit VeskDrawer(QWidget* inParent = nullptr);
};
