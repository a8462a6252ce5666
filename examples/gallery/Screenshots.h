#pragma once

#include <QRegularExpression>

namespace Gallery {

/// Before the application object: makes the pictures on the offscreen platform, on a screen of a laptop's 2560 x 1600
/// pixels. The platform's own screen is far smaller than any real one, and menus and message boxes lay themselves out
/// to fit the screen, so on it they would split into columns and wrap as they never do for a user.
void useScreenshotScreen();

/// From now on, any Qt warning makes saveScreenshots() fail.
void watchForWarnings();
/// How many warnings came since watchForWarnings(), leaving out those of the platform that are expected.
int warningCount();

/// Writes one PNG per theme for each page whose title matches. Fails if a page shows a missing theme colour, lays out
/// its columns apart from the fields of its rows, or if the screen is not the one that useScreenshotScreen() asks for.
bool saveScreenshots(const QString& inFolder, const QRegularExpression& inTitles);

} // namespace Gallery
