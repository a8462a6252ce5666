#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionSlider;

/// Paints a slider as a thin groove, filled up to its value or showing a gradient, and a round handle
/// that grows under the mouse. Every sub-element of a slider covers its whole rectangle.
class VeskSliderPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawSlider(const VeskStyleOptionSlider& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    QRect subControlRect(const VeskStyleOptionSlider& inOption, QStyle::SubControl inSubControl) const;

private:
    void drawGroove(const VeskStyleOptionSlider& inOption, QPainter* inPainter) const;
    void drawHandle(const VeskStyleOptionSlider& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    QRect handleRect(const VeskStyleOptionSlider& inOption) const;
};
