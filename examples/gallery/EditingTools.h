#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>

namespace Gallery {

/// A list of button classes, for pages that make one of each. Two lists joined with + make one.
template <typename... Buttons>
struct ButtonList
{
    template <typename... More>
    constexpr ButtonList<Buttons..., More...> operator+(ButtonList<More...>) const
    {
        return {};
    }
};

/// The tools that work on the photo, in the order in which both tool-button pages list them first.
constexpr ButtonList<
    VeskAdjustableGradientToolButton, VeskAdjustmentBrushToolButton, VeskAIQuickMaskToolButton, VeskBlurBrushToolButton,
    VeskBrivantBrushToolButton, VeskBrivantEraserToolButton, VeskChiselBrushToolButton, VeskCloneStampToolButton,
    VeskCropToolButton, VeskGenerativeEraserToolButton, VeskHealingBrushToolButton, VeskLineMaskToolButton,
    VeskLiquifyBloatToolButton, VeskLiquifyPinchToolButton, VeskLiquifyToolButton, VeskMaskingBrushToolButton,
    VeskMaskingGradientLinearToolButton, VeskMaskingGradientRadialToolButton, VeskMoveToolButton, VeskOmnicutToolButton,
    VeskPortraitToolButton, VeskQuickMaskToolButton, VeskRefineBrushToolButton, VeskRetouchToolButton,
    VeskSegmentAnythingMaskToolButton, VeskSegmentAnythingToolButton, VeskTextToolButton, VeskZoomToolButton>
    kEditingTools{};

} // namespace Gallery
