#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class QStyleOptionMenuItem;

/// Paints and measures a menu bar. The item whose menu is open looks like a tab joined to that menu.
class VeskMenuBarPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawItem(const QStyleOptionMenuItem& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawEmptyArea(const QStyleOptionMenuItem& inOption, QPainter* inPainter) const;
    QSize sizeFromContents(QStyle::ContentsType inType, const QStyleOptionMenuItem& inOption,
                           const QSize& inContentsSize, const QWidget* inWidget) const;
};
