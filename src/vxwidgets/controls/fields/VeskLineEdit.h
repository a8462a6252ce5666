#pragma once

#include <vxwidgets/controls/fields/VeskLineEditBase.h>

/// The single-line text field of the library's forms, in the main font.
class VXWIDGETS_EXPORT VeskLineEdit : public VeskLineEditBase
{
    Q_OBJECT

public:
    explicit VeskLineEdit(QWidget* inParent = nullptr);
};
