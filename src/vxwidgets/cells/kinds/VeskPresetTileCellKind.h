#pragma once

#include <vxwidgets/cells/kinds/VeskCellKind.h>

class IVeskMasterOpacityHost;

/// The base of the tiles of a preset browser. It has the heart that makes a preset a favourite, and lays the Fade
/// slider of a controller that is an IVeskMasterOpacityHost over the selected tile. Categories get neither.
class VXWIDGETS_EXPORT VeskPresetTileCellKind : public VeskCellKind
{
public:
    VeskPresetTileCellKind(BrowserItem* inCell, VeskBrowserTheme* inTheme, QGraphicsLinearLayout* inLayout);

    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;
    int getMinCellWidth() override { return 125; }
    void clearMetadata() override { mHovered = false; }
    void updatePix() override;

    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    bool mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    bool mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent) override;
    bool ignoreMouseClick(const QPoint& inScenePos) override;

protected:
    /// Where a heart of that size goes.
    virtual QPoint heartPosition(const QSize& inHeart) const = 0;
    virtual bool hasHeart() const { return !mBrowserItem->isContainer(); }
    /// Whether a click there is the tile's own business.
    virtual bool isOnControl(const QPoint& inPos) const { return isOnHeart(inPos); }
    /// How far the tile's visible edge lies inside the cell.
    virtual qreal inset() const { return 0; }
    virtual void offerToolTip(const QPoint& inScreenPos) const = 0;

    /// In logical pixels.
    static QSize heartSize();
    /// Whether the tile shows the controls that it hides at rest.
    bool isLit() const { return mHovered || mBrowserItem->isSelected(); }
    /// Null unless this tile is one that the slider goes over.
    IVeskMasterOpacityHost* sliderHost() const;
    /// The model's picture of the tile's key.
    QImage picture(const QSize& inSize) const;

    void paintHeart(QPainter* ioPainter) const;
    /// Darkens the area while the slider lies over the tile.
    void paintSliderBackdrop(QPainter* ioPainter, const QRectF& inArea) const;

private:
    bool isOnHeart(const QPoint& inPos) const;
    IVeskMasterOpacityHost* opacityHost() const;
    /// The cell's corner in the coordinates of the slider's parent.
    QPointF originFor(const IVeskMasterOpacityHost& inHost) const;
    void hover(const QPoint& inScreenPos, float inOpacity);
    void showSlider(IVeskMasterOpacityHost& ioHost, float inOpacity) const;

    bool mHovered = false;
};
