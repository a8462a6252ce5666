#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionProgressBar;

/// Paints progress as a pill-shaped bar or a ring, never with a label. An empty range animates as busy.
class VeskProgressBarPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawProgressBar(const VeskStyleOptionProgressBar& inOption, QPainter* inPainter,
                         const QWidget* inWidget) const;
    void drawGroove(const VeskStyleOptionProgressBar& inOption, QPainter* inPainter) const;
    void drawContents(const VeskStyleOptionProgressBar& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    QRect subElementRect(QStyle::SubElement inElement, const VeskStyleOptionProgressBar& inOption,
                         const QWidget* inWidget) const;

private:
    QRect filledRect(const VeskStyleOptionProgressBar& inOption, const QRect& inGroove, const QWidget* inWidget) const;
    /// How far the busy animation is through its current cycle, from 0 up to 1.
    double cyclePosition(const VeskStyleOptionProgressBar& inOption, const QWidget* inWidget) const;
    void drawRing(const VeskStyleOptionProgressBar& inOption, const QBrush& inBrush, int inStart, int inSpan,
                  QPainter* inPainter) const;
};
