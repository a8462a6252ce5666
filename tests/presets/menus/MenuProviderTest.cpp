/*
 * Exercises the context menus of a preset browser against a test store and a host context that
 * records what it is asked to do. A preset entry goes to the host's function when one is set;
 * otherwise delete, rename and export run the provider's own dialogs, and delete and rename push a
 * command on the host's undo stack. Those dialogs block, so tests queue their answers in a
 * ModalScript before they trigger an entry, and check afterwards that the script is done. The
 * store, the context and the provider are rebuilt for each test, while the parent widget is
 * shared.
 */
#include <support/Input.h>
#include <support/ModalScript.h>
#include <support/PresetStore.h>
#include <support/ThemedSuite.h>

#include "StoreCategoryModel.h"

#include <vxcore/catalogue/VXQtPath.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/platform/IVXPreferences.h>
#include <vxcore/presets/VXNDUndoCmd.h>
#include <vxcore/presets/VXNDUtilities.h>
#include <vxwidgets/controls/choices/VeskModelMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/presets/dialogs/VeskNDCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDRenameDialog.h>
#include <vxwidgets/presets/menus/VeskPresetBrowserMenuProvider.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

using namespace Test;

/// A host's side of the menus: an undo stack, and functions that note what they were called with.
class MenuContext : public IVXPresetBrowserMenuContext
{
public:
    QWidget* parentWidget() override { return nullptr; }
    // QUndoStack::push() takes ownership of the command and runs its redo() at once, so the push
    // itself applies the change.
    void pushUndoCommand(QUndoCommand* inCommand) override { undo.push(inCommand); }
    IVXPreferences* preferences() override { return prefs; }
    // Notes each text it is asked about, so a test can check which entries consult the host. The
    // answer is the same for every text.
    bool isMenuItemEnabled(const QString& inMenuText) override
    {
        asked << inMenuText;
        return updateEnabled;
    }

    // A function left unset is handed out as it is, and the provider decides what that means: no
    // insert or category preview entry, its own dialogs for delete, rename and export, and no
    // effect for use, update and import.
    ContextFunction deletePresetFunction() override { return remove; }
    PresetFunction updatePresetFunction() override { return update; }
    PresetFunction usePresetFunction() override { return use; }
    PresetFunction insertPresetFunction() override { return insert; }
    PresetFunction renamePresetFunction() override { return rename; }
    ContextFunction importPresetFunction() override { return importPreset; }
    PresetFunction exportPresetFunction() override { return exportPreset; }
    ExportCategoryFunction exportCategoryFunction() override { return exportCategory; }
    PresetFunction setCategoryPreviewFunction() override { return categoryPreview; }
    bool showUpdatePresetItem() override { return showUpdate; }

    /// Sets every function that takes a uuid to note "name uuid" in calls.
    void noteAll()
    {
        const auto note = [this](const QString& inName) {
            return [this, inName](IVXPresetBrowserMenuContext* inContext, const std::string& inUuid) {
                // Proves that the provider passes on the context it was given. On a mismatch
                // QVERIFY returns from this lambda, so the call is not noted either.
                QVERIFY(inContext == this);
                calls << inName + " " + QString::fromStdString(inUuid);
            };
        };
        use = note("use");
        insert = note("insert");
        update = note("update");
        rename = note("rename");
        exportPreset = note("export");
        categoryPreview = note("preview");
        // Delete and import are called without a uuid, so they note a bare word. The category
        // export adds the chosen path to its uuid.
        remove = [this](IVXPresetBrowserMenuContext*) { calls << "delete"; };
        importPreset = [this](IVXPresetBrowserMenuContext*) { calls << "import"; };
        exportCategory = [this](IVXPresetBrowserMenuContext*, const std::string& inUuid, const VXQtPath& inPath) {
            calls << "export category " + QString::fromStdString(inUuid) + " " + inPath.text();
        };
    }

    // The stack belongs to the context, so a new context starts with an empty undo history.
    QUndoStack undo;
    // Borrowed, not owned. The preset export test points it at a local object and clears it at its
    // end.
    IVXPreferences* prefs = nullptr;
    bool showUpdate = true;
    bool updateEnabled = true;
    QStringList asked;
    QStringList calls;
    ContextFunction remove, importPreset;
    PresetFunction update, use, insert, rename, exportPreset, categoryPreview;
    ExportCategoryFunction exportCategory;
};

// Counts synchronize() calls, which the preset export test expects exactly once. Integer settings
// are dropped, so getInt() leaves the caller's value unchanged.
class Preferences : public IVXPreferences
{
public:
    void synchronize() override { ++synchronized; }
    void setInt(const QString&, int) override {}
    void getInt(const QString&, int&) override {}
    int synchronized = 0;
};

/// The entries of a menu as one line, "|" for a separator and brackets around a disabled entry.
QString entries(const QMenu& inMenu)
{
    QStringList texts;
    for (const QAction* action : inMenu.actions())
        texts << (action->isSeparator() ? "|" : action->isEnabled() ? action->text() : "(" + action->text() + ")");
    return texts.join(", ");
}

// Compares the whole text, so the dots of "Rename Preset..." matter. It returns null when nothing
// matches, and callers that trigger the result directly rely on the entry being there.
QAction* entry(const QMenu& inMenu, const QString& inText)
{
    for (QAction* action : inMenu.actions())
        if (action->text() == inText)
            return action;
    return nullptr;
}

const QString kDeleteQuestion =
    "Delete Preset\n\nAre you sure you want to delete this preset?  This can't be undone.\n\n";

/// Answers the delete question with one of its two buttons.
ModalScript& answerDelete(ModalScript& ioScript, const QString& inButton)
{
    return ioScript.on<QMessageBox>([inButton](QMessageBox* inBox) {
        QCOMPARE(inBox->windowTitle(), "Delete Preset");
        QCOMPARE(inBox->text(), kDeleteQuestion);
        // Clicking a button of a QMessageBox closes the box, so the flow that opened it goes on
        // with that answer.
        for (QAbstractButton* button : inBox->buttons())
            if (button->text() == inButton)
                button->click();
    });
}

// Fits any dialog with setName() and accept(); the preset and the category rename dialogs both go
// through it. A test of the cancelled case queues a handler of its own that calls reject().
template <typename Dialog>
ModalScript& typeName(ModalScript& ioScript, const QString& inName)
{
    return ioScript.on<Dialog>([inName](Dialog* inDialog) {
        inDialog->setName(inName);
        inDialog->accept();
    });
}

/// A host's import, as the hosting guide shows it: the file back into a preset, filed in a category of the user's
/// choice under a fresh uuid.
IVXPresetBrowserMenuContext::ContextFunction hostImport()
{
    return [](IVXPresetBrowserMenuContext* inContext) {
        const QString path =
            QFileDialog::getOpenFileName(inContext->parentWidget(), "Import Preset", {}, "Presets (*.json)");
        // The path is empty when the user cancels the file dialog, which ends the import without a
        // message.
        if (path.isEmpty())
            return;
        QFile file(path);
        // Holds the record as it stands in the file and is never saved itself; the preset made
        // below takes over only some of its fields.
        const auto read = makeRef<VXNDPresetWrapper>();
        // Text that is not JSON gives an empty object, which has no uuid and so is refused by
        // fromJson() too. One warning therefore covers an unreadable file, broken JSON and a
        // record that is no preset.
        if (!file.open(QIODevice::ReadOnly) || !read->fromJson(QJsonDocument::fromJson(file.readAll()).object())) {
            VeskMessageBox::warning(inContext->parentWidget(), "Import Preset", "The file holds no preset.");
            return;
        }
        VeskNDCategorySelectDialog dialog(new StoreCategoryModel, inContext->parentWidget());
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Name, usage, plugin id and data are copied, but not the uuid or the old category. The
        // new wrapper keeps its own uuid, so saving adds a second preset beside the exported one
        // instead of replacing it.
        auto preset = makeRef<VXNDPresetWrapper>();
        preset->setName(read->name());
        preset->setUsage(read->usage());
        preset->setPluginID(read->pluginID());
        preset->setData(read->data());
        preset->addCategoryMembership(dialog.categoryUUID());
        // The call returns a pointer with a reference already added for the caller. adopt() takes
        // over that reference, and store releases it at the end of the lambda.
        const auto store = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
        store->savePreset(preset.get(), true, QStringLiteral("host"));
    };
}

/// Picks a file in the file dialog, as the user types its name.
std::function<void(QFileDialog*)> pick(const QString& inFile)
{
    return [inFile](QFileDialog* inDialog) {
        // This is the object name of the line edit in Qt's own file dialog, so the lookup needs
        // that dialog and not a native one.
        inDialog->findChild<QLineEdit*>("fileNameEdit")->setText(inFile);
        // QFileDialog makes accept() protected. Going through the public slot of QDialog still
        // reaches the override, because the function is virtual.
        QMetaObject::invokeMethod(inDialog, &QDialog::accept);
    };
}

} // namespace

// The private helpers at the end ask the store by uuid on each call, so checks before and after an
// undo see the current state and not an object kept from earlier.
class MenuProviderTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and before each row of a data-driven one. The
    // uuids in mCategory and mPreset belong to the store made here and mean nothing to a later
    // one.
    void init()
    {
        mStore = std::make_unique<PresetStore>();
        mCategory = mStore->addCategory("Portraits");
        mPreset = mStore->addPreset("Soft", mCategory);
        mContext = makeRef<MenuContext>();
        mProvider = std::make_unique<VeskPresetBrowserMenuProvider>(&mParent);
        // Direct calls such as deletePreset() take no context and work with this one, while the
        // functions that create menus are given theirs as an argument.
        mProvider->setMenuClientContext(mContext.get());
    }

    void cleanup()
    {
        // Takes things down in the reverse order of init(): the provider goes before the context
        // it was given, and the context, whose undo stack may still hold commands, goes before the
        // store.
        mProvider.reset();
        mContext.reset();
        mStore.reset();
    }

    void presetMenuOffersWhatTheHostAllows_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<bool>("showUpdate");
        QTest::addColumn<bool>("updateEnabled");
        QTest::addColumn<QString>("expected");
        // These entries are the same in each row; only what stands in front of them changes.
        const QString tail = "Rename Preset..., Delete Preset, |, Import Preset..., Export Preset...";
        QTest::newRow("plain") << false << false << true << "Use Preset, |, " + tail;
        QTest::newRow("insert") << true << false << true << "Use Preset, Insert Preset, |, " + tail;
        QTest::newRow("update") << false << true << true
                                << "Use Preset, |, Update Preset with Current Settings..., " + tail;
        // The insert entry depends on a function being set, the update entry on
        // showUpdatePresetItem(). An update entry that the host disables stays in the menu, which
        // entries() shows with brackets.
        QTest::newRow("update disabled") << true << true << false
                                         << "Use Preset, Insert Preset, |, (Update Preset with Current Settings...), "
                                                + tail;
    }

    void presetMenuOffersWhatTheHostAllows()
    {
        QFETCH(bool, insert);
        QFETCH(bool, showUpdate);
        QFETCH(bool, updateEnabled);
        QFETCH(QString, expected);
        // An empty lambda is enough, because the entry appears as soon as a function is set and
        // this test triggers nothing.
        if (insert)
            mContext->insert = [](IVXPresetBrowserMenuContext*, const std::string&) {};
        mContext->showUpdate = showUpdate;
        mContext->updateEnabled = updateEnabled;
        const auto menu = mProvider->createPresetMenu(mContext.get(), presetKey());
        QCOMPARE(entries(*menu), expected);
        // The host is asked about the update entry alone, and not at all when that entry is left
        // out.
        QCOMPARE(mContext->asked, showUpdate ? QStringList{"Update Preset with Current Settings..."} : QStringList());
        // Without a context there is no menu, so callers have to expect a null result.
        QVERIFY(!mProvider->createPresetMenu(nullptr, presetKey()));
    }

    void entriesCallTheHostsFunctions()
    {
        mContext->noteAll();
        const auto menu = mProvider->createPresetMenu(mContext.get(), presetKey());
        for (const char* text : {"Use Preset", "Insert Preset", "Update Preset with Current Settings...",
                                 "Rename Preset...", "Delete Preset", "Import Preset...", "Export Preset..."})
            entry(*menu, text)->trigger();
        const QString uuid = QString::fromStdString(mPreset);
        // The notes must come in the order of the triggers above, with the uuid passed wherever
        // the function takes one.
        QCOMPARE(mContext->calls, QStringList({"use " + uuid, "insert " + uuid, "update " + uuid, "rename " + uuid,
                                               "delete", "import", "export " + uuid}));
        // With the host's functions set, delete and rename leave the undo stack alone; undoing is
        // then up to the host.
        QCOMPARE(mContext->undo.count(), 0);

        // Without functions the entries that have no flow of their own do nothing.
        mContext = makeRef<MenuContext>();
        // The new context reaches the provider only through this argument, since
        // setMenuClientContext() is not called again.
        const auto bare = mProvider->createPresetMenu(mContext.get(), presetKey());
        // The insert entry does not exist without its function, so entry() would return null for
        // it. Delete, rename and export are left out because they would open dialogs.
        for (const char* text : {"Use Preset", "Update Preset with Current Settings...", "Import Preset..."})
            entry(*bare, text)->trigger();
        QCOMPARE(mContext->undo.count(), 0);
    }

    void deleteAsksAndGoesToTheUndoStack()
    {
        ModalScript script;
        // The answer has to be queued first, because deletePreset() does not return until its
        // question is answered.
        answerDelete(script, "Cancel");
        mProvider->deletePreset(mPreset);
        QVERIFY(presetExists());
        QCOMPARE(mContext->undo.count(), 0);

        // The question comes even when there is nothing to delete.
        answerDelete(script, "Delete");
        mProvider->deletePreset({});
        QCOMPARE(mContext->undo.count(), 0);

        answerDelete(script, "Delete");
        const auto menu = mProvider->createPresetMenu(mContext.get(), presetKey());
        // No delete function is set on this context, so the entry falls back to the provider's own
        // question and undo command.
        entry(*menu, "Delete Preset")->trigger();
        QVERIFY(!presetExists());
        QCOMPARE(mContext->undo.count(), 1);
        mContext->undo.undo();
        // The lookup goes by mPreset, so undo must bring the preset back under its old uuid.
        QVERIFY(presetExists());
        QVERIFY(script.isDone());
        QCOMPARE(script.unexpected(), QStringList());
    }

    void theBrowsersOwnFlowsIgnoreTheHostsFunctions()
    {
        // Delete and rename functions are set here, yet they serve the menu entries only; direct
        // calls to the provider run its own dialogs.
        mContext->noteAll();
        ModalScript script;
        answerDelete(script, "Delete");
        typeName<VeskNDRenameDialog>(script, "Softer");
        mProvider->deletePreset(mPreset);
        QVERIFY(!presetExists());
        // The preset has to be back before the rename, since a missing preset opens no dialog and
        // the second handler would stay unused.
        mContext->undo.undo();
        mProvider->renamePreset(mPreset);
        QCOMPARE(presetName(), "Softer");
        QCOMPARE(mContext->calls, QStringList());
        QVERIFY(script.isDone());
    }

    void renameGoesToTheUndoStack()
    {
        ModalScript script;
        typeName<VeskNDRenameDialog>(script, "Softer");
        const auto menu = mProvider->createPresetMenu(mContext.get(), presetKey());
        entry(*menu, "Rename Preset...")->trigger();
        QCOMPARE(presetName(), "Softer");
        mContext->undo.undo();
        QCOMPARE(presetName(), "Soft");

        script.on<VeskNDRenameDialog>([](VeskNDRenameDialog* inDialog) { inDialog->reject(); });
        mProvider->renamePreset(mPreset);
        // count() includes commands that were undone, so the rename undone above still makes it 1.
        QCOMPARE(mContext->undo.count(), 1);

        // A preset that is gone opens no dialog and pushes nothing.
        mProvider->renamePreset("gone");
        QCOMPARE(mContext->undo.count(), 1);
        QVERIFY(script.isDone());
        QCOMPARE(script.unexpected(), QStringList());
    }

    void categoryMenuSparesTheFavorites_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("expected");
        QTest::newRow("user") << "Film" << false << "Delete Category, Rename Category, Export Category";
        QTest::newRow("preview") << "Film" << true
                                 << "Delete Category, Rename Category, Export Category, Set Category Preview";
        // The category is created by name like the others. All its entries are listed but
        // disabled, even the preview entry that the host provides.
        QTest::newRow("favorites") << "Favorites" << true
                                   << "(Delete Category), (Rename Category), (Export Category), (Set Category "
                                      "Preview)";
    }

    void categoryMenuSparesTheFavorites()
    {
        QFETCH(QString, name);
        QFETCH(bool, preview);
        QFETCH(QString, expected);
        // The preview entry depends on its function being set, so the other rows leave it unset.
        if (preview)
            mContext->categoryPreview = [](IVXPresetBrowserMenuContext*, const std::string&) {};
        const std::string uuid = mStore->addCategory(name);
        const auto menu = mProvider->createCategoryMenu(mContext.get(), VXNDModelAdapter::uuidToKey(uuid));
        QCOMPARE(entries(*menu), expected);
    }

    void categoryEntriesChangeTheStore()
    {
        // The rename function set here is for presets. Renaming a category runs the provider's
        // dialog and pushes an undo command all the same.
        mContext->noteAll();
        ModalScript script;
        // The outer spaces are dropped on the way to the store, so "  Faces  " is saved as
        // "Faces".
        typeName<VeskNDRenamePresetCategoryDialog>(script, "  Faces  ");
        const auto menu = mProvider->createCategoryMenu(mContext.get(), categoryKey());
        entry(*menu, "Rename Category")->trigger();
        QCOMPARE(VXNDUtilities::getCategoryName(mCategory), "Faces");
        QCOMPARE(mContext->undo.count(), 1);

        entry(*menu, "Set Category Preview")->trigger();
        QCOMPARE(mContext->calls, QStringList{"preview " + QString::fromStdString(mCategory)});

        // Hiding cannot be undone from the host's stack.
        script.answer(QMessageBox::No).answer(QMessageBox::Yes);
        // The queued answers are used in order: No leaves the category visible, and Yes, at the
        // second trigger, hides it.
        entry(*menu, "Delete Category")->trigger();
        QVERIFY(categoryVisible());
        entry(*menu, "Delete Category")->trigger();
        QVERIFY(!categoryVisible());
        // Still the 1 from the rename, so hiding the category pushed nothing.
        QCOMPARE(mContext->undo.count(), 1);
        QCOMPARE(script.boxTexts(), QStringList(2, "Deleting this category is not undoable. Do you want to continue?"));
        QVERIFY(script.isDone());

        // A category that is gone has no name to start a rename from.
        mProvider->renameCategory(VXNDModelAdapter::uuidToKey("gone"));
        QCOMPARE(mContext->undo.count(), 1);
        QCOMPARE(script.unexpected(), QStringList());
    }

    void exportCategoryAsksUntilThePathIsNew()
    {
        mContext->noteAll();
        QTemporaryDir folder;
        const QString taken = folder.filePath("taken");
        // Opening for writing creates the empty file, and the temporary QFile closes it at the end
        // of the statement.
        QFile(taken).open(QIODevice::WriteOnly);
        const QString fresh = folder.filePath("fresh");
        QStringList proposed;
        // Makes a handler that notes the proposed name before it types inPath over it. The list is
        // captured by reference because both dialogs add to it.
        const auto choose = [&proposed](const QString& inPath) {
            return [&proposed, inPath](QFileDialog* inDialog) {
                QCOMPARE(inDialog->windowTitle(), "Export Preset Category Location");
                proposed << inDialog->findChild<QLineEdit*>("fileNameEdit")->text();
                // The dialog starts elsewhere when there is no desktop folder.
                if (QFileInfo(VXQtPathUtils::desktopPath()).isDir())
                    QCOMPARE(inDialog->directory(), QDir(VXQtPathUtils::desktopPath()));
                inDialog->findChild<QLineEdit*>("fileNameEdit")->setText(inPath);
                QMetaObject::invokeMethod(inDialog, &QDialog::accept);
            };
        };
        // The steps are: the taken path is chosen, Yes accepts replacing it, Ok closes the
        // export's own refusal, and a second file dialog gets the fresh path.
        ModalScript script;
        // The file dialog asks first whether to replace the file; the export still wants a path of its own.
        script.on<QFileDialog>(choose(taken))
            .answer(QMessageBox::Yes)
            .answer(QMessageBox::Ok)
            .on<QFileDialog>(choose(fresh));
        // A name that would climb out of the desktop folder is proposed as one entry of it.
        const std::string climbing = mStore->addCategory("../Looks");
        mProvider->exportCategory(VXNDModelAdapter::uuidToKey(climbing));
        QVERIFY(script.isDone());
        QCOMPARE(script.boxTexts().last(), "Path already exists.  Please choose another path.");
        // In "../Looks" the leading dot and the slash each become an underscore, which gives
        // "_._Looks". The second dialog proposes the same name again, not the path that was
        // refused.
        QCOMPARE(proposed, QStringList(2, "_._Looks"));
        // The expected path goes through VXQtPath too, so the comparison does not depend on how
        // that class writes a path.
        QCOMPARE(mContext->calls, QStringList{"export category " + QString::fromStdString(climbing) + " "
                                              + VXQtPath(fresh, true).text()});

        script.on<QFileDialog>([](QFileDialog* inDialog) { inDialog->reject(); });
        mProvider->exportCategory(categoryKey());
        // Still the one call from the export above, so a cancelled dialog does not reach the host.
        QCOMPARE(mContext->calls.size(), 1);
        QCOMPARE(script.unexpected(), QStringList());
    }

    void exportFolderNameStaysOneComponent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Black & White"
                               << "Black & White";
        // Both kinds of slash count as separators, whatever the platform.
        QTest::newRow("separators") << "a/b\\c"
                                    << "a_b_c";
        // Only the leading dot and the slashes are replaced. The second ".." stays, because
        // between underscores it is no longer a component of its own.
        QTest::newRow("climbs") << "../../etc"
                                << "_._.._etc";
        // A leading dot would make the exported folder a hidden one on Unix systems.
        QTest::newRow("hidden") << ".config"
                                << "_config";
        QTest::newRow("dots inside") << "v1.2"
                                     << "v1.2";
    }

    void exportFolderNameStaysOneComponent()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString folder = VeskPresetBrowserMenuProvider::exportFolderName(name);
        QCOMPARE(folder, expected);
        // Asks the library's own check as well, so the result is tested as a path component and
        // not just as the expected text.
        QVERIFY(VXQtPathUtils::isPathComponent(folder));
    }

    void exportPresetRunsAtOnce()
    {
        Preferences preferences;
        mContext->prefs = &preferences;
        QTemporaryDir folder;
        // The name is free in a new temporary folder, so the file dialog asks nothing about
        // replacing and one handler is enough.
        const QString file = folder.filePath("Soft.json");
        ModalScript script;
        script.on<QFileDialog>([file](QFileDialog* inDialog) {
            inDialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
            QMetaObject::invokeMethod(inDialog, &QDialog::accept);
        });
        const auto menu = mProvider->createPresetMenu(mContext.get(), presetKey());
        entry(*menu, "Export Preset...")->trigger();
        QVERIFY(script.isDone());
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(preferences.synchronized, 1);
        QCOMPARE(mContext->undo.count(), 0);
        // The object is local to this test, so the context must not keep pointing at it.
        mContext->prefs = nullptr;
    }

    void anExportedPresetComesBackThroughTheHostsImport()
    {
        const std::string travel = mStore->addCategory("Travel");
        QTemporaryDir folder;
        const QString file = folder.filePath("Soft.json");
        mContext->importPreset = hostImport();
        ModalScript script;
        // The first handler serves the export's file dialog and the second the import's, both with
        // the same file.
        script.on<QFileDialog>(pick(file)).on<QFileDialog>(pick(file));
        script.on<VeskNDCategorySelectDialog>([](VeskNDCategorySelectDialog* inDialog) {
            auto* menu =
                qobject_cast<VeskModelMenu*>(inDialog->findChild<VeskToolButton*>("mCategoryToolButton")->menu());
            // The menu is never popped up, so the signal that announces showing it is sent by hand
            // before its actions are read.
            Q_EMIT menu->aboutToShow();
            for (QAction* action : menu->actions())
                if (action->text() == "Travel")
                    action->trigger();
            // Ok makes exec() return Accepted, without which hostImport() stops before saving.
            inDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        const auto menu = mProvider->createPresetMenu(mContext.get(), presetKey());
        // The export has to run first, because it writes the file that the import reads.
        entry(*menu, "Export Preset...")->trigger();
        entry(*menu, "Import Preset...")->trigger();
        QVERIFY(script.isDone());
        QCOMPARE(script.unexpected(), QStringList());

        const auto imported = mStore->service().presetsIn(travel);
        QCOMPARE(imported.size(), size_t(1));
        QCOMPARE(imported.front()->name(), "Soft");
        QVERIFY(imported.front()->uuid() != mPreset);
        QCOMPARE(imported.front()->categoryMemberships(), std::vector<std::string>{travel});
        QVERIFY(imported.front()->data());
        QCOMPARE(imported.front()->data()->value, QByteArray("Soft"));
        // The original is still alone in its own category, so the import neither moved it nor
        // added to that category.
        QCOMPARE(mStore->service().presetsIn(mCategory).size(), size_t(1));

        // A record without a uuid is no preset: the store's preset refuses it and keeps what it held, so the import
        // goes no further than its own warning, and nothing is filed.
        const QByteArray noUuid = R"({"name": "Soft", "usage": 2})";
        const auto refused = makeRef<VXNDPresetWrapper>();
        const std::string fresh = refused->uuid();
        QVERIFY(!refused->fromJson(QJsonDocument::fromJson(noUuid).object()));
        QCOMPARE(refused->uuid(), fresh);
        QVERIFY(refused->name().isEmpty());
        QFile broken(folder.filePath("Broken.json"));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write(noUuid) > 0);
        // Closing writes out what is still buffered, so the import reads the whole record.
        broken.close();
        // A script of its own, so its checks speak for the refused import alone. Only the file
        // dialog and the warning are queued; the category dialog must not open.
        ModalScript refusal;
        refusal.on<QFileDialog>(pick(broken.fileName())).answer(QMessageBox::Ok);
        entry(*menu, "Import Preset...")->trigger();
        QVERIFY(refusal.isDone());
        QCOMPARE(refusal.unexpected(), QStringList());
        QCOMPARE(mStore->service().presetsIn(travel).size(), size_t(1));
        QCOMPARE(mStore->service().presetsIn(mCategory).size(), size_t(1));
    }

    void showContextMenuRunsTheMenuOfTheKind()
    {
        mContext->noteAll();
        mParent.resize(200, 200);
        QVERIFY(showAndActivate(mParent));
        QStringList shown;
        // showContextMenu() does not return while its menu is open, so the reaction is queued
        // beforehand: the zero timer fires in the menu's event loop, when the popup is active. The
        // text is captured by value because this lambda has returned by then.
        const auto pick = [&shown](const QString& inText) {
            QTimer::singleShot(0, [&shown, inText] {
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!popup)
                    return;
                shown << entries(*popup);
                if (QAction* action = entry(*popup, inText))
                    action->trigger();
                // Triggering an action from code does not close the menu, so close() is what lets
                // showContextMenu() return.
                popup->close();
            });
        };
        pick("Use Preset");
        // Kind 0 gives the preset menu and kind 1 the category menu, as the two recorded calls
        // show.
        mProvider->showContextMenu(0, {10, 10}, presetKey());
        // The provider keeps the uuid behind the key after the menu has closed, and
        // deleteLastMenuPreset() works from it.
        QCOMPARE(mProvider->lastMenuKeyValue(), mPreset);
        pick("Set Category Preview");
        mProvider->showContextMenu(1, {10, 10}, categoryKey());
        const QString preset = QString::fromStdString(mPreset);
        const QString category = QString::fromStdString(mCategory);
        QCOMPARE(mContext->calls, QStringList({"use " + preset, "preview " + category}));
        QCOMPARE(shown.size(), 2);

        // An invalid key, another kind, or no context at all shows nothing.
        mProvider->showContextMenu(0, {10, 10}, VXExploreKey());
        // Nothing is queued to close a menu here, so one that did open would keep the test
        // waiting.
        mProvider->showContextMenu(2, {10, 10}, presetKey());
        mProvider->setMenuClientContext(nullptr);
        mProvider->showContextMenu(0, {10, 10}, presetKey());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(mContext->calls.size(), 2);
        // Only mContext holds the context now, so setting null made the provider drop its
        // reference.
        QCOMPARE(mContext->RefCount(), 1);
    }

    void deleteLastMenuPresetTakesTheKeyOnce()
    {
        mContext->noteAll();
        mParent.resize(200, 200);
        QVERIFY(showAndActivate(mParent));
        // Closes the menu without choosing an entry, as only the key it leaves behind matters
        // here.
        QTimer::singleShot(0, [] {
            if (auto* popup = QApplication::activePopupWidget())
                popup->close();
        });
        mProvider->showContextMenu(0, {10, 10}, presetKey());
        ModalScript script;
        // Two answers are needed, because the question comes for both calls, even for the one that
        // has no key left.
        answerDelete(script, "Delete");
        answerDelete(script, "Delete");
        mProvider->deleteLastMenuPreset();
        QVERIFY(!presetExists());
        mContext->undo.undo();
        // The first call used up the key, so this one asks but deletes nothing, and the preset
        // restored by the undo stays.
        mProvider->deleteLastMenuPreset();
        QVERIFY(presetExists());
        QVERIFY(mProvider->lastMenuKeyValue().empty());
        QVERIFY(script.isDone());
    }

private:
    // Menus take a key and not a uuid. It is made anew on each call, because init() changes the
    // uuid between tests.
    VXExploreKey presetKey() const { return VXNDModelAdapter::uuidToKey(mPreset); }
    VXExploreKey categoryKey() const { return VXNDModelAdapter::uuidToKey(mCategory); }

    bool presetExists() const
    {
        // Starts as null, so adopt() gets a defined pointer even if the lookup writes nothing.
        VXNDPresetWrapper* preset = nullptr;
        const bool found = mStore->service().getPresetCopy(mPreset, preset) == kVXSuccess && preset;
        // The lookup hands its copy over to the caller. owned releases it on return, after found
        // has been worked out.
        const auto owned = VXRef<VXNDPresetWrapper>::adopt(preset);
        return found;
    }

    QString presetName() const
    {
        QString name;
        // Needed only as an out-parameter; the caller gets the name alone.
        VXNDUsage usage = kVXNDUsagePreset;
        VXNDUndoCmdRenamePreset::getPresetNameAndUsage(mPreset, name, usage);
        return name;
    }

    // A category that cannot be found counts as not visible, so false alone does not tell a hidden
    // category from a missing one.
    bool categoryVisible() const
    {
        VXNDPresetCategory* category = nullptr;
        mStore->service().getCategoryByUUIDCopy(mCategory, category);
        const auto owned = VXRef<VXNDPresetCategory>::adopt(category);
        return owned && owned->isVisibleToUser();
    }

    // Declared first and so destroyed last, which lets it outlive the provider that gets a pointer
    // to it. It is not rebuilt by init(), so its size carries over from one test to the next.
    QWidget mParent;
    std::unique_ptr<PresetStore> mStore;
    std::string mCategory;
    std::string mPreset;
    VXRef<MenuContext> mContext;
    std::unique_ptr<VeskPresetBrowserMenuProvider> mProvider;
};

VX_TEST_SUITE(MenuProviderTest)
#include "MenuProviderTest.moc"
