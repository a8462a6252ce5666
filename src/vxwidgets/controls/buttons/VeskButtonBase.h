#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QPushButton>

/// What the library's push buttons share: the main font, and letting the mouse through while disabled.
/// Forms use VeskButton.
class VXWIDGETS_EXPORT VeskButtonBase : public QPushButton
{
    Q_OBJECT

public:
    explicit VeskButtonBase(QWidget* inParent = nullptr);

protected:
    void changeEvent(QEvent* inEvent) override;
};
