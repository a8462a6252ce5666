#pragma once

#include <vxwidgets/cells/kinds/VeskThumbnailCellKind.h>

/// A thumbnail and its name with room around them, and no metadata: the look of a page of recently used files. The kind
/// of VeskBrowserCellStyle::Recent.
class VXWIDGETS_EXPORT VeskRecentBrowserItem : public VeskThumbnailCellKind
{
    Q_OBJECT

public:
    using VeskThumbnailCellKind::VeskThumbnailCellKind;

    void init(VeskBrowserModelItem* inItem) override;
    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;

protected:
    void resized(const QSizeF& inSize) override;
};
