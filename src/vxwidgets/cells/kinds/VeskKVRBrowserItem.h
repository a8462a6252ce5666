#pragma once

#include <vxwidgets/cells/kinds/VeskThumbnailCellKind.h>

/// A thumbnail above its name, and nothing else. The kind of every browser that shows neither photos nor presets, such
/// as a table of preset categories.
class VeskKVRBrowserItem : public VeskThumbnailCellKind
{
    Q_OBJECT

public:
    using VeskThumbnailCellKind::VeskThumbnailCellKind;

    void init(VeskBrowserModelItem* inItem) override;
    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;
    int getMinCellWidth() override { return 125; }
};
