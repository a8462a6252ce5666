#pragma once

#include <vxwidgets/cells/kinds/VeskCellKind.h>
#include <vxwidgets/cells/kinds/VeskCroppedPicture.h>

/// A folder or an album in a photo grid, whatever the theme: a preview that fills the cell, the model's emblem for it,
/// and its name on a translucent bar.
class VXWIDGETS_EXPORT VeskSquareFolderBrowserItem : public VeskCellKind
{
    Q_OBJECT

public:
    using VeskCellKind::VeskCellKind;

    void init(VeskBrowserModelItem* inItem) override;
    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;
    int getMinCellWidth() override { return 30; }

    void setExploreItemType(ExploreItemType inType) override;
    void refreshCellStyle(VeskBrowserTheme* inTheme) override;
    void setMetadata(const BItemMetadataParams& inMetadata) override;
    void updateControlVisibility(bool inForce) override;
    void updateText(bool inElideNow) override;
    /// The preview is asked for at every paint, so one that has arrived only needs a paint.
    void updatePix() override;
    void paint(QPainter* ioPainter) override;

protected:
    void resized(const QSizeF& inSize) override;

private:
    QImage preview(const QSize& inCellSize) const;
    void updateOverlay();

    QGraphicsWidget* mImageArea = nullptr;
    VeskCellBar* mNameBar = nullptr;
    BItemText* mName = nullptr;
    VeskCroppedPicture mPicture;
    QImage mOverlay;
    qint64 mOverlaySourceKey = 0;
    QRect mOverlayRect;
};
