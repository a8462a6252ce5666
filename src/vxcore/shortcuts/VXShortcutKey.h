#pragma once

namespace VX9 {

/// A command that can have a shortcut.
enum class ShortcutKey : int {
    None,
    Exit,
    ToolBlurMask,
    ToolBrivantBrush,
    ToolBrivantEraser,
    ToolChiselMask,
    ToolCloneStamp,
    ToolCrop,
    ToolGenerativeEraser,
    ToolHealingBrush,
    ToolLineMask,
    ToolLiquifyBloat,
    ToolLiquifyPinch,
    ToolLiquifyPush,
    ToolMaskingBrush,
    ToolMaskingGradientLinear,
    ToolMaskingGradientRadial,
    ToolQuickMask,
    ToolRefineBrush,
    ToolRetouchBrush,
    ToolSegmentAnything,
    ToolSegmentAnythingMask,
    ToolTransform,
    ToolZoomPan,
};

} // namespace VX9
