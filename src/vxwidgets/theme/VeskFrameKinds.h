#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// The shapes of a frame. VeskFrame re-exports these names.
namespace VeskFrameKinds {
Q_NAMESPACE_EXPORT(VXWIDGETS_EXPORT)

/// The style rounds whole sides only: a single corner, or any other combination, is drawn square.
enum CornerShape {
    CornerShapeNone = 0,
    CornerShapeRoundTopLeft = 0x1,
    CornerShapeRoundTopRight = 0x2,
    CornerShapeRoundBottomLeft = 0x4,
    CornerShapeRoundBottomRight = 0x8,
    CornerShapeRoundTop = CornerShapeRoundTopLeft | CornerShapeRoundTopRight,
    CornerShapeRoundBottom = CornerShapeRoundBottomLeft | CornerShapeRoundBottomRight,
    CornerShapeRoundLeft = CornerShapeRoundTopLeft | CornerShapeRoundBottomLeft,
    CornerShapeRoundRight = CornerShapeRoundTopRight | CornerShapeRoundBottomRight,
    CornerShapeRoundFull = CornerShapeRoundTop | CornerShapeRoundBottom,
};
Q_DECLARE_FLAGS(CornerShapes, CornerShape)
Q_DECLARE_OPERATORS_FOR_FLAGS(CornerShapes)
Q_FLAG_NS(CornerShapes)

} // namespace VeskFrameKinds
