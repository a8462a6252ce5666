#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QString>

/// Where a host keeps which panes the user has hidden and which sub-panes are open. Panes and sub-panes go by their
/// object names, so those that share a name share a setting.
class VXWIDGETS_EXPORT IVeskPanePreferences : public virtual CBaseCore
{
public:
    virtual bool paneHidden(const QString& inPaneName) = 0;
    virtual void setPaneHidden(const QString& inPaneName, bool inHidden) = 0;

    virtual void setSubPaneExpanded(const QString& inPaneName, const QString& inSubPaneName, bool inExpanded) = 0;
    /// Returns false, and leaves outExpanded alone, when nothing is stored for the sub-pane.
    virtual bool subPaneExpanded(const QString& inPaneName, const QString& inSubPaneName, bool& outExpanded) = 0;
};
