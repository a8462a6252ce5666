/*
 * Checks what rmdir() of a VXDir removes from a real temporary tree and what it refuses. The name
 * picks one direct child, and an empty name picks the directory itself; either has to be empty to
 * go. The tests look at the returned code and mostly at the disk too, since a refusal must leave
 * the folder in place.
 */
#include <support/Suite.h>

#include <vxcore/platform/VXDir.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

VXString text(const char* inText)
{
    return VXString(QString::fromUtf8(inText));
}

/// Makes the working directory a given folder for as long as it lives.
class WorkingDirectory
{
public:
    // The old path is read in the initialiser, before the body switches away from it.
    explicit WorkingDirectory(const QString& inPath)
        : mPrevious(QDir::currentPath())
    {
        QDir::setCurrent(inPath);
    }
    ~WorkingDirectory() { QDir::setCurrent(mPrevious); }

private:
    QString mPrevious;
};

} // namespace

class DirTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void removesOnlyEmptyFolders()
    {
        QTemporaryDir root;
        const QString data = root.filePath("Data");
        QVERIFY(QDir().mkpath(data + "/Presets"));
        QVERIFY(QDir().mkpath(data + "/Kept"));
        // Hidden content counts: this one file keeps Kept, and so Data as well, from being
        // removed.
        QFile kept(data + "/Kept/.hidden");
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();

        VXDir dir{VXString(data)};
        QCOMPARE(dir.rmdir(text("Kept")), kVXErrorNoAccess);
        QVERIFY(QFile::exists(kept.fileName()));
        QCOMPARE(dir.rmdir(VXString()), kVXErrorNoAccess);
        QCOMPARE(dir.rmdir(text("Presets")), kVXSuccess);
        QVERIFY(!QDir(data + "/Presets").exists());
        QCOMPARE(dir.rmdir(text("Presets")), kVXErrorNotFound);

        QVERIFY(QFile::remove(kept.fileName()));
        QCOMPARE(dir.rmdir(text("Kept")), kVXSuccess);
        // Both children are gone by now, so Data itself can go; the folder above it stays.
        QCOMPARE(dir.rmdir(VXString()), kVXSuccess);
        QVERIFY(!QDir(data).exists());
        QVERIFY(QDir(root.path()).exists());
    }

    void namesAreOneComponent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "..";
        QTest::newRow("itself") << ".";
        QTest::newRow("nested") << "Presets/Empty";
        QTest::newRow("upwards") << "../Sibling";
        // Refused like a slash, although Unix allows a backslash inside a name.
        QTest::newRow("backslash") << "..\\Sibling";
    }

    void namesAreOneComponent()
    {
        QFETCH(QString, name);
        QTemporaryDir root;
        // Both folders are empty, so following "Presets/Empty" or "../Sibling" would remove them;
        // the refusal has to come from the name.
        QVERIFY(QDir().mkpath(root.filePath("Data/Presets/Empty")));
        QVERIFY(QDir().mkpath(root.filePath("Sibling")));
        VXDir dir(root.filePath("Data"));
        QCOMPARE(dir.rmdir(VXString(name)), kVXErrorBadArgument);
        QVERIFY(QDir(root.filePath("Data/Presets/Empty")).exists());
        QVERIFY(QDir(root.filePath("Sibling")).exists());
    }

    void neverRemovesTheWorkingDirectory()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("Empty")));
        // Declared after root, so the process leaves the folder before root is deleted.
        const WorkingDirectory inside(root.filePath("Empty"));
        // Three ways to name the same folder: relative, by an empty path, and absolute.
        for (const QString& path : {QString("."), QString(), root.filePath("Empty")}) {
            VXDir dir(path);
            QVERIFY(dir.rmdir(VXString()) != kVXSuccess);
        }
        VXDir parent(root.path());
        QCOMPARE(parent.rmdir(text("Empty")), kVXErrorNoAccess);
        QVERIFY(QDir(root.filePath("Empty")).exists());
    }

    void followsNoLink()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("Target")));
        QVERIFY(QFile::link(root.filePath("Target"), root.filePath("Link")));
        VXDir dir(root.path());
        // The target is empty, so a followed link could have removed it. The link is reported as
        // if nothing were there.
        QCOMPARE(dir.rmdir(text("Link")), kVXErrorNotFound);
        QVERIFY(QDir(root.filePath("Target")).exists());
    }

    void closedDirRemovesNothing()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("Empty")));
        VXDir dir(root.path());
        QVERIFY(dir.isOpen());
        dir.close();
        QVERIFY(!dir.isOpen());
        // Empty could be removed by an open VXDir, so the refusal is down to close() alone.
        QCOMPARE(dir.rmdir(text("Empty")), kVXErrorBadState);
        QVERIFY(QDir(root.filePath("Empty")).exists());
    }
};

VX_TEST_SUITE(DirTest)
#include "DirTest.moc"
