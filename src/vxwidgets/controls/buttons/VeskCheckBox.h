#pragma once

#include <vxwidgets/controls/buttons/VeskCheckBoxBase.h>

/// The check box of the library's forms, in the main font.
class VXWIDGETS_EXPORT VeskCheckBox : public VeskCheckBoxBase
{
    Q_OBJECT

public:
    explicit VeskCheckBox(QWidget* inParent = nullptr);
    explicit VeskCheckBox(const QString& inText, QWidget* inParent = nullptr);
};
