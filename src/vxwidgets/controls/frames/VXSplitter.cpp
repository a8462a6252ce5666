/*
 * QSplitter calls createHandle() when it takes in a pane, so that override is what puts a
 * VXSplitterHandle there, and a subclass can override it again for its own handle.
 */
#include <vxwidgets/controls/frames/VXSplitter.h>

VXSplitter::VXSplitter(QWidget* inParent)
    : VXSplitter(Qt::Vertical, inParent)
{
}

VXSplitter::VXSplitter(Qt::Orientation inOrientation, QWidget* inParent)
    : QSplitter(inOrientation, inParent)
{
}

QSplitterHandle* VXSplitter::createHandle()
{
    return new VXSplitterHandle(orientation(), this);
}

VXSplitterHandle::VXSplitterHandle(QSplitter* inParent)
    : VXSplitterHandle(Qt::Horizontal, inParent)
{
}

VXSplitterHandle::VXSplitterHandle(Qt::Orientation inOrientation, QSplitter* inParent)
    : QSplitterHandle(inOrientation, inParent)
{
}
