#pragma once

#include <vxwidgets/controls/choices/VeskComboBox.h>

/// The editable list of point sizes of the text tool. It takes only digits, keeps its keys while text is edited, and
/// turns a typed number into an entry such as "18pt", whose item data is the number.
class VXWIDGETS_EXPORT VeskTextSizeComboBox : public VeskComboBox
{
    Q_OBJECT

public:
    explicit VeskTextSizeComboBox(QWidget* inParent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* inEvent) override;

private Q_SLOTS:
    void onEditingFinished();
    void onCurrentTextChangedSlot(const QString&) {}
};
