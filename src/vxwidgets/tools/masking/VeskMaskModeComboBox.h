#pragma once

#include <vxwidgets/controls/choices/VeskComboBoxBase.h>
#include <vxwidgets/tools/base/VXPreviewContentMode.h>

/// A combo box of the ways in which the canvas can show a mask: None, Overlay, White, Dark and Grayscale. It reports
/// the mode under the pointer while its list is open, so that the host can preview it, and the mode chosen. Forms use
/// VeskMaskModeComboBox.
class VXWIDGETS_EXPORT VeskMaskModeComboBoxBase : public VeskComboBoxBase
{
    Q_OBJECT

public:
    explicit VeskMaskModeComboBoxBase(QWidget* inParent = nullptr);

    /// 0 while there is no current item.
    VXPreviewContentMode currentValue() const;
    void setValueAndBlockSignals(VXPreviewContentMode inMaskMode);

public Q_SLOTS:
    /// A mode that the combo does not offer leaves it without a current item.
    void setValue(VXPreviewContentMode maskMode);

Q_SIGNALS:
    void maskModeChanging(VXPreviewContentMode maskMode);
    void maskModeChanged(VXPreviewContentMode maskMode);

private Q_SLOTS:
    void onIndexChanging(int index);
    void onIndexChanged(int index);

private:
    VXPreviewContentMode maskModeFromIndex(int inIndex) const;
};

/// The mask mode combo box in the main font.
class VXWIDGETS_EXPORT VeskMaskModeComboBox : public VeskMaskModeComboBoxBase
{
    Q_OBJECT

public:
    explicit VeskMaskModeComboBox(QWidget* inParent = nullptr);
};
