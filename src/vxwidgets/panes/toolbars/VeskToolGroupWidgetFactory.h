#pragma once

#include <vxwidgets/panes/toolbars/VeskToolConstants.h>

#include <QMap>
#include <QPointer>
#include <QWidget>

class IVXHostConfig;
class VeskToolGroupWidget;

/// Makes one VeskToolGroupWidget for each of the standard tool groups, when it is first asked for, and tells the right
/// one of a change of tool. It is never shown itself.
class VXWIDGETS_EXPORT VeskToolGroupWidgetFactory : public QWidget
{
    Q_OBJECT

public:
    /// The groups are the same for every host, so the configuration may be null.
    explicit VeskToolGroupWidgetFactory(IVXHostConfig* inHostConfig);
    /// Deletes the widgets that nobody has given a parent.
    ~VeskToolGroupWidgetFactory() override;

    /// Null for a tool that is in no group.
    VeskToolGroupWidget* getOrCreateToolGroupWidgetForTool(VeskToolConstants::RUXEditToolUiId inTool, bool& outCreated);
    VeskToolGroupWidget* getToolGroupWidgetForTool(VeskToolConstants::RUXEditToolUiId inTool) const;

    /// Only the tool's own group hears of it.
    void switchTools(VeskToolConstants::RUXEditToolUiId inTool);
    bool toolIdIsGrouped(VeskToolConstants::RUXEditToolUiId inTool) const;

protected:
    VeskToolConstants::RUXEditToolGroupId getGroupIdForToolId(VeskToolConstants::RUXEditToolUiId inTool) const;
    const VeskToolConstants::_tagToolGroupDescription*
    getGroupDescription(VeskToolConstants::RUXEditToolGroupId inGroup) const;
    /// A widget without a parent, or null for an unknown group.
    VeskToolGroupWidget* createToolGroup(VeskToolConstants::RUXEditToolGroupId inGroup) const;
    bool isToolSupported(VeskToolConstants::RUXEditToolUiId inTool) const;

private:
    QMap<VeskToolConstants::RUXEditToolGroupId, QPointer<VeskToolGroupWidget>> mGroupWidgets;
};
