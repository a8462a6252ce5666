#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QProxyStyle>

/// Gives any base style the manners of VeskStyle without its look: no focus rectangles, no Alt key to enter the menu
/// bar, and a prompt tool button pop-up. Choose it for windows that keep a native look and a palette of their own.
class VXWIDGETS_EXPORT VeskProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    /// Takes ownership of the base style.
    explicit VeskProxyStyle(QStyle* inStyle = nullptr);

    using QProxyStyle::polish;
    /// Leaves the palette alone; not even the base style gets to change it.
    void polish(QPalette& outPalette) override;
    void drawPrimitive(PrimitiveElement inElement, const QStyleOption* inOption, QPainter* inPainter,
                       const QWidget* inWidget = nullptr) const override;
    int styleHint(StyleHint inHint, const QStyleOption* inOption = nullptr, const QWidget* inWidget = nullptr,
                  QStyleHintReturn* outData = nullptr) const override;
};
