#pragma once

#include <vxwidgets/panes/windows/VeskHUDTool.h>

class QPushButton;
class VeskCheckBox;

/// The floating panel of the portrait retouch tool: a text from the host, an "Include Teeth" switch and OK. It
/// stores nothing and has no signals: the host connects to its controls and keeps the switch's state itself.
class VXWIDGETS_EXPORT VeskPortraitHUD : public VeskHUDTool
{
    Q_OBJECT

public:
    explicit VeskPortraitHUD(QWidget* inParent = nullptr);
    ~VeskPortraitHUD() override;

    QPushButton* doneButton() const;
    VeskCheckBox* enhanceTeethCheckBox() const;
    /// The text stays on one line; the panel widens for a long one.
    void setText(const QString& inText);

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};
