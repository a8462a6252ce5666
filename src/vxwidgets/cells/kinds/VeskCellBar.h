#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/cells/elements/BItemWidget.h>

#include <QMarginsF>

class QGraphicsLinearLayout;

/// An invisible holder of controls along the top or the bottom of a cell, which leaves the cell's layout when the cell
/// is too small for it. A kind gets one from VeskCellKind::addBar().
class VXWIDGETS_EXPORT VeskCellBar : public BItemWidget
{
public:
    enum class Edge { Top, Bottom };

    /// The bar starts docked.
    VeskCellBar(QGraphicsLinearLayout* inCellLayout, Edge inEdge);

    /// Gives the bar a linear layout, which row() returns from then on.
    QGraphicsLinearLayout* makeRow(qreal inSpacing, const QMarginsF& inMargins,
                                   Qt::Orientation inOrientation = Qt::Horizontal);
    QGraphicsLinearLayout* row() const { return mRow; }
    void append(QGraphicsWidget* inControl, Qt::Alignment inAlignment = {});

    /// Negative values lift the limits.
    void setHeightRange(qreal inMinimum, qreal inMaximum);

    bool isDocked() const { return mDocked; }
    /// Puts the bar into the cell's layout and shows it, or hides it and takes it out.
    void setDocked(bool inDocked);

private:
    QGraphicsLinearLayout* const mCellLayout;
    QGraphicsLinearLayout* mRow = nullptr;
    const Edge mEdge;
    bool mDocked = false;
};
