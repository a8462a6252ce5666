#pragma once

#include <vxcore/VXCoreExport.h>

#include <QMetaType>
#include <QStringList>

class QUrl;

/// The path of a file or a folder. The text is kept as given, so a path can also name something that is not on disk,
/// such as the preset category "User::Name". Slashes separate components, and so do backslashes unless the path
/// starts with a slash.
class VXCORE_EXPORT VXQtPath
{
public:
    VXQtPath() = default;
    VXQtPath(const QString& inText, bool inIsFolder);

    void setPath(const QString& inText, bool inIsFolder);
    const QString& text() const { return mText; }
    bool isFolder() const { return mIsFolder; }
    bool isEmpty() const { return mText.isEmpty(); }
    bool empty() const { return isEmpty(); }

    /// The last component.
    QString filename() const;
    /// The last component without its last extension: "a.b" for "a.b.jpg".
    QString baseName() const;
    /// In lower case, without the dot.
    QString extension() const;
    /// The folder that holds the last component; empty for a root or a bare name.
    VXQtPath pathOnly() const;
    /// The components from the root down. The first is empty for a path that starts with a separator.
    QStringList split() const;
    QUrl makeQUrl() const;

    /// Adds a component, with a separator where one is needed.
    VXQtPath& append(const QString& inComponent, bool inIsFolder);

    /// Whether this is the given path or lies below it: "/a/bc" does not start with "/a/b". Nothing starts with the
    /// empty path.
    bool startsWith(const VXQtPath& inAncestor) const;
    /// Compares the texts, apart from trailing separators.
    bool operator==(const VXQtPath& inOther) const;

    /// Tests of the extension, false for a folder. VX9 and XMP files are the sidecars of a photo.
    bool isVX9() const;
    bool isXMP() const;
    bool isJPG() const;
    bool isRawPhoto() const;
    /// A layered document of the kind whose thumbnail cannot be turned.
    bool isPhotoshop() const;
    /// A raw photo, or a format that Qt can read.
    bool isPhoto() const;
    bool isVideo() const;

    bool isDesktopPath() const;
    bool isPicturesPath() const;

private:
    bool isSeparator(QChar inCharacter) const;
    QStringView withoutTrailingSeparators() const;

    QString mText;
    bool mIsFolder = false;
};

VXCORE_EXPORT QDebug operator<<(QDebug inDebug, const VXQtPath& inPath);

Q_DECLARE_METATYPE(VXQtPath)
