#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QProxyStyle>

#include <chrono>
#include <memory>

class VeskStyleTheme;

/// The style that paints every control from the theme, stock Qt widgets included. What it has no look for is left to
/// Fusion. Load the theme, then install it:
///
/// ```cpp
/// QApplication::setStyle(new VeskStyle);
/// ```
///
/// Painting follows a newly loaded theme at once. Palettes and widget fonts follow when they are polished again, which
/// installing a new VeskStyle brings about.
class VXWIDGETS_EXPORT VeskStyle : public QProxyStyle
{
    Q_OBJECT

public:
    VeskStyle();
    ~VeskStyle() override;

    const VeskStyleTheme& theme() const;

    /// How long the widget has been animating. Asking starts the animation and keeps it alive: the style repaints the
    /// widget about thirty times a second until nobody has asked for a while.
    std::chrono::milliseconds animationTime(const QWidget* inWidget) const;

    void polish(QWidget* inWidget) override;
    void unpolish(QWidget* inWidget) override;
    void polish(QApplication* inApplication) override;
    void unpolish(QApplication* inApplication) override;
    void polish(QPalette& outPalette) override;

    void drawPrimitive(PrimitiveElement inElement, const QStyleOption* inOption, QPainter* inPainter,
                       const QWidget* inWidget = nullptr) const override;
    void drawControl(ControlElement inElement, const QStyleOption* inOption, QPainter* inPainter,
                     const QWidget* inWidget = nullptr) const override;
    void drawComplexControl(ComplexControl inControl, const QStyleOptionComplex* inOption, QPainter* inPainter,
                            const QWidget* inWidget = nullptr) const override;

    QRect subElementRect(SubElement inElement, const QStyleOption* inOption,
                         const QWidget* inWidget = nullptr) const override;
    QRect subControlRect(ComplexControl inControl, const QStyleOptionComplex* inOption, SubControl inSubControl,
                         const QWidget* inWidget = nullptr) const override;
    QSize sizeFromContents(ContentsType inType, const QStyleOption* inOption, const QSize& inContents,
                           const QWidget* inWidget = nullptr) const override;
    int pixelMetric(PixelMetric inMetric, const QStyleOption* inOption = nullptr,
                    const QWidget* inWidget = nullptr) const override;
    int styleHint(StyleHint inHint, const QStyleOption* inOption = nullptr, const QWidget* inWidget = nullptr,
                  QStyleHintReturn* outData = nullptr) const override;

protected:
    void onAnimationUpdate();

private:
    struct Private;
    const std::unique_ptr<Private> d;
};
