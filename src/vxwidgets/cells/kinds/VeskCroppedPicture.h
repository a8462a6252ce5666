#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QImage>

class QPainter;

/// Fills a cell, or a rectangle in it, with a part of a picture. It keeps the scaled result, so that repainting is a
/// plain copy, and the last few results are shared by all cells, so that a photo that comes back into view is not
/// scaled again.
class VXWIDGETS_EXPORT VeskCroppedPicture
{
public:
    /// The size in device pixels to ask the model for, with some to spare for what the crop takes away.
    static QSize requestSize(const QSize& inSize);
    /// A picture that is no larger than the target is used whole.
    static QRect middleSquare(const QSize& inPicture, const QSize& inTarget);

    /// Fills the cell with the picture's middle square.
    void paint(QPainter* ioPainter, const QImage& inPicture, const QSize& inCellSize);
    void paint(QPainter* ioPainter, const QImage& inPicture, const QRect& inSource, const QRect& inTarget);

private:
    QImage mScaled;
    qint64 mSourceKey = 0;
    QRect mSource;
};
