#pragma once

#include <vxwidgets/controls/popups/VeskPopupOverflowWidgetBase.h>

class QVBoxLayout;
class VeskPane;
class VeskPaneControlsWidget;
class VeskPaneHeader;
class VeskPanes;
class VeskPopupOverflowScrollArea;

/// The panel of a VeskOverflowToolButton: a title over a stack of panes, plain widgets, or both. It opens below its
/// button, and scrolls rather than grow past the bottom of the screen.
class VXWIDGETS_EXPORT VeskPopupOverflowWidget : public VeskPopupOverflowWidgetBase
{
    Q_OBJECT

public:
    explicit VeskPopupOverflowWidget(QWidget* inParent = nullptr);

    /// Null before the first pane or title.
    VeskPanes* contentPanes() const { return mContentPanes; }

    void setTitle(const QString& inTitle);
    /// The panel takes ownership of whatever it is given.
    void addPane(VeskPane* inPane);
    VeskPane* addPane(VeskPaneControlsWidget* inControls, const QString& inTitle);
    /// The widget goes below the panes, or above the title if there is neither yet.
    void addWidget(QWidget* inWidget);

protected:
    void showEvent(QShowEvent* inEvent) override;
    void moveEvent(QMoveEvent* inEvent) override;

private:
    void ensureContentPanes();
    void limitHeightToScreen();

    VeskPopupOverflowScrollArea* mScrollArea;
    QVBoxLayout* mContentsLayout = nullptr;
    VeskPaneHeader* mTitleHeader = nullptr;
    VeskPanes* mContentPanes = nullptr;
};
