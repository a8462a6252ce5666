#pragma once

#include <vxcore/platform/VXPreviewDisplayMode.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

/// Cycles the compare mode of a preview between the single and the split view, and shows the current mode's icon.
class VXWIDGETS_EXPORT VeskDisplayModeToolButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskDisplayModeToolButton(QWidget* inParent = nullptr);

public Q_SLOTS:
    /// Announces a change just as a click does. A mode that the button does not offer is ignored.
    void setDisplayMode(VXPreviewDisplayMode inDisplayMode);

Q_SIGNALS:
    void displayModeActivated(VXPreviewDisplayMode inDisplayMode);

private:
    void onClicked();
    void setDisplayModeIndex(int inIndex);

    int mModeIndex = 0;
};
