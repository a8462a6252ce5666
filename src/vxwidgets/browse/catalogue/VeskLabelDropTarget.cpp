/*
 * Draws a centred prompt inside a dotted outline and reports drops that a child event filter picks
 * up. The filter's two signals are connected straight to the label's own, and the accept setters
 * hand their flags to the filter, so the label itself keeps no drop state.
 */
#include <vxwidgets/browse/catalogue/VeskLabelDropTarget.h>

#include <vxwidgets/services/events/VXDropTargetEventFilter.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>

namespace {

constexpr int kOutlineInset = 10;
constexpr qreal kOutlineWidth = 1.5;

} // namespace

VeskLabelDropTarget::VeskLabelDropTarget(QWidget* inParent)
    : VeskLabel(inParent)
    , mDropFilter(new VXDropTargetEventFilter(this))
{
    setFont(VeskFont::mainFont());
    setAlignment(Qt::AlignCenter);
    setText(tr("Drop Your Folders Here to Catalog"));
    setToolTip(tr("Drop Your Folders Here to Catalog"));
    connect(mDropFilter, &VXDropTargetEventFilter::dropEventUrls, this, &VeskLabelDropTarget::dropEventUrls);
    connect(mDropFilter, &VXDropTargetEventFilter::dropEventKeys, this, &VeskLabelDropTarget::dropEventKeys);
}

VeskLabelDropTarget::~VeskLabelDropTarget()
{
    // The filter is a child, and goes after this part of the object.
    disconnect(mDropFilter, &VXDropTargetEventFilter::dropEventUrls, this, &VeskLabelDropTarget::dropEventUrls);
    disconnect(mDropFilter, &VXDropTargetEventFilter::dropEventKeys, this, &VeskLabelDropTarget::dropEventKeys);
}

void VeskLabelDropTarget::setAcceptFiles(bool inAccept)
{
    mDropFilter->setAcceptFiles(inAccept);
}

void VeskLabelDropTarget::setAcceptFolders(bool inAccept)
{
    mDropFilter->setAcceptFolders(inAccept);
}

void VeskLabelDropTarget::setAcceptKeys(bool inAccept)
{
    mDropFilter->setAcceptKeys(inAccept);
}

void VeskLabelDropTarget::setAcceptAlbums(bool inAccept)
{
    mDropFilter->setAcceptAlbums(inAccept);
}

void VeskLabelDropTarget::paintEvent(QPaintEvent* inEvent)
{
    // The base class paints first, so the outline lies over its result.
    VeskLabel::paintEvent(inEvent);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The colour is looked up at each paint, so it follows the label's enabled state.
    QPen pen(VeskStyleTheme::instance().windowTextColor(isEnabled() ? QPalette::Active : QPalette::Disabled),
             kOutlineWidth, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A label of 300 x 100 gets an outline of 280 x 80 and a radius of 40, which makes both ends
    // half circles.
    const QRectF outline = QRectF(rect()).adjusted(kOutlineInset, kOutlineInset, -kOutlineInset, -kOutlineInset);
    // Below 20 pixels the inset height turns negative; qAbs keeps the radius from doing so.
    const qreal radius = qAbs(outline.height()) / 2;
    painter.drawRoundedRect(outline, radius, radius, Qt::AbsoluteSize);
}

#include "moc_VeskLabelDropTarget.cpp"
