#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXQtPath.h>

#include <QImage>

#include <functional>

/// Both start at 1; 0 names nothing.
using VXPreviewJobID = quint64;
using VXPreviewClientID = quint64;

/// A request for the preview of one photo.
struct VXPreviewSvcParams
{
    /// The subscription that receives the result.
    VXPreviewClientID clientID = 0;
    VXExploreKey key;
    VXQtPath path;
    /// In device pixels. The preview fits inside it, and is never larger than the photo.
    QSize targetSize;
    /// The name of a registered colour profile; empty for sRGB.
    QString displayProfile = {};
    /// Higher goes first, among photos that are equally visible.
    int priority = 0;
    /// Written by VXPreviewSvc::queueJob().
    VXPreviewJobID jobID = 0;
};

struct VXPreviewResult
{
    bool success() const { return status == kVXSuccess; }

    VXPreviewSvcParams request;
    VXErrorStatus status = kVXSuccess;
    /// Upright and in the display profile; null after a failure.
    QImage image;
};

using VXPreviewCallback = std::function<void(const VXPreviewResult& inResult)>;
