#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QHash>
#include <QProxyStyle>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QStyleOptionButton;
class VeskStyleOptionMenuItem;
class VeskStyleTheme;
class QAbstractScrollArea;
class QPaintEvent;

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
    static constexpr int kToolButtonPopupDelayMs = 300;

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
    /// The base style's icons, but that its black glyphs take the theme's text colour.
    QIcon standardIcon(StandardPixmap inPixmap, const QStyleOption* inOption = nullptr,
                       const QWidget* inWidget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode inMode, const QPixmap& inPixmap,
                                const QStyleOption* inOption) const override;

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void onAnimationUpdate();

private:
    struct Painters;

    struct Animation
    {
        std::chrono::steady_clock::time_point start;
        std::chrono::steady_clock::time_point lastAccess;
    };

    /// What polishing the application replaced, kept for unpolish().
    struct ApplicationSettings
    {
        int dragTime;
        int dragDistance;
        QPalette palette;
        QPalette toolTipPalette;
    };

    /// What of a menu of that size its panel covers wholly.
    QRegion menuPanelShape(const QRect& inRect, const QWidget* inMenu) const;
    void drawArrowIndicator(Qt::ArrowType inDirection, const QStyleOption& inOption, QPainter* inPainter) const;
    void drawToggleLabel(ControlElement inElement, const QStyleOptionButton& inOption, QPainter* inPainter,
                         const QWidget* inWidget) const;
    void drawItemOutsideMenu(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter,
                             const QWidget* inWidget) const;
    void stopAnimation(QObject* inWidget);
    /// The one colour that an item view's frame paints wherever its viewport lies, if it paints one there that hides
    /// all behind it.
    std::optional<QColor> solidFillUnderViewport(const QAbstractScrollArea& inView) const;
    /// Paints what the frame would have painted under the viewport, when the viewport is opaque.
    void fillViewport(QWidget* ioViewport, const QPaintEvent& inEvent) const;

    const std::unique_ptr<const Painters> mPainters;
    mutable QTimer mAnimationTimer;
    mutable QHash<QObject*, Animation> mAnimations;
    std::optional<ApplicationSettings> mReplacedSettings;
    QPalette mAppliedPalette;
};
