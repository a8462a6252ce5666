#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionToolButton;

/// Paints and measures tool buttons.
///
/// The library's own tool buttons tell the style how they look. Stock ones, Qt's own and a host's, know nothing of
/// that, and are drawn as the base style draws them in kind: with room round their content, a face that rises under
/// the mouse and sinks while held, the arrow of their menu, and a part of its own for the menu of a split button.
class VeskToolButtonPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    /// Whether the widget is a tool button of Qt's or a host's rather than the library's.
    static bool isStock(const QWidget* inWidget);

    void drawButton(const VeskStyleOptionToolButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawPanel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawLabel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    QSize sizeFromContents(const VeskStyleOptionToolButton& inOption, const QWidget* inWidget) const;
    static QRect subControlRect(const QStyleOptionToolButton& inOption, QStyle::SubControl inSubControl,
                                const QWidget* inWidget);

private:
    static bool hasMenuPart(const QStyleOptionToolButton& inOption, const QWidget* inWidget);
    void drawPanelAndLabel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                           const QWidget* inWidget) const;
    void drawSplitButton(const VeskStyleOptionToolButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawPunchedOut(const VeskStyleOptionToolButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawIconBackground(const VeskStyleOptionToolButton& inOption, const QRect& inRect, QPainter* inPainter) const;
    void drawStockFace(const VeskStyleOptionToolButton& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    VeskStyleOptionToolButton themed(const VeskStyleOptionToolButton& inOption, const QWidget* inWidget,
                                     bool inLargest) const;
    QPoint inkOffset(const VeskLabelContent& inContent, const QRect& inRoom, const VeskStyleOptionToolButton& inOption,
                     qreal inRatio) const;
    QMargins padding(const VeskStyleOptionToolButton& inOption, const QWidget* inWidget) const;
    VeskLabelContent content(const VeskStyleOptionToolButton& inOption, bool inHighlighted,
                             const QWidget* inWidget) const;
    VeskCornerRadii roundedEnds(const VeskStyleOptionToolButton& inOption) const;
    VeskCornerRadii labelEnds(const VeskStyleOptionToolButton& inOption, const QWidget* inWidget) const;
};
