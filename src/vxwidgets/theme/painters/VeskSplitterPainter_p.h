#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

/// Paints a splitter's handle, which stays invisible until it is hovered or dragged.
class VeskSplitterPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawHandle(const QStyleOption& inOption, QPainter* inPainter) const;
};
