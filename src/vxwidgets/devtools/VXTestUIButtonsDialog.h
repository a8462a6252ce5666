#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

#include <memory>

/// Shows the library's buttons, check boxes, labels, composite button widgets, single-purpose tool buttons and label
/// pictures side by side, each in its styles, so that a change to the theme or the style can be judged at a glance.
/// Nothing in the library opens it; a host's developer constructs it and shows it, for example from a debug menu.
///
/// It only builds the form: every control behaves as its own class makes it behave. The dialog takes the size that
/// its contents ask for.
class VXWIDGETS_EXPORT VXTestUIButtonsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VXTestUIButtonsDialog(QWidget* parent = nullptr);
    ~VXTestUIButtonsDialog() override;

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};
