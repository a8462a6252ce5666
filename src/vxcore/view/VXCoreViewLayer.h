#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXGeometry.h>

#include <QPointer>
#include <QString>

class VXCoreView;

/// One sheet of a VXCoreView: the photo itself (the view's default layer), or a tool drawn and handled above it. A
/// layer maps between its local coordinates, the view's device pixels, and world coordinates, the photo's own pixels,
/// so that what the user points at can be looked up in the photo at any zoom. Counted: hold one in a VXRef.
class VXCORE_EXPORT VXCoreViewLayer : public CBaseCore
{
public:
    VXCoreViewLayer();
    ~VXCoreViewLayer() override;

    /// The view that shows the layer; null before it is added to one and after it is removed.
    VXCoreView* view() const;
    /// As it was added, such as "Loupe Tool"; empty for a layer that no view holds.
    QString name() const { return mName; }

    /// From device pixels of the view to pixels of the photo. Without a view both are the same.
    _VXPointF localToWorld(_VXPointF inLocal) const;
    _VXPointF worldToLocal(_VXPointF inWorld) const;

private:
    friend class VXCoreView;
    void attach(VXCoreView* inView, const QString& inName);

    QPointer<VXCoreView> mView;
    QString mName;
};
