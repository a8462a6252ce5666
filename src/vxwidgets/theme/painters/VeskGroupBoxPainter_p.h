#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionFrame;
class VeskStyleOptionGroupBox;

/// Paints a group box as a rounded card with its check box and title in a strip along the top.
class VeskGroupBoxPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawGroupBox(const VeskStyleOptionGroupBox& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawFrame(const VeskStyleOptionFrame& inOption, QPainter* inPainter) const;
    QRect subControlRect(const VeskStyleOptionGroupBox& inOption, QStyle::SubControl inSubControl,
                         const QWidget* inWidget) const;

private:
    void drawFrameAround(const VeskStyleOptionGroupBox& inOption, const QRect& inCheckBox, QPainter* inPainter,
                         const QWidget* inWidget) const;
    void drawTitle(const VeskStyleOptionGroupBox& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    int checkBoxWidth(const VeskStyleOptionGroupBox& inOption, const QWidget* inWidget) const;
};
