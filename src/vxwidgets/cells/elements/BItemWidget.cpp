#include <vxwidgets/cells/elements/BItemWidget.h>

#include <utility>

BItemWidget::BItemWidget(QGraphicsItem* inParent)
    : QGraphicsWidget(inParent)
{
}

QVariant BItemWidget::itemChange(GraphicsItemChange inChange, const QVariant& inValue)
{
    // Qt shows only a part that is hidden and whose parent is visible, so any other notice that a part is being shown
    // comes from a polish.
    if (inChange == ItemVisibleChange && inValue.toBool() && mPolished) {
        const QGraphicsItem* parent = parentItem();
        if (isVisible() || (parent && !parent->isVisible()))
            return inValue;
    }
    return QGraphicsWidget::itemChange(inChange, inValue);
}

bool BItemWidget::event(QEvent* inEvent)
{
    switch (inEvent->type()) {
    case QEvent::Polish: {
        // A part that has been polished hears of each change at once, so one that comes back has nothing to catch up
        // on, and nothing to polish again.
        if (std::exchange(mPolished, true))
            return true;
        const bool result = QGraphicsWidget::event(inEvent);
        mFontHeard = font();
        mPaletteHeard = palette();
        return result;
    }
    case QEvent::FontChange:
        if (std::exchange(mFontHeard, font()) == font())
            return true;
        break;
    case QEvent::PaletteChange:
        if (std::exchange(mPaletteHeard, palette()) == palette())
            return true;
        break;
    default:
        break;
    }
    return QGraphicsWidget::event(inEvent);
}
