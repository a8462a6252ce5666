#pragma once

#include <vxcore/render/VXBlendMode.h>

#include <QVariant>

#include <array>

namespace BlendModes {

struct Entry
{
    /// Each control translates it in its own context.
    const char* label;
    VXBlendMode mode;
    /// A separator stands before the first entry of each group but the first.
    int group;
};

/// The modes that every control offers, in their order.
inline constexpr std::array kStandard{
    Entry{"Normal", kVXBlendModeNormal, 1},
    Entry{"Darken", kVXBlendModeDarken, 2},
    Entry{"Multiply", kVXBlendModeMultiply, 2},
    Entry{"Color Burn", kVXBlendModeColorBurn, 2},
    Entry{"Linear Burn", kVXBlendModeLinearBurn, 2},
    Entry{"Darker Color", kVXBlendModeDarkerColor, 2},
    Entry{"Lighten", kVXBlendModeLighten, 3},
    Entry{"Screen", kVXBlendModeScreen, 3},
    Entry{"Color Dodge", kVXBlendModeColorDodge, 3},
    Entry{"Linear Dodge (Add)", kVXBlendModeLinearDodge, 3},
    Entry{"Lighter Color", kVXBlendModeLighterColor, 3},
    Entry{"Overlay", kVXBlendModeOverlay, 4},
    Entry{"Soft Light", kVXBlendModeSoftLight, 4},
    Entry{"Hard Light", kVXBlendModeHardLight, 4},
    Entry{"Vivid Light", kVXBlendModeVividLight, 4},
    Entry{"Linear Light", kVXBlendModeLinearLight, 4},
    Entry{"Pin Light", kVXBlendModePinLight, 4},
    Entry{"Hard Mix", kVXBlendModeHardMix, 4},
    Entry{"Difference", kVXBlendModeDifference, 5},
    Entry{"Exclusion", kVXBlendModeExclusion, 5},
    Entry{"Hue", kVXBlendModeHue, 6},
    Entry{"Saturation", kVXBlendModeSaturation, 6},
    Entry{"Color", kVXBlendModeColor, 6},
    Entry{"Luminosity", kVXBlendModeLuminosity, 6},
};

/// Modes that only the combo box offers, when asked to, as one group after the rest.
inline constexpr std::array kExtra{
    Entry{"Average", kVXBlendModeAverage, 7}, Entry{"Plus", kVXBlendModePlus, 7},
    Entry{"Minus", kVXBlendModeMinus, 7},     Entry{"Negation", kVXBlendModeNegation, 7},
    Entry{"Reflect", kVXBlendModeReflect, 7}, Entry{"Glow", kVXBlendModeGlow, 7},
    Entry{"Phoenix", kVXBlendModePhoenix, 7},
};

/// Item data hold the mode as an int; every code fits, as each begins with a character below 0x80.
inline QVariant dataOf(VXBlendMode inMode)
{
    return QVariant(int(inMode));
}

} // namespace BlendModes
