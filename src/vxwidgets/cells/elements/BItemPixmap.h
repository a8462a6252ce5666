#pragma once

#include <vxwidgets/browser/BrowserIconCode.h>
#include <vxwidgets/cells/elements/BItem.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>
#include <vxwidgets/cells/elements/BItemStackBox.h>
#include <vxwidgets/cells/elements/BItemWidget.h>

#include <QImage>
#include <QStaticText>

#include <functional>
#include <memory>

class VeskBadgeDecorator;
class VeskBrowserController;

/// The thumbnail of a cell, fitted and centred, with all that lies on top of it: the selection frame, badges, a video's
/// duration, the stack box and the marks of culling. It takes clicks on the last two and leaves all others to the cell.
class VXWIDGETS_EXPORT BItemPixmap : public BItemWidget, public BItem
{
    Q_OBJECT

public:
    explicit BItemPixmap(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);
    ~BItemPixmap() override;

    /// The room to keep free around the picture in a thumbnail of that width.
    static int calculateBorderCorrection(const QRectF& inRect, VeskBrowserController* inController);
    /// Cuts each dimension down to the bound. A negative height becomes 30.
    static QSize fitSize(QSize inBound, QSize inSize);

    /// Where the picture was last painted, selection frame included; null until then.
    QRectF pixmapRect() const { return mPixmapRect; }
    void clearPixmapRect();
    /// The callback runs at the end of a paint that has moved or resized pixmapRect().
    void setPixRectChangedCallback(std::function<void()> inCallback)
    {
        mPixRectChangedCallback = std::move(inCallback);
    }
    /// A scene point in fractions of the picture's width and height.
    QPointF getMouseOverResolutionIndependent(const QPointF& inScenePos) const;

    void setDrawSelection(bool inDraw) { mDrawSelection = inDraw; }

    void setShowBadges(bool inShow) { mShowBadges = inShow; }
    void addBadge(BrowserIconCode inCode, const QString& inToolTip);
    /// Also forgets the duration and pixmapRect().
    void clearBadges();

    void setDuration(const QString& inText);

    void setStackData(int inCount, int inPosition) { mStackBox.setStack(inCount, inPosition); }
    void clearStackData() { mStackBox.clear(); }
    QRectF stackRect() const { return mStackBox.rect(); }

    void setCullRejectState(BrowserItemCullRejectState inState, bool inManual);
    void setCullTraitBadges(int inTraits);
    /// Whether the point, in this item's coordinates, is on the kept or rejected badge.
    bool cullRejectHit(const QPointF& inPos) const;
    void paintCullRejectBadge(QPainter* ioPainter);
    void paintCullTraitBadges(QPainter* ioPainter);
    static QString cullTraitBadgeToolTip(int inTrait);

    void setGeometry(const QRectF& inRect) override;
    void paint(QPainter* ioPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

protected:
    QSizeF sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint = QSizeF()) const override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent) override;

private:
    QSize requestedSize(int inBorder) const;
    QRect emptyFrame(const QSize& inRequest) const;
    QImage fitted(const QImage& inImage, int inBorder);
    void paintPicture(QPainter* ioPainter, const QImage& inImage, bool inInset);
    void paintPresetOverlay(QPainter* ioPainter, const QPoint& inOrigin, int inImageWidth) const;
    void paintDuration(QPainter* ioPainter) const;

    bool showsCullBadge() const { return mCullRejectState != BrowserItemCullRejectStateNone && !mPixmapRect.isEmpty(); }
    void updateCullBadgeToolTip();

    /// The model's picture at the size at which it is shown, when that is not the size at which it came.
    struct Scaled
    {
        qint64 sourceKey = 0;
        QSize bound;
        QImage image;
    };

    int mBorderCorrection = 12;
    Scaled mScaled;
    QRectF mPixmapRect;
    QRectF mImageRect;
    std::function<void()> mPixRectChangedCallback;
    bool mDrawSelection = false;

    std::unique_ptr<VeskBadgeDecorator> mBadges;
    bool mShowBadges = true;
    QStaticText mDuration;
    BItemStackBox mStackBox;

    BrowserItemCullRejectState mCullRejectState = BrowserItemCullRejectStateNone;
    bool mCullManual = false;
    int mCullTraits = 0;
    QRectF mCullBadgeRect;
    QPointF mHoverPos;
    bool mHovering = false;
};
