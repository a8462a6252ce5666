#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/cells/elements/BItemWidget.h>

/// A dark, translucent band. Put it behind text or controls that lie on top of a thumbnail, to keep them legible.
class VXWIDGETS_EXPORT VeskBrowserBackgroundBar : public BItemWidget
{
    Q_OBJECT

public:
    explicit VeskBrowserBackgroundBar(QGraphicsItem* inParent = nullptr);

    void paint(QPainter* ioPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;
};
