#include <vxcore/curves/VXHistogramDescription.h>

#include <vxcore/curves/VXHistogramRequest.h>

#include <utility>

VXHistogramDescription::~VXHistogramDescription()
{
    setHistogramRequest(nullptr);
}

void VXHistogramDescription::setHistogramRequest(VXHistogramRequest* inRequest)
{
    if (VXHistogramRequest* previous = std::exchange(request, inRequest); previous && previous != inRequest)
        previous->Release();
}
