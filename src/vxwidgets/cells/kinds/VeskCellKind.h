#pragma once

#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/IBrowserItemImpl.h>
#include <vxwidgets/cells/kinds/VeskCellBar.h>

#include <memory>
#include <vector>

class BItemPixmap;
class BItemText;
class VeskBrowserModel;

/// What all the library's cell kinds share: owning the widgets that they put into the cell, and the short ways to the
/// cell's controller, model and state. A subclass has to supply only init(), isCompatible() and getMinCellWidth(), and
/// needs a line in VeskCellKindTable.cpp.
///
/// For a thumbnail with a name, start from VeskThumbnailCellKind; for the theme's three labels, VeskMetadataCellKind.
class VXWIDGETS_EXPORT VeskCellKind : public IBrowserItemImpl
{
public:
    VeskCellKind(BrowserItem* inCell, QGraphicsLinearLayout* inLayout);
    ~VeskCellKind() override;

    void removeFromLayout() override;
    void setGeometry(const QRectF& inRect) override;
    /// Brings the controls back to their state at rest.
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    /// True on any visible control that was given to addClickTarget().
    bool ignoreMouseClick(const QPoint& inScenePos) override;

    void setExploreItemType(ExploreItemType /*inType*/) override {}
    void onMetadataModified(const QString& /*inColorLabel*/) override {}
    void paint(QPainter* /*ioPainter*/) override {}

protected:
    /// The part of setGeometry() that scrolling can skip: called only when the size is new to this kind.
    virtual void resized(const QSizeF& /*inSize*/) {}

    /// Never null.
    VeskBrowserController* controller() const { return mBrowserItem->controller(); }
    VeskBrowserTheme* theme() const { return mBrowserItem->cellStyle(); }
    const VXExploreKey& key() const { return mBrowserItem->getCacheKey(); }
    /// Null when there is no model, or no valid key to ask it about.
    VeskBrowserModel* model() const;

    /// In whole pixels.
    QSize cellSize() const { return {int(mBrowserItem->size().width()), int(mBrowserItem->size().height())}; }
    bool isHoveredOrSelected() const { return mBrowserItem->hovering() || mBrowserItem->selected(); }
    bool isWide() { return mBrowserItem->size().width() > getMinCellWidth(); }
    bool isUserScrolling() const;
    /// A photo, a version of one, a video or a stack.
    static bool isPhotoLike(ExploreItemType inType);
    static bool isInExpandedStack(const BItemMetadataParams& inMetadata);

    /// A sub-control of the cell, outlined if the cell is.
    template <typename Control, typename... Arguments>
    Control* makeControl(QGraphicsItem* inParent, Arguments&&... inArguments) const
    {
        auto* control = new Control(mBrowserItem, inParent, std::forward<Arguments>(inArguments)...);
        control->setDrawDebugOutline(mBrowserItem->drawDebugOutline());
        return control;
    }

    /// These append to the cell's layout, so call them from the top down. The kind owns what they add.
    void addPart(QGraphicsWidget* inPart);
    VeskCellBar* addBar(VeskCellBar::Edge inEdge);
    BItemPixmap* addThumbnail(int inMaximumSide);

    void addClickTarget(QGraphicsItem* inControl) { mClickTargets.push_back(inControl); }
    /// Settles the cell's layout and those of its parts now, rather than when events are next processed.
    void activateLayouts();
    /// Removes the layout's margins, for a kind that fills the cell to its edges.
    void fillToEdges();

    /// Veils the picture behind a bar that shows, so that its controls can be read.
    void paintBarBackdrop(QPainter* ioPainter, const VeskCellBar* inBar) const;

    /// Asks the edit handler, if there is one, to rotate the photos that an edit on this cell applies to.
    void requestRotation(bool inRight) const;

    /// Shows the record's duration, stack and cull marks.
    static void showPictureState(BItemPixmap* ioThumbnail, const BItemMetadataParams& inMetadata);

    /// Gives a thumbnail or a badge decorator those of the badges that the record asks for.
    template <typename Target>
    void addBadges(Target& ioTarget, const BItemMetadataParams& inMetadata,
                   std::initializer_list<BrowserIconCode> inCodes) const
    {
        for (const BrowserIconCode code : inCodes) {
            if (const char* toolTip = badgeToolTip(code, inMetadata))
                ioTarget.addBadge(code, metaObject()->tr(toolTip, nullptr));
        }
    }

private:
    /// Null when the record doesn't ask for the badge.
    static const char* badgeToolTip(BrowserIconCode inCode, const BItemMetadataParams& inMetadata);

    std::vector<std::unique_ptr<QGraphicsWidget>> mParts;
    std::vector<QGraphicsItem*> mClickTargets;
    QSizeF mSize;
};
