#pragma once

#include <vxwidgets/controls/fields/VeskDoubleLineEditBase.h>

/// The field of the library's forms for a number with decimals, in the main font.
class VXWIDGETS_EXPORT VeskDoubleLineEdit : public VeskDoubleLineEditBase
{
    Q_OBJECT

public:
    explicit VeskDoubleLineEdit(QWidget* inParent = nullptr);
};
