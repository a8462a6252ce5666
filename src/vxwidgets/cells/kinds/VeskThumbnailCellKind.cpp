/*
 * Supplies the shared behaviour of cells made of a thumbnail, a name and up to two bars, along
 * with the helpers that build the bars, the name and the icons. mThumbnail and mName are used
 * without a check and have to be set before the event and update methods run. The bars may be
 * missing.
 */
#include <vxwidgets/cells/kinds/VeskThumbnailCellKind.h>

#include <vxwidgets/cells/elements/BItemIconControl.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/cells/elements/BItemText.h>

#include <QGraphicsLinearLayout>
#include <QGraphicsSceneHoverEvent>

void VeskThumbnailCellKind::updateControlVisibility(bool)
{
    setBarsDocked(!mBrowserItem->isTinyMode());
}

void VeskThumbnailCellKind::updateText(bool inElideNow)
{
    mName->showLabel(VeskBrowserLabelType::Name, inElideNow);
}

void VeskThumbnailCellKind::updatePix()
{
    mThumbnail->update();
}

void VeskThumbnailCellKind::updateSubElements()
{
    // All controls lie inside the cell.
    mBrowserItem->update();
}

void VeskThumbnailCellKind::clearMetadata()
{
    mThumbnail->clearBadges();
}

void VeskThumbnailCellKind::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    if (!isUserScrolling())
        mName->offerToolTip(inEvent->screenPos());
}

bool VeskThumbnailCellKind::cullRejectHit(const QPointF& inScenePos)
{
    // The thumbnail decides, and it expects the point in its own coordinates.
    return mThumbnail->cullRejectHit(mThumbnail->mapFromScene(inScenePos));
}

void VeskThumbnailCellKind::resized(const QSizeF& inSize)
{
    if (mBottomBar)
        mBottomBar->layout()->setMaximumWidth(inSize.width());
    // Leaves one pixel on each side if the thumbnail is centred: a cell of 120 by 100 allows at
    // most 118 by 98.
    mThumbnail->setMaximumSize(inSize - QSizeF(2, 2));
    mThumbnail->clearPixmapRect();
}

VeskCellBar* VeskThumbnailCellKind::addMarksBar()
{
    constexpr qreal kRowHeight = 16;

    mTopBar = addBar(VeskCellBar::Edge::Top);
    mTopBar->setMinimumHeight(20);
    QGraphicsLinearLayout* row = mTopBar->makeRow(1, {8, 3, 8, 1});
    // Equal limits hold the row at 16 pixels, while the bar around it is at least 20 high.
    row->setMinimumHeight(kRowHeight);
    row->setMaximumHeight(kRowHeight);
    return mTopBar;
}

VeskCellBar* VeskThumbnailCellKind::addNameBar(qreal inBottomMargin)
{
    mBottomBar = addBar(VeskCellBar::Edge::Bottom);
    mBottomBar->makeRow(0, {2, 0, 2, inBottomMargin});
    return mBottomBar;
}

BItemText* VeskThumbnailCellKind::makeName(QGraphicsItem* inParent)
{
    // Replaces mName, so showLabel() and the tooltip act on the text made last.
    mName = makeControl<BItemText>(inParent);
    mName->setElideToolTip(true);
    return mName;
}

BItemIconControl* VeskThumbnailCellKind::makeIcon(BrowserIconCode inCode, QGraphicsItem* inParent)
{
    auto* icon = makeControl<BItemIconControl>(inParent);
    icon->setIconCode(mBrowserItem->iconCodeFor(inCode));
    addClickTarget(icon);
    return icon;
}

BItemIconControl* VeskThumbnailCellKind::makeRotateIcon(bool inRight, QGraphicsItem* inParent)
{
    auto* icon = makeIcon(inRight ? BrowserIconCode::Rotate90CWDark : BrowserIconCode::Rotate90CCWDark, inParent);
    // Starts hidden, so the icon stays out of sight until other code shows it.
    icon->hide();
    // The direction is captured for each icon, so one handler serves both. With this as the
    // context object, the connection ends when the cell kind is destroyed.
    connect(icon, &BItemIconControl::clicked, this, [this, inRight] { requestRotation(inRight); });
    return icon;
}

void VeskThumbnailCellKind::setBarsDocked(bool inDocked)
{
    // Either pointer may be null, since a cell need not have both bars.
    for (VeskCellBar* bar : {mTopBar, mBottomBar}) {
        if (bar)
            bar->setDocked(inDocked);
    }
}
