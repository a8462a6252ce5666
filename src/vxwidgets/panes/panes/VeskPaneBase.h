#pragma once

#include <vxwidgets/controls/frames/VeskFramePane.h>

#include <QPointer>

class QMimeData;
class VeskPaneControlsWidget;
class VeskPanes;

/// The band of a pane that a drag is in, and so whether the drop goes before or after the pane.
enum DragDropZones { DropZoneNone, DropZoneAbove, DropZoneBelow };

/// What a VeskPanes knows of a pane: its contents, its height limits, and how it is dragged to another place. Derive
/// from it for a pane with a header of your own; otherwise choose VeskPane.
class VXWIDGETS_EXPORT VeskPaneBase : public VeskFramePane
{
    Q_OBJECT
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE setExpanded)

public:
    explicit VeskPaneBase(QWidget* inParent = nullptr);
    ~VeskPaneBase() override;

    /// Unique in the process once the pane has been in a container; 0 before.
    int paneID() const { return mPaneID; }
    void setPaneID(int inID) { mPaneID = inID; }

    /// A note for whoever looks at the pane in a debugger.
    void setDeveloperRef(const QString& inReference) { mDeveloperRef = inReference; }

    VeskPaneControlsWidget* controlsWidget() const;
    /// Records the contents and takes the height limits from them. Placing them is up to the subclass.
    virtual void setControlsWidget(VeskPaneControlsWidget* inWidget);

    virtual bool isExpanded() const { return true; }

    virtual QWidget* headerWidget() const { return nullptr; }
    virtual int headerHeight() const { return 0; }
    virtual QWidget* leftHeaderWidget() const { return nullptr; }
    virtual void setLeftHeaderWidget(QWidget*) {}
    virtual QWidget* rightHeaderWidget() const { return nullptr; }
    virtual void setRightHeaderWidget(QWidget*) {}
    virtual void setFooter(QWidget*) {}
    virtual int footerHeight() const { return 0; }

    bool inHeader(const QPoint& inPosition) const;
    bool inHeaderDragArea(const QPoint& inPosition) const { return inHeader(inPosition); }

    /// Whether the pane can be dragged by its header, and takes drops. See VeskPanes::setPanesMoveable() too.
    virtual bool isMoveable() { return mMoveable; }
    virtual void setMoveable(bool inMoveable);

    /// The formats, besides other panes, that may be dropped before or after this pane.
    const QList<QString>& acceptableMimeTypes() const { return mAcceptableMimeTypes; }
    void setAcceptableMimeTypes(const QList<QString>& inTypes) { mAcceptableMimeTypes = inTypes; }

    DragDropZones dropZone() const { return mDropZone; }
    bool inDropZone() const { return mDropZone != DropZoneNone; }

    /// The picture that follows the pointer while the pane is dragged.
    virtual QPixmap getWidgetPixmap();

    QSize sizeHint() const override;

public Q_SLOTS:
    virtual void toggleExpanded();
    virtual void setExpanded(bool expanded);
    /// Raises the maximum height and the contents' base height, or lowers them for a negative number.
    virtual void onAutoResizeHeightIncrement(int heightIncrement);
    virtual void setHeaderVisible(bool /*visible*/) {}

Q_SIGNALS:
    /// Both follow every setExpanded(), even one that changes nothing.
    void expandedChanged(bool expanded);
    void expandedChanged(QWidget* sender, bool expanded);

    /// Another pane has been dropped on this one. Nothing has moved yet: pass the request on to VeskPanes::movePane().
    void paneMoved(int inSrcIndex, int inDestIndex);
    /// Data in one of the acceptable formats has been dropped.
    void dropAtIndex(QDropEvent* inDropEvent, int inDestIndex);

    void heightChanged(int inNewHeight, int inOldHeight);

protected:
    /// The parent, if that is a VeskPanes.
    VeskPanes* container() const;
    int calculateMinimumHeight() const;
    QPixmap renderOver(const QColor& inBackground);

    bool event(QEvent* inEvent) override;
    void resizeEvent(QResizeEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void dragEnterEvent(QDragEnterEvent* inEvent) override;
    void dragMoveEvent(QDragMoveEvent* inEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* inEvent) override;
    void dropEvent(QDropEvent* inEvent) override;

private:
    void runDrag();
    bool isAcceptableMime(const QMimeData& inMime) const;
    bool takesDrag(const QDropEvent& inEvent);
    DragDropZones dropZoneAt(const QRect& inArea, const VeskPanes& inPanes) const;

    int mPaneID = 0;
    QPointer<VeskPaneControlsWidget> mControlsWidget;
    QString mDeveloperRef;

    bool mMoveable = false;
    QList<QString> mAcceptableMimeTypes;
    DragDropZones mDropZone = DropZoneNone;
    QPoint mDragStartPosition;
    bool mPressedInHeader = false;
};
