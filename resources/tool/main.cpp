// Renders one kind of the manifest's entries into a folder and writes the resource list for rcc.

#include "Animations.h"
#include "Manifest.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>

namespace {

/// The folder being filled, and the list of what is in it.
class ResourceFolder
{
public:
    // The path is made absolute at once because main changes the working directory afterwards,
    // which would redirect a relative folder.
    explicit ResourceFolder(const QString& inPath)
        : mFolder(QDir(inPath).absolutePath())
    {
        mFolder.mkpath(".");
    }

    /// Lists a resource and returns the file to write it to.
    QString add(const QString& inResourcePath)
    {
        mPaths.append(inResourcePath);
        mFolder.mkpath(QFileInfo(inResourcePath).path());
        return mFolder.filePath(inResourcePath);
    }

    void writeList() const
    {
        QString list = "<RCC><qresource prefix=\"/\">\n";
        for (const QString& path : mPaths)
            list += "  <file>" + path.toHtmlEscaped() + "</file>\n";
        writeFile(mFolder.filePath("artwork.qrc"), (list + "</qresource></RCC>\n").toUtf8());
    }

    static void writeFile(const QString& inPath, const QByteArray& inData)
    {
        QFile file(inPath);
        // Writes are buffered, so a full disk may show only on flushing. The destructor would
        // close the file without reporting it.
        if (!file.open(QIODevice::WriteOnly) || file.write(inData) != inData.size() || !file.flush())
            throw ArtworkError("cannot write " + inPath);
    }

private:
    QDir mFolder;
    QStringList mPaths;
};

QString kindOf(const ManifestEntry& inEntry)
{
    if (inEntry.sourceKind == "file")
        return "files";
    // Any other kind counts as a picture, even an unknown one, so that renderPicture gets to
    // reject it instead of the entry being skipped silently.
    return inEntry.sourceKind == "animation" ? "animations" : "pictures";
}

QString twinPath(const QString& inPath)
{
    return inPath.endsWith(".png") ? inPath.chopped(4) + "@2x.png" : inPath + "@2x";
}

void savePicture(const QImage& inImage, const QString& inPath)
{
    if (!inImage.save(inPath, "png"))
        throw ArtworkError("cannot write " + inPath);
}

void render(const ManifestEntry& inEntry, ResourceFolder& ioFolder)
{
    if (inEntry.sourceKind == "file") {
        ResourceFolder::writeFile(ioFolder.add(inEntry.path), readFile(inEntry.source));
    } else if (inEntry.sourceKind == "animation") {
        saveAnimation(inEntry, ioFolder.add(inEntry.path));
    } else {
        savePicture(renderPicture(inEntry, 1), ioFolder.add(inEntry.path));
        // The twin is rendered again from its source at double ratio, not enlarged, so it gains
        // real detail. Only the exact value "no" leaves it out.
        if (inEntry.options.value("twin") != "no")
            savePicture(renderPicture(inEntry, 2), ioFolder.add(twinPath(inEntry.path)));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The platform is chosen when the application object is constructed, so this has to come
    // first. The offscreen one lets the tool run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name is the first of the four.
    if (arguments.size() != 4) {
        qCritical("usage: vxartwork files|pictures|animations MANIFEST FOLDER");
        return EXIT_FAILURE;
    }

    try {
        const QList<ManifestEntry> entries = readManifest(arguments[2]);
        ResourceFolder folder(arguments[3]);
        // Sources are relative to the manifest's folder. The switch has to wait until the manifest
        // is read and the output folder resolved, as both arguments are relative to where the tool
        // was started.
        QDir::setCurrent(QFileInfo(arguments[2]).absolutePath());
        for (const ManifestEntry& entry : entries) {
            // All lines have been parsed by now, so a malformed line of one kind also fails the
            // runs for the others.
            if (kindOf(entry) == arguments[1])
                render(entry, folder);
        }
        // The list is written last, so an entry that fails leaves no new list behind, although
        // files rendered before it remain.
        folder.writeList();
    } catch (const ArtworkError& error) {
        qCritical("vxartwork: %s", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
