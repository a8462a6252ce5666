#pragma once

#include <vxcore/VXCoreExport.h>

#include <QLocale>
#include <QStandardPaths>

/// The application's locale, which a host chooses with QLocale::setDefault().
class VXCORE_EXPORT VXQtLocale : public QLocale
{
public:
    static QLocale::Language getCurrentLanguage();
    static bool isGermanLanguage();

    /// The text with each point that stands between digits replaced by the locale's decimal separator.
    static QString convertDecimalChar(const QString& inText);

    /// What the user's language calls a standard folder.
    static QString getLocalizedDirectoryLabel(QStandardPaths::StandardLocation inLocation);
};
