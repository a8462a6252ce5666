#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QComboBox>

/// The category choice of the preset dialogs: a combo box that ignores the mouse wheel, so that scrolling over a dialog
/// never changes the chosen category by accident. Keys and clicks work as in any combo box.
class VXWIDGETS_EXPORT VeskPresetComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit VeskPresetComboBox(QWidget* inParent = nullptr);

protected:
    /// Takes the turn without acting on it, so that it does not scroll an enclosing area either.
    void wheelEvent(QWheelEvent* inEvent) override;
};
