#pragma once

#include <vxwidgets/panes/windows/VeskHUDTool.h>

class QPushButton;
class VeskCheckBoxHUD;

/// The floating panel that explains the Keep and Drop strokes of the second quick mask tool, with Apply, Done and
/// "Do not show". It stores nothing and has no signals: the host connects to its controls, and keeps the user's
/// choice of not showing it where it keeps its preferences.
class VXWIDGETS_EXPORT VeskQuickMaskHUD : public VeskHUDTool
{
    Q_OBJECT

public:
    explicit VeskQuickMaskHUD(QWidget* inParent = nullptr);
    ~VeskQuickMaskHUD() override;

    QPushButton* applyButton() const;
    QPushButton* doneButton() const;
    VeskCheckBoxHUD* dontShowHUDButton() const;
    void setText(const QString& inText);

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};
