#pragma once

#include <vxwidgets/cells/kinds/VeskIncludeMarkCellKind.h>

/// A photo in an HDR bracket, with its exposure and a second mark that makes it the bracket's base. The kind of
/// VeskBrowserCellStyle::HdrBracket.
///
/// Hosts need not keep the bracket in their records: once the user has set the include mark, it stays as it is for as
/// long as the cell shows that photo.
class VXWIDGETS_EXPORT VeskHdrBrowserItem : public VeskIncludeMarkCellKind
{
    Q_OBJECT

public:
    using VeskIncludeMarkCellKind::VeskIncludeMarkCellKind;

    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;
    void setMetadata(const BItemMetadataParams& inMetadata) override;

protected:
    void fillTopBar() override;
    /// The base photo cannot be left out.
    bool isMarkLocked() const override;
    void reportIncluded(VeskBrowserItemEditHandler& ioHandler, bool inIncluded) override;
    void markEdited() override { mEditedKey = key(); }

private:
    bool isBase() const;
    void showBase(bool inBase);
    void makeBase();

    BItemIconControl* mBaseMark = nullptr;
    BItemText* mExposure = nullptr;
    /// The photo whose include mark the user has set.
    VXExploreKey mEditedKey;
};
