#pragma once

#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>

class VeskLabeledPopupMenuButton;

/// The Styles pane of the masking brush bar's pop-up: a menu button whose menu the host fills with brush styles.
class VXWIDGETS_EXPORT VeskMaskingBrushStyleWidget : public VeskPaneControlsWidget
{
    Q_OBJECT

public:
    explicit VeskMaskingBrushStyleWidget(QWidget* inParent = nullptr);

    VeskLabeledPopupMenuButton* styleMenuPopup() const { return mStyleMenuPopup; }

private:
    VeskLabeledPopupMenuButton* mStyleMenuPopup = nullptr;
};
