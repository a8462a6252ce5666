#include <vxcore/curves/VXHistogramRequest.h>

#include <vxcore/imaging/VXImage.h>

#include <utility>

VXHistogramRequest::VXHistogramRequest(VXBezierCurveType inCurveType, _VXRectF inRect)
    : mCurveType(inCurveType)
    , mRect(inRect)
{
}

VXHistogramRequest::~VXHistogramRequest()
{
    VXImageRelease(mImage);
}

void VXHistogramRequest::setHistogramImage(__VXImage* inImage)
{
    VXImageRetain(inImage);
    __VXImage* previous = nullptr;
    {
        const QMutexLocker lock(&mMutex);
        previous = std::exchange(mImage, inImage);
    }
    VXImageRelease(previous);
}

__VXImage* VXHistogramRequest::getHistogramVXImageCopy() const
{
    const QMutexLocker lock(&mMutex);
    VXImageRetain(mImage);
    return mImage;
}
