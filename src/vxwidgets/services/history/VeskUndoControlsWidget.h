#pragma once

#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>

class QUndoStack;
class VeskUndoView;

/// The contents of a "History" pane: a VeskUndoView that is enabled if its stack has commands when it is set.
class VXWIDGETS_EXPORT VeskUndoControlsWidget : public VeskPaneControlsWidget
{
    Q_OBJECT

public:
    explicit VeskUndoControlsWidget(QWidget* inParent = nullptr);
    VeskUndoControlsWidget(QUndoStack* inStack, QWidget* inParent);

    void setUndoStack(QUndoStack* inStack);

protected:
    void changeEvent(QEvent* inEvent) override;

private:
    void buildForm();

    VeskUndoView* mUndoView = nullptr;
};
