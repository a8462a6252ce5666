#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class QPen;
class VeskStyleOptionFrame;
class VeskStyleOptionFramePane;

/// Paints frames: panels with rounded sides, boxes and lines, and the parts of a pane.
class VeskFramePainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawPanel(const VeskStyleOptionFrame& inOption, QPainter* inPainter) const;
    void drawShapedFrame(const VeskStyleOptionFrame& inOption, QPainter* inPainter) const;
    void drawPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const;

private:
    void drawStandardPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const;
    void drawListPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const;
    void drawSubPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const;
    void drawDivider(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const;
    QPen panePen(const VeskStyleOptionFramePane& inOption) const;
};
