#pragma once

#include <QImage>

/// The symbols of BItemTextButton. They are drawn here because no common font has them all, and those that a system
/// would gather from several fonts do not match in size or weight.
namespace BItemGlyphs {

/// Whether the text is a single one of these symbols.
bool contains(const QString& inText);

/// A square image with a side of \a inSide logical pixels. Images are cached; for the GUI thread only.
QImage image(QChar inGlyph, int inSide, const QColor& inColor, qreal inPixelRatio);

} // namespace BItemGlyphs
