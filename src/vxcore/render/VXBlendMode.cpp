#include <vxcore/render/VXBlendMode.h>

void VXBlendModeRegisterMetaType()
{
    static const int sType = qRegisterMetaType<VXBlendMode>("VXBlendMode");
    Q_UNUSED(sType)
}

QDataStream& operator<<(QDataStream& ioStream, VXBlendMode inMode)
{
    return ioStream << quint32(inMode);
}

QDataStream& operator>>(QDataStream& ioStream, VXBlendMode& outMode)
{
    quint32 value = 0;
    ioStream >> value;
    outMode = VXBlendMode(value);
    return ioStream;
}

QDebug operator<<(QDebug ioDebug, VXBlendMode inMode)
{
    const QDebugStateSaver saver(ioDebug);
    ioDebug.nospace() << quint32(inMode);
    return ioDebug;
}
