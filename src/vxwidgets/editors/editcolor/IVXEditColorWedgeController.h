#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class QGraphicsItem;
class QPointF;

/// What the edges of the selection wedge tell the wedge: that one of them is being dragged through a scene position,
/// and, with inIsFinal, that it has been let go there.
class VXWIDGETS_EXPORT IVXEditColorWedgeController
{
public:
    virtual ~IVXEditColorWedgeController() = default;

    /// The edges do not look at the answer.
    virtual bool childMoved(QGraphicsItem* inChild, const QPointF& inNewScenePosition,
                            const QPointF& inLastScenePosition, bool inIsFinal) = 0;
};
