#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QLabel>

/// A label that reports where the mouse hovers. Choose it for a picture with a read-out of the point under the mouse.
class VXWIDGETS_EXPORT VeskMouseHoverLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VeskMouseHoverLabel(QWidget* inParent = nullptr);

Q_SIGNALS:
    /// Not emitted while a button is held.
    void mouseOverEvent(QPoint inPosition);

protected:
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;

private:
    bool mButtonDown = false;
};
