#pragma once

#include <QString>

class Shot;

/// Draws one frame of a tool in use.
using Gesture = void (*)(Shot&);

/// The gesture that the manifest names, or null.
Gesture findGesture(const QString& inName);
