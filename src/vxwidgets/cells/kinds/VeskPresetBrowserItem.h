#pragma once

#include <vxwidgets/cells/kinds/VeskCroppedPicture.h>
#include <vxwidgets/cells/kinds/VeskPresetTileCellKind.h>

#include <optional>

/// A plainer tile than VeskPresetBrowserItem2, for a host to derive from; no cell chooses it by itself. With a theme of
/// VeskBrowserCellStyle::PresetTile the whole preview stands above the name; with Square it fills the cell, behind the
/// name. With any other it stays empty.
class VXWIDGETS_EXPORT VeskPresetBrowserItem : public VeskPresetTileCellKind
{
    Q_OBJECT

public:
    using VeskPresetTileCellKind::VeskPresetTileCellKind;

    void init(VeskBrowserModelItem* inItem) override;
    void onMetadataModified(const QString& inColorLabel) override = 0;

    void updateControlVisibility(bool inForce) override;
    void updateText(bool inElideNow) override;
    void updateSubElements() override;
    void paint(QPainter* ioPainter) override;
    bool mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;

protected:
    /// Gives a hovered or selected preset a marker there, a click on which has the controller insert the preset. There
    /// is none to begin with.
    void setInsertMarkerPosition(std::optional<QPoint> inPosition);

    void resized(const QSizeF& inSize) override;
    QPoint heartPosition(const QSize& inHeart) const override;
    bool hasHeart() const override;
    bool isOnControl(const QPoint& inPos) const override;
    void offerToolTip(const QPoint& inScreenPos) const override;

private:
    QGraphicsWidget* addPictureArea();
    void addNameBar();

    void paintCategory(QPainter* ioPainter) const;
    void paintFittedPreview(QPainter* ioPainter);
    void paintSquarePreview(QPainter* ioPainter);
    /// Empty while no marker shows.
    QRect insertMarkerRect() const;

    /// At most one of the two exists.
    QGraphicsWidget* mPictureArea = nullptr;
    QGraphicsWidget* mSquareArea = nullptr;
    VeskCellBar* mNameBar = nullptr;
    BItemText* mName = nullptr;

    VeskCroppedPicture mPreview;
    /// Where the preview was last painted.
    QRect mPictureRect;
    std::optional<QPoint> mInsertMarkerPosition;
};
