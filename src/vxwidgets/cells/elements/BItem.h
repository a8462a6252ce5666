#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class BrowserItem;
class QPainter;
class QSizeF;

/// What every control inside a browser cell mixes in, after BItemWidget: its tie to the cell.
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
    /// Call before drawing an image. A cell's layouts put its parts between device pixels. The raster engine draws an
    /// image there from the nearest pixel, but leaves it out of a paint whose clip ends on the very row or column that
    /// the rounding chose for its first, so a band painted as it scrolls into view could differ from the same place
    /// painted whole. This moves the painter's origin onto that pixel, so that every paint draws the image alike.
    static void alignToDevicePixels(QPainter* ioPainter);

    BrowserItem* mItem;
    bool mDrawDebugOutline = false;
};
