/*
 * Carries blend modes through Qt's streams, debug output and meta-type system as their 32-bit
 * codes. Writing takes any value as it stands, while reading admits only codes found in the table
 * that VXBlendModeIsKnown searches. A mode added to the enum must therefore join that table too,
 * or documents that use it can be written but not read back.
 */
#include <vxcore/render/VXBlendMode.h>

#include <algorithm>
#include <iterator>

void VXBlendModeRegisterMetaType()
{
    // The initialiser of a function-local static runs once, even when threads race to it, so later
    // calls register nothing.
    static const int sType = qRegisterMetaType<VXBlendMode>("VXBlendMode");
    Q_UNUSED(sType)
}

QDataStream& operator<<(QDataStream& ioStream, VXBlendMode inMode)
{
    return ioStream << quint32(inMode);
}

bool VXBlendModeIsKnown(std::uint32_t inCode)
{
    static constexpr VXBlendMode kModes[] = {
        kVXBlendModeNormal,     kVXBlendModeDarken,      kVXBlendModeMultiply,     kVXBlendModeColorBurn,
        kVXBlendModeLinearBurn, kVXBlendModeDarkerColor, kVXBlendModeLighten,      kVXBlendModeScreen,
        kVXBlendModeColorDodge, kVXBlendModeLinearDodge, kVXBlendModeLighterColor, kVXBlendModeOverlay,
        kVXBlendModeSoftLight,  kVXBlendModeHardLight,   kVXBlendModeVividLight,   kVXBlendModeLinearLight,
        kVXBlendModePinLight,   kVXBlendModeHardMix,     kVXBlendModeDifference,   kVXBlendModeExclusion,
        kVXBlendModeHue,        kVXBlendModeSaturation,  kVXBlendModeColor,        kVXBlendModeLuminosity,
        kVXBlendModeAverage,    kVXBlendModePlus,        kVXBlendModeMinus,        kVXBlendModeNegation,
        kVXBlendModeReflect,    kVXBlendModeGlow,        kVXBlendModePhoenix,
    };
    return std::find(std::begin(kModes), std::end(kModes), inCode) != std::end(kModes);
}

QDataStream& operator>>(QDataStream& ioStream, VXBlendMode& outMode)
{
    quint32 value = 0;
    ioStream >> value;
    if (ioStream.status() != QDataStream::Ok)
        return ioStream;
    if (VXBlendModeIsKnown(value))
        outMode = VXBlendMode(value);
    else
        ioStream.setStatus(QDataStream::ReadCorruptData);
    return ioStream;
}

QDebug operator<<(QDebug ioDebug, VXBlendMode inMode)
{
    // Puts the caller's spacing back on return, which nospace() would otherwise leave switched
    // off.
    const QDebugStateSaver saver(ioDebug);
    ioDebug.nospace() << quint32(inMode);
    return ioDebug;
}
