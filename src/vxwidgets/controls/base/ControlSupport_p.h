#pragma once

class QEvent;
class QWidget;

/// Habits that controls with different Qt base classes have in common.
namespace ControlSupport {

/// Call from changeEvent(). Qt discards a click on a disabled widget; this sends it to the widget underneath instead.
void passMouseThroughWhileDisabled(QWidget& ioControl, const QEvent& inChange);

/// The height of one line of the control's text plus one inDivisor-th of it, rounded up.
int paddedLineHeight(const QWidget& inControl, int inDivisor);

} // namespace ControlSupport
