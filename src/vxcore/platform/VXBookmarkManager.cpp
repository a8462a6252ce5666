/*
 * Decides access from a list of folders in memory, while an optional INI file carries them over to
 * later runs. addEntitledPath fills both, and restoreAccess copies a matching folder from the file
 * into the list. A stored bookmark therefore gives no access in a sandbox until restoreAccess has
 * found it.
 */
#include <vxcore/platform/VXBookmarkManager.h>

#include <QSettings>

#include <algorithm>

namespace {

constexpr QLatin1StringView kBookmarksKey("bookmarks");

QStringList readBookmarks(const QString& inFile)
{
    return inFile.isEmpty() ? QStringList()
                            : QSettings(inFile, QSettings::IniFormat).value(kBookmarksKey).toStringList();
}

} // namespace

VXBookmarkManager* VXBookmarkManager::sharedInstance()
{
    static VXBookmarkManager manager;
    return &manager;
}

void VXBookmarkManager::enterSandbox(const QString& inBookmarkFile)
{
    mBookmarkFile = inBookmarkFile;
    mEntitledPaths.clear();
    mIsSandboxed = true;
}

// Assigning a fresh object also forgets the entitled paths and the name of the bookmark file; the
// file itself stays.
void VXBookmarkManager::leaveSandbox()
{
    *this = {};
}

bool VXBookmarkManager::hasSandboxAccess(const VXQtPath& inPath) const
{
    const auto coversPath = [&](const VXQtPath& inEntitled) { return inPath.startsWith(inEntitled); };
    return !mIsSandboxed || std::ranges::any_of(mEntitledPaths, coversPath);
}

bool VXBookmarkManager::restoreAccess(const VXQtPath& inPath)
{
    for (const QString& bookmark : readBookmarks(mBookmarkFile)) {
        if (const VXQtPath folder(bookmark, true); inPath.startsWith(folder)) {
            // The whole bookmarked folder is entitled, not just inPath.
            mEntitledPaths.append(folder);
            return true;
        }
    }
    return false;
}

void VXBookmarkManager::addEntitledPath(const VXQtPath& inPath)
{
    mEntitledPaths.append(inPath);
    // A path is stored once, and only when there is a file to keep it in.
    if (QStringList bookmarks = readBookmarks(mBookmarkFile);
        !mBookmarkFile.isEmpty() && !bookmarks.contains(inPath.text()))
        QSettings(mBookmarkFile, QSettings::IniFormat).setValue(kBookmarksKey, bookmarks << inPath.text());
}
