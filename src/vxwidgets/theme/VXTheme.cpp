/*
 * Formats colours and margins as style sheet text, and fixes the disabled opacity once, during
 * static initialisation.
 */
#include <vxwidgets/theme/VXTheme.h>

#include <vxcore/platform/VXQtSysInfo.h>

const double VXTheme::DISABLED_OPACITY = VXQtSysInfo::isWinPlatform() ? 0.5 : 0.75;

QString VXTheme::toString(const QColor& inColor)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(inColor.red())
        .arg(inColor.green())
        .arg(inColor.blue())
        .arg(inColor.alpha());
}

QString VXTheme::toString(const QMargins& inMargins)
{
    // QMargins itself starts from the left, so QMargins(1, 2, 3, 4) becomes "2 3 4 1".
    return QStringLiteral("%1 %2 %3 %4")
        .arg(inMargins.top())
        .arg(inMargins.right())
        .arg(inMargins.bottom())
        .arg(inMargins.left());
}
