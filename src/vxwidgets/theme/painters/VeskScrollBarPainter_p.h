#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class QStyleOptionSlider;

/// Paints a scroll bar as nothing but a slim thumb along its far edge: no buttons and no groove.
class VeskScrollBarPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawScrollBar(const QStyleOptionSlider& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawThumb(const QStyleOptionSlider& inOption, QPainter* inPainter) const;
    QRect subControlRect(const QStyleOptionSlider& inOption, QStyle::SubControl inSubControl,
                         const QWidget* inWidget) const;
};
