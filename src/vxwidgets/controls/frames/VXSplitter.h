#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QSplitter>

/// The library's splitter. Unlike QSplitter it is vertical unless told otherwise.
class VXWIDGETS_EXPORT VXSplitter : public QSplitter
{
public:
    explicit VXSplitter(QWidget* inParent = nullptr);
    explicit VXSplitter(Qt::Orientation inOrientation, QWidget* inParent = nullptr);

    /// QSplitter::moveSplitter(), for callers outside the class.
    void moveSplitter2(int inPosition, int inIndex) { moveSplitter(inPosition, inIndex); }

protected:
    QSplitterHandle* createHandle() override;
};

/// The handle between two panes of a VXSplitter, and the base for a host's own handles.
class VXWIDGETS_EXPORT VXSplitterHandle : public QSplitterHandle
{
public:
    /// A horizontal handle.
    explicit VXSplitterHandle(QSplitter* inParent);
    VXSplitterHandle(Qt::Orientation inOrientation, QSplitter* inParent);
};
