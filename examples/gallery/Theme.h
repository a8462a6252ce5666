#pragma once

#include <QStringList>

namespace Gallery {

inline const QStringList kThemes{"dark", "light"};
inline const QStringList kAccents{"blue", "green", "orange", "purple", "red"};

/// Registers the fonts of the library, and makes its main font that of the application.
void loadFonts();

/// Loads a theme and an accent, and brings every existing widget up to date.
void applyTheme(const QString& inTheme, const QString& inAccent);

} // namespace Gallery
