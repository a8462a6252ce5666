/*
 * Paints a spin box from a style option that the caller has filled in: first the whole control,
 * then each arrow in the rectangle that the style reports for its button.
 */
#include <vxwidgets/controls/fields/SpinBoxLook_p.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QAbstractSpinBox>
#include <QStylePainter>

void SpinBoxLook::paint(QAbstractSpinBox& ioBox, const VeskStyleOptionSpinBox& inOption)
{
    QStylePainter painter(&ioBox);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    VXDpiUtils::configureQPainterForDpi(&painter);
    painter.setPen(ioBox.palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_SpinBox, inOption);

    const auto drawArrow = [&](QStyle::SubControl inButton, QStyle::PrimitiveElement inArrow) {
        // A copy, because subControlRect() needs the rectangle of the whole box in inOption for
        // the second arrow too.
        VeskStyleOptionSpinBox arrow = inOption;
        arrow.rect = ioBox.style()->subControlRect(QStyle::CC_SpinBox, &inOption, inButton, &ioBox);
        painter.drawPrimitive(inArrow, arrow);
    };
    drawArrow(QStyle::SC_SpinBoxUp, QStyle::PE_IndicatorSpinUp);
    drawArrow(QStyle::SC_SpinBoxDown, QStyle::PE_IndicatorSpinDown);
}
