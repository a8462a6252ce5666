#pragma once

#include <vxwidgets/controls/buttons/VeskButton.h>

/// The button that shows the history. While it is checked, a click anywhere but on its left edge also asks to revert.
class VXWIDGETS_EXPORT VeskHistoryButton : public VeskButton
{
    Q_OBJECT

public:
    explicit VeskHistoryButton(QWidget* inParent = nullptr);

Q_SIGNALS:
    void revertClicked();

protected:
    bool event(QEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;

private:
    bool isInRevertZone(QPoint inPosition) const;

    bool mPressedInRevertZone = false;
};
