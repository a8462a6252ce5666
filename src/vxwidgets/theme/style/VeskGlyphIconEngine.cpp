#include <vxwidgets/theme/style/VeskGlyphIconEngine_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>

VeskGlyphIconEngine::VeskGlyphIconEngine(const QIcon& inShape)
    : mShape(inShape)
{
}

QPixmap VeskGlyphIconEngine::pixmap(const QSize& inSize, QIcon::Mode inMode, QIcon::State inState)
{
    return scaledPixmap(inSize, inMode, inState, 1.0);
}

QPixmap VeskGlyphIconEngine::scaledPixmap(const QSize& inSize, QIcon::Mode inMode, QIcon::State inState, qreal inScale)
{
    // The shape is taken in its normal mode: the base style's disabled form is a paler grey, which the disabled
    // colour replaces.
    const QSize logical = (QSizeF(inSize) / inScale).toSize();
    return tinted(mShape.pixmap(logical, inScale, QIcon::Normal, inState), inMode);
}

void VeskGlyphIconEngine::paint(QPainter* inPainter, const QRect& inRect, QIcon::Mode inMode, QIcon::State inState)
{
    const qreal ratio = inPainter->device() ? inPainter->device()->devicePixelRatio() : 1.0;
    const QPixmap glyph = tinted(mShape.pixmap(inRect.size(), ratio, QIcon::Normal, inState), inMode);
    const QSize size = glyph.deviceIndependentSize().toSize();
    inPainter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, inRect), glyph);
}

QSize VeskGlyphIconEngine::actualSize(const QSize& inSize, QIcon::Mode, QIcon::State inState)
{
    return mShape.actualSize(inSize, QIcon::Normal, inState);
}

QList<QSize> VeskGlyphIconEngine::availableSizes(QIcon::Mode, QIcon::State inState)
{
    return mShape.availableSizes(QIcon::Normal, inState);
}

bool VeskGlyphIconEngine::isNull()
{
    return mShape.isNull();
}

QString VeskGlyphIconEngine::key() const
{
    return QStringLiteral("VeskGlyphIconEngine");
}

QIconEngine* VeskGlyphIconEngine::clone() const
{
    return new VeskGlyphIconEngine(mShape);
}

QColor VeskGlyphIconEngine::color(QIcon::Mode inMode)
{
    using enum VeskPalette::PaletteGroup;
    const VeskPalette::PaletteGroup group = inMode == QIcon::Disabled ? Disabled
                                            : inMode == QIcon::Normal ? Normal
                                                                      : Highlighted;
    return VeskStyleTheme::instance().colorPalette().color(group, VeskPalette::ToolButtonText);
}

/// Every pixel takes the colour and keeps its own coverage.
QPixmap VeskGlyphIconEngine::tinted(QPixmap inShape, QIcon::Mode inMode) const
{
    if (inShape.isNull())
        return inShape;
    QPainter painter(&inShape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), inShape.deviceIndependentSize().toSize()), color(inMode));
    return inShape;
}
