#pragma once

#include <vxwidgets/cells/kinds/VeskIncludeMarkCellKind.h>

class BItemIconControlWTooltip;

/// A photo that may be imported, with a second mark if it has been before. Its include mark has nothing to do with the
/// selection, and stays within reach however small the cell. The kind of VeskBrowserCellStyle::Import.
class VXWIDGETS_EXPORT VeskImportBrowserItem : public VeskIncludeMarkCellKind
{
    Q_OBJECT

public:
    using VeskIncludeMarkCellKind::VeskIncludeMarkCellKind;

    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;
    void setMetadata(const BItemMetadataParams& inMetadata) override;
    void onSelectionChanged() override {}
    void updateControlVisibility(bool /*inForce*/) override {}

    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* inEvent) override;

protected:
    void fillTopBar() override;
    bool isMarkLocked() const override { return false; }
    void reportIncluded(VeskBrowserItemEditHandler& ioHandler, bool inIncluded) override;

private:
    /// Returns whether the pointer is on the mark.
    bool offerImportedToolTip(const QGraphicsSceneHoverEvent* inEvent) const;

    BItemIconControlWTooltip* mImportedMark = nullptr;
};
