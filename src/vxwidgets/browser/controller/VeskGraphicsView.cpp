/*
 * Shows a scene and reports input, resizes and scroll steps as signals, leaving the reaction to
 * whoever is connected. In the grid modes the scroll bars merely supply numbers: pinContents()
 * fixes the base class's offset at their start, and scrollContentsBy() emits a signal where the
 * base class would move the picture. moveDrawnPixels() can then shift what is already painted,
 * provided the backdrop under the translucent viewport looks the same after the shift; that
 * finding is cached in mPlainBackdrop. A click is put together from press and release through
 * mPressPosition and mPendingClick.
 */
#include <vxwidgets/browser/controller/VeskGraphicsView.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/browser/controller/VeskBrowserGraphicsScene_p.h>
#include <vxwidgets/browser/controller/VeskGraphicsItems_p.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/controls/base/VeskMimeTypes.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kEmptyStateHeight = 200;
/// A pause in scrolling after which the view looks at its backdrop again, in milliseconds.
constexpr int kScrollGesturePause = 250;

/// Accepts a drag of files, photos or a keyword, and refuses any other.
bool acceptKnownPayload(QDropEvent& ioEvent)
{
    const QMimeData* data = ioEvent.mimeData();
    const bool isKnown = data
                         && (data->hasUrls() || data->hasFormat(VeskMimeTypes::kExploreKeys)
                             || data->hasFormat(VeskMimeTypes::kKeywords));
    if (isKnown)
        ioEvent.acceptProposedAction();
    else
        ioEvent.ignore();
    return isKnown;
}

/// The keys on which a scroll area scrolls by itself.
bool isScrollKey(int inKey)
{
    // Qt numbers Left, Up, Right and Down consecutively, so the range covers exactly these four.
    return (inKey >= Qt::Key_Left && inKey <= Qt::Key_Down) || inKey == Qt::Key_PageUp || inKey == Qt::Key_PageDown;
}

/// Whether the image looks the same when moved along rows (inAlongRows) or along columns.
bool isPlainAlong(const QImage& inImage, bool inAlongRows)
{
    // Four bytes per pixel, so the image must be in a 32-bit format such as the one that
    // backdropAllows() renders into.
    const qsizetype lineBytes = qsizetype(inImage.width()) * 4;
    for (int y = 0; y < inImage.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(inImage.constScanLine(y));
        // Along rows, each pixel must equal the first of its own line, though lines may differ.
        // Along columns, each line must equal the first line byte for byte.
        if (inAlongRows ? std::any_of(line, line + inImage.width(), [&](QRgb inPixel) { return inPixel != line[0]; })
                        : std::memcmp(line, inImage.constScanLine(0), size_t(lineBytes)) != 0)
            return false;
    }
    return true;
}

bool isEditingText()
{
    QWidget* focus = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus);
}

} // namespace

VeskGraphicsView::VeskGraphicsView(QWidget* inParent)
    : QGraphicsView(inParent)
    , mNoResultsText(tr("No Results"))
    , mNoSelectionText(tr("No Photo Selected"))
{
    makeTransparent();
    setFocusPolicy(Qt::ClickFocus);
    setViewportUpdateMode(SmartViewportUpdate);
    setAcceptDrops(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

VeskGraphicsView::VeskGraphicsView(QGraphicsScene* inScene, QWidget* inParent)
    : QGraphicsView(inScene, inParent)
{
    makeTransparent();
}

void VeskGraphicsView::makeTransparent()
{
    setFrameStyle(int(QFrame::NoFrame) | int(QFrame::Plain));
    setBackgroundBrush(Qt::NoBrush);
    // The viewport is a widget of its own and would fill its background even if the view around it
    // didn't.
    for (QWidget* widget : {static_cast<QWidget*>(this), viewport()}) {
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->setAutoFillBackground(false);
    }
    if (VXQtSysInfo::isMacPlatform())
        setAttribute(Qt::WA_DontCreateNativeAncestors);
}

void VeskGraphicsView::setMode(VKGVMode inMode)
{
    if (isKnownMode(inMode))
        mMode = inMode;
}

void VeskGraphicsView::setGridMode(GridMode inMode)
{
    mGridMode = inMode;
    if (inMode == GridMode::Plain)
        return;

    const bool isStrip = inMode == GridMode::HorizontalStrip;
    // Otherwise a change of the transform would make the view scroll by itself.
    setTransformationAnchor(NoAnchor);
    // A centred scene would shift the cells whenever there are too few to fill the view.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setVerticalScrollBarPolicy(isStrip ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(isStrip ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Last, because the alignment and the scroll bar policies set above influence the offset that
    // is read here.
    pinContents();
}

void VeskGraphicsView::setSceneRectFast(double inX, double inY, double inWidth, double inHeight)
{
    QScrollBar* bar = horizontalScrollBar();
    const int range = std::max(int(inWidth) - viewport()->width(), 0);
    // Read before setSceneRect(), which has the base class work out the bar's range again and may
    // move its value.
    const int value = bar->value();
    setSceneRect(inX, inY, inWidth, inHeight);
    // Set before the signals are blocked, so a change of range is still announced. A scene 3000
    // wide in a viewport of 800 gives 0 to 2200.
    bar->setRange(0, range);

    // From here on the bar moves silently: putting its value back must not arrive in
    // scrollContentsBy() as a scroll step.
    const QSignalBlocker blocker(bar);
    pinContents();
    bar->setValue(std::min(range, value));
}

// Makes the base class compute its offset as if nothing were scrolled, then puts the bars back.
// With a bar at 500 the offset is that of its start, and the 500 remains as a mere number for
// whoever places the cells.
void VeskGraphicsView::pinContents()
{
    if (mGridMode == GridMode::Plain)
        return;

    // Asking for the transform has the offset read now, while the bars stand at their start.
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    // Without the blockers the trip to the start and back would be reported as two scroll steps.
    const QSignalBlocker horizontalBlocker(horizontal);
    const QSignalBlocker verticalBlocker(vertical);
    const QPoint values(horizontal->value(), vertical->value());

    // In a right-to-left layout a horizontal bar starts at its maximum.
    horizontal->setValue(isRightToLeft() ? horizontal->maximum() : horizontal->minimum());
    vertical->setValue(vertical->minimum());
    std::ignore = viewportTransform();
    horizontal->setValue(values.x());
    vertical->setValue(values.y());
}

void VeskGraphicsView::scrollContentsBy(int inDx, int inDy)
{
    if (mGridMode == GridMode::Plain) {
        QGraphicsView::scrollContentsBy(inDx, inDy);
        return;
    }
    Q_EMIT scrollContents(inDx, inDy);
}

// Shifts the painted pixels and leaves only the uncovered strip to be painted. False means that
// nothing was moved and the caller has to have the viewport repainted.
bool VeskGraphicsView::moveDrawnPixels(QPoint inShift)
{
    if (inShift.isNull())
        return true;
    QWidget* port = viewport();
    // The empty-state text stands still while cells scroll, so a shift would carry it along.
    if (!isVisible() || !emptyStateText().isEmpty() || !backdropAllows(inShift))
        return false;

    // Qt moves the pixels of an opaque widget only, and otherwise paints all of it again, together with what lies
    // under it. For the move this one may count as opaque, since what shows through it stays as it was.
    const bool wasOpaque = port->testAttribute(Qt::WA_OpaquePaintEvent);
    port->setAttribute(Qt::WA_OpaquePaintEvent);
    port->scroll(inShift.x(), inShift.y());
    port->setAttribute(Qt::WA_OpaquePaintEvent, wasOpaque);
    // Each move restarts the pause that backdropAllows() measures, so the backdrop isn't rendered
    // again in the middle of a scroll gesture.
    mSinceLastMove.start();
    return true;
}

// Renders what lies under the viewport and keeps two answers: whether it looks the same when moved
// sideways, and when moved up or down. Under a gradient from top to bottom each line has one
// colour but the lines differ, so a sideways shift is allowed and a vertical one refused.
bool VeskGraphicsView::backdropAllows(QPoint inShift)
{
    // After a pause the cached answer is dropped, since the widgets below may have changed without
    // an event reaching this view.
    if (mSinceLastMove.isValid() && mSinceLastMove.hasExpired(kScrollGesturePause))
        mPlainBackdrop.reset();
    if (!mPlainBackdrop) {
        // What the widgets under the viewport paint there, the window first, each without its children.
        QWidget* port = viewport();
        const qreal ratio = port->devicePixelRatioF();
        // Sized in device pixels: 400 by 300 at a ratio of 2 gives 800 by 600, so fine detail
        // isn't lost in the comparison.
        QImage backdrop(port->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        backdrop.setDevicePixelRatio(ratio);
        backdrop.fill(Qt::transparent);
        std::vector<QWidget*> below;
        // Climbs from the view to its window and stops there. The loop below runs backwards, so
        // the window is painted first and the view last.
        for (QWidget* widget = this; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
            below.push_back(widget);
        for (auto widget = below.rbegin(); widget != below.rend(); ++widget) {
            // Each widget is rendered from the part that lies under the viewport, so that the
            // layers line up in the image.
            const QRect area(port->mapTo(*widget, QPoint()), port->size());
            (*widget)->render(&backdrop, QPoint(), area,
                              (*widget)->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        }
        mPlainBackdrop = {isPlainAlong(backdrop, true), isPlainAlong(backdrop, false)};
    }
    return (inShift.x() == 0 || mPlainBackdrop->first) && (inShift.y() == 0 || mPlainBackdrop->second);
}

bool VeskGraphicsView::setShowNoSelectionMessage(bool inShow)
{
    if (inShow != mShowNoSelection)
        viewport()->update();
    // Returns the former setting, with which a caller can restore it.
    return std::exchange(mShowNoSelection, inShow);
}

bool VeskGraphicsView::setShowNoSearchResultMessage(bool inShow)
{
    return std::exchange(mShowNoResults, inShow);
}

// A message takes precedence over the two flags, and a missing selection over a missing result.
// moveDrawnPixels() relies on the empty string to mean that no text is drawn.
QString VeskGraphicsView::emptyStateText() const
{
    if (!mMessage.isEmpty())
        return mMessage;
    if (mShowNoSelection)
        return mNoSelectionText;
    return mShowNoResults ? mNoResultsText : QString();
}

void VeskGraphicsView::drawBackground(QPainter* inPainter, const QRectF& inExposed)
{
    // A browser's own scene fills what the cells leave in their colour.
    QGraphicsView::drawBackground(inPainter, inExposed);
    coverWhatLiesBelow();
    const QString text = emptyStateText();
    if (text.isEmpty())
        return;

    // The same painter goes on to draw the items, so font and pen must be put back.
    inPainter->save();
    inPainter->setFont(VeskFont::extraLargeFont());
    inPainter->setPen(VeskStyleTheme::instance().windowTextColor(QPalette::Active));
    // With no vertical flag the text starts at the top of the box and wraps at the viewport's
    // width.
    inPainter->drawText(QRect(0, 0, viewport()->width(), kEmptyStateHeight), Qt::AlignHCenter | Qt::TextWordWrap, text);
    inPainter->restore();
}

void VeskGraphicsView::coverWhatLiesBelow()
{
    // A browser's scene fills all that the viewport shows. In an opaque colour it hides what lies under the viewport,
    // which Qt would otherwise paint first at every update: the whole window under a jump of the scroll bar.
    const auto* browserScene = dynamic_cast<const VeskBrowserGraphicsScene*>(scene());
    const bool opaque = browserScene && browserScene->backgroundColor().alpha() == 255;
    QWidget* port = viewport();
    // Without this test, each paint of a scene that isn't opaque would request another paint at
    // the end, without end.
    if (port->testAttribute(Qt::WA_OpaquePaintEvent) == opaque)
        return;
    port->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    // This paint went over what was there before; the next puts what lies below under it again.
    if (!opaque)
        port->update();
}

bool VeskGraphicsView::event(QEvent* inEvent)
{
    // The base class goes first, so that the steps below find the new palette, style or direction
    // in effect.
    const bool result = QGraphicsView::event(inEvent);
    if (inEvent->type() == QEvent::PaletteChange || inEvent->type() == QEvent::StyleChange)
        refreshCellStyles();
    else if (inEvent->type() == QEvent::LayoutDirectionChange)
        pinContents();
    // These events change what is painted under the viewport or which part of it lies there, so
    // the cached answer no longer holds.
    if (inEvent->type() == QEvent::PaletteChange || inEvent->type() == QEvent::StyleChange
        || inEvent->type() == QEvent::ParentChange || inEvent->type() == QEvent::Move)
        mPlainBackdrop.reset();
    return result;
}

void VeskGraphicsView::refreshCellStyles()
{
    if (scene()) {
        for (BrowserItem* cell : itemsOfType<BrowserItem>(scene()->items()))
            cell->refreshCellStyle();
        scene()->invalidate(sceneRect(), QGraphicsScene::AllLayers);
    }
    viewport()->update();
}

bool VeskGraphicsView::viewportEvent(QEvent* inEvent)
{
    const bool isResize = inEvent->type() == QEvent::Resize;
    // Sent before the base class handles the event, so a directly connected receiver can adapt the
    // grid first. The event belongs to the caller and mustn't be kept.
    if (isResize)
        Q_EMIT resizeViewport(static_cast<QResizeEvent*>(inEvent));
    else if (inEvent->type() == QEvent::Show)
        Q_EMIT showViewport(static_cast<QShowEvent*>(inEvent));
    if (isResize || inEvent->type() == QEvent::Show)
        mPlainBackdrop.reset();

    const bool result = QGraphicsView::viewportEvent(inEvent);
    // After the base class, whose handling of the resize works out ranges and offset again and
    // would undo an earlier pinning.
    if (isResize)
        pinContents();
    return result;
}

// Announces the coming viewport size as soon as a scroll bar appears or goes. A filter sees the
// event before the bar itself does, so the viewport may still have its old size.
bool VeskGraphicsView::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    const bool isShow = inEvent->type() == QEvent::Show;
    if ((isShow || inEvent->type() == QEvent::Hide) && isVisible()
        && (inWatched == verticalScrollBar() || inWatched == horizontalScrollBar())) {
        // Lives on the stack: a receiver can use it during the emit only. The empty QSize says
        // that no old size is known.
        QResizeEvent resize(viewportSizeAfter(*static_cast<QScrollBar*>(inWatched), isShow), QSize());
        Q_EMIT resizeViewport(&resize);
    }
    return QGraphicsView::eventFilter(inWatched, inEvent);
}

QSize VeskGraphicsView::viewportSizeAfter(const QScrollBar& inBar, bool inShown) const
{
    const bool isVertical = inBar.orientation() == Qt::Vertical;
    const Qt::ScrollBarPolicy policy = isVertical ? verticalScrollBarPolicy() : horizontalScrollBarPolicy();
    const QSize present = viewport()->size();
    // The present size stands if the bar is switched off, its visibility doesn't fit the event, or
    // the viewport no longer fills the view, which means that room has already been taken from it.
    if (policy == Qt::ScrollBarAlwaysOff || inBar.isVisible() != inShown || present != size())
        return present;

    const QSize room = isVertical ? QSize(inBar.width(), 0) : QSize(0, inBar.height());
    // A vertical bar 15 wide that appears in a view of 800 by 600 gives 785 by 600.
    return inShown ? present - room : present + room;
}

void VeskGraphicsView::mousePressEvent(QMouseEvent* inEvent)
{
    // Cleared before the base class passes the press to the scene, so nothing is left of a click
    // that never got its release.
    mPendingClick = PendingClick::None;
    mPressPosition = {};
    QGraphicsView::mousePressEvent(inEvent);

    const QPoint position = inEvent->position().toPoint();
    if (mMode == VKGVMode::QuickView) {
        mPressPosition = position;
    } else if (inEvent->button() == Qt::LeftButton) {
        mPressPosition = position;
        // The kind of click is settled at the press; letting go of Shift before the button doesn't
        // change it.
        mPendingClick = inEvent->modifiers() & Qt::ShiftModifier ? PendingClick::Shift : PendingClick::Plain;
    } else {
        // macOS reports a Control-click as the right button with Meta, and expects its menu on the press.
        if (VXQtSysInfo::isMacPlatform() && inEvent->button() == Qt::RightButton
            && inEvent->modifiers() & Qt::MetaModifier)
            Q_EMIT rightClickSignal(position);
        // The base class may have left the press ignored, and it would then go on to the parent
        // widget.
        inEvent->accept();
    }
}

void VeskGraphicsView::mouseReleaseEvent(QMouseEvent* inEvent)
{
    QGraphicsView::mouseReleaseEvent(inEvent);

    if (mMode == VKGVMode::QuickView) {
        // The cleared position (0, 0) fails this test, so the release after a double click sends
        // no further single click.
        if (mPressPosition.x() > 0 && mPressPosition.y() > 0)
            Q_EMIT singleClickedItemPos(mPressPosition);
    } else if (inEvent->button() != Qt::RightButton) {
        finishClick(*inEvent);
    } else if (inEvent->modifiers() & Qt::ShiftModifier) {
        Q_EMIT shiftRightClickSignal(inEvent->position().toPoint());
    } else {
        Q_EMIT rightClickSignal(inEvent->position().toPoint());
    }
    // Cleared after the branches above, which still need the position of the press.
    mPressPosition = {};
}

void VeskGraphicsView::finishClick(const QMouseEvent& inRelease)
{
    const int distance = (inRelease.position().toPoint() - mPressPosition).manhattanLength();
    // A release closer than the drag distance counts as a click on the spot; a longer way turns
    // the flag off.
    mToggleZoom = distance < QApplication::startDragDistance();

    const PendingClick click = std::exchange(mPendingClick, PendingClick::None);
    // Without a remembered press the distance is measured from (0, 0): a release at (300, 200)
    // gives 500. With one, the distance doesn't matter, and the click is reported where the button
    // went down.
    const bool isStray = mPressPosition.isNull() && distance > QApplication::startDragDistance();
    if (!isStray && click == PendingClick::Plain)
        Q_EMIT singleClickedItemPos(mPressPosition);
    else if (!isStray && click == PendingClick::Shift)
        Q_EMIT shiftClickedItemPos(mPressPosition);

    // Checked after the click signals, so a selection made by a directly connected receiver
    // already counts.
    if (inRelease.modifiers() & Qt::ControlModifier && (!scene() || scene()->selectedItems().isEmpty()))
        Q_EMIT clearMetaDataPanelSignal();
}

void VeskGraphicsView::mouseDoubleClickEvent(QMouseEvent* inEvent)
{
    // The first release has already used up the pending click. With the position cleared too, the
    // release that follows is not taken for a third one.
    mPressPosition = {};
    if (inEvent->button() != Qt::LeftButton) {
        inEvent->accept();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(inEvent);
    Q_EMIT doubleClickedItemPos(inEvent->position().toPoint());
}

void VeskGraphicsView::mouseMoveEvent(QMouseEvent* inEvent)
{
    QGraphicsView::mouseMoveEvent(inEvent);
    Q_EMIT mouseMove(inEvent);
}

void VeskGraphicsView::wheelEvent(QWheelEvent* inEvent)
{
    if (inEvent->buttons() != Qt::NoButton || mIgnoreWheelEvents)
        return;
    // Only a strip with a purely vertical step goes on to the conversion, where an angle of (0,
    // 120) becomes (120, 0). A step with a horizontal part is passed on as it is.
    if (mGridMode != GridMode::HorizontalStrip || inEvent->angleDelta().x() != 0) {
        QGraphicsView::wheelEvent(inEvent);
        return;
    }

    // Most mice have only a vertical wheel.
    QWheelEvent sideways(inEvent->position(), inEvent->globalPosition(), inEvent->pixelDelta(),
                         inEvent->angleDelta().transposed(), inEvent->buttons(), inEvent->modifiers(), inEvent->phase(),
                         false);
    QGraphicsView::wheelEvent(&sideways);
}

void VeskGraphicsView::keyPressEvent(QKeyEvent* inEvent)
{
    if (mMode == VKGVMode::QuickView) {
        // An ignored key event goes on to the parent widget, so in this mode the keys are handled
        // there.
        inEvent->ignore();
        return;
    }
    Q_EMIT keyPressed(inEvent);
    if (mGridMode == GridMode::Plain || !isScrollKey(inEvent->key())) {
        QGraphicsView::keyPressEvent(inEvent);
        return;
    }

    // The controller has scrolled as far as the key asks for. The base class would add a step or a page to that.
    if (scene() && isInteractive())
        QCoreApplication::sendEvent(scene(), inEvent);
    // The scene may have left the event ignored. It would then reach the parent, which might
    // scroll as well.
    inEvent->accept();
}

void VeskGraphicsView::keyReleaseEvent(QKeyEvent* inEvent)
{
    Q_EMIT keyReleased(inEvent);
    QGraphicsView::keyReleaseEvent(inEvent);
}

void VeskGraphicsView::enterEvent(QEnterEvent* inEvent)
{
    // Focus follows the mouse so that keys reach the grid under it, but a text field in use keeps
    // it.
    if (!isEditingText())
        setFocus(Qt::MouseFocusReason);
    QGraphicsView::enterEvent(inEvent);
    Q_EMIT enter(inEvent);
}

void VeskGraphicsView::leaveEvent(QEvent* inEvent)
{
    QGraphicsView::leaveEvent(inEvent);
    Q_EMIT leave(inEvent);
}

void VeskGraphicsView::moveEvent(QMoveEvent* inEvent)
{
    QGraphicsView::moveEvent(inEvent);
    if (VXQtSysInfo::isMacPlatform() && testAttribute(Qt::WA_DontCreateNativeAncestors) && !inEvent->pos().isNull())
        updateGeometry();
}

// Drags are the controller's business alone: none of these lets the base class offer them to the cells.

void VeskGraphicsView::dragEnterEvent(QDragEnterEvent* inEvent)
{
    // Qt sends the move events of a drag only after its enter event has been accepted.
    if (acceptDrops())
        acceptKnownPayload(*inEvent);
}

void VeskGraphicsView::dragMoveEvent(QDragMoveEvent* inEvent)
{
    // The payload is checked and accepted before the signal, so a directly connected receiver has
    // the last word and can still refuse the position.
    if (acceptDrops() && acceptKnownPayload(*inEvent))
        Q_EMIT dragHovering(inEvent);
}

void VeskGraphicsView::dragLeaveEvent(QDragLeaveEvent*)
{
    Q_EMIT dragLeaving();
}

void VeskGraphicsView::dropEvent(QDropEvent* inEvent)
{
    // Accepted first here too, which leaves a receiver free to choose another drop action.
    if (acceptKnownPayload(*inEvent))
        Q_EMIT urlsDroppedSignal(inEvent);
}
