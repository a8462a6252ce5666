#pragma once

#include <vxwidgets/cells/kinds/VeskIncludeMarkCellKind.h>

/// A photo in a focus stack, with the distance at which it is focused. Its include mark reaches the host as a change of
/// metadata. The kind of VeskBrowserCellStyle::FocusStack.
class VXWIDGETS_EXPORT VeskFocusStackBrowserItem : public VeskIncludeMarkCellKind
{
    Q_OBJECT

public:
    using VeskIncludeMarkCellKind::VeskIncludeMarkCellKind;

    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;
    void setMetadata(const BItemMetadataParams& inMetadata) override;

protected:
    void fillTopBar() override;
    void reportIncluded(VeskBrowserItemEditHandler& ioHandler, bool inIncluded) override;

    /// Gives the distance the user's decimal separator.
    virtual QString localized(const QString& inDistance) const;

private:
    BItemText* mDistance = nullptr;
};
