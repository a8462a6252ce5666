#include <vxwidgets/cells/elements/BItemWidget.h>

BItemWidget::BItemWidget(QGraphicsItem* inParent)
    : QGraphicsWidget(inParent)
{
}

QVariant BItemWidget::itemChange(GraphicsItemChange inChange, const QVariant& inValue)
{
    // An item's visible flag changes only after this notice, so a part that is already visible here is being
    // polished, not shown.
    if (inChange == ItemVisibleChange && inValue.toBool() && mShown && isVisible())
        return inValue;
    if (inChange == ItemVisibleHasChanged)
        mShown = inValue.toBool();
    return QGraphicsWidget::itemChange(inChange, inValue);
}
