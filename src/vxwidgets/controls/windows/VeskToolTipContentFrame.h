#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>

/// The window of a large tool tip: a rounded card with a shadow, which appears without taking the focus.
class VXWIDGETS_EXPORT VeskToolTipContentFrame : public VeskFrame
{
    Q_OBJECT

public:
    explicit VeskToolTipContentFrame(QWidget* inParent = nullptr);

    /// The inside of the card. It has no layout until its user gives it one.
    QWidget* body() const { return mBody; }

protected:
    void paintEvent(QPaintEvent* inEvent) override;
    void resizeEvent(QResizeEvent* inEvent) override;

private:
    void buildForm();
    QRect card() const;

    QWidget* mBody = nullptr;
};
