#pragma once

#include <QRegularExpression>

namespace Gallery {

/// From now on, any Qt warning makes saveScreenshots() fail.
void watchForWarnings();
/// How many warnings came since watchForWarnings(), leaving out those of the platform that are expected.
int warningCount();

/// Writes one PNG per theme for each page whose title matches. Fails if a page shows a missing theme colour.
bool saveScreenshots(const QString& inFolder, const QRegularExpression& inTitles);

} // namespace Gallery
