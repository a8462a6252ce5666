#pragma once

#include <vxwidgets/controls/views/VeskTreeView.h>

class VXShortcutItemDelegate;
class VXShortcutItemResetDelegate;
class VXShortcutTreeViewDelegate;

/// Shows the shortcut editor's tree, with a delegate for each of its three columns. A click on "Reset" restores a
/// command's factory default; a double click on a factory style, which cannot be edited, offers to save a copy of it.
class VXWIDGETS_EXPORT VXShortcutTreeView : public VeskTreeView
{
    Q_OBJECT

public:
    explicit VXShortcutTreeView(QWidget* inParent = nullptr);
    ~VXShortcutTreeView() override;

    /// Room for the reset marker beside Qt's hint.
    int sizeHintForColumn(int inColumn) const override;
    /// Makes the view wide enough for all three columns.
    void updateMinimumWidth();

protected:
    bool viewportEvent(QEvent* inEvent) override;

private:
    VXShortcutTreeViewDelegate* mCommandDelegate;
    VXShortcutItemDelegate* mShortcutDelegate;
    VXShortcutItemResetDelegate* mResetDelegate;
};
