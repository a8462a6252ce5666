/*
 * Runs the import, save, edit and delete paths of the preset manager UI on temporary folders,
 * while a script answers the modal dialogs and message boxes. setUp points the user data root at a
 * fresh folder, then builds the manager and hands it to the UI with a file watcher; tearDown takes
 * this apart before the folder goes. The written presets carry one exposure number, so reading the
 * Film folder back shows which version of a file survived. Answers must be queued before the call
 * that opens the dialogs.
 */
#include <support/ModalScript.h>
#include <support/PhotoFolder.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/presets/dialogs/VeskCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskUserPresetDialog.h>
#include <vxwidgets/presets/manager/VeskPresetManagerUI.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/platform/VXProduct.h>
#include <vxcore/presets/VXPresetManager.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace Test;

const QString kProduct = kVXProductHalvenor->value;
const QString kImportQuestion = "One or more presets already exist. Overwrite All?";
const QString kImportFailure = "Failed to load preset; therefore, preset wasn't imported.";

QString text(const VXString& inString)
{
    return VXQtStringUtils::createQStringFromCFStringRef(inString.toCFString());
}

// The name goes in unescaped, so it must hold no quote or backslash. "Warm" and 1 give {"name":
// "Warm", "settings": {"Exposure": 1}}.
QByteArray presetFile(const QString& inName, int inAmount)
{
    return QStringLiteral("{\"name\": \"%1\", \"settings\": {\"Exposure\": %2}}").arg(inName).arg(inAmount).toUtf8();
}

/// Chooses a category by name in the category dialog, and confirms.
std::function<void(VeskCategorySelectDialog*)> choose(const QString& inCategory)
{
    // The name is captured by value, since the returned function runs later, when the dialog is
    // open and the caller's argument may be gone.
    return [inCategory](VeskCategorySelectDialog* inDialog) {
        auto* combo = inDialog->findChild<QComboBox*>("mCategory");
        combo->setCurrentIndex(combo->findText(inCategory));
        inDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}

class VeskPresetManagerUITest : public ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        mRoot = std::make_unique<PhotoFolder>();
        // The root must be redirected before the manager is made and given its categories, so that
        // these land in the temporary folder rather than in the user's own data.
        VXQtPathUtils::setUserAppDataRoot(mRoot->path().text());
        mManager = makeRef<VXPresetManager>(kProduct);
        for (const char* category : {"Film", "Recently Used", "Recently Used Looks"})
            mManager->addCategory(VXString(category));
        mUI = std::make_unique<VeskPresetManagerUI>(mManager.get());
        mUI->setUserPresetsManagerFSWatcher(&mWatcher);
        mSources = std::make_unique<PhotoFolder>();
    }

    void tearDown() override
    {
        // The UI goes first, as it was given plain pointers to the manager and the watcher. The
        // watches are dropped while their folders still exist, and removePaths is skipped for an
        // empty list, about which Qt would warn. The root setting is cleared before the folder
        // behind it is released.
        mUI.reset();
        if (!mWatcher.directories().isEmpty())
            mWatcher.removePaths(mWatcher.directories());
        VXQtPathUtils::setUserAppDataRoot({});
        mRoot.reset();
    }

    QString category(const QString& inName) const { return mRoot->path("Halvenor/Presets/" + inName).text(); }
    QString source(const QString& inFile, int inAmount) const
    {
        // baseName stops at the first dot, so "C.v1.2.vxpreset" holds a preset named "C".
        return mSources->addFile(inFile, presetFile(QFileInfo(inFile).baseName(), inAmount)).text();
    }
    /// The exposure of each preset in Film, by file name.
    QStringList film() const
    {
        QStringList out;
        // Folders are left out. A file that cannot be read shows as -1, since readFile returns
        // zero on success.
        for (const QFileInfo& file : QDir(category("Film")).entryInfoList(QDir::Files, QDir::Name)) {
            VXPreset preset;
            out << QStringLiteral("%1 %2")
                       .arg(file.fileName())
                       .arg(preset.readFile(file.filePath()) ? -1 : preset.settings()["Exposure"].toInt());
        }
        return out;
    }
    // The result is 0 once the category dialog was accepted, even if a file failed or nothing was
    // copied, and -1 when the file or category dialog was cancelled.
    int import(const QStringList& inFiles)
    {
        return mUI->launchImportPresetDialog(nullptr, nullptr, inFiles, kProduct, "Presets (*.vxpreset)");
    }

    std::unique_ptr<PhotoFolder> mRoot;
    std::unique_ptr<PhotoFolder> mSources;
    VXRef<VXPresetManager> mManager;
    QFileSystemWatcher mWatcher;
    std::unique_ptr<VeskPresetManagerUI> mUI;

private Q_SLOTS:
    void importsIntoTheChosenCategoryAndWatchesIt()
    {
        ModalScript script;
        script.on<VeskCategorySelectDialog>(choose("Film"));
        QCOMPARE(import({source("Warm.vxpreset", 1), source("Cool.vxpreset", 2)}), 0);
        QVERIFY(script.isDone());
        QCOMPARE(script.unexpected(), QStringList());
        QCOMPARE(film(), (QStringList{"Cool.vxpreset 2", "Warm.vxpreset 1"}));
        QCOMPARE(mWatcher.directories(), QStringList{category("Film")});

        // Once watched, a folder is not added again; the recent presets are never watched.
        script.on<VeskCategorySelectDialog>(choose("Film")).on<VeskCategorySelectDialog>(choose("Recently Used Looks"));
        // The two imports take the queued dialogs in turn, the first into Film and the second into
        // Recently Used Looks.
        QCOMPARE(import({source("Soft.vxpreset", 3)}), 0);
        QCOMPARE(import({source("Soft.vxpreset", 3)}), 0);
        QCOMPARE(mWatcher.directories(), QStringList{category("Film")});
        QVERIFY(QFileInfo::exists(category("Recently Used Looks") + "/Soft.vxpreset"));

        script.on<VeskCategorySelectDialog>([](VeskCategorySelectDialog* inDialog) { inDialog->reject(); });
        QCOMPARE(import({source("Grey.vxpreset", 4)}), -1);
        QVERIFY(script.isDone());
        QCOMPARE(film(), (QStringList{"Cool.vxpreset 2", "Soft.vxpreset 3", "Warm.vxpreset 1"}));
    }

    void aCategoryDialogEndedWithoutACategoryImportsNothing()
    {
        // A host may end the dialog itself while its placeholder is shown.
        ModalScript script;
        script.on<VeskCategorySelectDialog>([](VeskCategorySelectDialog* inDialog) { inDialog->accept(); })
            .answer(QMessageBox::Ok);
        // A dialog accepted without a category gives 0, unlike a cancelled one, although the box
        // reports the failure and nothing is copied or watched.
        QCOMPARE(import({source("Warm.vxpreset", 1)}), 0);
        QVERIFY(script.isDone());
        QCOMPARE(script.boxTexts(), QStringList{"The category name is empty. Failed to import preset."});
        QCOMPARE(script.unexpected(), QStringList());
        QCOMPARE(film(), QStringList());
        QVERIFY(mWatcher.directories().isEmpty());
    }

    void asksOnceBeforeReplacing_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("film");
        // Files A, B and C.v1.2 come in, each with the exposure 9.
        QTest::newRow("yes replaces all") << QStringList{"A", "B"} << int(QMessageBox::Yes)
                                          << QStringList{"A.vxpreset 9", "B.vxpreset 9", "C.v1.2.vxpreset 9"};
        // A goes in without a question. The refusal at B then ends the import, so C is not reached
        // and B keeps its exposure of 1.
        QTest::newRow("no stops at the first")
            << QStringList{"B"} << int(QMessageBox::No) << QStringList{"A.vxpreset 9", "B.vxpreset 1"};
        // The name up to the first dot is C, of which there is no preset; the file is there all the same.
        QTest::newRow("a name with dots") << QStringList{"C.v1.2"} << int(QMessageBox::No)
                                          << QStringList{"A.vxpreset 9", "B.vxpreset 9", "C.v1.2.vxpreset 1"};
    }

    void asksOnceBeforeReplacing()
    {
        QFETCH(QStringList, existing);
        QFETCH(int, answer);
        QFETCH(QStringList, film);
        for (const QString& name : existing)
            mRoot->addFile("Halvenor/Presets/Film/" + name + ".vxpreset", presetFile(name, 1));
        ModalScript script;
        script.on<VeskCategorySelectDialog>(choose("Film")).answer(QMessageBox::StandardButton(answer));
        QCOMPARE(import({source("A.vxpreset", 9), source("B.vxpreset", 9), source("C.v1.2.vxpreset", 9)}), 0);
        // One box for three files: in the first row the Yes given at A covers B as well.
        QCOMPARE(script.boxTexts(), QStringList{kImportQuestion});
        QCOMPARE(script.unexpected(), QStringList());
        // The fetched column hides the method of the same name, hence this->.
        QCOMPARE(this->film(), film);
    }

    void aRefusalBeforeAnyFileAsksForTheCategoryAgain()
    {
        mRoot->addFile("Halvenor/Presets/Film/A.vxpreset", presetFile("A", 1));
        mManager->addCategory(VXString("Other"));
        ModalScript script;
        // No file had gone in when the answer was No, so the category dialog opens again. After a
        // copied file, as in the row "no stops at the first", the same answer ends the import
        // without a second dialog.
        script.on<VeskCategorySelectDialog>(choose("Film"))
            .answer(QMessageBox::No)
            .on<VeskCategorySelectDialog>(choose("Other"));
        QCOMPARE(import({source("A.vxpreset", 9)}), 0);
        QVERIFY(script.isDone());
        QCOMPARE(film(), QStringList{"A.vxpreset 1"});
        QVERIFY(QFileInfo::exists(category("Other") + "/A.vxpreset"));
    }

    void aFailedImportKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::newRow("cut short") << "cut short";
        QTest::newRow("not JSON") << "not JSON";
        QTest::newRow("folder cannot be written") << "blocked";
        QTest::newRow("onto itself") << "itself";
    }

    // A stands in Film with the exposure 1, and the overwrite is confirmed in each row. The
    // trouble thus comes after the Yes, when the old file is most at risk, and the 1 must still be
    // there afterwards.
    void aFailedImportKeepsWhatWasThere()
    {
        QFETCH(QString, trouble);
        const QString existing = mRoot->addFile("Halvenor/Presets/Film/A.vxpreset", presetFile("A", 1)).text();
        QString file = source("A.vxpreset", 9);
        QStringList failures{kImportFailure};
        if (trouble == "cut short") {
            // Dropping four bytes removes " 9}}", so the text breaks off after the colon that
            // follows "Exposure" and is no longer valid JSON.
            file = mSources->addFile("A.vxpreset", presetFile("A", 9).chopped(4)).text();
        } else if (trouble == "not JSON") {
            file = mSources->addFile("A.vxpreset", "\x89PNG\r\n").text();
        } else if (trouble == "blocked") {
            // A folder where the copy should go, which no copy can replace, as root too.
            mRoot->addFile("Halvenor/Presets/Film/B.vxpreset/inside");
            file = source("B.vxpreset", 9);
        } else {
            // Source and target are one file. The question still comes, but no failure follows it,
            // and the copy must not empty the file.
            file = existing;
            failures.clear();
        }
        // The error is expected for the two rows with broken content; the blocked file is a valid
        // preset, and the import onto itself succeeds.
        if (trouble != "itself" && trouble != "blocked")
            expectLoggedError(1001);

        ModalScript script;
        script.on<VeskCategorySelectDialog>(choose("Film")).answer(QMessageBox::Yes);
        for (int i = 0; i < failures.size(); ++i)
            script.answer(QMessageBox::Ok);
        QCOMPARE(import({file}), 0);
        QCOMPARE(script.boxTexts(), QStringList{kImportQuestion} + failures);
        QCOMPARE(script.unexpected(), QStringList());
        QCOMPARE(film(), QStringList{"A.vxpreset 1"});
        // film() skips folders, so this wider listing checks that the blocking folder is still
        // there and that no partial copy was left behind.
        QCOMPARE(QDir(category("Film")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (trouble == "blocked" ? QStringList{"A.vxpreset", "B.vxpreset"} : QStringList{"A.vxpreset"}));
    }

    void anImportedPresetCanBeDeleted()
    {
        // The file was renamed before it came in, so its name is not the preset's.
        const QString file = mSources->addFile("Look.vxpreset", presetFile("Other", 1)).text();
        mRoot->addFile("Halvenor/Presets/Film/Kept.vxpreset", presetFile("Kept", 2));
        ModalScript script;
        script.on<VeskCategorySelectDialog>(choose("Film"));
        QCOMPARE(import({file}), 0);
        QCOMPARE(film(), (QStringList{"Kept.vxpreset 2", "Look.vxpreset 1"}));

        VXPreset preset;
        QCOMPARE(preset.readFile(category("Film") + "/Look.vxpreset"), kVXSuccess);
        QCOMPARE(text(preset.name()), "Other");
        // The preset is named Other but its file is Look.vxpreset, so a file name built from the
        // preset's name would miss it. The second call below finds nothing left to delete and
        // gives 1.
        QCOMPARE(mUI->deletePreset(preset, "Film"), 0);
        QCOMPARE(film(), QStringList{"Kept.vxpreset 2"});
        QCOMPARE(mUI->deletePreset(preset, "Film"), 1);
    }

    void asksForTheFilesWhenGivenNone()
    {
        const QString file = source("Warm.vxpreset", 1);
        ModalScript script;
        QString title, folder;
        script
            .on<QFileDialog>([&title, &folder, file](QFileDialog* inDialog) {
                title = inDialog->windowTitle();
                folder = inDialog->directory().absolutePath();
                // This is the name field of Qt's own file dialog; a native dialog has no such
                // child.
                inDialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
                // QFileDialog declares its accept override protected. Called through the public
                // QDialog slot, which is virtual, it is still the override that runs.
                QMetaObject::invokeMethod(inDialog, &QDialog::accept);
            })
            .on<VeskCategorySelectDialog>(choose("Film"));
        QCOMPARE(import({}), 0);
        QCOMPARE(title, "Import Presets");
        QCOMPARE(folder, mRoot->path("Halvenor").text());
        QCOMPARE(film(), QStringList{"Warm.vxpreset 1"});

        script.on<QFileDialog>([](QFileDialog* inDialog) { inDialog->reject(); });
        // No category dialog is queued here: a cancelled file dialog must end the import before a
        // category is asked for.
        QCOMPARE(import({}), -1);
        QVERIFY(script.isDone());
    }

    void theUserPresetDialogsReportTheirResult()
    {
        VXPreset preset;
        preset.setName(VXString("Warm"));
        ModalScript script;
        const auto save = [](VeskUserPresetDialog* inDialog) {
            inDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        script.on<VeskUserPresetDialog>([](VeskUserPresetDialog* inDialog) {
            QCOMPARE(inDialog->windowTitle(), "New Preset");
            inDialog->findChild<QLineEdit*>("mPresetName")->setText("Cool");
            inDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // The typed name is written back into the preset. The script picks no category, and the
        // preset lands in Film.
        QCOMPARE(mUI->launchSavePresetDialog(nullptr, preset, nullptr), 0);
        QCOMPARE(text(preset.name()), "Cool");
        QVERIFY(mManager->presetExists(VXString("Film"), VXString("Cool")));

        QString where = "Film";
        script.on<VeskUserPresetDialog>([save](VeskUserPresetDialog* inDialog) {
            QCOMPARE(inDialog->windowTitle(), "Edit Preset");
            QCOMPARE(inDialog->findChild<QLineEdit*>("mPresetName")->text(), "Cool");
            auto* combo = inDialog->findChild<QComboBox*>("mCategory");
            QCOMPARE(combo->findText("Recently Used"), -1);
            // The text is looked up when the dialog runs, so Portraits may be added after this is
            // queued, as long as it is there before the launch.
            combo->setCurrentIndex(combo->findText("Portraits"));
            save(inDialog);
        });
        mManager->addCategory(VXString("Portraits"));
        // The last argument goes in as the current category and comes out as the chosen one.
        QCOMPARE(mUI->launchEditPresetDialog(nullptr, preset, &where), 0);
        QCOMPARE(where, "Portraits");

        // Turning away in any way, the title bar's close button too, leaves the category alone.
        script.on<VeskUserPresetDialog>([](VeskUserPresetDialog* inDialog) { inDialog->close(); });
        // Turning away gives 1 here, not the -1 of a cancelled import.
        QCOMPARE(mUI->launchEditPresetDialog(nullptr, preset, &where), 1);
        QCOMPARE(where, "Portraits");
        QVERIFY(script.isDone());

        QCOMPARE(mUI->deletePreset(preset, "Portraits"), 0);
        QCOMPARE(mUI->deletePreset(preset, "Portraits"), 1);
        QCOMPARE(mUI->presetManager(), mManager.get());
    }
};

} // namespace

VX_TEST_SUITE(VeskPresetManagerUITest)
#include "VeskPresetManagerUITest.moc"
