#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QMap>

#include <utility>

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

/// The six colour labels, each as the name that the catalogue stores and the cells' colour tables are keyed by,
/// then the name to show, in the user's language. Filters store the first.
inline std::pair<QString, QString> colorNone()
{
    return {QStringLiteral("None"), QCoreApplication::translate("VXQtBrowseUtils", "None")};
}

inline std::pair<QString, QString> colorRed()
{
    return {QStringLiteral("Red"), QCoreApplication::translate("VXQtBrowseUtils", "Red")};
}

inline std::pair<QString, QString> colorYellow()
{
    return {QStringLiteral("Yellow"), QCoreApplication::translate("VXQtBrowseUtils", "Yellow")};
}

inline std::pair<QString, QString> colorGreen()
{
    return {QStringLiteral("Green"), QCoreApplication::translate("VXQtBrowseUtils", "Green")};
}

inline std::pair<QString, QString> colorBlue()
{
    return {QStringLiteral("Blue"), QCoreApplication::translate("VXQtBrowseUtils", "Blue")};
}

inline std::pair<QString, QString> colorPurple()
{
    return {QStringLiteral("Purple"), QCoreApplication::translate("VXQtBrowseUtils", "Purple")};
}

} // namespace VXQtBrowseUtils
