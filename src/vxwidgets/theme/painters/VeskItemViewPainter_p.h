#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionViewItem;

/// Paints and measures the items of lists, trees and tables: icon, check indicator and text, in that order.
class VeskItemViewPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    /// Whose word counts when a selected item has a background of its own.
    enum class Background { OverSelection, UnderSelection };

    void drawItem(const VeskStyleOptionViewItem& inOption, QPainter* inPainter, const QWidget* inWidget,
                  Background inBackground = Background::OverSelection) const;
    /// The background of an item or of a whole row.
    void drawPanel(const VeskStyleOptionViewItem& inOption, QPainter* inPainter) const;
    void drawBranch(const VeskStyleOptionViewItem& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawDropIndicator(const QStyleOption& inOption, QPainter* inPainter) const;
    /// The flat face of a header's section, or of the room after the last one.
    void drawHeader(const QStyleOption& inOption, QPainter* inPainter) const;
    QSize sizeFromContents(const VeskStyleOptionViewItem& inOption, const QWidget* inWidget) const;
    QRect subElementRect(QStyle::SubElement inElement, const VeskStyleOptionViewItem& inOption,
                         const QWidget* inWidget) const;

private:
    void drawCheck(const VeskStyleOptionViewItem& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawIcon(const VeskStyleOptionViewItem& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawText(const VeskStyleOptionViewItem& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    /// The icon of an item that shows it above or below its text; the item becomes its line of text.
    QRect stackedIcon(QRect& ioItem, const VeskStyleOptionViewItem& inOption) const;
    QSize checkSize(const VeskStyleOptionViewItem& inOption, const QWidget* inWidget) const;
};
