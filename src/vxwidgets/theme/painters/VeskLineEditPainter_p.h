#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class QStyleOptionFrame;
class VeskStyleOptionLineEdit;

/// Paints the panel behind a line edit's text: slightly rounded, or a pill for the standard border.
class VeskLineEditPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    /// How far the text of a field in a box stands in from the line edit's own room beside it, so that it keeps as
    /// clear of the box's edge as a round end of the same height would leave it.
    static constexpr int kBoxedTextInset = 6;
    /// QLineEdit's own room beside its text margins, which the inset adds to.
    static constexpr int kLineEditOwnMargin = 2;

    /// The margins beside a text edit's viewport that set its text in as far as a line edit's in a box of the same
    /// edge, given the margin that its document keeps inside the viewport. Above and below, the document's margin
    /// keeps the first line as clear of the edge as the middle of a line edit's height does.
    static QMargins textEditViewportMargins(qreal inDocumentMargin);

    void drawPanel(const VeskStyleOptionLineEdit& inOption, QPainter* inPainter, const QWidget* inWidget) const;

    /// The library's own fields set their text in with margins of their own. A stock QLineEdit, which knows nothing
    /// of them, gets the same room from here, for the text that it draws and for the size that it asks for.
    QRect stockContentsRect(const QStyleOptionFrame& inOption, const QRect& inContents, const QWidget* inWidget) const;
    QSize stockSizeFromContents(const QStyleOptionFrame& inOption, const QSize& inSize, const QWidget* inWidget) const;

    /// Whether a frame is that of a text edit that can be typed in, which looks like the line edits beside it, or that
    /// of one of the library's text edits, which draw their box themselves.
    static bool isTextEditFrame(const QStyleOptionFrame& inOption, const QWidget* inWidget);
    /// Draws such a frame as a field in a box, or nothing for the library's own. The viewport is clear, so the box
    /// shows behind the text.
    void drawTextEditFrame(const QStyleOptionFrame& inOption, QPainter* inPainter, const QWidget* inWidget) const;
};
