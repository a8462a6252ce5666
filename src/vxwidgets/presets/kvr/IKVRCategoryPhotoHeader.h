#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QImage>

/// The source of the picture that a VeskKVRCategoryPhotoHeader shows above an open category.
class VXWIDGETS_EXPORT IKVRCategoryPhotoHeader
{
public:
    virtual ~IKVRCategoryPhotoHeader();

    /// The picture for a header of that size; a null image draws nothing and is asked for again at the next paint.
    virtual QImage headerImage(const QSize& inSize) = 0;
};
