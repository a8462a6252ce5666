#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

/// The large shutter button for shooting with a tethered camera.
class VXWIDGETS_EXPORT VeskTakePictureButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskTakePictureButton(QWidget* inParent = nullptr);

protected:
    void paintEvent(QPaintEvent* inEvent) override;

private:
    QIcon mShutter;
};
