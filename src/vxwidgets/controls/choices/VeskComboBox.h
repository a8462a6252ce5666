#pragma once

#include <vxwidgets/controls/choices/VeskComboBoxBase.h>

/// The combo box of the library's forms. For one with a caption, choose VeskLabeledComboWidget; for a few short
/// choices that should stay in view, VeskSegmentedWidget.
class VXWIDGETS_EXPORT VeskComboBox : public VeskComboBoxBase
{
    Q_OBJECT

public:
    explicit VeskComboBox(QWidget* inParent = nullptr);
};
