#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class VeskStyleOptionCheckbox;

/// Paints and measures check boxes, radio buttons and switches. The widget decides the indicator's form: a radio
/// button is always round, and a menu shows a bare check mark. Qt's own check boxes and radio buttons also show the
/// mouse, a press and a disabled, empty state on the indicator.
class VeskCheckBoxPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    void drawCheckBox(const VeskStyleOptionCheckbox& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawIndicator(const VeskStyleOptionCheckbox& inOption, QPainter* inPainter, const QWidget* inWidget) const;

    QSize indicatorSize(const VeskStyleOptionCheckbox& inOption) const;
    int labelSpacing(const VeskStyleOptionCheckbox& inOption) const;
    QSize sizeFromContents(const VeskStyleOptionCheckbox& inOption, const QSize& inContents,
                           const QWidget* inWidget) const;
    /// Whether the widget is a check box or radio button of Qt's or a host's rather than the library's.
    static bool isStock(const QWidget* inWidget);
    QRect subElementRect(QStyle::SubElement inElement, const VeskStyleOptionCheckbox& inOption) const;

private:
    struct Look
    {
        QColor edge;
        QColor fill;     ///< Of a box. Invalid where nothing fills it.
        QColor ringFill; ///< Inside a radio button's ring, under its dot. Invalid where nothing fills it.
    };

    QRect labelFrame(const VeskStyleOptionCheckbox& inLabel, const QWidget* inWidget) const;
    Look look(const VeskStyleOptionCheckbox& inOption, const QWidget* inWidget) const;
    void drawBox(const VeskStyleOptionCheckbox& inOption, const Look& inLook, QPainter* inPainter) const;
    void drawRadio(const VeskStyleOptionCheckbox& inOption, const Look& inLook, QPainter* inPainter) const;
    void drawSwitch(const VeskStyleOptionCheckbox& inOption, QPainter* inPainter) const;
    QRectF thumbRect(const VeskStyleOptionCheckbox& inOption) const;
};
