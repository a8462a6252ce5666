#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/browser/VeskBrowserKinds.h>

#include <QDropEvent>
#include <QElapsedTimer>
#include <QGraphicsView>

#include <optional>
#include <utility>

/// The widget that shows a thumbnail browser. It turns raw input into the few signals that a VeskBrowserController
/// acts on, and says why a grid is empty. Set its grid mode before you build the controller.
///
/// In the two grid modes the contents never move: scene and viewport coordinates are the same, and the scroll bars only
/// tell the controller which cells to place. When the controller has moved all of them alike, the view moves the pixels
/// that they left, so that only what comes into view is painted.
///
/// The view itself is translucent. A controller's scene paints the colour of its cells behind them, so a browser looks
/// the same in a window of its own as inside another.
class VXWIDGETS_EXPORT VeskGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit VeskGraphicsView(QWidget* inParent = nullptr);
    /// Frameless and transparent, but otherwise with QGraphicsView's defaults and without the texts for an empty grid.
    VeskGraphicsView(QGraphicsScene* inScene, QWidget* inParent);

    /// The controller passes its own mode on. A value that names no mode is ignored.
    void setMode(VKGVMode inMode);
    VKGVMode mode() const { return mMode; }

    /// Also chooses the scroll bar.
    void setGridMode(GridMode inMode);
    GridMode gridMode() const { return mGridMode; }

    /// Sets the scene rectangle of a strip, keeping the scroll position as far as the new length allows.
    void setSceneRectFast(double inX, double inY, double inWidth, double inHeight);
    /// In a grid mode, call this after setScene() or setSceneRect(). QGraphicsView caches its scroll offset and may
    /// read it from the bars again after those, which would carry the cells out of sight.
    void pinContents();

    // The text behind the cells: the message, else "No Photo Selected", else "No Results". The two switches return
    // their previous state.
    void setMessage(const QString& inMessage) { mMessage = inMessage; }
    QString message() const { return mMessage; }
    bool setShowNoSelectionMessage(bool inShow);
    bool showNoNoSelectionMessage() const { return mShowNoSelection; }
    bool setShowNoSearchResultMessage(bool inShow);
    bool showNoResultsMessage() const { return mShowNoResults; }

    void setIgnoreWheelEvents(bool inIgnore) { mIgnoreWheelEvents = inIgnore; }
    bool shouldIgnoreWheelEvents() const { return mIgnoreWheelEvents; }

    /// Whether the last release was close enough to its press to be a click rather than a drag.
    bool shouldToggleZoom() const { return mToggleZoom; }
    /// Where the left button went down, while it is held; (0, 0) otherwise.
    QPoint getDragStartPosition() const { return mPressPosition; }

    /// Moves what the viewport shows by inShift and has only the uncovered band painted, as when everything in the
    /// scene has moved by that much. Returns false, and moves nothing, where what shows through the translucent
    /// viewport would not look the same in the new place, or where the text for an empty grid is shown.
    bool moveDrawnPixels(QPoint inShift);

Q_SIGNALS:
    // Positions are in the viewport. A click reports where the button went down.
    void singleClickedItemPos(QPoint posn);
    void shiftClickedItemPos(QPoint posn);
    void doubleClickedItemPos(QPoint posn);
    void rightClickSignal(QPoint posn);
    void shiftRightClickSignal(QPoint posn);
    /// For subclasses.
    void openMultipleSelected();
    /// A Control-click left the scene without selected items.
    void clearMetaDataPanelSignal();

    // The events live only as long as the emission: connect directly.
    void keyPressed(QKeyEvent* inEvent);
    void keyReleased(QKeyEvent* inEvent);
    void urlsDroppedSignal(QDropEvent* event);
    void dragHovering(QDragMoveEvent* inEvent);
    void dragLeaving();
    void showViewport(QShowEvent* inEvent);
    void resizeViewport(QResizeEvent* inEvent);
    void mouseMove(QMouseEvent* inEvent);
    void leave(QEvent* inEvent);
    void enter(QEnterEvent* inEvent);

    /// A scroll bar moved in one of the grid modes.
    void scrollContents(int dx, int dy);

protected:
    bool event(QEvent* inEvent) override;
    bool viewportEvent(QEvent* inEvent) override;
    /// Install the view on one of its own scroll bars to get resizeViewport() as soon as that bar comes or goes.
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* inEvent) override;
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void wheelEvent(QWheelEvent* inEvent) override;
    void keyPressEvent(QKeyEvent* inEvent) override;
    void keyReleaseEvent(QKeyEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;
    void moveEvent(QMoveEvent* inEvent) override;

    void dragEnterEvent(QDragEnterEvent* inEvent) override;
    void dragMoveEvent(QDragMoveEvent* inEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* inEvent) override;
    void dropEvent(QDropEvent* inEvent) override;

    void scrollContentsBy(int inDx, int inDy) override;
    void drawBackground(QPainter* inPainter, const QRectF& inExposed) override;

private:
    enum class PendingClick { None, Plain, Shift };

    void makeTransparent();
    void finishClick(const QMouseEvent& inRelease);
    QString emptyStateText() const;
    QSize viewportSizeAfter(const QScrollBar& inBar, bool inShown) const;
    void refreshCellStyles();
    /// Marks the viewport opaque while its scene paints an opaque background, so that what lies under it is not
    /// painted.
    void coverWhatLiesBelow();
    /// Whether what lies under the viewport looks the same at every place to which a shift along inShift moves a pixel.
    bool backdropAllows(QPoint inShift);

    QString mNoResultsText;
    QString mNoSelectionText;
    QString mMessage;
    QPoint mPressPosition;
    VKGVMode mMode = VKGVMode::Plain;
    GridMode mGridMode = GridMode::Plain;
    PendingClick mPendingClick = PendingClick::None;
    bool mShowNoResults = false;
    bool mShowNoSelection = false;
    bool mToggleZoom = false;
    bool mIgnoreWheelEvents = false;

    /// What backdropAllows() found for each axis, with a shift along x first. It is looked at again at the start of
    /// each scroll, and after anything that could change what lies under the viewport.
    std::optional<std::pair<bool, bool>> mPlainBackdrop;
    QElapsedTimer mSinceLastMove;
};
