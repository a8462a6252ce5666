#pragma once

#include <QColor>
#include <QMap>

/// Colour labels by name.
namespace VXQtBrowseUtils {

/// Whether two names mean the same label. Applications differ in how they capitalise them.
inline bool colorsMatch(QStringView inLeft, QStringView inRight)
{
    return inLeft.compare(inRight, Qt::CaseInsensitive) == 0;
}

/// The colour of the first entry that matches; invalid if none does, or there is no label.
inline QColor colorOfLabel(QStringView inLabel, const QMap<QString, QColor>& inColors)
{
    for (auto entry = inColors.cbegin(); !inLabel.isEmpty() && entry != inColors.cend(); ++entry) {
        if (colorsMatch(inLabel, entry.key()))
            return entry.value();
    }
    return {};
}

} // namespace VXQtBrowseUtils
