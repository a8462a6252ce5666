#pragma once

#include <vxwidgets/controls/frames/VeskFramePane.h>

#include <QPointer>

class QVBoxLayout;

/// The part of a VeskSubPane below its header: one widget of controls, indented.
class VXWIDGETS_EXPORT VeskSubPaneBody : public VeskFramePane
{
    Q_OBJECT
    Q_PROPERTY(int indentationLevel READ indentationLevel WRITE setIndentationLevel NOTIFY indentationLevelChanged)

public:
    explicit VeskSubPaneBody(QWidget* inParent = nullptr, Qt::WindowFlags inFlags = {});

    QWidget* controls() const { return mControls; }
    /// Takes ownership of inWidget, which may be null, and deletes the previous controls.
    void setControls(QWidget* inWidget);

    /// At 1, the default, the controls line up with the header's title; at 0 they have only the usual margin.
    int indentationLevel() const;
    void setIndentationLevel(int inLevel);

Q_SIGNALS:
    void indentationLevelChanged(int inLevel);

private:
    QVBoxLayout* mLayout;
    QPointer<QWidget> mControls;
};
