/*
 * Takes path texts apart and classifies them by extension, without looking at the disk for either.
 * Nearly all the methods rest on two private helpers: isSeparator() decides what divides
 * components in this particular path, and withoutTrailingSeparators() gives the text that names
 * and comparisons start from. The type tests go through extension(), which is empty for a folder,
 * so a folder named "a.jpg" is no photo.
 */
#include <vxcore/catalogue/VXQtPath.h>

#include <vxcore/catalogue/VXQtPathUtils.h>

#include <QDebug>
#include <QImageReader>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace {

constexpr QStringView kJpegExtensions[] = {u"jpg", u"jpeg", u"jpe"};
constexpr QStringView kRawExtensions[] = {u"3fr", u"arw", u"cr2", u"cr3", u"crw", u"dng", u"iiq", u"nef",
                                          u"nrw", u"orf", u"pef", u"raf", u"raw", u"rw2", u"srw", u"x3f"};
constexpr QStringView kVideoExtensions[] = {u"avi", u"m4v", u"mkv", u"mov", u"mp4", u"mpg", u"mts", u"webm"};
/// Qt reads these, but they are documents or icons rather than photos.
constexpr QStringView kNonPhotoExtensions[] = {u"cur", u"icns", u"ico", u"pdf", u"svg", u"svgz", u"xbm", u"xpm"};

// The lists are in lower case and the comparison is exact, so the extension has to be in lower
// case already, as extension() returns it.
bool isAmong(const QString& inExtension, const auto& inExtensions)
{
    return std::ranges::find(inExtensions, QStringView(inExtension)) != std::end(inExtensions);
}

QSet<QString> readablePhotoExtensions()
{
    QSet<QString> extensions;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        if (const QString extension = QString::fromLatin1(format); !isAmong(extension, kNonPhotoExtensions))
            extensions.insert(extension);
    }
    return extensions;
}

} // namespace

VXQtPath::VXQtPath(const QString& inText, bool inIsFolder)
    : mText(inText)
    , mIsFolder(inIsFolder)
{
}

void VXQtPath::setPath(const QString& inText, bool inIsFolder)
{
    *this = {inText, inIsFolder};
}

QString VXQtPath::filename() const
{
    const QStringView path = withoutTrailingSeparators();
    qsizetype start = path.size();
    // "/a/b/" is trimmed to "/a/b" and gives "b". For "/" the loop stops at once and the name is
    // empty.
    while (start > 0 && !isSeparator(path[start - 1]))
        --start;
    return path.sliced(start).toString();
}

QString VXQtPath::baseName() const
{
    const QString name = filename();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot in first place starts a hidden file's name rather than an extension: ".jpg" is all
    // base name and has no extension.
    return dot > 0 ? name.left(dot) : name;
}

QString VXQtPath::extension() const
{
    const QString name = filename();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 && !mIsFolder ? name.sliced(dot + 1).toLower() : QString();
}

VXQtPath VXQtPath::pathOnly() const
{
    const QString name = filename();
    if (name.isEmpty())
        return {};
    const VXQtPath folder(withoutTrailingSeparators().chopped(name.size()).toString(), true);
    const QStringView trimmed = folder.withoutTrailingSeparators();
    // "C:/a" gives "C:/" with its slash, because "C:" alone means the current folder of that drive
    // on Windows. "/a/b" gives "/a".
    const bool isDriveRoot = trimmed.size() == 2 && trimmed.back() == u':';
    return isDriveRoot ? folder : VXQtPath(trimmed.toString(), true);
}

QStringList VXQtPath::split() const
{
    if (isEmpty())
        return {};
    QString path = mText;
    if (isSeparator(u'\\'))
        path.replace(u'\\', u'/');
    QStringList components = path.split(u'/', Qt::SkipEmptyParts);
    // "/a/b" becomes "", "a", "b". Appending these in turn to an empty path builds "/a/b" again,
    // while "a/b" stays relative.
    if (path.startsWith(u'/'))
        components.prepend(QString());
    return components;
}

QUrl VXQtPath::makeQUrl() const
{
    return QUrl::fromLocalFile(mText);
}

VXQtPath& VXQtPath::append(const QString& inComponent, bool inIsFolder)
{
    // An empty first component stands for the root, as in split().
    if (isEmpty() ? inComponent.isEmpty() : !isSeparator(mText.back()))
        mText += u'/';
    mText += inComponent;
    mIsFolder = inIsFolder;
    return *this;
}

bool VXQtPath::startsWith(const VXQtPath& inAncestor) const
{
    const QStringView ancestor = inAncestor.withoutTrailingSeparators();
    if (ancestor.isEmpty() || !mText.startsWith(ancestor))
        return false;
    // The size is tested first, so that the index stays within the text. A root such as "/" keeps
    // its separator when trimmed, so "/a" passes although no separator follows.
    return mText.size() == ancestor.size() || isSeparator(ancestor.back()) || isSeparator(mText[ancestor.size()]);
}

bool VXQtPath::operator==(const VXQtPath& inOther) const
{
    return withoutTrailingSeparators() == inOther.withoutTrailingSeparators();
}

bool VXQtPath::isVX9() const
{
    return extension() == u"vx9";
}

bool VXQtPath::isXMP() const
{
    return extension() == u"xmp";
}

bool VXQtPath::isJPG() const
{
    return isAmong(extension(), kJpegExtensions);
}

bool VXQtPath::isRawPhoto() const
{
    return isAmong(extension(), kRawExtensions);
}

bool VXQtPath::isPhotoshop() const
{
    return !mIsFolder && (extension() == u"psd" || extension() == u"psb");
}

bool VXQtPath::isPhoto() const
{
    // Qt is asked for its formats once, at the first call, and the set is shared from then on.
    static const QSet<QString> readable = readablePhotoExtensions();
    return readable.contains(extension()) || isJPG() || isRawPhoto();
}

bool VXQtPath::isVideo() const
{
    return isAmong(extension(), kVideoExtensions);
}

bool VXQtPath::isDesktopPath() const
{
    return VXQtPathUtils::isDesktopPath(mText);
}

bool VXQtPath::isPicturesPath() const
{
    return VXQtPathUtils::isPicturesPath(mText);
}

bool VXQtPath::isSeparator(QChar inCharacter) const
{
    if (inCharacter != u'\\')
        return inCharacter == u'/';
    // In "/a\b" the backslash belongs to the name "a\b"; in "C:\a\b" it separates, and the name is
    // "b".
    return !mText.startsWith(u'/');
}

// The view points into mText, so it must not outlive this path or a change to it.
QStringView VXQtPath::withoutTrailingSeparators() const
{
    QStringView path = mText;
    // One character is kept, so that a root does not turn into the empty path.
    while (path.size() > 1 && isSeparator(path.back()))
        path.chop(1);
    return path;
}

QDebug operator<<(QDebug inDebug, const VXQtPath& inPath)
{
    // Restores the stream's own spacing, which nospace() would otherwise leave switched off for
    // the caller.
    const QDebugStateSaver saver(inDebug);
    return inDebug.nospace() << "VXQtPath(" << inPath.text() << ')';
}
