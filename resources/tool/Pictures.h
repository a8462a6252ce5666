#pragma once

#include "Manifest.h"

#include <QImage>

/// Renders a still entry of the manifest at a pixel ratio. Sources are found from the working directory.
QImage renderPicture(const ManifestEntry& inEntry, int inRatio);
