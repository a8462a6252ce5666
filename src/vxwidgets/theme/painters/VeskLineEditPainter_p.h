#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionLineEdit;

/// Paints the panel behind a line edit's text: slightly rounded, or a pill for the standard border.
class VeskLineEditPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawPanel(const VeskStyleOptionLineEdit& inOption, QPainter* inPainter, const QWidget* inWidget) const;
};
