#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QScrollArea>

/// A frameless scroll area that comes with an empty, resizable widget(): give that a layout and fill it.
class VXWIDGETS_EXPORT VeskScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit VeskScrollArea(QWidget* inParent = nullptr);
};
