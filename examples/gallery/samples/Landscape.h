#pragma once

#include <QImage>

namespace Gallery {

/// A made-up photo of hills, woods and lakes. Each number gives another one, and the same one at every size.
QImage landscape(int inNumber, const QSize& inSize);

} // namespace Gallery
