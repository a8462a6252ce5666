#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QRectF>
#include <QString>

class QPainter;

// The round badges with which culling marks a photo: kept or rejected in the picture's top right corner, and its traits
// (BrowserItemCullTrait bits) along the bottom. Thumbnails draw them, and so can any larger preview of the host's.

VXWIDGETS_EXPORT QRectF cullBadgeRectForPreview(const QRectF& inImageRect);
VXWIDGETS_EXPORT QString cullBadgeToolTip(bool inRejected, bool inManual);
VXWIDGETS_EXPORT void drawCullBadge(QPainter& ioPainter, const QRectF& inBadgeRect, bool inRejected, bool inManual);

/// The trait whose badge lies under the point; 0 and a null rectangle if there is none.
VXWIDGETS_EXPORT int cullTraitBadgeAt(const QRectF& inImageRect, int inTraits, const QPointF& inPos,
                                      QRectF& outBadgeRect);
/// Each trait has a place of its own, whichever of the others are set.
VXWIDGETS_EXPORT void drawCullTraitBadges(QPainter& ioPainter, const QRectF& inImageRect, int inTraits);
