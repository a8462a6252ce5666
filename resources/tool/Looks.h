#pragma once

#include "Manifest.h"

#include <QImage>

/// A before/after picture of a filter's look: the landscape, whole on the left, with the look applied on the right.
/// The entry's source names the look; an unknown name is an error.
QImage renderLook(const ManifestEntry& inEntry, int inRatio);
