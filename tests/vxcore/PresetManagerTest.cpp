/*
 * Checks that presets are kept as files in category folders, and with them the support paths, file
 * copying and name rules they rest on. Before each test the user data root is pointed at a new
 * temporary folder, so the manager and the path functions work there, and afterwards the root is
 * cleared. Most tests do something through the manager and then look at the folder directly, or
 * write files by hand and ask the manager about them. Refused calls are checked for leaving no
 * trace.
 */
#include <support/PhotoFolder.h>
#include <support/Suite.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXNaturalOrder.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/platform/VXFileMgr.h>
#include <vxcore/platform/VXProduct.h>
#include <vxcore/presets/VXPresetManager.h>

#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QUrl>

namespace {

QString text(const VXString& inString)
{
    return VXQtStringUtils::createQStringFromCFStringRef(inString.toCFString());
}

// The result owns the string. In calls such as core(x).get() the temporary lives until the whole
// expression ends, so the raw reference holds for that call but must not be stored.
VXSharedPtrC<CFStringRef> core(const QString& inText)
{
    return VXQtStringUtils::createCFStringSharedFromQString(inText);
}

QStringList names(const std::vector<VXString>& inStrings)
{
    QStringList out;
    for (const VXString& string : inStrings)
        out << text(string);
    return out;
}

// The amount ends up in the settings, so a test can save two presets of one name and tell by the
// number which one it loads.
VXPreset presetNamed(const QString& inName, int inAmount = 1)
{
    VXPreset preset;
    preset.setName(VXString(inName));
    preset.setAuthor(VXString("Sam"));
    preset.setDescription(VXString("Warm\nand soft"));
    preset.setSettings({{"Exposure", inAmount}});
    return preset;
}

/// Opens file addresses into a list, in place of the file browser.
class FolderCatcher : public QObject
{
    Q_OBJECT

public:
    // The handler is registered for the whole process and found by the slot's name as text, so
    // renaming open() means changing this string as well.
    FolderCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The registration must not outlast the object that it points to.
    ~FolderCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& inUrl) { opened << inUrl; }
};

class PresetManagerTest : public Test::Suite
{
    Q_OBJECT

    void setUp() override
    {
        mRoot = std::make_unique<Test::PhotoFolder>();
        // The root is shared by the whole process, so it has to be set before a test creates its
        // manager.
        VXQtPathUtils::setUserAppDataRoot(mRoot->path().text());
    }
    void tearDown() override
    {
        // The root is cleared before the folder goes, so it does not point at a deleted folder in
        // between.
        VXQtPathUtils::setUserAppDataRoot({});
        mRoot.reset();
    }

    // Built from the root and not asked of the manager, so that the manager's own answer can be
    // checked against it.
    QString presets() const { return mRoot->path("Halvenor/Presets").text(); }

    const QString mProduct = kVXProductHalvenor->value;
    std::unique_ptr<Test::PhotoFolder> mRoot;

private Q_SLOTS:
    void categoriesAndPresetsAreFoldersAndFiles()
    {
        VXPresetManager manager(mProduct);
        QCOMPARE(manager.presetsFolder(), presets());
        QVERIFY(manager.getCategories().empty());
        for (const char* category : {"Portrait 10", "portrait 2", "Film"})
            QCOMPARE(manager.addCategory(VXString(category)), kVXSuccess);
        // Folders made by hand that are hidden, or named in a way that is refused, are no categories to offer.
        for (const char* folder : {".hidden", "Tab\tName"})
            QVERIFY(QDir(presets()).mkdir(folder));
        // Natural order ignores case and compares numbers by value, so portrait 2 comes before
        // Portrait 10. The two folders made by hand do not appear.
        QCOMPARE(names(manager.getCategories()), (QStringList{"Film", "portrait 2", "Portrait 10"}));
        QVERIFY(manager.categoryExists(VXString("Film")));
        // Sorting ignores case, but looking up a category does not.
        QVERIFY(!manager.categoryExists(VXString("film")));

        QCOMPARE(manager.savePreset(VXString("Film"), presetNamed("Warm v1.2")), kVXSuccess);
        // The suffix is added to the full name. Taking .2 for a suffix would file this preset as
        // Warm v1, which the check two lines on rules out.
        QVERIFY(QFileInfo::exists(presets() + "/Film/Warm v1.2.vxpreset"));
        QVERIFY(manager.presetExists(VXString("Film"), VXString("Warm v1.2")));
        QVERIFY(!manager.presetExists(VXString("Film"), VXString("Warm v1")));

        // Adding a category that is there keeps what it holds.
        QCOMPARE(manager.addCategory(VXString("Film")), kVXSuccess);
        VXPreset loaded;
        QCOMPARE(manager.loadPreset(VXString("Film"), VXString("Warm v1.2"), loaded), kVXSuccess);
        QCOMPARE(text(loaded.name()), "Warm v1.2");
        QCOMPARE(text(loaded.author()), "Sam");
        QCOMPARE(text(loaded.description()), "Warm\nand soft");
        QCOMPARE(loaded.settings()["Exposure"].toInt(), 1);

        // Saving into a category that is missing makes it.
        QCOMPARE(manager.savePreset(VXString("New"), presetNamed("Cool", 2)), kVXSuccess);
        QVERIFY(manager.categoryExists(VXString("New")));
        // Saving under a name that exists replaces the preset without an error, so loading gives 3
        // and not 2.
        QCOMPARE(manager.savePreset(VXString("New"), presetNamed("Cool", 3)), kVXSuccess);
        QCOMPARE(manager.loadPreset(VXString("New"), VXString("Cool"), loaded), kVXSuccess);
        QCOMPARE(loaded.settings()["Exposure"].toInt(), 3);

        QVERIFY(manager.deletePreset(VXString("New"), VXString("Cool")));
        // The result tells whether something was deleted, so a second call for the same preset
        // returns false.
        QVERIFY(!manager.deletePreset(VXString("New"), VXString("Cool")));
        QVERIFY(!manager.presetExists(VXString("New"), VXString("Cool")));
    }

    void namesThatAreNoSingleComponentChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("climbing") << "../../Escaped";
        QTest::newRow("empty") << "";
        // A name is cut at a NUL on its way to the system, and would file the preset under another name.
        QTest::newRow("nul") << QString::fromUtf8("nul\0.vxpreset", 13);
        // Control characters are refused at the end of a name as well as inside it. They are not
        // trimmed away.
        QTest::newRow("line break") << "Warm\nCool";
        QTest::newRow("tab") << "Warm\t";
        QTest::newRow("delete") << "Warm\x7f";
        // The character is appended as a QChar because the single byte 0x85 would not be valid
        // UTF-8 in the literal.
        QTest::newRow("C1 control") << QString("Warm") + QChar(0x85);
    }

    void namesThatAreNoSingleComponentChangeNothing()
    {
        QFETCH(QString, name);
        VXPresetManager manager(mProduct);
        QCOMPARE(manager.addCategory(VXString("Film")), kVXSuccess);
        // Lists the root itself, two levels above the presets folder. A category named
        // ../../Escaped would land exactly there and show up in the second listing.
        const QStringList before = QDir(mRoot->path().text()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        QCOMPARE(manager.addCategory(VXString(name)), kVXErrorBadArgument);
        QCOMPARE(manager.savePreset(VXString(name), presetNamed("Warm")), kVXErrorBadArgument);
        // Here the category is good and the preset's own name is bad: both parts of the path are
        // checked separately.
        QCOMPARE(manager.savePreset(VXString("Film"), presetNamed(name)), kVXErrorBadArgument);
        QVERIFY(!manager.categoryExists(VXString(name)));
        QVERIFY(!manager.presetExists(VXString(name), VXString("Warm")));
        QVERIFY(!manager.deletePreset(VXString("Film"), VXString(name)));
        VXPreset loaded;
        QCOMPARE(manager.loadPreset(VXString("Film"), VXString(name), loaded), kVXErrorBadArgument);

        VXSharedPtrC<CFStringRef> path;
        const VXProductRef product = VXProductGetProduct(kVXProductHalvenor, 0);
        // The path function is asked directly, first with the bad name as the folder and then as
        // the file. It has to refuse by itself, without the manager in front of it.
        QCOMPARE(VXProductGetSupportFileUrlCopy(product, 1, 3, core(name).get(), core("a.vxpreset").get(), true,
                                                *path.out()),
                 kVXErrorBadArgument);
        QCOMPARE(VXProductGetSupportFileUrlCopy(product, 1, 3, core("Film").get(), core(name).get(), true, *path.out()),
                 kVXErrorBadArgument);
        // Neither refusal may hand out a path, although both calls were given the place to store
        // one.
        QVERIFY(!path);

        // Three views of the same rule: no new category, nothing new in the root and nothing
        // inside Film.
        QCOMPARE(names(manager.getCategories()), QStringList{"Film"});
        QCOMPARE(QDir(mRoot->path().text()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QCOMPARE(QDir(presets() + "/Film").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void aPresetIsEveryFileThatHoldsIt()
    {
        // Files renamed by hand, or imported under a file name of their own.
        const QString film = presets() + "/Film/";
        // The name inside the file is Other, while the files that get this content are called
        // Look, Look copy and Notes.
        const QByteArray other = R"({"name": "Other", "settings": {"Exposure": 1}})";
        mRoot->addFile("Halvenor/Presets/Film/Look.vxpreset", other);
        mRoot->addFile("Halvenor/Presets/Film/Look copy.vxpreset", other);
        mRoot->addFile("Halvenor/Presets/Film/Broken.vxpreset", "{\"name\": ");
        mRoot->addFile("Halvenor/Presets/Film/Notes.txt", other);
        mRoot->addFile("Halvenor/Presets/Portraits/Look.vxpreset", other);
        VXPresetManager manager(mProduct);
        // The name inside a file and the file's own name both lead to a preset, so Look.vxpreset
        // is found as Other and as Look.
        QVERIFY(manager.presetExists(VXString("Film"), VXString("Other")));
        QVERIFY(manager.presetExists(VXString("Film"), VXString("Look")));
        QVERIFY(!manager.presetExists(VXString("Film"), VXString("Broken.vxpreset")));
        VXPreset loaded;
        QCOMPARE(manager.loadPreset(VXString("Film"), VXString("Other"), loaded), kVXSuccess);
        QCOMPARE(loaded.settings()["Exposure"].toInt(), 1);

        // Saving replaces the preset of that name wherever it was, so that it cannot come back.
        QCOMPARE(manager.savePreset(VXString("Film"), presetNamed("Other", 2)), kVXSuccess);
        // Saving wrote Other.vxpreset and removed both Look files, which held the same name.
        // Broken.vxpreset stays because no name can be read from it, and Notes.txt because its
        // suffix is not that of a preset, although its content is the same.
        QCOMPARE(QDir(film).entryList(QDir::Files), (QStringList{"Broken.vxpreset", "Notes.txt", "Other.vxpreset"}));
        QCOMPARE(manager.loadPreset(VXString("Film"), VXString("Other"), loaded), kVXSuccess);
        QCOMPARE(loaded.settings()["Exposure"].toInt(), 2);

        // Two files hold Other again, this one and Other.vxpreset. One deletion has to take both,
        // or the preset would still exist afterwards.
        mRoot->addFile("Halvenor/Presets/Film/Look.vxpreset", other);
        QVERIFY(manager.deletePreset(VXString("Film"), VXString("Other")));
        QVERIFY(!manager.presetExists(VXString("Film"), VXString("Other")));
        QVERIFY(!manager.deletePreset(VXString("Film"), VXString("Other")));
        QCOMPARE(QDir(film).entryList(QDir::Files), (QStringList{"Broken.vxpreset", "Notes.txt"}));
        // Saving and deleting stay within their category, so the file of the same content in
        // Portraits is untouched.
        QVERIFY(manager.presetExists(VXString("Portraits"), VXString("Other")));
    }

    void supportFilesGoWhereTheManagerLooks()
    {
        VXSharedPtrC<CFStringRef> path;
        const VXProductRef product = VXProductGetProduct(kVXProductHalvenor, 0);
        // With false as the argument before the result the call only works out the path, so the
        // Film folder must still be missing afterwards. The same call with true creates it, and
        // the manager then sees it as a category.
        QCOMPARE(VXProductGetSupportFileUrlCopy(product, kVXSupportFileDomainUser, kVXSupportFileKindPresets,
                                                core("Film").get(), core("Look v1.2.vxpreset").get(), false,
                                                *path.out()),
                 kVXSuccess);
        // The dots in the file name survive: the name is used as given, with no suffix added or
        // cut.
        QCOMPARE(VXQtStringUtils::createQStringFromCFStringRef(path), presets() + "/Film/Look v1.2.vxpreset");
        QVERIFY(!QFileInfo::exists(presets() + "/Film"));
        QCOMPARE(VXProductGetSupportFileUrlCopy(product, 1, 3, core("Film").get(), core("a").get(), true, *path.out()),
                 kVXSuccess);
        QVERIFY(VXPresetManager(mProduct).categoryExists(VXString("Film")));

        // The domain is the only argument that differs from the successful call above, so it alone
        // causes this refusal.
        QCOMPARE(VXProductGetSupportFileUrlCopy(product, 2, 3, core("Film").get(), core("a").get(), true, *path.out()),
                 kVXErrorNotSupported);
        QCOMPARE(VXProductGetSupportFileUrlCopy(nullptr, 1, 3, core("Film").get(), core("a").get(), true, *path.out()),
                 kVXErrorBadArgument);
        QCOMPARE(VXQtPathUtils::getUserAppDataPathForProduct(mProduct, {}, false), mRoot->path("Halvenor").text());

        // A manager for no product of the family files nothing anywhere.
        VXPresetManager stranger("vx.product.none");
        // Without a folder the manager reports an empty path, and adding or saving fails instead
        // of writing to a path relative to the working directory.
        QVERIFY(stranger.presetsFolder().isEmpty());
        QCOMPARE(stranger.addCategory(VXString("Film")), kVXErrorNotInitialized);
        QCOMPARE(stranger.savePreset(VXString("Film"), presetNamed("Warm")), kVXErrorNotInitialized);
        QVERIFY(stranger.getCategories().empty());
    }

    void aCopyReplacesItsTargetOnlyWhole()
    {
        const Test::PhotoFolder folder;
        const QString source = folder.addFile("new.txt", "new").text();
        const QString target = folder.addFile("old.txt", "old").text();
        QVERIFY(VXFileMgrPathExists(core(target).get()));
        QCOMPARE(VXFileMgrCopyFile(core(source).get(), core(target).get()), kVXSuccess);
        // An existing target is overwritten, with no need to delete it first.
        QCOMPARE(folder.read("old.txt"), "new");

        // Onto itself, by another spelling of its path too.
        QCOMPARE(VXFileMgrCopyFile(core(source).get(), core(source).get()), kVXSuccess);
        // The two paths differ as text but name one file, so comparing strings would not notice
        // it. Emptying the target before reading the source would lose the content.
        QCOMPARE(VXFileMgrCopyFile(core(source).get(), core(folder.path().text() + "/./new.txt").get()), kVXSuccess);
        QCOMPARE(folder.read("new.txt"), "new");

        // A folder that cannot take the copy leaves everything as it was.
        folder.addFile("blocked", "a file where a folder should be");
        QCOMPARE(VXFileMgrCopyFile(core(source).get(), core(folder.path().text() + "/blocked/x.txt").get()),
                 kVXErrorWriteFailed);
        QCOMPARE(VXFileMgrCopyFile(core(folder.path().text() + "/missing.txt").get(), core(target).get()),
                 kVXErrorNotFound);
        // The copy from a missing source failed after the target was named, yet the target still
        // has its content.
        QCOMPARE(folder.read("old.txt"), "new");
        // The exact list also shows that the failed copies left no temporary file behind.
        QCOMPARE(QDir(folder.path().text()).entryList(QDir::Files), (QStringList{"blocked", "new.txt", "old.txt"}));

        QCOMPARE(VXFileMgrDeleteFile(core(target).get()), kVXSuccess);
        QVERIFY(!VXFileMgrPathExists(core(target).get()));
        // Deleting a file that is already gone counts as success, since the result is the same. A
        // folder is refused, as the next check shows.
        QCOMPARE(VXFileMgrDeleteFile(core(target).get()), kVXSuccess);
        QCOMPARE(VXFileMgrDeleteFile(core(folder.path().text()).get()), kVXErrorBadArgument);
    }

    void aFileThatIsNoWholePresetIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut short") << QByteArray("{\"name\": \"Warm\", \"settings\": {\"Exp");
        // The length is given explicitly: these are 8 raw bytes, the PNG signature, and not text.
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n", 8);
        QTest::newRow("empty") << QByteArray();
        // The object inside would have a name, but the top level of a preset file has to be an
        // object.
        QTest::newRow("an array") << QByteArray("[{\"name\": \"Warm\"}]");
        // A name alone is not enough: without settings the file is refused.
        QTest::newRow("no settings") << QByteArray("{\"name\": \"Warm\"}");
    }

    void aFileThatIsNoWholePresetIsRefused()
    {
        QFETCH(QByteArray, bytes);
        const Test::PhotoFolder folder;
        const QString path = folder.addFile("bad.vxpreset", bytes).text();
        // Starts with known content, so the checks after the failed read can tell an untouched
        // preset from a cleared or half-filled one.
        VXPreset preset = presetNamed("Kept");
        // The expected error has to be announced before the call that logs it.
        Test::expectLoggedError(kVXErrorBadData);
        QCOMPARE(preset.readFile(path), kVXErrorBadData);
        QCOMPARE(text(preset.name()), "Kept");
        QCOMPARE(preset.settings()["Exposure"].toInt(), 1);
    }

    void theFolderIsShownInTheFileBrowser()
    {
        // Has to exist before the launch, or the address would go to the real file browser.
        const FolderCatcher catcher;
        VXPresetManager(mProduct).launchFileBrowser();
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(presets())});
        // This test creates no category or preset, so the launch itself has to make the folder
        // before it is shown.
        QVERIFY(QFileInfo(presets()).isDir());
    }

    void naturalSortAndUniqueIDs()
    {
        QStringList list{"Preset 10", "preset 2", "Alpha", "Preset 1"};
        // Sorts the list in place. Preset 10 goes last because 10 is larger than 2, and the small
        // p in preset 2 makes no difference.
        NaturalStringSort(list);
        QCOMPARE(list, (QStringList{"Alpha", "Preset 1", "preset 2", "Preset 10"}));
        const QString id = VXQtStringUtils::createUniqueID();
        QCOMPARE(id.size(), 36);
        // An ID must be usable as a file or folder name as it stands, under the same rule that
        // names have to meet.
        QVERIFY(VXQtPathUtils::isPathComponent(id));
        QVERIFY(id != VXQtStringUtils::createUniqueID());
    }
};

} // namespace

VX_TEST_SUITE(PresetManagerTest)
#include "PresetManagerTest.moc"
