#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

/// An empty window that closes, as a menu does, on a click outside it. Choose it for a pop-up that holds controls.
class VXWIDGETS_EXPORT VeskPopupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskPopupWidget(QWidget* inParent = nullptr);
};
