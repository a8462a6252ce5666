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

    BrowserItem* mItem;
    bool mDrawDebugOutline = false;
};
