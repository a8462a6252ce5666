#pragma once

#include <vxwidgets/cells/kinds/VeskCellKind.h>

class BItemIconControl;

/// The base of the kinds that show a thumbnail and the item's name, with a bar above and one below that give way in a
/// tiny cell. It keeps the name up to date and offers it as a tool tip when it is cut.
///
/// A subclass's init() builds from the top down, and has to end up with a thumbnail and a name:
///
///     addMarksBar();
///     mTopBar->append(makeIcon(BrowserIconCode::CheckMarkOn, mTopBar));
///     mThumbnail = addThumbnail(990);
///     addNameBar();
///     mBottomBar->append(makeName(mBottomBar));
class VXWIDGETS_EXPORT VeskThumbnailCellKind : public VeskCellKind
{
public:
    using VeskCellKind::VeskCellKind;

    void updateControlVisibility(bool inForce) override;
    void updateText(bool inElideNow) override;
    void updatePix() override;
    void updateSubElements() override;
    void clearMetadata() override;
    int getMinCellWidth() override { return 150; }

    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    bool cullRejectHit(const QPointF& inScenePos) override;

protected:
    /// Keeps the bottom bar and the thumbnail inside the cell.
    void resized(const QSizeF& inSize) override;

    /// An empty top bar of the height of a check mark; it becomes mTopBar.
    VeskCellBar* addMarksBar();
    /// An empty bottom bar; it becomes mBottomBar.
    VeskCellBar* addNameBar(qreal inBottomMargin = 1);

    /// Becomes mName.
    BItemText* makeName(QGraphicsItem* inParent);
    /// An icon that keeps its clicks from selecting the cell.
    BItemIconControl* makeIcon(BrowserIconCode inCode, QGraphicsItem* inParent);
    /// Such an icon, hidden, that asks for a rotation.
    BItemIconControl* makeRotateIcon(bool inRight, QGraphicsItem* inParent);

    /// Docks or undocks those of the two bars that exist.
    void setBarsDocked(bool inDocked);

    VeskCellBar* mTopBar = nullptr;
    BItemPixmap* mThumbnail = nullptr;
    VeskCellBar* mBottomBar = nullptr;
    BItemText* mName = nullptr;
};
