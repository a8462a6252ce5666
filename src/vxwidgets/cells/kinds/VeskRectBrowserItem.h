#pragma once

#include <vxwidgets/cells/kinds/VeskMetadataCellKind.h>

#include <QColor>

class BItemIconControl;

/// The whole photo between two bars that hold the theme's labels, on a background that its colour label can tint. The
/// kind of VeskBrowserCellStyle::Rectangle, and of any grid whose theme names no other.
class VXWIDGETS_EXPORT VeskRectBrowserItem : public VeskMetadataCellKind
{
    Q_OBJECT

public:
    VeskRectBrowserItem(BrowserItem* inCell, QGraphicsLinearLayout* inLayout);

    void init(VeskBrowserModelItem* inItem) override;
    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;
    int getMinCellWidth() override { return 30; }

    void refreshCellStyle(VeskBrowserTheme* inTheme) override;
    void setBadgesEnabled(bool inEnabled) override;
    void setCheckboxEnabled(bool inEnabled) override;

    void clearMetadata() override;
    void setMetadata(const BItemMetadataParams& inMetadata) override;
    void onMetadataModified(const QString& inColorLabel) override;

    void updatePix() override;
    void updateSubElements() override { updatePix(); }
    void paint(QPainter* ioPainter) override;

    bool ignoreMouseClick(const QPoint& inScenePos) override;
    bool cullRejectHit(const QPointF& inScenePos) override;

protected:
    void resized(const QSizeF& inSize) override;

private:
    void showChecked(bool inChecked);
    void toggleChecked(const VXExploreKey& inKey);
    void placeCheckBox();

    BItemPixmap* mThumbnail = nullptr;
    /// Null unless it is enabled.
    BItemIconControl* mCheckBox = nullptr;
    bool mChecked = false;
    bool mInExpandedStack = false;
    /// Invalid for none.
    QColor mTint;
};
