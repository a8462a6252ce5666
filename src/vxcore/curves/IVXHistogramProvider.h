#pragma once

class IVXHistogramListener;
class VXHistogramRequest;

/// The host's source of histogram pictures for curve editors. It answers a request with its image, takes a reference
/// of its own if it answers later, and then tells every listener on the GUI thread. A listener that goes away removes
/// itself first.
class IVXHistogramProvider
{
public:
    virtual ~IVXHistogramProvider() = default;

    virtual void requestHistogram(VXHistogramRequest* inRequest) = 0;
    virtual void addHistogramListener(IVXHistogramListener* inListener) = 0;
    virtual void removeHistogramListener(IVXHistogramListener* inListener) = 0;
};
