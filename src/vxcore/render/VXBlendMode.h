#pragma once

#include <vxcore/VXCoreExport.h>

#include <QDataStream>
#include <QDebug>
#include <QMetaType>

#include <cstdint>

/// Four characters read as one big-endian number, the first in the most significant byte.
constexpr std::uint32_t VXFourCharCode(const char (&inCode)[5])
{
    return std::uint32_t(std::uint8_t(inCode[0])) << 24 | std::uint32_t(std::uint8_t(inCode[1])) << 16
           | std::uint32_t(std::uint8_t(inCode[2])) << 8 | std::uint32_t(std::uint8_t(inCode[3]));
}

/// How a layer's pixels combine with those beneath it. Each value is a four-character code, which stored documents
/// and hosts carry, so none ever changes. The last seven are not offered where a layer must stay portable.
enum VXBlendMode : std::uint32_t {
    kVXBlendModeNormal = VXFourCharCode("norm"),
    kVXBlendModeDarken = VXFourCharCode("dark"),
    kVXBlendModeMultiply = VXFourCharCode("mul "),
    kVXBlendModeColorBurn = VXFourCharCode("idiv"),
    kVXBlendModeLinearBurn = VXFourCharCode("lbrn"),
    kVXBlendModeDarkerColor = VXFourCharCode("dkCl"),
    kVXBlendModeLighten = VXFourCharCode("lite"),
    kVXBlendModeScreen = VXFourCharCode("scrn"),
    kVXBlendModeColorDodge = VXFourCharCode("div "),
    kVXBlendModeLinearDodge = VXFourCharCode("lddg"),
    kVXBlendModeLighterColor = VXFourCharCode("lgCl"),
    kVXBlendModeOverlay = VXFourCharCode("over"),
    kVXBlendModeSoftLight = VXFourCharCode("sLit"),
    kVXBlendModeHardLight = VXFourCharCode("hLit"),
    kVXBlendModeVividLight = VXFourCharCode("vLit"),
    kVXBlendModeLinearLight = VXFourCharCode("llit"),
    kVXBlendModePinLight = VXFourCharCode("pLit"),
    kVXBlendModeHardMix = VXFourCharCode("hMix"),
    kVXBlendModeDifference = VXFourCharCode("diff"),
    kVXBlendModeExclusion = VXFourCharCode("smud"),
    kVXBlendModeHue = VXFourCharCode("hue "),
    kVXBlendModeSaturation = VXFourCharCode("sat "),
    kVXBlendModeColor = VXFourCharCode("colr"),
    kVXBlendModeLuminosity = VXFourCharCode("lum "),

    kVXBlendModeAverage = VXFourCharCode("Avrg"),
    kVXBlendModePlus = VXFourCharCode("Add "),
    kVXBlendModeMinus = VXFourCharCode("Subt"),
    kVXBlendModeNegation = VXFourCharCode("Nega"),
    kVXBlendModeReflect = VXFourCharCode("Refl"),
    kVXBlendModeGlow = VXFourCharCode("Glow"),
    kVXBlendModePhoenix = VXFourCharCode("Phox"),
};

Q_DECLARE_METATYPE(VXBlendMode)

/// Makes the type known to Qt by its name "VXBlendMode", so that it travels in variants and queued signals. Cheap to
/// call again.
VXCORE_EXPORT void VXBlendModeRegisterMetaType();

/// Whether the code is one of the modes above.
VXCORE_EXPORT bool VXBlendModeIsKnown(std::uint32_t inCode);

/// As a 32-bit integer, in the stream's byte order.
VXCORE_EXPORT QDataStream& operator<<(QDataStream& ioStream, VXBlendMode inMode);
/// Leaves the mode as it was when the stream runs out or holds a code of no mode, and then marks the stream as failed
/// (ReadPastEnd or ReadCorruptData), so that a damaged document never turns into some other mode.
VXCORE_EXPORT QDataStream& operator>>(QDataStream& ioStream, VXBlendMode& outMode);
/// The integer.
VXCORE_EXPORT QDebug operator<<(QDebug ioDebug, VXBlendMode inMode);
