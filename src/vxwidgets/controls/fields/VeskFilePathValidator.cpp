/*
 * Grades a proposed name in two stages. What no further typing could put right is Invalid, which a
 * line edit refuses to take in; what Windows would reject as it stands is Intermediate, so that
 * typing can go on.
 */
#include <vxwidgets/controls/fields/VeskFilePathValidator.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool endsInDotOrSpace(const QString& inText)
{
    return inText.endsWith(u'.') || inText.endsWith(u' ');
}

} // namespace

VeskFilePathValidator::VeskFilePathValidator(QObject* inParent)
    : QValidator(inParent)
{
}

void VeskFilePathValidator::addInvalidCharacter(QChar inCharacter)
{
    mInvalidCharacters.append(inCharacter);
}

QValidator::State VeskFilePathValidator::validate(QString& ioInput, int&) const
{
    const auto occurs = [&](QChar inCharacter) { return ioInput.contains(inCharacter); };
    if (ioInput.startsWith(u'.') || std::ranges::any_of(mInvalidCharacters, occurs))
        return Invalid;
    if (fileNameHasInvalidWindowsEnding(ioInput) || isReservedWindowsFileName(ioInput))
        return Intermediate;
    return Acceptable;
}

bool VeskFilePathValidator::fileNameHasInvalidWindowsEnding(const QString& inName)
{
    const QFileInfo file(inName);
    // The second test catches "notes .txt", whose complete base name is "notes " with the space at
    // its end.
    return endsInDotOrSpace(file.fileName()) || endsInDotOrSpace(file.completeBaseName());
}

bool VeskFilePathValidator::isReservedWindowsFileName(const QString& inName)
{
    static const QRegularExpression kDeviceName(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                                QRegularExpression::CaseInsensitiveOption);
    // baseName() stops at the first dot, so "con.tar.gz" is tested as "con", while "console" does
    // not match.
    return kDeviceName.match(QFileInfo(inName).baseName()).hasMatch();
}

#include "moc_VeskFilePathValidator.cpp"
