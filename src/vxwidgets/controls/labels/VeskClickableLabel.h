#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QLabel>

/// A plain label that reports hovering and left clicks. Choose it over VeskLabel for text that acts as a link.
class VXWIDGETS_EXPORT VeskClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VeskClickableLabel(QWidget* inParent = nullptr);

Q_SIGNALS:
    void clicked();
    void mouseOverEvent(bool inIsOver);

protected:
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;
};
