#pragma once

#include <vxwidgets/controls/windows/VeskToolTipContentFrame.h>

class VeskToolButton;
class VeskToolTipContent;

/// The large tool tip: a floating frame that shows a tool at work, beside the tool's button. VeskToolTipFilter
/// creates one whenever it is due.
class VXWIDGETS_EXPORT VeskToolTip : public VeskToolTipContentFrame
{
    Q_OBJECT

public:
    explicit VeskToolTip(QWidget* inParent = nullptr);

    /// Fades the tip in on the side that inButton asks for, inside the button's window where there is room.
    void showAndPosition(const QString& inImage, const QString& inTitle, const QString& inDetailed,
                         const QString& inUrl, QPoint inCursorPos, VeskToolButton* inButton);

private:
    VeskToolTipContent* mContent;
};
