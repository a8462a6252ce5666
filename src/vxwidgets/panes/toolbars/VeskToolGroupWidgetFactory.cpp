/*
 * Maps a tool to its group through the constant table and keeps one widget per group in
 * mGroupWidgets. getOrCreateToolGroupWidgetForTool() is the path that creates; the plain getter
 * and switchTools() work only on widgets that already exist. Widgets start without a parent, so
 * the factory owns them until someone gives them one.
 */
#include <vxwidgets/panes/toolbars/VeskToolGroupWidgetFactory.h>

#include <vxwidgets/panes/toolbars/VeskToolGroupWidget.h>

#include <algorithm>

using namespace VeskToolConstants;

VeskToolGroupWidgetFactory::VeskToolGroupWidgetFactory(IVXHostConfig*) {}

VeskToolGroupWidgetFactory::~VeskToolGroupWidgetFactory()
{
    for (VeskToolGroupWidget* widget : std::as_const(mGroupWidgets)) {
        if (widget && !widget->parent())
            delete widget;
    }
}

VeskToolGroupWidget* VeskToolGroupWidgetFactory::getOrCreateToolGroupWidgetForTool(RUXEditToolUiId inTool,
                                                                                   bool& outCreated)
{
    const RUXEditToolGroupId group = getGroupIdForToolId(inTool);
    // A widget deleted in the meantime counts as missing and is made anew. The new one has no
    // tools registered, and outCreated tells the caller so.
    outCreated = group != ToolGroupNone && !mGroupWidgets.value(group);
    if (outCreated)
        mGroupWidgets.insert(group, createToolGroup(group));
    return mGroupWidgets.value(group);
}

VeskToolGroupWidget* VeskToolGroupWidgetFactory::getToolGroupWidgetForTool(RUXEditToolUiId inTool) const
{
    return mGroupWidgets.value(getGroupIdForToolId(inTool));
}

void VeskToolGroupWidgetFactory::switchTools(RUXEditToolUiId inTool)
{
    // Without a widget the change is dropped, not kept for one created later.
    if (VeskToolGroupWidget* widget = getToolGroupWidgetForTool(inTool))
        widget->switchTools(inTool);
}

bool VeskToolGroupWidgetFactory::toolIdIsGrouped(RUXEditToolUiId inTool) const
{
    return getGroupIdForToolId(inTool) != ToolGroupNone;
}

RUXEditToolGroupId VeskToolGroupWidgetFactory::getGroupIdForToolId(RUXEditToolUiId inTool) const
{
    for (const _tagToolGroupDescription& description : kToolGroupDescriptions) {
        if (std::ranges::count(description.tools, inTool) > 0)
            return description.groupId;
    }
    return ToolGroupNone;
}

const _tagToolGroupDescription* VeskToolGroupWidgetFactory::getGroupDescription(RUXEditToolGroupId inGroup) const
{
    const auto found = std::ranges::find(kToolGroupDescriptions, inGroup, &_tagToolGroupDescription::groupId);
    // The pointer leads into the constant table, so it stays valid for the widget that keeps it.
    return found != kToolGroupDescriptions.end() ? &*found : nullptr;
}

VeskToolGroupWidget* VeskToolGroupWidgetFactory::createToolGroup(RUXEditToolGroupId inGroup) const
{
    const _tagToolGroupDescription* description = getGroupDescription(inGroup);
    return description ? new VeskToolGroupWidget(description, nullptr) : nullptr;
}

bool VeskToolGroupWidgetFactory::isToolSupported(RUXEditToolUiId inTool) const
{
    // Tests the bare number range 4 to 22, which takes in ToolText (9) although no group holds it.
    return inTool >= ToolMaskingBrush && inTool <= ToolRadialGradient;
}

#include "moc_VeskToolGroupWidgetFactory.cpp"
