#pragma once

#include <vxcore/catalogue/VXQtPath.h>

#include <QList>

/// Knows which folders a sandboxed application may read: those that the user has picked in a file dialog, in this run
/// or, through their bookmarks, in an earlier one. Outside a sandbox, which is the default, it may read everything.
/// Use it on the GUI thread.
class VXCORE_EXPORT VXBookmarkManager
{
public:
    static VXBookmarkManager* sharedInstance();

    /// Starts with access to nothing. Bookmarks are kept in the file, or with an empty name not at all.
    void enterSandbox(const QString& inBookmarkFile);
    void leaveSandbox();

    /// Access to a folder includes everything below it.
    bool hasSandboxAccess(const VXQtPath& inPath) const;
    /// Checks out the bookmark that covers the path, and returns whether there is one.
    bool restoreAccess(const VXQtPath& inPath);
    /// Entitles the application to a path that the user has just picked, and stores a bookmark for it.
    void addEntitledPath(const VXQtPath& inPath);

private:
    VXBookmarkManager() = default;

    QString mBookmarkFile;
    QList<VXQtPath> mEntitledPaths;
    bool mIsSandboxed = false;
};
