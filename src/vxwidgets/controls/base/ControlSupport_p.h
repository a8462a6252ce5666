#pragma once

class QEvent;
class QWidget;

/// Habits that controls with different Qt base classes have in common.
namespace ControlSupport {

/// Call from changeEvent(). Qt discards a click on a disabled widget; this sends it to the widget underneath instead.
void passMouseThroughWhileDisabled(QWidget& ioControl, const QEvent& inChange);

/// The height of one line of the control's text plus one inDivisor-th of it, rounded up.
int paddedLineHeight(const QWidget& inControl, int inDivisor);

/// Whether a widget or a graphics widget goes on taking up room in its layout while it is hidden.
template <typename Widget>
void keepRoomWhenHidden(Widget& ioWidget, bool inKeep)
{
    if (auto policy = ioWidget.sizePolicy(); policy.retainSizeWhenHidden() != inKeep) {
        policy.setRetainSizeWhenHidden(inKeep);
        ioWidget.setSizePolicy(policy);
    }
}

} // namespace ControlSupport
