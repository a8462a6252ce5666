/*
 * Lets clicks pass through disabled controls and derives control heights from the font.
 */
#include <vxwidgets/controls/base/ControlSupport_p.h>

#include <QEvent>
#include <QWidget>

namespace ControlSupport {

void passMouseThroughWhileDisabled(QWidget& ioControl, const QEvent& inChange)
{
    if (inChange.type() == QEvent::EnabledChange)
        ioControl.setAttribute(Qt::WA_TransparentForMouseEvents, !ioControl.isEnabled());
}

int paddedLineHeight(const QWidget& inControl, int inDivisor)
{
    const int lineHeight = inControl.fontMetrics().height();
    // Adding inDivisor - 1 rounds up: height 17 with divisor 4 gives 17 + 20 / 4 = 22.
    return lineHeight + (lineHeight + inDivisor - 1) / inDivisor;
}

} // namespace ControlSupport
