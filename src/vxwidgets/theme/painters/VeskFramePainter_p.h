#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class QPen;
class QStyleOptionFrame;
class QStyleOptionTitleBar;
class QWidget;
class VeskStyleOptionFrame;
class VeskStyleOptionFramePane;

/// Paints frames: panels with rounded sides, boxes and lines, the parts of a pane, and the title bar of a window that
/// lies inside another, as the sub-windows of an MDI area do.
class VeskFramePainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawPanel(const VeskStyleOptionFrame& inOption, QPainter* inPainter) const;
    void drawShapedFrame(const VeskStyleOptionFrame& inOption, QPainter* inPainter) const;
    void drawPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const;
    void drawTitleBar(const QStyleOptionTitleBar& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    /// The rim round a sub-window, of its title bar's colour.
    void drawWindowFrame(const QStyleOptionFrame& inOption, QPainter* inPainter) const;

private:
    void drawStandardPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const;
    void drawListPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const;
    void drawSubPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const;
    void drawDivider(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const;
    QPen panePen(const VeskStyleOptionFramePane& inOption) const;
    QColor titleBarFace(bool inActive) const;
    void drawTitleBarButton(const QStyleOptionTitleBar& inOption, QStyle::SubControl inButton, const QColor& inInk,
                            QPainter* inPainter, const QWidget* inWidget) const;
};
