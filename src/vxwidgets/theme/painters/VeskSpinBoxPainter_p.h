#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionSpinBox;

/// Paints and measures spin boxes.
///
/// The library's own spin boxes hand over their text in the option and draw their arrows themselves. Qt's keep the text
/// in their editor and expect the arrows from the style, which is what the `stock` operations are for.
class VeskSpinBoxPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawSpinBox(const VeskStyleOptionSpinBox& inOption, QPainter* inPainter) const;
    QSize sizeFromContents(const VeskStyleOptionSpinBox& inOption, const QWidget* inWidget) const;

    void drawStockSpinBox(const VeskStyleOptionSpinBox& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    QSize stockSizeFromContents(const VeskStyleOptionSpinBox& inOption, const QSize& inEditorSize,
                                const QWidget* inWidget) const;
    QRect stockEditField(const VeskStyleOptionSpinBox& inOption) const;

private:
    QSize sizeAround(const QSize& inContents, VeskStyleOptionSpinBox inOption, const QWidget* inWidget) const;
    void drawText(const VeskStyleOptionSpinBox& inOption, QPainter* inPainter) const;
};
