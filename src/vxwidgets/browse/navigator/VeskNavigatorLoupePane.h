#pragma once

#include <vxwidgets/panes/panes/VeskPaneBase.h>

#include <memory>

class VeskNavigatorLoupeHeader;

/// The collapsible pane of the navigator/loupe controls, under a VeskNavigatorLoupeHeader. It has no name, switch
/// or footer of its own; a click on the selected tab folds and unfolds it. The host wraps the
/// VeskNavigatorLoupeControlsWidget in a VeskPaneControlsWidget, sets it with setControlsWidget(), and connects the
/// header's tabSelected() to the controls' onTabSelected().
class VXWIDGETS_EXPORT VeskNavigatorLoupePane : public VeskPaneBase
{
    Q_OBJECT

public:
    explicit VeskNavigatorLoupePane(QWidget* parent = nullptr);
    ~VeskNavigatorLoupePane() override;

    VeskNavigatorLoupeHeader* header() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool isExpanded() const override;
    /// The pane's header has room for none of these.
    void setLeftHeaderWidget(QWidget* inWidget) override;
    void setRightHeaderWidget(QWidget* inWidget) override;
    void setFooter(QWidget* inWidget) override;
    int headerHeight() const override;
    /// Takes ownership, as VeskPane::setBody() does.
    void setControlsWidget(VeskPaneControlsWidget* inWidget) override;

public Q_SLOTS:
    void setExpanded(bool expanded) override;

protected:
    void showEvent(QShowEvent* inEvent) override;

private:
    struct Form;
    std::unique_ptr<Form> mForm;
};
