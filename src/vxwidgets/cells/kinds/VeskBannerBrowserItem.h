#pragma once

#include <vxwidgets/cells/kinds/VeskHeaderCellKind.h>

/// The title of a section of a grid, centred on a band. The kind of every banner item.
class VXWIDGETS_EXPORT VeskBannerBrowserItem : public VeskHeaderCellKind
{
    Q_OBJECT

public:
    using VeskHeaderCellKind::VeskHeaderCellKind;

    void init(VeskBrowserModelItem* inItem) override;

protected:
    void drawLabel(QPainter* ioPainter, const VeskBrowserModelItem& inItem, const QSize& inSize) const override;
};
