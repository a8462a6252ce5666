#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QRadioButton>

/// The radio button of the library's forms. The style gives it its look; it behaves exactly like QRadioButton.
class VXWIDGETS_EXPORT VeskRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit VeskRadioButton(QWidget* inParent = nullptr);
};
