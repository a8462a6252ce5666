#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>

#include <memory>

class VeskColorButton;
class VeskHamburgerMenuToolButton;
class VeskMenu;

/// The strip that accompanies the edit-colour wheel: a switch for a colour point, the colour before and after the
/// adjustment side by side, the point's numbers and a menu button. It only shows what it is given; the host finds the
/// switch and the menu button among its children, wires the one and fills the menu of the other.
class VXWIDGETS_EXPORT VeskEditColorBeforeAfterPoint : public VeskFrame
{
    Q_OBJECT

public:
    explicit VeskEditColorBeforeAfterPoint(QWidget* inParent = nullptr);
    ~VeskEditColorBeforeAfterPoint() override;

    /// The colour before the adjustment, in every state of its swatch.
    void setSelectedColor(const QColor& inColor);
    /// The colour after it.
    void setEditedColor(const QColor& inColor);
    /// Shows each number cut to a whole one.
    void setHsvLabels(float inHue, float inSaturation, float inValue);

private:
    struct Form;

    VeskHamburgerMenuToolButton* mMenuButton = nullptr;
    VeskMenu* mMenu = nullptr;
    std::unique_ptr<Form> mForm;
};
