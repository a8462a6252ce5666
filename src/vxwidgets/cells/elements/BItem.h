#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class BrowserItem;
class QPainter;
class QSizeF;

/// What every control inside a browser cell mixes in, after QGraphicsWidget: its tie to the cell.
class VXWIDGETS_EXPORT BItem
{
public:
    explicit BItem(BrowserItem* inItem)
        : mItem(inItem)
    {
    }
    virtual ~BItem();

    bool drawDebugOutline() const { return mDrawDebugOutline; }
    void setDrawDebugOutline(bool inOn);

protected:
    virtual void drawDebugOutlineChanged(bool inOn);

    /// Does nothing unless the outline was asked for.
    void paintDebugOutline(QPainter* ioPainter, const QSizeF& inSize) const;
    /// Call before drawing an image. A cell's layouts put its parts between device pixels, where the raster engine
    /// rounds an image's place to the nearest pixel, except that it leaves the image out when a clip ends in the half
    /// pixel before it: a band painted as it scrolls into view would then differ from the same place painted whole.
    /// This moves the painter's origin to the pixel that the rounding picks, so that each paint puts the image there.
    static void alignToDevicePixels(QPainter* ioPainter);

    BrowserItem* mItem;
    bool mDrawDebugOutline = false;
};
