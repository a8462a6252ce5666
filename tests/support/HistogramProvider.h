#pragma once

#include <vxcore/curves/IVXHistogramProvider.h>
#include <vxcore/curves/VXBezierCurve.h>

#include <QImage>
#include <QList>
#include <QObject>

namespace Test {

/// A host's histogram source over one photo. It answers each request on the next turn of the event loop, as a real
/// provider answers from its own thread, with a chart of the photo's levels: the three channels for the composite
/// curve, and one in grey for each colour.
class HistogramProvider : public QObject, public IVXHistogramProvider
{
public:
    explicit HistogramProvider(const QImage& inPhoto);

    void requestHistogram(VXHistogramRequest* inRequest) override;
    void addHistogramListener(IVXHistogramListener* inListener) override { mListeners << inListener; }
    void removeHistogramListener(IVXHistogramListener* inListener) override { mListeners.removeAll(inListener); }

    /// The channels asked for, in order, since the last call.
    QList<VXBezierCurveType> takeRequests() { return std::exchange(mRequests, {}); }
    qsizetype listenerCount() const { return mListeners.size(); }

    /// The chart of one channel at the given size.
    static QImage chart(const QImage& inPhoto, VXBezierCurveType inCurveType, const QSize& inSize);

private:
    QImage mPhoto;
    QList<IVXHistogramListener*> mListeners;
    QList<VXBezierCurveType> mRequests;
};

} // namespace Test
