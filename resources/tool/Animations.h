#pragma once

#include "Manifest.h"

/// Draws an animated entry of the manifest and writes it as a GIF: the "spinner", or one of the tools' gestures.
void saveAnimation(const ManifestEntry& inEntry, const QString& inPath);
