#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionToolButton;

/// Paints and measures tool buttons.
class VeskToolButtonPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawButton(const VeskStyleOptionToolButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawPanel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter) const;
    void drawLabel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    QSize sizeFromContents(const VeskStyleOptionToolButton& inOption, const QWidget* inWidget) const;

private:
    void drawPanelAndLabel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                           const QWidget* inWidget) const;
    void drawPunchedOut(const VeskStyleOptionToolButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    static bool raises(const VeskStyleOptionToolButton& inOption);
    void drawRaisedFace(const VeskStyleOptionToolButton& inOption, QPainter* inPainter) const;
    void drawIconBackground(const VeskStyleOptionToolButton& inOption, const QRect& inRect, QPainter* inPainter) const;
    VeskLabelContent content(const VeskStyleOptionToolButton& inOption, bool inHighlighted) const;
    VeskCornerRadii roundedEnds(const VeskStyleOptionToolButton& inOption) const;
    VeskCornerRadii labelEnds(const VeskStyleOptionToolButton& inOption, const QWidget* inWidget) const;
};
