#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QtGlobal>

#include <vector>

/// The editing tools, and the groups in which they share a place in a tool bar. Hosts know the numbers, so they never
/// change.
namespace VeskToolConstants {

enum RUXEditToolUiId : qint32 {
    ToolNone = 0,
    ToolMaskingBrush = 4,
    ToolLinearGradient = 5,
    ToolQuickMask = 6,
    ToolAIQuickMask = 7,
    ToolLineMask = 8,
    ToolText = 9,
    ToolRefineBrush = 10,
    ToolChiselMask = 11,
    ToolBlurMask = 12,
    ToolEraser = 13,
    ToolGenerativeEraser = 14,
    ToolHealingBrush = 15,
    ToolRetouchBrush = 16,
    ToolCloneStamp = 17,
    ToolLiquifyPush = 18,
    ToolLiquifyBloat = 19,
    ToolLiquifyPinch = 20,
    ToolObjectMask = 21,
    ToolRadialGradient = 22,
};

enum RUXEditToolGroupId : qint32 {
    ToolGroupNone = 0,
    ToolGroupMask = 1,
    ToolGroupRetouch = 2,
    ToolGroupLiquify = 3,
};

struct _tagToolGroupDescription
{
    RUXEditToolGroupId groupId = ToolGroupNone;
    RUXEditToolUiId defaultTool = ToolNone;
    /// The tool on the group's second button until another is used.
    RUXEditToolUiId lastTool = ToolNone;
    std::vector<RUXEditToolUiId> tools;
    /// The tools in the order of the group's menu; a negative entry is a separator.
    std::vector<int> menuTools;
};

VXWIDGETS_EXPORT extern const std::vector<_tagToolGroupDescription> kToolGroupDescriptions;

} // namespace VeskToolConstants
