#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QGraphicsWidget>

/// The widget that every part of a browser cell is, down to its spacers.
///
/// A cell leaves the scene when it scrolls out of view and comes back with another photo. Each time it comes back, the
/// scene polishes every part that is not hidden, and tells it first that it is being shown, though it was shown all
/// along. QGraphicsWidget takes that for a show and asks for its geometry again, so each layout of the cell would be
/// laid out once more after the layout pass had placed it. A part that has been shown and still is ignores that news;
/// a part that really becomes visible, and a part's first polish, go through QGraphicsWidget as ever.
class VXWIDGETS_EXPORT BItemWidget : public QGraphicsWidget
{
    Q_OBJECT

public:
    explicit BItemWidget(QGraphicsItem* inParent = nullptr);

protected:
    QVariant itemChange(GraphicsItemChange inChange, const QVariant& inValue) override;

private:
    bool mShown = false;
};
