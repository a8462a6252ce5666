#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/browser/VeskBrowserKinds.h>
#include <vxwidgets/cells/VeskBadgeDecorator.h>
#include <vxwidgets/cells/elements/BItemLabelOptions.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>
#include <vxwidgets/cells/elements/BItemWidget.h>
#include <vxwidgets/services/selection/IVXSelection.h>

#include <memory>
#include <vector>

class IBrowserItemImpl;
class QDragMoveEvent;
class QGraphicsLinearLayout;
class QMimeData;
class VeskBrowserController;
class VeskBrowserItemEditHandler;
class VeskBrowserModelItem;
class VeskBrowserTheme;

/// A cell of a thumbnail browser. A controller keeps a pool of them, places those in view and recycles them for other
/// items as the user scrolls.
///
/// The cell holds what it shows (key, model item, metadata, theme) and paints its background and selection. All else
/// is up to its kind, an IBrowserItemImpl that it chooses from the item, the controller's mode and the theme. Until
/// finishInit() gives it a controller it has no kind, and whatever would need either does nothing.
class VXWIDGETS_EXPORT BrowserItem : public BItemWidget, public IVeskBadgeHost
{
    Q_OBJECT

public:
    /// A cell for a pool.
    explicit BrowserItem(QGraphicsItem* inParent = nullptr);
    BrowserItem(const VXExploreKey& inKey, VeskBrowserController* inController, QGraphicsItem* inParent = nullptr);
    ~BrowserItem() override;

    /// Gives a pooled cell its controller and its first item.
    void finishInit(VeskBrowserModelItem* inItem, VeskBrowserController* inController);
    bool isInitDone() const { return mInitDone; }
    /// Turns the cell to another item, and returns true. An item with the present key keeps the metadata.
    bool configure(VeskBrowserModelItem* inItem, bool inResetMetadata);
    /// The item stays the same, but has got a new key.
    void rekey(const VXExploreKey& inKey);
    /// Blanks the cell until the next configure().
    void clearItem();
    bool isInGrid() const { return !mCleared; }

    VeskBrowserController* controller() const { return mController; }
    const VXExploreKey& getCacheKey() const { return mKey; }
    /// Null while the cell has no kind.
    IBrowserItemImpl* implementation() const { return mImpl.get(); }

    /// Null while the cell is parked.
    VeskBrowserModelItem* modelItem() const { return mModelItem.get(); }
    void setModelItem(VeskBrowserModelItem* inItem);

    /// Never null; setting null is ignored.
    VeskBrowserTheme* cellStyle() const { return mTheme.get(); }
    void setCellStyle(VeskBrowserTheme* inTheme);
    /// Applies the theme again after it has been changed in place.
    void refreshCellStyle();
    bool drawDebugOutline() const { return mDrawDebugOutline; }

    VeskBrowserItemEditHandler* getEditHandler() const { return mEditHandler.get(); }
    void setEditHandler(VeskBrowserItemEditHandler* inHandler);
    void setLabelOptions(const BItemLabelOptions& inProvider);

    QString label() const { return mLabel; }
    void setLabel(const QString& inLabel) { mLabel = inLabel; }
    /// Unless it is empty, this is drawn in place of the model's texts.
    QString labelOverride() const { return mLabelOverride; }
    void setLabelOverride(QString inLabel) { mLabelOverride = std::move(inLabel); }

    BItemMetadataParams getMetadata() const { return mMetadata; }
    void setMetadata(const BItemMetadataParams& inMetadata);
    void clearMetadata();

    /// These ask the edit handler to change selectionForMetadataOps(), and return its answer, or
    /// kVXErrorNotInitialized when there is none. Only the label is also changed in the cell's own record.
    VXErrorStatus changeLabel(const QString& inLabel);
    VXErrorStatus changeRating(int inRating);
    VXErrorStatus changeUserFlag(BrowserItemUserFlag inFlag);

    // What the controller knows about the cell's key.
    bool isContainer() const;
    EVXSelectionState browserItemSelected() const;
    bool selected() const;
    BrowserIconCode iconCodeFor(BrowserIconCode inCode) const;
    /// The keys that an edit on this cell applies to.
    std::vector<VXExploreKey> selectionForMetadataOps() const;
    void stackClicked();
    void cullRejectClicked();

    // Passed on to the kind; see IBrowserItemImpl.
    void updateControlVisibility(bool inForce);
    void updateBadges(bool inForce);
    void updateText(bool inElideNow);
    void updatePix();
    void updateSubElements();
    void setElementEnabled(int inElement, bool inEnabled);
    void setElementMode(int inElement, int inMode);
    void setCheckboxEnabled(bool inEnabled);
    /// The next configure() takes these two flags from the theme again.
    void setBadgesEnabled(bool inEnabled, bool inUpdate);
    void setShowRotateControl(bool inShow);
    void setShowMetaDataControls(bool inShow);
    int getMinCellWidth() const;
    bool ignoreMouseClick(const QPoint& inScenePos) const;
    bool cullRejectHit(const QPointF& inScenePos) const;

    void setGeometry(const QRectF& inRect) override;
    using BItemWidget::setGeometry;
    QRectF boundingRect() const override;
    void refreshGeometry();
    /// Whether the cell is so narrow that kinds drop their bars.
    bool isTinyMode() const { return mTinyMode; }

    bool hovering() const { return mHovering; }
    void setHovering(bool inHovering);
    /// Keeps the hovered look while a menu of the cell is open.
    void setIgnoreHoverLeaveEvents(bool inIgnore) { mIgnoreHoverLeaveEvents = inIgnore; }
    /// Ends the hover, even while leave events are ignored.
    void artificialHoverLeave(QGraphicsSceneHoverEvent* inEvent);

    void setEnableDrags(bool inEnable) { mEnableDrags = inEnable; }
    /// Where a drop would land. The event's position is taken as a position in the scene.
    BrowserItemInsertHoverType determineDropType(QDragMoveEvent* inEvent) const;
    QRectF makeLeftInsertRect() const;
    QRectF makeRightInsertRect() const;
    BrowserItemInsertHoverType dropType() const { return mDropType; }
    void setDragHovering(BrowserItemInsertHoverType inType, bool inHovering);

    void paint(QPainter* ioPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;
    /// The part of paint() that lies below the kind's.
    void paintBackground(QPainter* ioPainter) const;
    /// Always gives the selection state. Sets the pen, and returns true, only if a selection frame is to be drawn.
    bool createPenForSelection(QPen& outPen, EVXSelectionState& outState) const;

    void doShowBadgeTooltip(const QString& inText, QPointF inScreenPos, bool inShow) override;
    QImage getBadgeIcon(BrowserIconCode inCode) override;

public Q_SLOTS:
    void onSelectionChanged();
    void onMetadataModified();

Q_SIGNALS:
    void metadataModified();

protected:
    void initWidget();
    void updateWidget();
    /// Keeps or replaces the kind, and brings it up to date.
    void initCellImpl(VeskBrowserModelItem* inItem);
    /// The caller owns the kind. Null when there is none for these circumstances.
    IBrowserItemImpl* createImplementation(VeskBrowserModelItem* inItem, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                           ExploreItemType inType);
    void setLabelOptionsImpl();

    QSizeF sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint = {}) const override;
    QVariant itemChange(GraphicsItemChange inChange, const QVariant& inValue) override;

    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* inEvent) override;
    /// A press in a photo grid, where selecting is the controller's business.
    void homeMousePressEvent(QGraphicsSceneMouseEvent* inEvent);

    void addKeysToMimeData(QMimeData* ioMimeData, std::vector<VXExploreKey>& inKeys);
    /// Adds each photo's file and its sidecars, and replaces stacks by their top photos. Returns whether any of the
    /// files lies on an excluded path.
    bool addUrlsToMimeData(QMimeData* ioMimeData, std::vector<VXExploreKey>& ioKeys);

private:
    static constexpr int kDefaultMinimumDimension = 48;

    void updateMinimumSize();
    void resetLayout();
    bool canKeepKind(VeskBrowserModelItem* inItem, VKGVMode inMode, ExploreItemType inType) const;
    void discardKind();
    void styleKind();
    void fillKind();
    void showKeyInKind();
    VXErrorStatus requestChange(const BItemMetadataParams& inChange);

    bool isInPresetQuickView() const;
    void activatePreset();
    std::vector<VXExploreKey> keysToDrag() const;
    void startDrag();

    /// Invalid when there is no background.
    QColor backgroundColor() const;
    void paintDropMarker(QPainter* ioPainter) const;
    void paintSelectionFrame(QPainter* ioPainter, const QPen& inPen) const;
    void paintCellID(QPainter* ioPainter) const;

    VeskBrowserController* mController = nullptr;
    QGraphicsLinearLayout* mLayout = nullptr;
    VXExploreKey mKey;
    VXRef<VeskBrowserModelItem> mModelItem;
    VXRef<VeskBrowserTheme> mTheme;
    VXRef<VeskBrowserItemEditHandler> mEditHandler;
    BItemMetadataParams mMetadata;
    BItemLabelOptions mLabelOptions;
    QString mLabel;
    QString mLabelOverride;
    std::unique_ptr<IBrowserItemImpl> mImpl;
    BrowserItemInsertHoverType mDropType = BrowserItemInsertHoverType::None;
    int mMinWidth = kDefaultMinimumDimension;
    int mMinHeight = kDefaultMinimumDimension;
    bool mInitDone = false;
    bool mCleared = false;
    bool mTinyMode = false;
    bool mCheckboxEnabled = false;
    bool mDrawDebugOutline = false;
    bool mEnableDrags = true;
    bool mHovering = false;
    bool mIgnoreHoverLeaveEvents = false;
    bool mDragHovering = false;
    bool mPressed = false;
    bool mDoubleClicked = false;
};
