#pragma once

#include <vxwidgets/controls/fields/VeskIntLineEditBase.h>

/// The field of the library's forms for a whole number, in the main font.
class VXWIDGETS_EXPORT VeskIntLineEdit : public VeskIntLineEditBase
{
    Q_OBJECT

public:
    explicit VeskIntLineEdit(QWidget* inParent = nullptr);
};
