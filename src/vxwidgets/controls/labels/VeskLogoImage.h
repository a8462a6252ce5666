#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QLabel>

/// The label that shows a product's logo. It is a class of its own so that styles and forms can tell it from other
/// labels; the host gives it its picture.
class VXWIDGETS_EXPORT VeskLogoImage : public QLabel
{
    Q_OBJECT

public:
    explicit VeskLogoImage(QWidget* inParent = nullptr)
        : QLabel(inParent)
    {
    }
};
