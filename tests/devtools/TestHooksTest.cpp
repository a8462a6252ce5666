/*
 * Runs the developer hooks and checks what they leave behind on disk. Each test gets a temporary
 * folder as the root for user data and a debug build override, so the hooks are active and write
 * nowhere else. The crash hook runs in a child process, and the dialog hook is answered by a
 * script of modal steps. The manager tests let the manager go out of scope first, because its
 * clean-up happens on destruction.
 */
#include <support/ModalScript.h>
#include <support/Suite.h>

#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/devtools/TestVXPreset.h>
#include <vxwidgets/devtools/TestVXPresetManager.h>
#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/dialogs/VeskUserPresetDialog.h>
#include <vxwidgets/theme/VXWidgetUtils.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString text(const VXString& inString)
{
    return VXQtStringUtils::createQStringFromCFStringRef(inString.toCFString());
}

/// Every entry below a folder, as paths relative to it.
QStringList entriesBelow(const QString& inFolder)
{
    // Each folder comes before its contents, sorted by name: a folder A holding b gives "A",
    // "A/b". Hidden entries count too, so an empty list means nothing was left. A plain file or a
    // missing folder adds no entries below it.
    QStringList entries;
    const QDir root(inFolder);
    for (const QFileInfo& info :
         root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        entries << info.fileName();
        for (const QString& below : entriesBelow(info.filePath()))
            entries << info.fileName() + '/' + below;
    }
    return entries;
}

} // namespace

class TestHooksTest : public Test::Suite
{
    Q_OBJECT

    std::optional<QTemporaryDir> mUserData;
    std::optional<VXQtSysInfo::BuildOverride> mDebugBuild;

    void setUp() override
    {
        mUserData.emplace();
        VXQtPathUtils::setUserAppDataRoot(mUserData->path());
        mDebugBuild.emplace(VXQtSysInfo::Build::Debug);
    }

    void tearDown() override
    {
        // The root is reset before the temporary folder is deleted, so it never points to a folder
        // that has gone.
        mDebugBuild.reset();
        VXQtPathUtils::setUserAppDataRoot({});
        mUserData.reset();
    }

private Q_SLOTS:
    void crashReportAbortsTheProcess()
    {
        // The hook is expected to kill its process, so it runs in a copy and the parent only reads
        // how that copy ended.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Without the test runner's handler, which would print a stack trace for the abort that is expected.
            std::signal(SIGABRT, SIG_DFL);
            VXWidgetUtils::testCrashReport();
            // Unlike exit(), this skips the exit handlers and buffered output that the child
            // copied from the test runner.
            _exit(0); // Not reached, unless the hook returned.
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // WTERMSIG has a meaning only if a signal ended the child, so this is checked first.
        QVERIFY2(WIFSIGNALED(status), "the hook returned, or the process ended normally");
        QCOMPARE(WTERMSIG(status), SIGABRT);
    }

    void dialogNamesChooseTheDialogs_data()
    {
        // "opened" lists the window titles in the order expected. Names match in any letter case,
        // and an empty or unhandled name opens nothing.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("opened");
        const QStringList all{"New Preset", "Edit Preset", "Create Category"};
        QTest::newRow("All") << "All" << all;
        QTest::newRow("all") << "all" << all;
        QTest::newRow("ALL") << "ALL" << all;
        QTest::newRow("user preset") << "veskuserpresetdialog" << QStringList{"New Preset", "Edit Preset"};
        QTest::newRow("category") << "VeskCategoryCreateDialog" << QStringList{"Create Category"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("other") << "VeskCategorySelectDialog" << QStringList{};
    }

    void dialogNamesChooseTheDialogs()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, opened);

        QStringList titles;
        int presetDialogsAlive = 0;
        Test::ModalScript script;
        // One step is queued per expected dialog. Each step captures the locals above by
        // reference, which is sound because testDialogUI() returns only after the dialogs have
        // run.
        for (int step = 0; step < opened.size(); ++step) {
            script.on<QDialog>([&](QDialog* inDialog) {
                titles << inDialog->windowTitle();
                if (qobject_cast<VeskUserPresetDialog*>(inDialog)) {
                    const auto fields = inDialog->findChildren<QLineEdit*>();
                    const bool filled = std::ranges::any_of(
                        fields, [](const QLineEdit* inField) { return inField->text() == u"TestVXPresetName"; });
                    // The suffix records whether any line edit holds the test preset's name, so a
                    // preset dialog opened without its preset fails the comparison of titles.
                    titles.last() += filled ? " filled" : " empty";
                }
                // Top-level widgets include hidden ones, so the maximum shows how many preset
                // dialogs existed at the same time.
                presetDialogsAlive = std::max(
                    presetDialogsAlive, int(std::ranges::count_if(QApplication::topLevelWidgets(), [](QWidget* w) {
                        return qobject_cast<VeskUserPresetDialog*>(w) != nullptr;
                    })));
                // Ends this dialog's modal loop; without it the hook could not go on to the next
                // dialog.
                inDialog->reject();
            });
        }
        VXWidgetUtils::testDialogUI(name);
        QVERIFY(script.isDone());
        QCOMPARE(script.unexpected(), QStringList{});
        QStringList expected;
        for (const QString& title : opened)
            expected << (title == u"Create Category" ? title : title + " filled");
        QCOMPARE(titles, expected);
        // The first user preset dialog is still there, hidden, while the second runs.
        QCOMPARE(presetDialogsAlive, opened.contains("Edit Preset") ? 2 : 0);
        // Nothing is left behind: not the dialogs, not the manager's folders.
        QCOMPARE(entriesBelow(mUserData->path()), QStringList{});
    }

    void releaseBuildOpensNothing()
    {
        // Stands over the debug override from setUp() for the length of this test. The script
        // below has no steps, so any dialog it meets would be unexpected.
        const VXQtSysInfo::BuildOverride release(VXQtSysInfo::Build::Release);
        Test::ModalScript script;
        VXWidgetUtils::testDialogUI(QStringLiteral("All"));
        QCOMPARE(script.unexpected(), QStringList{});
        QCOMPARE(entriesBelow(mUserData->path()), QStringList{});
    }

    void testManagerRemovesItsEmptyFolders()
    {
        const QString moduleData = mUserData->filePath("TestVXPresetManagerModuleDataPath");
        {
            TestVXPresetManager manager;
            QCOMPARE(QDir::cleanPath(text(manager.getModuleDataPath())), moduleData);
            QCOMPARE(text(manager.getPresetFolderName()), QStringLiteral("TestVXPresetManagerPresetDir"));
            QCOMPARE(manager.addCategory(VXString(QStringLiteral("Film"))), kVXSuccess);
            QVERIFY(QDir(moduleData + "/TestVXPresetManagerPresetDir/Film").exists());
            // The category is removed by hand because the manager clears away only empty folders.
            // With Film still there, the module data folder would stay.
            QVERIFY(QDir(moduleData + "/TestVXPresetManagerPresetDir").rmdir("Film"));
        }
        QVERIFY(!QDir(moduleData).exists());
        QVERIFY(QDir(mUserData->path()).exists());

        // A saved preset is the user's: it stays, with its folders.
        {
            TestVXPresetManager manager;
            TestVXPreset preset;
            preset.setName(VXString(QStringLiteral("Dusk")));
            // No category was added first, so saving has to create the Film folder itself.
            QCOMPARE(manager.savePreset(VXString(QStringLiteral("Film")), preset), kVXSuccess);
            QVERIFY(manager.presetExists(VXString(QStringLiteral("Film")), VXString(QStringLiteral("Dusk"))));
        }
        // The file name is the preset's name, with the manager's name as its extension.
        QCOMPARE(entriesBelow(moduleData),
                 (QStringList{"TestVXPresetManagerPresetDir", "TestVXPresetManagerPresetDir/Film",
                              "TestVXPresetManagerPresetDir/Film/Dusk.TestVXPresetManager"}));
    }

    void testManagerKeepsOutOfTheWorkingDirectory()
    {
        QTemporaryDir working;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.path()));
        {
            TestVXPresetManager manager;
            QCOMPARE(manager.addCategory(VXString(QStringLiteral("Film"))), kVXSuccess);
        }
        // Restored before the checks and before the temporary folder is destroyed, so the process
        // does not stay in a deleted directory.
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(entriesBelow(working.path()), QStringList{});
        // The three entries are the module data folder, the preset folder in it and Film. The
        // category was not removed, so all of them outlive the manager.
        QCOMPARE(entriesBelow(mUserData->path()).size(), 3);
    }

    void testPresetHasNoModuleData()
    {
        TestVXPreset preset;
        preset.setName(VXString(QStringLiteral("TestVXPresetName")));
        preset.setAuthor(VXString(QStringLiteral("TestVXPresetAuthor")));
        QVariantMap map{{"Exposure", 0.5}};
        __CFDictionary data(map);
        // The preset is given a dictionary with one setting, yet after deletePreset() it reports
        // no data and no settings. The name and author set earlier must survive both calls.
        preset.initWithPresetData(&data);
        preset.deletePreset();
        QCOMPARE(preset.presetData(), nullptr);
        QCOMPARE(text(preset.name()), QStringLiteral("TestVXPresetName"));
        QCOMPARE(text(preset.author()), QStringLiteral("TestVXPresetAuthor"));
        QVERIFY(preset.settings().isEmpty());
    }
};

VX_TEST_SUITE(TestHooksTest)
#include "TestHooksTest.moc"
