// What every cell paints around its kind: background, drop markers and selection frame.
#include <vxwidgets/cells/BrowserItem.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/IBrowserItemImpl.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>

#include <iterator>

namespace {

constexpr qreal kNarrowestWithID = 125;

// Two units wide, so a line covers one unit on either side of its coordinates.
// paintSelectionFrame() counts on this for the reach of its ring.
QPen framePen(const QColor& inColor)
{
    return {inColor, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin};
}

} // namespace

// Painted from the bottom up: background, kind, drop marker, selection frame, then the debugging
// aids. A kind may fill the whole cell, so whatever has to stay visible over it comes later.
void BrowserItem::paint(QPainter* ioPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mCleared)
        return;

    VXDpiUtils::configureQPainterForDpi(ioPainter);

    QPen selectionPen;
    EVXSelectionState state = kVXNotSelected;
    const bool isFramed = createPenForSelection(selectionPen, state);

    if (!mImpl || !mImpl->mCoversBackground)
        paintBackground(ioPainter);
    if (mImpl)
        mImpl->paint(ioPainter);
    if (mDragHovering)
        paintDropMarker(ioPainter);
    if (isFramed)
        paintSelectionFrame(ioPainter, selectionPen);
    if (mDrawDebugOutline)
        ioPainter->drawRect(0, 0, int(size().width()), int(size().height()));
    if (mController && mController->showCellID() && size().width() > kNarrowestWithID)
        paintCellID(ioPainter);
}

void BrowserItem::paintBackground(QPainter* ioPainter) const
{
    if (const QColor background = backgroundColor(); background.isValid())
        ioPainter->fillRect(2, 2, int(size().width()) - 2, int(size().height()) - 2, background);
}

bool BrowserItem::createPenForSelection(QPen& outPen, EVXSelectionState& outState) const
{
    outState = browserItemSelected();
    if (outState == kVXNotSelected || !mTheme->showSelectionBand())
        return false;

    // Every selected state other than kVXMostSelected gets the ordinary selection colour.
    outPen = framePen(outState == kVXMostSelected ? mTheme->superSelectedColor() : mTheme->selectedColor());
    return true;
}

// The first state that applies wins: drop target, pressed, selected, hovered, plain. A selected
// cell as a rule has no background, but gets the theme's while something is dragged onto it.
QColor BrowserItem::backgroundColor() const
{
    if (mDragHovering && mDropType == BrowserItemInsertHoverType::Onto)
        return mTheme->backgroundColor();
    if (mPressed)
        return mController->getClickBrush().color();
    if (selected())
        return {};

    // A theme without a valid hover colour falls back to its ordinary background, so hovering then
    // changes nothing here.
    const QColor hovered = mHovering && mImpl && mImpl->mHoverBackground ? mTheme->hoverBackgroundColor() : QColor();
    return hovered.isValid() ? hovered : mTheme->backgroundColor();
}

void BrowserItem::paintDropMarker(QPainter* ioPainter) const
{
    const int w = int(size().width());
    const int h = int(size().height());
    const auto draw = [ioPainter](const QPen& inPen, std::initializer_list<QLine> inLines) {
        ioPainter->setPen(inPen);
        ioPainter->drawLines(inLines.begin(), int(inLines.size()));
    };

    const QColor color = mTheme->selectedColor();
    switch (mDropType) {
    case BrowserItemInsertHoverType::Before:
        draw(framePen(color), {{0, 1, 0, h}, {1, 1, 1, h}});
        break;
    case BrowserItemInsertHoverType::After:
        // A pen made from a colour alone is one pixel wide, hence two adjoining lines: at x = 199
        // and 198 in a cell 200 wide.
        draw(color, {{w - 1, 3, w - 1, h - 3}, {w - 2, 3, w - 2, h - 3}});
        break;
    case BrowserItemInsertHoverType::Onto:
        // Two nested outlines, the second one pixel further in. In a cell 200 wide they run from x
        // = 2 to 199 and from 3 to 198.
        draw(color, {{2, 2, w - 1, 2}, {2, 3, 2, h - 3}, {3, h - 3, w - 2, h - 3}, {w - 1, 3, w - 1, h - 3}});
        draw(color, {{3, 3, w - 2, 3}, {3, 4, 3, h - 4}, {4, h - 4, w - 3, h - 4}, {w - 2, 4, w - 2, h - 4}});
        break;
    case BrowserItemInsertHoverType::None:
        break;
    }
}

void BrowserItem::paintSelectionFrame(QPainter* ioPainter, const QPen& inPen) const
{
    ioPainter->setPen(inPen);
    // drawRects() also fills with the current brush, so one left over from earlier painting would
    // cover the picture.
    ioPainter->setBrush(Qt::NoBrush);

    // Preset tiles and the photos of the rectangle style frame their picture, not their cell.
    const VeskBrowserCellStyle style = mTheme->implementation();
    if (style == VeskBrowserCellStyle::PresetTile || (style == VeskBrowserCellStyle::Rectangle && !isContainer()))
        return;

    // A ring on the cell's edge that reaches two pixels out, into the gap and onto the neighbours. The view repaints
    // two pixels around whatever it updates, so the ring leaves nothing behind when the cell is deselected.
    const QRectF frame[] = {rect(), rect().adjusted(-1.0, -1.0, 1.0, 1.0)};
    // With the pen's width of 2, the first rectangle covers one pixel on each side of the edge and
    // the second reaches from the edge to two pixels outside. Together they make an unbroken band
    // three pixels wide.
    ioPainter->drawRects(frame, int(std::size(frame)));
}

void BrowserItem::paintCellID(QPainter* ioPainter) const
{
    ioPainter->setPen(VeskStyleTheme::instance().windowTextColor());
    ioPainter->drawText(rect(), Qt::AlignHCenter | Qt::AlignBottom, mKey.show());
}
