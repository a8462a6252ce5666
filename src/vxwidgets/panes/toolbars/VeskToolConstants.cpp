/*
 * Builds the constant table of tool groups, which supplies each group's tools, first two buttons
 * and menu. A group is written once as its menu list, and describe() derives the member tools from
 * that list by dropping the separators, so a tool added to a menu belongs to the group too.
 */
#include <vxwidgets/panes/toolbars/VeskToolConstants.h>

namespace VeskToolConstants {

namespace {

constexpr int kSeparator = -1;

_tagToolGroupDescription describe(RUXEditToolGroupId inGroup, RUXEditToolUiId inDefaultTool, RUXEditToolUiId inLastTool,
                                  std::initializer_list<int> inMenu)
{
    _tagToolGroupDescription description{inGroup, inDefaultTool, inLastTool, {}, inMenu};
    for (const int entry : inMenu) {
        // The mask menu's eleven entries hold one separator, so ten tools remain.
        if (entry != kSeparator)
            description.tools.push_back(RUXEditToolUiId(entry));
    }
    return description;
}

} // namespace

const std::vector<_tagToolGroupDescription> kToolGroupDescriptions{
    describe(ToolGroupMask, ToolMaskingBrush, ToolLinearGradient,
             {ToolMaskingBrush, ToolLinearGradient, ToolRadialGradient, ToolObjectMask, ToolQuickMask, ToolAIQuickMask,
              ToolLineMask, kSeparator, ToolRefineBrush, ToolChiselMask, ToolBlurMask}),
    describe(ToolGroupRetouch, ToolEraser, ToolHealingBrush,
             {ToolEraser, ToolGenerativeEraser, ToolHealingBrush, ToolRetouchBrush, ToolCloneStamp}),
    describe(ToolGroupLiquify, ToolLiquifyPush, ToolLiquifyBloat,
             {ToolLiquifyPush, ToolLiquifyBloat, ToolLiquifyPinch}),
};

} // namespace VeskToolConstants
