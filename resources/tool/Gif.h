#pragma once

#include <QImage>
#include <QList>

/// Writes frames of one size as an endless GIF. Each frame stores only what changed, which keeps the file small.
/// A pixel that is less than half opaque in every frame stays transparent.
void writeGif(const QString& inPath, const QList<QImage>& inFrames, int inFrameMilliseconds);
