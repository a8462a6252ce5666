#pragma once

#include <vxcore/previews/VXPreviewJob.h>

/// The two kinds of work that the preview service's threads do besides decoding.
namespace VXPreviewRender {

/// Gives a photo that was opened its document, when the request keeps one or has a job-done callback.
void finishOpened(VXPreviewResult& ioResult);

/// Renders a request without a path: the base image, or the decoded raw data, fitted to the target size and with the
/// preset and then the photo settings applied.
VXPreviewResult render(const VXPreviewSvcParams& inRequest);

/// The colour that a block of settings lays over a picture: the same in every run, and rarely alike for settings that
/// differ.
QColor tintOf(const VXNDPresetWrapper& inSettings);

} // namespace VXPreviewRender
