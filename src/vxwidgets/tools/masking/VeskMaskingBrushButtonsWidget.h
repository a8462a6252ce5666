#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

class VeskToolButton;

/// The row of mask commands at the foot of the masking brush bar's pop-up: show, invert and reset the mask. What they
/// do is the host's; the row only reports the clicks.
class VXWIDGETS_EXPORT VeskMaskingBrushButtonsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskMaskingBrushButtonsWidget(QWidget* inParent = nullptr);

Q_SIGNALS:
    void invertClicked();
    void resetClicked();
    void showMaskClicked();

protected:
    void showEvent(QShowEvent* inEvent) override;

private:
    void buildForm();

    VeskToolButton* mShowButton = nullptr;
    VeskToolButton* mInvertButton = nullptr;
    VeskToolButton* mResetButton = nullptr;
};
