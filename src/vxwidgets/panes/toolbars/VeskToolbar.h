#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>

class QBoxLayout;
class QButtonGroup;
class VeskButton;
class VeskCheckBox;
class VeskToolButton;

/// A plain row or column of buttons of which at most one is checked, unless the group is told otherwise. Choose
/// VeskHToolbar or VeskVToolbar over QToolBar for a fixed palette of tools that is made of widgets, not of actions.
class VXWIDGETS_EXPORT VeskToolbar : public VeskFrame
{
    Q_OBJECT

public:
    enum LayoutType { Vertical, Horizontal };
    Q_ENUM(LayoutType)

    void addButton(VeskButton* inButton);
    void addButton(VeskToolButton* inButton);
    void addCheckBox(VeskCheckBox* inCheckBox);
    void addToolbar(VeskToolbar* inToolbar);
    /// An index that is out of range appends.
    void insertButtonAt(int inIndex, VeskToolButton* inButton);
    void insertToolbarAt(int inIndex, VeskToolbar* inToolbar);

    /// A removed widget is left without a parent, and belongs to the caller.
    void removeItem(QWidget* inWidget);
    void removeItemAt(int inIndex);
    void removeAll();

    QWidget* itemAt(int inIndex) const;
    int indexOf(QWidget* inWidget) const;
    int count() const;

    /// For a button that lies elsewhere, but excludes the ones in this bar.
    void addButtonToButtonGroupOnly(VeskToolButton* inButton);
    void removeButtonFromButtonGroupOnly(VeskToolButton* inButton);

    /// Moves the check without any signal. Null only unchecks, which an exclusive group does not allow.
    void checkButton(VeskToolButton* inButton);

    void setExclusiveButtonGroup(bool inExclusive);
    /// Whether buttons join and leave the group as they are added and removed from now on.
    void setButtonGroupEnabled(bool inEnabled) { mButtonGroupEnabled = inEnabled; }
    void setSpacing(int inSpacing);

protected:
    explicit VeskToolbar(QWidget* inParent = nullptr, LayoutType inType = Vertical);

    void insertWidgetAt(int inIndex, QWidget* inWidget);

private:
    void joinGroup(QWidget* inWidget);
    void leaveGroup(QWidget* inWidget);

    QBoxLayout* mLayout;
    QButtonGroup* mButtonGroup;
    bool mButtonGroupEnabled = true;
};
