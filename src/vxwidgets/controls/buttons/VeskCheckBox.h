#pragma once

#include <vxwidgets/controls/buttons/VeskCheckBoxBase.h>

/// The check box of the library's forms, in the main font.
///
/// For a toggle switch, set `setPresentationMode(VeskCheckBox::SwitchMode)`. VeskOnOffCheckBox, despite its name, is no
/// switch: it draws the same plain box, and is kept under that name because hosts call it.
class VXWIDGETS_EXPORT VeskCheckBox : public VeskCheckBoxBase
{
    Q_OBJECT

public:
    explicit VeskCheckBox(QWidget* inParent = nullptr);
    explicit VeskCheckBox(const QString& inText, QWidget* inParent = nullptr);
};
