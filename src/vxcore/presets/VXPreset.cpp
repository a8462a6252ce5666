/*
 * Reads and writes a preset as a JSON object with a name, an author, a description and settings.
 * Both readers apply the same size limit and the same test of what counts as a preset, but only
 * the full read logs why a file was refused.
 */
#include <vxcore/presets/VXPreset.h>

#include <vxcore/base/VXFileLog_p.h>
#include <vxcore/base/VXQtStringUtils.h>

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

/// Presets hold a few settings; anything far larger is no preset, and is not read whole into memory.
constexpr qint64 kMaximumFileSize = qint64(16) << 20;

QString text(const VXString& inString)
{
    return VXQtStringUtils::createQStringFromCFStringRef(inString.toCFString());
}

// A missing key reads as undefined and fails the test, as does a name that is a number. An empty
// name passes, and author and description are optional.
bool holdsPreset(const QJsonObject& inObject)
{
    return inObject[u"name"].isString() && inObject[u"settings"].isObject();
}

} // namespace

void VXPreset::setName(const VXString& inName)
{
    mName = text(inName);
}

void VXPreset::setAuthor(const VXString& inAuthor)
{
    mAuthor = text(inAuthor);
}

void VXPreset::setDescription(const VXString& inDescription)
{
    mDescription = text(inDescription);
}

VXErrorStatus VXPreset::readFile(const QString& inPath)
{
    QFile file(inPath);
    if (const VXErrorStatus status = openForReading(file))
        return status;
    // The limit is 16 times 1048576, or 16777216 bytes; a file of exactly that size is still read.
    if (file.size() > kMaximumFileSize)
        return logFileError(kVXErrorBadData, inPath, QStringLiteral("the file is too large for a preset"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return logFileError(kVXErrorBadData, inPath, error.errorString());
    const QJsonObject object = document.object();
    if (!holdsPreset(object))
        return logFileError(kVXErrorBadData, inPath, QStringLiteral("the file holds no preset"));

    // Nothing is assigned until every check has passed, so a failed read leaves this preset as it
    // was. An absent author or description becomes empty and does not keep its former value.
    mName = object[u"name"].toString();
    mAuthor = object[u"author"].toString();
    mDescription = object[u"description"].toString();
    mSettings = object[u"settings"].toObject();
    return kVXSuccess;
}

QString VXPreset::nameInFile(const QString& inPath)
{
    QFile file(inPath);
    // Directories and oversized files are turned away before opening. Failures stay silent here,
    // so an empty result can also mean a preset whose name is empty.
    if (!QFileInfo(file).isFile() || file.size() > kMaximumFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    // Broken JSON, or an array at the top, gives an empty object, which then fails the test for a
    // preset.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    return holdsPreset(object) ? object[u"name"].toString() : QString();
}

VXErrorStatus VXPreset::writeFile(const QString& inPath) const
{
    // Name and settings are written even when empty, as a string and an object, so the file passes
    // the test when read back.
    QJsonObject object;
    object[u"name"] = mName;
    object[u"author"] = mAuthor;
    object[u"description"] = mDescription;
    object[u"settings"] = mSettings;
    const QByteArray json = QJsonDocument(object).toJson();
    QSaveFile file(inPath);
    // commit() overlooks a failed flush of its own, which on a full disk would leave half a file in the old one's
    // place.
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.flush() && file.commit())
        return kVXSuccess;
    return logFileError(kVXErrorWriteFailed, inPath, file.errorString());
}
