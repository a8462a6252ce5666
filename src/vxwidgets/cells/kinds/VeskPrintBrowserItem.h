#pragma once

#include <vxwidgets/cells/kinds/VeskFocusStackBrowserItem.h>

/// A photo that may be printed: the cell of a focus stack, but with a decimal point in every locale. The kind of
/// VeskBrowserCellStyle::Print.
class VXWIDGETS_EXPORT VeskPrintBrowserItem : public VeskFocusStackBrowserItem
{
    Q_OBJECT

public:
    using VeskFocusStackBrowserItem::VeskFocusStackBrowserItem;

    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;

protected:
    QString localized(const QString& inDistance) const override { return inDistance; }
};
