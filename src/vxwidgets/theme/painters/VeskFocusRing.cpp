#include <vxwidgets/theme/painters/VeskFocusRing_p.h>

#include <vxwidgets/theme/VeskColorPalette.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>

#include <QStyleOption>

namespace VeskFocusRing {

bool isShown(const QStyleOption& inOption)
{
    return inOption.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Enabled);
}

VeskCornerRadii inside(const VeskCornerRadii& inRadii)
{
    const auto less = [](int inRadius) { return std::max(inRadius - kRoom.left(), 0); };
    return {less(inRadii.topLeft()), less(inRadii.topRight()), less(inRadii.bottomLeft()), less(inRadii.bottomRight())};
}

void draw(QPainter* inPainter, const QRectF& inRect, const VeskCornerRadii& inRadii, const VeskStyleTheme& inTheme)
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setPen(QPen(inTheme.colorPalette().color(VeskPalette::Normal, VeskPalette::Accent), kWidth));
    inPainter->setBrush(Qt::NoBrush);
    drawRoundedRectWithRadii(inPainter, inRect, inRadii);
}

} // namespace VeskFocusRing
