#include <vxcore/curves/VXHistogramDescription.h>

#include <vxcore/curves/VXHistogramRequest.h>

#include <utility>

VXHistogramDescription::~VXHistogramDescription()
{
    setHistogramRequest(nullptr);
}

void VXHistogramDescription::setHistogramRequest(VXHistogramRequest* inRequest)
{
    // The same request again comes with a reference of its own, so the one held before goes all the same.
    if (VXHistogramRequest* previous = std::exchange(request, inRequest))
        previous->Release();
}
