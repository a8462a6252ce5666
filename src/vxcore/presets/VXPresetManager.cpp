/*
 * Keeps presets as files, one folder for each category, for either a product or a module with
 * folders of its own; a set mPresetFolderName tells the second kind. Names become native paths in
 * categoryFolder() and presetFile(), which can also make the folders. presetFiles() builds on
 * presetFile() and adds the files whose content names the preset, and saving, loading, deleting
 * and the existence test work from its list. That list is never kept between calls, so changes
 * made on the disk are seen by the next one.
 */
#include <vxcore/presets/VXPresetManager.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXNaturalOrder.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/platform/VXFileMgr.h>
#include <vxcore/platform/VXProduct.h>

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <algorithm>

namespace {

QString text(const VXString& inString)
{
    return VXQtStringUtils::createQStringFromCFStringRef(inString.toCFString());
}

QString fileNameFor(const QString& inPresetName)
{
    return QStringLiteral("%1.%2").arg(inPresetName, QLatin1StringView(kVXPresetFileExtension));
}

// Null when the text names no product; the callers take that as a manager without a folder.
VXProductRef productFor(const QString& inProductID)
{
    return VXProductGetProduct(__CFStringMakeConstantString(inProductID.toUtf8().constData()), 0);
}

} // namespace

VXPresetManager::VXPresetManager(const QString& inProductID)
    : mProductID(inProductID)
{
}

VXPresetManager::VXPresetManager(const VXString& inModuleDataName, const VXString& inPresetFolderName,
                                 const VXString& inExtension)
    : mPresetFolderName(text(inPresetFolderName))
{
    QString extension = text(inExtension);
    // ".look" and "look" both become "look", because the dot is put back when a file name or
    // filter is built.
    if (extension.startsWith(u'.'))
        extension.remove(0, 1);
    const QString moduleName = text(inModuleDataName);
    // All three names are tested before a member is set. One refused name leaves mModuleDataPath
    // empty, which presetsFolder() answers with an empty path and categoryFolder() with
    // kVXErrorNotInitialized.
    if (VXQtPathUtils::isPathComponent(moduleName) && VXQtPathUtils::isPathComponent(mPresetFolderName)
        && VXQtPathUtils::isPathComponent(extension)) {
        mModuleDataPath = VXQtPathUtils::getUserAppDataPathForProduct(moduleName, {}, false);
        mExtension = extension;
    }
}

QString VXPresetManager::presetsFolder() const
{
    // A module's manager never falls through to the product branch, even when its names were
    // refused.
    if (!mPresetFolderName.isEmpty())
        return mModuleDataPath.isEmpty() ? QString()
                                         : QDir::toNativeSeparators(QDir(mModuleDataPath).filePath(mPresetFolderName));
    if (!productFor(mProductID))
        return {};
    return VXQtPathUtils::getUserAppDataPathForProduct(mProductID, QStringLiteral("Presets"), false);
}

std::vector<VXString> VXPresetManager::getCategories() const
{
    const QString folder = presetsFolder();
    if (folder.isEmpty())
        return {};
    // Hidden folders are no categories: the category dialogs refuse a leading dot. Nor is a folder made by hand whose
    // name the manager refuses, for nothing could be saved into it.
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& inName) { return !VXQtPathUtils::isPathComponent(inName); });
    // Natural order puts "Look 2" before "Look 10", which plain name order would not.
    NaturalStringSort(names);
    std::vector<VXString> categories;
    categories.reserve(std::size_t(names.size()));
    for (const QString& name : names)
        categories.emplace_back(name);
    return categories;
}

bool VXPresetManager::categoryExists(const VXString& inCategory) const
{
    QString folder;
    // Asking makes no folder. A refused name answers false, and so does a plain file that has the
    // category's name.
    return categoryFolder(text(inCategory), false, folder) == kVXSuccess && QFileInfo(folder).isDir();
}

VXErrorStatus VXPresetManager::addCategory(const VXString& inCategory)
{
    QString folder;
    return categoryFolder(text(inCategory), true, folder);
}

bool VXPresetManager::presetExists(const VXString& inCategory, const VXString& inName) const
{
    // Also true when only a file of another name holds the preset, so a caller who asks before
    // overwriting hears of that one too.
    return !presetFiles(text(inCategory), text(inName)).isEmpty();
}

// The new file is written before any old one is deleted, so a failed write costs nothing. Saving
// "Warm" when "import.vxpreset" holds it writes "Warm.vxpreset" first and then removes
// "import.vxpreset".
VXErrorStatus VXPresetManager::savePreset(const VXString& inCategory, const VXPreset& inPreset)
{
    const QString name = text(inPreset.name());
    QString file;
    if (const VXErrorStatus status = presetFile(text(inCategory), name, true, file))
        return status;
    const QStringList replaced = presetFiles(text(inCategory), name);
    if (const VXErrorStatus status = inPreset.writeFile(file))
        return status;
    // Another file that still held the preset would show its old state beside the new one.
    for (const QString& other : replaced) {
        // The list includes the file just written if it was there before, and deleting that would
        // lose the preset. QFileInfo compares the files themselves, so two spellings of one path
        // count as equal.
        if (QFileInfo(other) != QFileInfo(file)) {
            // A failure here is reported although the new file is already in place.
            if (const VXErrorStatus status =
                    VXFileMgrDeleteFile(VXQtStringUtils::createCFStringSharedFromQString(other).get()))
                return status;
        }
    }
    return kVXSuccess;
}

VXErrorStatus VXPresetManager::loadPreset(const VXString& inCategory, const VXString& inName, VXPreset& outPreset) const
{
    QString file;
    if (const VXErrorStatus status = presetFile(text(inCategory), text(inName), false, file))
        return status;
    const QStringList files = presetFiles(text(inCategory), text(inName));
    // The file of the preset's own name wins, even if its content turns out to be bad. With no
    // file at all, the expected path is still read, so that the error comes from readFile().
    return outPreset.readFile(files.isEmpty() ? file : files.first());
}

bool VXPresetManager::deletePreset(const VXString& inCategory, const VXString& inName)
{
    const QStringList files = presetFiles(text(inCategory), text(inName));
    // All the files are in one folder: when it can be written, each of them can go.
    if (files.isEmpty() || !QFileInfo(QFileInfo(files.first()).path()).isWritable())
        return false;
    // Stops at the first file that cannot be deleted; those before it are gone by then.
    return std::ranges::all_of(files, [](const QString& inFile) {
        return VXFileMgrDeleteFile(VXQtStringUtils::createCFStringSharedFromQString(inFile).get()) == kVXSuccess;
    });
}

void VXPresetManager::launchFileBrowser() const
{
    const QString folder = presetsFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// Opens each other preset file of the category to read its name, so the cost grows with the
// folder.
QStringList VXPresetManager::presetFiles(const QString& inCategory, const QString& inName) const
{
    QString named;
    if (presetFile(inCategory, inName, false, named) != kVXSuccess)
        return {};
    const QFileInfo namedFile(named);
    QStringList files;
    // Whatever stands in the way of the file counts, for saving would have to replace it.
    if (namedFile.exists())
        files << named;
    const QDir folder = namedFile.dir();
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.") + mExtension}, QDir::Files, QDir::Name)) {
        // The named file is already listed and is not opened. Others must match the name exactly,
        // including case.
        if (file != namedFile && VXPreset::nameInFile(file.filePath()) == inName)
            files << QDir::toNativeSeparators(file.filePath());
    }
    return files;
}

// The missing folder is reported before a bad name. outPath is written only after both checks.
VXErrorStatus VXPresetManager::categoryFolder(const QString& inCategory, bool inCreate, QString& outPath) const
{
    const QString presets = presetsFolder();
    if (presets.isEmpty())
        return kVXErrorNotInitialized;
    if (!VXQtPathUtils::isPathComponent(inCategory))
        return kVXErrorBadArgument;
    outPath = QDir::toNativeSeparators(QDir(presets).filePath(inCategory));
    // mkpath() also succeeds when the folder is there already, which lets addCategory() be
    // repeated.
    if (inCreate && !QDir().mkpath(outPath))
        return kVXErrorWriteFailed;
    return kVXSuccess;
}

VXErrorStatus VXPresetManager::presetFile(const QString& inCategory, const QString& inName, bool inCreate,
                                          QString& outPath) const
{
    if (!mPresetFolderName.isEmpty()) {
        // Checked before categoryFolder() may create anything, so a refused preset name leaves no
        // new category behind.
        if (!VXQtPathUtils::isPathComponent(inName))
            return kVXErrorBadArgument;
        QString folder;
        if (const VXErrorStatus status = categoryFolder(inCategory, inCreate, folder))
            return status;
        outPath = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("%1.%2").arg(inName, mExtension)));
        return kVXSuccess;
    }
    const VXProductRef product = productFor(mProductID);
    if (!product)
        return kVXErrorNotInitialized;
    if (!VXQtPathUtils::isPathComponent(inName))
        return kVXErrorBadArgument;
    const auto category = VXQtStringUtils::createCFStringSharedFromQString(inCategory);
    // The fixed extension used here must equal mExtension, which this kind of manager leaves at
    // its default; otherwise presetFiles() would search for other files than the ones saved.
    const auto fileName = VXQtStringUtils::createCFStringSharedFromQString(fileNameFor(inName));
    VXSharedPtrC<CFStringRef> path;
    if (const VXErrorStatus status =
            VXProductGetSupportFileUrlCopy(product, kVXSupportFileDomainUser, kVXSupportFileKindPresets, category.get(),
                                           fileName.get(), inCreate, *path.out()))
        return status;
    outPath = VXQtStringUtils::createQStringFromCFStringRef(path);
    return kVXSuccess;
}
