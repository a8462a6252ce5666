#pragma once

#include <vxwidgets/controls/frames/VeskFramePane.h>

#include <QPointer>

/// The part of a pane below its header. It holds one widget, at first an empty one, and indents it in the sub-pane
/// style.
class VXWIDGETS_EXPORT VeskPaneBody : public VeskFramePane
{
    Q_OBJECT

public:
    explicit VeskPaneBody(QWidget* inParent = nullptr);

    QWidget* controlsWidget() const { return mControlsWidget; }
    /// Takes ownership of inWidget and deletes the previous contents. Null instead hands those back to the caller,
    /// without a parent.
    void setControlsWidget(QWidget* inWidget);

private:
    void updateBodyMargins();

    QPointer<QWidget> mControlsWidget;
};
