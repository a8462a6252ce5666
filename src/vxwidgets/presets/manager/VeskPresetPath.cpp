/*
 * Holds a preset path as text and splits it afresh for each question about its parts. setPath()
 * limits the number of separators, and the constructor goes through it. The readers differ in how
 * they treat a favourite: pathParts() and categoryName() go by position alone, while presetName()
 * and parsePresetPath() look at the model first.
 */
#include <vxwidgets/presets/manager/VeskPresetPath.h>

#include <vxcore/base/VXErrorStatus.h>

namespace {

QList<QString> partsOf(const QString& inText)
{
    // Empty parts are kept so that a position keeps its meaning: "User::Look" gives "User", "" and
    // "Look", and the preset stays third.
    return inText.split(VeskPresetPath::kPresetPathSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

} // namespace

VeskPresetPath::VeskPresetPath(const VXQtPath& inPath)
{
    // A path that setPath() refuses leaves the new object empty.
    setPath(inPath);
}

VeskPresetPath::VeskPresetPath(const VeskPresetPath& inOther)
    : mPath(inOther.mPath)
{
}

VeskPresetPath& VeskPresetPath::operator=(const VeskPresetPath& inOther)
{
    if (this != &inOther)
        mPath = inOther.mPath;
    return *this;
}

void VeskPresetPath::setPath(const VXQtPath& inPath)
{
    // "A:B:C" has two separators and is taken; "A:B:C:D" has three and is not.
    if (inPath.isEmpty() || inPath.text().count(kPresetPathSeparator) < kNumPresetSeparators)
        mPath = inPath;
}

QList<QString> VeskPresetPath::split() const
{
    return partsOf(mPath.text());
}

QString VeskPresetPath::modelName() const
{
    const QList<QString> parts = split();
    return parts.isEmpty() ? QString() : parts[0];
}

QString VeskPresetPath::categoryName() const
{
    const QList<QString> parts = split();
    return parts.size() < 2 ? QString() : parts[1];
}

void VeskPresetPath::pathParts(QString& outModel, QString& outCategory, QString& outPreset) const
{
    const QList<QString> parts = split();
    // value() gives an empty string for an index past the end, where parts[2] would be out of
    // range.
    outModel = parts.value(0);
    outCategory = parts.value(1);
    outPreset = parts.value(2);
}

QString VeskPresetPath::presetName() const
{
    const QList<QString> parts = split();
    const QString model = parts.value(0);
    if ((model == kModelNameUser || model == kModelNameFactory) && parts.size() >= 3)
        return parts[2];
    if (model == kModelNameFavorite && parts.size() == 2)
        return parts[1];
    return {};
}

bool VeskPresetPath::isModelType(EModelTypes inType) const
{
    // Compares with one type at a time: a combination such as ModelTypeUser | ModelTypeFactory
    // matches no model.
    const QString model = modelName();
    return (model == kModelNameUser && inType == ModelTypeUser)
           || (model == kModelNameFactory && inType == ModelTypeFactory)
           || (model == kModelNameFavorite && inType == ModelTypeFavorite);
}

int VeskPresetPath::parsePresetPath(const VXQtPath& inPath, QString& outModel, QString& outCategory, QString& outPreset)
{
    const QList<QString> parts = partsOf(inPath.text());
    // Must come before the general case of two parts. "Favorites:Soft Light" yields a preset and
    // no category, while "User:Portraits" yields a category and no preset.
    if (parts.size() == 2 && parts[0] == kModelNameFavorite) {
        outModel = parts[0];
        outCategory.clear();
        outPreset = parts[1];
    } else if (parts.size() == 2) {
        outModel = parts[0];
        outCategory = parts[1];
        outPreset.clear();
    } else if (parts.size() == 3) {
        outModel = parts[0];
        outCategory = parts[1];
        outPreset = parts[2];
    } else {
        return kVXErrorBadPath;
    }
    return kVXSuccess;
}
