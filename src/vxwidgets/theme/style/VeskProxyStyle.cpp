/*
 * Primitives and hints pass through to the base style by way of QProxyStyle, save for the few
 * cases that are answered here without asking it.
 */
#include <vxwidgets/theme/style/VeskProxyStyle.h>

#include <vxwidgets/theme/style/VeskStyle.h>

VeskProxyStyle::VeskProxyStyle(QStyle* inStyle)
    : QProxyStyle(inStyle)
{
}

// Left empty because QProxyStyle's version would hand the palette on to the base style.
void VeskProxyStyle::polish(QPalette&) {}

void VeskProxyStyle::drawPrimitive(PrimitiveElement inElement, const QStyleOption* inOption, QPainter* inPainter,
                                   const QWidget* inWidget) const
{
    // Dropped whatever the option's state, so focus shows only through what other elements draw.
    if (inElement != PE_FrameFocusRect)
        QProxyStyle::drawPrimitive(inElement, inOption, inPainter, inWidget);
}

int VeskProxyStyle::styleHint(StyleHint inHint, const QStyleOption* inOption, const QWidget* inWidget,
                              QStyleHintReturn* outData) const
{
    switch (inHint) {
    case SH_MenuBar_AltKeyNavigation:
        return false;
    case SH_ToolButton_PopupDelay:
        // Shared with VeskStyle, so a change to the constant alters the delay under both styles.
        return VeskStyle::kToolButtonPopupDelayMs;
    default:
        return QProxyStyle::styleHint(inHint, inOption, inWidget, outData);
    }
}

#include "moc_VeskProxyStyle.cpp"
