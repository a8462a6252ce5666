/*
 * Declares a photo cell that keeps the small results of setMetadata() as members, so that paint()
 * need not work them out again, while the picture itself is fetched through requestPicture() at
 * every paint.
 */
#pragma once

#include <vxwidgets/cells/VeskBadgeDecorator.h>
#include <vxwidgets/cells/elements/BItemStackBox.h>
#include <vxwidgets/cells/kinds/VeskCroppedPicture.h>
#include <vxwidgets/cells/kinds/VeskMetadataCellKind.h>

#include <QStaticText>

/// A photo cropped to fill its whole cell, with the theme's labels on translucent bars over it. The kind of
/// VeskBrowserCellStyle::Square.
class VXWIDGETS_EXPORT VeskSquarePhotoBrowserItem : public VeskMetadataCellKind
{
    Q_OBJECT

public:
    VeskSquarePhotoBrowserItem(BrowserItem* inCell, QGraphicsLinearLayout* inLayout);

    void init(VeskBrowserModelItem* inItem) override;
    bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                      ExploreItemType inType) override;
    int getMinCellWidth() override { return 150; }

    void clearMetadata() override;
    void setMetadata(const BItemMetadataParams& inMetadata) override;
    void updatePix() override;
    void paint(QPainter* ioPainter) override;

    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    bool mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    bool ignoreMouseClick(const QPoint& inScenePos) override;

private:
    // Replaces text and measured size together; changing mDuration elsewhere would leave
    // mDurationSize out of step.
    void setDuration(const QString& inText);
    QImage requestPicture(const QSize& inSize) const;
    void paintPicture(QPainter* ioPainter, const QImage& inPicture, const QSize& inSize);
    void paintDuration(QPainter* ioPainter, const QSize& inSize) const;
    QPoint stackCorner() const;
    // Returns true only if the badges took the hover, which hoverEnterEvent() uses to decide
    // whether the base class gets it.
    bool offerBadgeToolTip(QGraphicsSceneHoverEvent* inEvent);

    VeskCroppedPicture mPicture;
    VeskBadgeDecorator mBadges;
    BItemStackBox mStackBox;
    // Fixed for the life of the cell, because the size measured with it must still hold when the
    // text is drawn.
    const QFont mFont;
    QStaticText mDuration;
    // Empty until a duration is set, as a default QSize is invalid.
    QSize mDurationSize;
};
