#pragma once

#include <QIconEngine>

/// An icon that shows another icon's shape in the theme's text colour of the mode asked for.
///
/// The base style draws its window and tool bar glyphs in black, for a light surface; on a dark one they vanish. What
/// the glyph cuts out of itself in a light colour stays cut out, so that a cross on a disc still shows.
/// Stock widgets take these icons once and keep them, so the colour is looked up each time a pixmap is made, and a
/// newly loaded theme reaches them at the next repaint.
class VeskGlyphIconEngine : public QIconEngine
{
public:
    explicit VeskGlyphIconEngine(const QIcon& inShape);

    QPixmap pixmap(const QSize& inSize, QIcon::Mode inMode, QIcon::State inState) override;
    QPixmap scaledPixmap(const QSize& inSize, QIcon::Mode inMode, QIcon::State inState, qreal inScale) override;
    void paint(QPainter* inPainter, const QRect& inRect, QIcon::Mode inMode, QIcon::State inState) override;
    QSize actualSize(const QSize& inSize, QIcon::Mode inMode, QIcon::State inState) override;
    QList<QSize> availableSizes(QIcon::Mode inMode, QIcon::State inState) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

    /// The colour in which the glyph shows in the mode.
    static QColor color(QIcon::Mode inMode);

private:
    QPixmap glyph(const QSize& inPixels, qreal inScale, QIcon::Mode inMode, QIcon::State inState) const;

    QIcon mShape;
};
