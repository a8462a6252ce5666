#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QToolButton>

/// The button between a width and a height field. It is a class of its own so that styles and forms can tell it from
/// other tool buttons; the host gives it its icon.
class VXWIDGETS_EXPORT VeskSwapDimensionsButton : public QToolButton
{
    Q_OBJECT

public:
    using QToolButton::QToolButton;
};
