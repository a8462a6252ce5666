#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/ExploreItemType.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/browser/VeskBrowserKinds.h>
#include <vxwidgets/cells/elements/BItemLabelOptions.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QObject>

class BrowserItem;
class QGraphicsLinearLayout;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QPainter;
class VeskBrowserModelItem;

/// A kind of cell: it fills a BrowserItem with sub-controls, paints its contents and sees its input first. The cell
/// chooses, owns and deletes its kind. To write one, derive from VeskCellKind or one of its subclasses.
///
/// A new kind is told, in this order: init(), setBadgesEnabled(), setShowRotateControl(), setCheckboxEnabled(),
/// refreshCellStyle(), setLabelOptions(), setMetadata(), onMetadataModified() and updateControlVisibility().
///
/// A kind outlives the item that it was made for. When its cell turns to another key it gets clearMetadata(),
/// setMetadata() and updateText(), and from then on nothing of the previous item may show or react.
class VXWIDGETS_EXPORT IBrowserItemImpl : public QObject
{
public:
    /// Builds the sub-controls into the cell's layout. The item may be null.
    virtual void init(VeskBrowserModelItem* inItem) = 0;
    /// Takes them out again, just before the kind is deleted.
    virtual void removeFromLayout() = 0;
    /// Whether the kind can go on to show this item.
    virtual bool isCompatible(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                              ExploreItemType inType) = 0;

    virtual void setExploreItemType(ExploreItemType inType) = 0;
    virtual void refreshCellStyle(VeskBrowserTheme* /*inTheme*/) {}
    virtual void setLabelOptions(const BItemLabelOptions& /*inProvider*/) {}
    virtual void setCheckboxEnabled(bool /*inEnabled*/) {}
    virtual void setBadgesEnabled(bool /*inEnabled*/) {}
    virtual void setShowRotateControl(bool /*inShow*/) {}
    virtual void setShowMetaDataControls(bool /*inShow*/) {}
    virtual void setElementEnabled(int /*inElement*/, bool /*inEnabled*/) {}
    virtual void setElementMode(int /*inElement*/, int /*inMode*/) {}

    virtual void clearMetadata() {}
    virtual void setMetadata(const BItemMetadataParams& /*inMetadata*/) {}
    virtual void onMetadataModified(const QString& inColorLabel) = 0;
    virtual void onSelectionChanged() {}

    /// Shows and hides controls to suit the cell's size, hover and selection. Called for every visible cell whenever
    /// the grid scrolls, so it has to be cheap when nothing changes.
    virtual void updateControlVisibility(bool /*inForce*/) {}
    virtual void updateBadges(bool /*inForce*/) {}
    /// Fetches the texts from the model again.
    virtual void updateText(bool /*inElideNow*/) {}
    /// These schedule a repaint: of the picture, and of the picture and what surrounds it.
    virtual void updatePix() {}
    virtual void updateSubElements() {}

    /// The cell has been placed, most often at its previous size.
    virtual void setGeometry(const QRectF& inRect) = 0;
    virtual int getMinCellWidth() = 0;
    /// Returns whether the kind has a height of its own.
    virtual bool getFixedHeight(int& /*outHeight*/) { return false; }
    /// Paints over the cell's background, below its selection frame and its sub-controls.
    virtual void paint(QPainter* ioPainter) = 0;

    virtual void hoverEnterEvent(QGraphicsSceneHoverEvent* /*inEvent*/) {}
    virtual void hoverMoveEvent(QGraphicsSceneHoverEvent* /*inEvent*/) {}
    virtual void hoverLeaveEvent(QGraphicsSceneHoverEvent* /*inEvent*/) {}
    /// Both return true to keep the event from the cell.
    virtual bool mousePressEvent(QGraphicsSceneMouseEvent* /*inEvent*/) { return false; }
    virtual bool mouseReleaseEvent(QGraphicsSceneMouseEvent* /*inEvent*/) { return false; }
    /// Whether a click there belongs to one of the kind's controls, and so must not select the cell.
    virtual bool ignoreMouseClick(const QPoint& /*inScenePos*/) { return false; }
    virtual bool cullRejectHit(const QPointF& /*inScenePos*/) { return false; }

protected:
    IBrowserItemImpl(BrowserItem* inCell, QGraphicsLinearLayout* inLayout)
        : mBrowserItem(inCell)
        , mLayout(inLayout)
    {
    }

    BrowserItem* const mBrowserItem;
    /// The cell's vertical layout.
    QGraphicsLinearLayout* const mLayout;
    /// The theme of the last refreshCellStyle(); the cell stores it. During init(), ask the cell instead.
    VXRef<VeskBrowserTheme> mTheme;
    /// Whether the cell lights up while it is hovered.
    bool mHoverBackground = true;
    /// For a kind that as a rule hides the cell's background, which is then not painted in vain. Whenever its paint()
    /// leaves something uncovered, it starts with BrowserItem::paintBackground().
    bool mCoversBackground = false;

private:
    friend class BrowserItem;
};
