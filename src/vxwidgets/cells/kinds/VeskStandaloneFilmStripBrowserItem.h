#pragma once

#include <vxwidgets/cells/kinds/VeskFilmStripCellKind.h>

/// A thumbnail above its name, which stands between the rotate buttons. The kind of
/// VeskBrowserCellStyle::StandaloneFilmStrip.
class VXWIDGETS_EXPORT VeskStandaloneFilmStripBrowserItem : public VeskFilmStripCellKind
{
    Q_OBJECT

public:
    using VeskFilmStripCellKind::VeskFilmStripCellKind;

    void init(VeskBrowserModelItem* inItem) override;
    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;

    /// The rotate buttons count as badges.
    void setBadgesEnabled(bool inEnabled) override { mBadgesEnabled = inEnabled; }
    /// Without this, the empty top bar does not come back to a cell that has shrunk to tiny and grows again.
    void setShowMetaDataControls(bool inShow) override { mShowMetadataControls = inShow; }

    void clearMetadata() override;
    void setGeometry(const QRectF& inRect) override;
    void updateControlVisibility(bool inForce) override;

private:
    bool mBadgesEnabled = true;
    bool mShowMetadataControls = false;
    bool mHadRoom = false;
    bool mTopBarGivenUp = false;
};
