#pragma once

#include <QRegularExpression>

namespace Gallery {

/// Drives the gallery with made-up input for inSeconds: it turns to pages whose title matches, switches theme and
/// accent, and clicks, drags, scrolls and types in what each page shows, its menus and dialogs included, closing them
/// again. Every choice follows from inSeed, and each step is logged with it, so that a failure can be played again.
/// Returns the exit status: a failure after a Qt warning, or when windows stay open at the end. A step that never
/// completes ends the process.
int playRandomRun(quint32 inSeed, int inSeconds, const QRegularExpression& inTitles);

} // namespace Gallery
