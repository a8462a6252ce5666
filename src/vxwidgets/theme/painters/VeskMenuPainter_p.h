#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionMenuItem;

/// Paints a pop-up menu's panel and items, and measures the items. An item has no background of its own:
/// its colour and font show that it is under the mouse. A menu's frame, margins and scrollers stay unpainted.
class VeskMenuPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    /// inShadow is the room round the panel that the menu's shadow takes.
    void drawPanel(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter, const QMargins& inShadow = {}) const;
    /// A tool tip has a menu's colours, but an opaque window and so square corners.
    void drawToolTipPanel(const QStyleOption& inOption, QPainter* inPainter) const;
    /// A tick, or in a menu of Qt's own a dot for the chosen one of exclusive items.
    void drawCheckMark(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawItem(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    QSize sizeFromContents(const VeskStyleOptionMenuItem& inOption, const QWidget* inWidget) const;

private:
    struct Columns;

    Columns layOut(const VeskStyleOptionMenuItem& inOption, const QWidget* inWidget) const;
    int shortcutWidth(const VeskStyleOptionMenuItem& inOption, const QWidget* inWidget) const;
    void drawSeparator(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter) const;
    void drawIcon(const VeskStyleOptionMenuItem& inOption, const Columns& inColumns, QPainter* inPainter) const;
    void drawIndicators(VeskStyleOptionMenuItem inOption, const Columns& inColumns, QPainter* inPainter,
                        const QWidget* inWidget) const;
    void drawText(const VeskStyleOptionMenuItem& inOption, const Columns& inColumns, QPainter* inPainter,
                  const QWidget* inWidget) const;
};
