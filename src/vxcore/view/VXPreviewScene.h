#pragma once

#include <vxcore/base/VXGeometry.h>

/// Where a view stands over its photo, in the photo's own pixels unless said otherwise. A view controller reports it
/// after every zoom and pan, so that others can follow without asking the view.
struct VXPreviewScene
{
    /// The whole photo, from (0, 0); empty while there is none.
    _VXRectF documentBounds;
    /// Device pixels of the view for one pixel of the photo.
    float scale = 1.0f;
    /// The point of the photo at the middle of the view.
    _VXPointF center;
    /// The part of the photo in view, within its bounds.
    _VXRectF visibleRect;
};
