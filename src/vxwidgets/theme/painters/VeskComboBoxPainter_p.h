#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionComboBox;

/// Paints combo boxes, measures them by their current item, and widens their list to its longest row.
class VeskComboBoxPainter : public VeskStylePainter
{
public:
    /// How much of its rectangle a combo box paints: the library's own keep to their measured size, Qt's fill it all.
    enum class Extent { Measured, Whole };

    using VeskStylePainter::VeskStylePainter;

    void drawComboBox(const VeskStyleOptionComboBox& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawPanel(const VeskStyleOptionComboBox& inOption, QPainter* inPainter) const;
    void drawLabel(const VeskStyleOptionComboBox& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    QSize sizeFromContents(const VeskStyleOptionComboBox& inOption, const QWidget* inWidget) const;
    QRect subControlRect(const VeskStyleOptionComboBox& inOption, QStyle::SubControl inSubControl, Extent inExtent,
                         const QWidget* inWidget) const;

private:
    /// The down arrow in its strip, for a widget that draws the rest of its label itself.
    void drawArrowOnly(const VeskStyleOptionComboBox& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    /// The radii that the label and the edit field keep clear of.
    VeskCornerRadii labelRadii(const VeskStyleOptionComboBox& inOption, const QWidget* inWidget) const;
};
