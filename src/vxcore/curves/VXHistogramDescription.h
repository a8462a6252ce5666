#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/CBaseCore.h>
#include <vxcore/curves/VXBezierCurve.h>

#include <QPixmap>

class VXHistogramRequest;

/// What an editor knows of one channel's histogram: the last picture, whether the photo or the curve has changed
/// since (dirty, as it starts), and the request that is on its way, if any. GUI thread only.
class VXCORE_EXPORT VXHistogramDescription : public CBaseCore
{
public:
    VXHistogramDescription() = default;
    ~VXHistogramDescription() override;
    Q_DISABLE_COPY_MOVE(VXHistogramDescription)

    bool hasImage() const { return !mPixmap.isNull(); }
    QPixmap getHistogramPixmap() const { return mPixmap; }
    void setHistogramPixmap(const QPixmap& inPixmap) { mPixmap = inPixmap; }

    /// Takes over the caller's reference to the new request, and releases the pending one.
    void setHistogramRequest(VXHistogramRequest* inRequest);

    VXBezierCurveType channel = kVXBezierCurveComposite;
    /// The pending request, or null; the description holds one reference to it.
    VXHistogramRequest* request = nullptr;
    bool dirty = true;

private:
    QPixmap mPixmap;
};
