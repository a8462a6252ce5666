/*
 * Gives the painter tests one way to draw a style element into an image and to measure what was
 * drawn. A test fills an option with enabledOption(), passes it to paint() and hands the picture
 * to one of the bounds methods, which all rest on boundsWhere(). The style and the theme are
 * shared by the whole application, so a change made to either outlasts the test that made it.
 */
#pragma once

#include <support/ThemedSuite.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QApplication>
#include <QPainter>

/// Paints single elements through the installed style, onto transparency.
class PainterSuite : public Test::ThemedSuite
{
protected:
    static QStyle& style() { return *QApplication::style(); }
    static const VeskStyleTheme& theme() { return VeskStyleTheme::instance(); }

    template <typename Option>
    static Option enabledOption(int inWidth, int inHeight)
    {
        Option option;
        option.rect = {0, 0, inWidth, inHeight};
        option.state = QStyle::State_Enabled;
        return option;
    }

    template <typename Element, typename Option>
    static QImage paint(Element inElement, const Option& inOption, const QWidget* inWidget = nullptr)
    {
        // The image starts at the origin and not at the rectangle, so positions in it equal those
        // in the option. A rectangle from x 300 with a width of 200 needs 500 columns.
        QImage image(inOption.rect.right() + 1, inOption.rect.bottom() + 1, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, which inkBounds() would take for ink.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The enum type of the element picks the draw call at compile time. Whatever is neither a
        // primitive nor a control must be a complex control.
        if constexpr (std::is_same_v<Element, QStyle::PrimitiveElement>)
            style().drawPrimitive(inElement, &inOption, &painter, inWidget);
        else if constexpr (std::is_same_v<Element, QStyle::ControlElement>)
            style().drawControl(inElement, &inOption, &painter, inWidget);
        else
            style().drawComplexControl(inElement, &inOption, &painter, inWidget);
        painter.end();
        return image;
    }

    /// The bounds of the pixels that pass a test.
    static QRect boundsWhere(const QImage& inImage, const std::function<bool(const QColor&)>& inTest)
    {
        // Uniting with a null rectangle gives the other one, so the first hit sets the bounds, and
        // without a hit the result equals QRect().
        QRect bounds;
        for (int y = 0; y < inImage.height(); ++y) {
            for (int x = 0; x < inImage.width(); ++x) {
                if (inTest(inImage.pixelColor(x, y)))
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    static QRect inkBounds(const QImage& inImage)
    {
        // Even the faintest blended edge pixel counts.
        return boundsWhere(inImage, [](const QColor& inPixel) { return inPixel.alpha() > 0; });
    }

    static QRect boundsOf(const QImage& inImage, const QBrush& inBrush)
    {
        // The match is exact, alpha included, so blended edge pixels fall outside the bounds.
        return boundsWhere(inImage, [&](const QColor& inPixel) { return inPixel.rgba() == inBrush.color().rgba(); });
    }
};
