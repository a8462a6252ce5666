#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXString.h>

#include <QString>

/// A folder, opened on its path, from which the folders that a caller made can be taken away again. It only ever
/// removes empty folders, so nothing that someone put there is lost, and it never removes the working directory.
///
///     VXDir dir(dataPath);
///     dir.rmdir(VXString(u"Presets"_s)); // the empty folder dataPath/Presets
///     dir.rmdir(VXString());             // dataPath itself, once empty
///
/// A relative path is taken against the working directory at construction.
class VXCORE_EXPORT VXDir
{
public:
    explicit VXDir(const VXString& inPath);
    explicit VXDir(const QString& inPath);
    ~VXDir();

    VXDir(const VXDir&) = delete;
    VXDir& operator=(const VXDir&) = delete;

    /// The absolute path; empty once closed, or when constructed on an empty path.
    QString path() const { return mPath; }
    bool isOpen() const { return !mPath.isEmpty(); }
    /// Forgets the folder; calls made afterwards fail with kVXErrorBadState.
    void close();

    /// Removes the folder inName inside this one, or, with an empty name, this folder itself. The name is one
    /// component: one holding a separator, or that is "." or "..", fails with kVXErrorBadArgument. A folder that is
    /// missing fails with kVXErrorNotFound, one that holds anything, or is the working directory, with
    /// kVXErrorNoAccess, and one that the system will not remove with kVXErrorWriteFailed.
    VXErrorStatus rmdir(const VXString& inName) const;

private:
    QString mPath;
};
