#pragma once

#include <support/Suite.h>

namespace Test {

/// Brings the library up as a host does: the fonts, a theme with its accent, and VeskStyle as the application's style.
/// Widgets that already exist follow.
void applyTheme(const QString& inTheme = QStringLiteral("dark"), const QString& inAccent = QStringLiteral("blue"));

/// Base of the test classes that show or measure themed widgets. It starts in the dark theme with the blue accent;
/// a test that applies another one puts that back.
class ThemedSuite : public Suite
{
    Q_OBJECT

protected:
    ThemedSuite() { applyTheme(); }
};

} // namespace Test
