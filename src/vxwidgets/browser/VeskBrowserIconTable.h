#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/browser/BrowserIconCode.h>

#include <QImage>
#include <QMap>

/// The badges and overlays of a browser, loaded once so that all of its cells share one copy of each.
class VXWIDGETS_EXPORT VeskBrowserIconTable
{
public:
    /// Loads every image at the screen's density. Until then all images are null.
    void load();

    /// A code without artwork gives the empty heart, LikeOffLight.
    QImage image(BrowserIconCode inCode) const;

    /// The light member of a dark and light pair; any other code as it is.
    static BrowserIconCode lightVariant(BrowserIconCode inCode);

private:
    QMap<BrowserIconCode, QImage> mImages;
};
