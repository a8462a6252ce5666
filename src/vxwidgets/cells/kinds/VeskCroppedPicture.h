#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QImage>

class QPainter;

/// Fills a cell with the middle square of a picture. It keeps the scaled result, so that repainting is a plain copy.
class VXWIDGETS_EXPORT VeskCroppedPicture
{
public:
    /// The size in device pixels to ask the model for, with some to spare for what the crop takes away.
    static QSize requestSize(const QSize& inSize);

    void paint(QPainter* ioPainter, const QImage& inPicture, const QSize& inCellSize);

private:
    QImage mScaled;
    qint64 mSourceKey = 0;
};
