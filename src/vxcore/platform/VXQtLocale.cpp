/*
 * Reads the default QLocale afresh on each call, so a changed default takes effect at once.
 */
#include <vxcore/platform/VXQtLocale.h>

#include <QRegularExpression>

QLocale::Language VXQtLocale::getCurrentLanguage()
{
    const QLocale::Language language = QLocale().language();
    // The C locale names no human language.
    return language == QLocale::C ? QLocale::English : language;
}

bool VXQtLocale::isGermanLanguage()
{
    return getCurrentLanguage() == QLocale::German;
}

QString VXQtLocale::convertDecimalChar(const QString& inText)
{
    // The lookarounds consume no digits, so "1.2.3" has both points replaced, while "No. 5" keeps
    // its own.
    static const QRegularExpression kDecimalPoint(QStringLiteral(R"((?<=\d)\.(?=\d))"));
    return QString(inText).replace(kDecimalPoint, QLocale().decimalPoint());
}

QString VXQtLocale::getLocalizedDirectoryLabel(QStandardPaths::StandardLocation inLocation)
{
    return QStandardPaths::displayName(inLocation);
}
