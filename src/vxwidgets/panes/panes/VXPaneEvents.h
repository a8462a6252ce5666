#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QEvent>
#include <QPointer>
#include <QWidget>

/// Makes a pane start dragging itself. It is posted, so that the pane has collapsed before its picture is taken.
class VXWIDGETS_EXPORT VXPaneDragStartEvent : public QEvent
{
public:
    static const int kEventType;

    VXPaneDragStartEvent(QWidget* inPane, const QPoint& inPosition);

    QWidget* pane() const { return mPane; }
    /// Where the drag was recognised, in the pane's coordinates.
    QPoint position() const { return mPosition; }

private:
    QPointer<QWidget> mPane;
    QPoint mPosition;
};

/// Makes a VeskPanes scroll one of its panes to the top of the view.
class VXWIDGETS_EXPORT VXPaneEnsureVisibleEvent : public QEvent
{
public:
    static const int kEventType;

    explicit VXPaneEnsureVisibleEvent(QWidget* inPane);

    /// Null if the pane has been deleted since.
    QWidget* pane() const { return mPane; }

private:
    QPointer<QWidget> mPane;
};
