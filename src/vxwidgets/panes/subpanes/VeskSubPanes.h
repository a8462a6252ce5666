#pragma once

#include <vxwidgets/controls/base/VeskWidget.h>

class IVeskPanePreferences;
class VeskSubPanesEventFilter;

/// A group of VeskSubPane children, in a layout that its creator gives it. It keeps them informed of their neighbours
/// and remembers which are expanded. For the contents of a pane, choose its subclass VeskPaneControlsWidget.
class VXWIDGETS_EXPORT VeskSubPanes : public VeskWidget
{
    Q_OBJECT

public:
    explicit VeskSubPanes(QWidget* inParent = nullptr);
    ~VeskSubPanes() override;

    IVeskPanePreferences* preferences() const;
    /// Takes a reference. Sub-panes that have been shown are restored now, the others when they are shown.
    virtual void setPreferences(IVeskPanePreferences* inPreferences);

    /// The name under which the group's states are stored, if that is not to be its object name.
    void setPreferencePaneName(const QString& inName);

private:
    VeskSubPanesEventFilter* mEventFilter;
};
