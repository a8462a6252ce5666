#pragma once

#include <vxcore/base/CBaseCore.h>

#include <QByteArray>
#include <QList>
#include <QVariantMap>

// What a host's renderer needs to know about a photo besides its pixels. The core and the widgets only carry these
// from one part of the host to another.

/// The undeveloped sensor data of a raw photo.
struct __VXDocRawData : CBaseCore
{
    QByteArray bytes;
};

/// Both ignore null.
inline void VXDocRawDataRetain(__VXDocRawData* inData)
{
    if (inData)
        inData->AddRef();
}

inline void VXDocRawDataRelease(__VXDocRawData* inData)
{
    if (inData)
        inData->Release();
}

/// The settings with which an edit stack makes its image.
struct VXCoreStackImageParams : CBaseCore
{
    QVariantMap settings;
};

/// A block of numbers computed from a photo, such as its feature vector.
struct VXCoreMLTensor
{
    bool empty() const { return values.isEmpty(); }
    bool operator==(const VXCoreMLTensor&) const = default;

    QList<int> shape;
    QList<float> values;
};
