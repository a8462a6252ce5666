#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionButton;

/// Paints and measures push buttons in all their guises: plain, accent, link, tab, segment and the small glyph disc.
/// Every sub-element of a button covers its whole rectangle. Qt's own push buttons also show a flat face, a press and
/// a menu, which the library's buttons have looks of their own for.
class VeskPushButtonPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawButton(const VeskStyleOptionButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawBevel(const VeskStyleOptionButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawLabel(const VeskStyleOptionButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    QSize sizeFromContents(const VeskStyleOptionButton& inOption, const QWidget* inWidget) const;

private:
    void drawGlyphButton(const VeskStyleOptionButton& inOption, QPainter* inPainter) const;
    void drawFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const;
    void drawStockFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const;
    void drawTabFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const;
    void drawSegmentFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const;
    /// The rounded ends that the label keeps clear of.
    VeskCornerRadii labelEnds(const VeskStyleOptionButton& inOption, const QWidget* inWidget) const;
};
