/*
 * Exercises the dialogs that save, import and rename presets and categories, and the proxy that
 * sorts categories, against the shared preset store. setUp() opens the store and fills it with two
 * categories and one preset; the dialogs then see it through a StoreCategoryModel, which reads the
 * store when it is built. For that reason store entries are added before the dialog is made. Modal
 * steps are queued in a ModalScript before the call that blocks, and run in the order they were
 * added. Tests tell acceptance from refusal by the return value, the box texts and what the dialog
 * still holds.
 */
#include <support/Input.h>
#include <support/ModalScript.h>
#include <support/ThemedSuite.h>

#include "StoreCategoryModel.h"

#include <vxwidgets/controls/choices/VeskModelMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDRenameDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDSavePresetDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDSortFilterProxyModel.h>

#include <vxcore/edits/VXCoreStackPresetSettingModel.h>
#include <vxcore/presets/VXNDService.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

using namespace Test;

// adopt() takes over the reference that sharedInstanceAddRef() has added, so it is given back when
// the temporary goes.
VXRef<VXNDService> store()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

// An empty parent puts the category at the top level. The uuid is what the tests keep, to choose
// the category and to compare with what a dialog reports.
std::string addCategory(const QString& inName, const std::string& inParent = {})
{
    VXNDPresetCategory category;
    category.setName(inName);
    category.setType("User");
    category.setUsage(kVXNDUsagePreset);
    category.setParentUUID(inParent);
    store()->saveCategory(&category, "test");
    return category.uuid();
}

// The usage matters to the rename tests: a style and a preset may share a name.
std::string addPreset(const QString& inName, const std::string& inCategory, VXNDUsage inUsage = kVXNDUsagePreset)
{
    VXNDPresetWrapper preset;
    preset.setName(inName);
    preset.setUsage(inUsage);
    preset.addCategoryMembership(inCategory);
    store()->savePreset(&preset, false, "test");
    return preset.uuid();
}

/// A store that cannot write makes no category.
class RefusingCategoryModel : public StoreCategoryModel
{
public:
    // The empty key is also what StoreCategoryModel returns when it fails to save, so the dialog
    // sees an ordinary failure.
    VXExploreKey createCategory(const QModelIndex&, const QString&) override { return {}; }
};

// The uuid may be empty; saveDialog() then gets a key that chooses no category.
VXExploreKey keyOf(const std::string& inUuid)
{
    VXExploreKey key;
    key.set(inUuid, false, false, VXExploreKey::KeyOrigin(0));
    return key;
}

/// Opens the category menu of a dialog as the user would, and chooses the entry with that text.
void chooseInMenu(QDialog* inDialog, const QString& inText)
{
    auto* menu = qobject_cast<VeskModelMenu*>(inDialog->findChild<VeskToolButton*>("mCategoryToolButton")->menu());
    // The menu is never popped up here, so the signal is sent by hand to let it prepare its
    // entries before they are read.
    Q_EMIT menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->text() == inText) {
            // trigger() may block for as long as the create dialog is open, and the model may be
            // reloaded meanwhile. Returning straight after it avoids touching the listed actions
            // again.
            action->trigger();
            return;
        }
    }
    // Fails the test but returns only from this helper; the caller carries on.
    QFAIL(qPrintable("no entry " + inText));
}

/// The steps of "Add New Category..." with a name typed into the create dialog.
ModalScript& createCategory(ModalScript& ioScript, const QString& inName)
{
    // The name is captured by value because the step runs later, inside chooseInMenu(). A
    // reference to a temporary made from "Travel" would be dangling by then.
    return ioScript.on<VeskCategoryCreateDialog>([inName](VeskCategoryCreateDialog* inDialog) {
        // The field refuses some characters; a test may want them all the same.
        auto* field = inDialog->findChild<QLineEdit*>("mCategory");
        field->setValidator(nullptr);
        field->setText(inName);
        inDialog->accept();
    });
}

// Tests the dialogs over a store that setUp() fills afresh. The uuids of its entries are kept as
// members, since the dialogs report categories and presets by uuid.
class StoreDialogsTest : public ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        // The store has to be opened before anything is added, and Portraits must exist before
        // Warm can join it.
        store()->open({});
        mPortraits = addCategory("Portraits");
        mLandscapes = addCategory("Landscapes");
        mWarm = addPreset("Warm", mPortraits);
        mSettings = makeRef<VXCoreStackPresetSettingModel>();
        // One checked setting lets the save tests get past the check for a chosen setting unless
        // they clear it.
        mSettings->addChild("Light", {}, "bundle_light")->setCheckState(Qt::Checked);
    }
    void tearDown() override { store()->open({}); }

    /// A save dialog over the store, with the name typed and the category chosen.
    std::unique_ptr<VeskNDSavePresetDialog> saveDialog(const QString& inName, const std::string& inCategory)
    {
        auto dialog = std::make_unique<VeskNDSavePresetDialog>();
        dialog->setCategoryModel(new StoreCategoryModel);
        dialog->setCategoryKey(keyOf(inCategory));
        dialog->findChild<QLineEdit*>("mPresetName")->setText(inName);
        return dialog;
    }

    // Takes a plain QDialog and is static, so it can be passed directly as a script step for the
    // save dialog.
    static void clickSave(QDialog* inDialog) { inDialog->findChild<QPushButton*>("mButtonOK")->click(); }

    std::string mPortraits, mLandscapes, mWarm;
    VXRef<VXCoreStackPresetSettingModel> mSettings;

private Q_SLOTS:
    void saveRefusesWhatIsMissing_data()
    {
        QTest::addColumn<bool>("settingChosen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        // Name and category are missing here too, yet the message speaks of settings: that check
        // comes first.
        QTest::newRow("no setting") << false << ""
                                    << ""
                                    << "Failed to save preset.  At least one setting must be selected.";
        // A name of nothing but spaces counts as no name, even with a category chosen.
        QTest::newRow("spaces") << true << "   "
                                << "Portraits"
                                << "Failed to save preset.  Invalid preset name";
        QTest::newRow("no category") << true << "Soft"
                                     << ""
                                     << "Failed to save preset.  No category selected";
        // The category with this name really exists in the store, and is refused with the same
        // message as none at all.
        QTest::newRow("a category named so") << true << "Soft"
                                             << "Select Category"
                                             << "Failed to save preset.  No category selected";
    }

    void saveRefusesWhatIsMissing()
    {
        QFETCH(bool, settingChosen);
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QString, message);
        mSettings->child(0)->setCheckState(settingChosen ? Qt::Checked : Qt::Unchecked);
        // Portraits is already there from setUp(), an empty name stands for no category, and
        // another name is added now. This has to precede saveDialog(), whose model would not list
        // a category added later.
        const std::string uuid = category == "Portraits" ? mPortraits : category.isEmpty() ? "" : addCategory(category);
        const auto dialog = saveDialog(name, uuid);

        ModalScript script;
        // Save is clicked, the box is answered, and the dialog that comes back is rejected, so
        // run() gives false.
        script.on<VeskNDSavePresetDialog>(clickSave)
            .answer(QMessageBox::Ok)
            .on<VeskNDSavePresetDialog>([](QDialog* inDialog) { inDialog->reject(); });
        QVERIFY(!dialog->run(mSettings.get()));
        QCOMPARE(script.boxTexts(), QStringList{message});
        QCOMPARE(script.unexpected(), QStringList());
        // A refusal leaves the field as typed: the three spaces are still there, not trimmed away.
        QCOMPARE(dialog->findChild<QLineEdit*>("mPresetName")->text(), name);
    }

    void saveAsksBeforeOverwriting()
    {
        // The spaces around the name are dropped before the comparison, so "  Warm " meets the
        // existing Warm in the same category.
        auto dialog = saveDialog("  Warm ", mPortraits);
        QCOMPARE(dialog->getCategoryUuid(), mPortraits);
        QCOMPARE(dialog->findChild<VeskToolButton*>("mCategoryToolButton")->text(), "Portraits");

        ModalScript script;
        // The first click on Save is answered with No, which brings the dialog back without a
        // preset uuid. The second is answered with Yes and ends the run.
        script.on<VeskNDSavePresetDialog>(clickSave)
            .answer(QMessageBox::No)
            .on<VeskNDSavePresetDialog>([](VeskNDSavePresetDialog* inDialog) {
                QVERIFY(inDialog->getPresetUuid().empty());
                clickSave(inDialog);
            })
            .answer(QMessageBox::Yes);
        QVERIFY(dialog->run(mSettings.get()));
        // Two equal texts, one for the No and one for the Yes.
        QCOMPARE(script.boxTexts(), QStringList(2, "The preset already exists. Overwrite it?"));
        QCOMPARE(dialog->getPresetName(), "Warm");
        // After the Yes the dialog reports the uuid of the preset to be overwritten. With "warm"
        // below it stays empty, as no existing preset is meant.
        QCOMPARE(dialog->getPresetUuid(), mWarm);
        QCOMPARE(dialog->getCategoryKey(), keyOf(mPortraits));

        // Names compare in their case; without a settings model nothing is asked of the settings.
        dialog = saveDialog("warm", mPortraits);
        script.on<VeskNDSavePresetDialog>([](VeskNDSavePresetDialog* inDialog) {
            QVERIFY(!inDialog->findChild<QWidget*>("mSettingsPane")->isVisible());
            clickSave(inDialog);
        });
        QVERIFY(dialog->run(nullptr));
        QVERIFY(dialog->getPresetUuid().empty());
        QCOMPARE(script.unexpected(), QStringList());
    }

    // An empty message marks the row that must succeed. Messages quote the name after trimming:
    // three spaces are reported as '', and " Landscapes " as 'Landscapes'.
    void newCategoriesAreChecked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "   "
                               << "The category name '' is not valid.";
        // setUp() makes no category of this name, so the refusal comes from the name itself and
        // not from a match in the store.
        QTest::newRow("favourites") << "Favorites"
                                    << "The category name 'Favorites' is reserved.";
        QTest::newRow("existing") << " Landscapes "
                                  << "The category name 'Landscapes' already exists.";
        QTest::newRow("new") << " Travel "
                             << "";
    }

    void newCategoriesAreChecked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Both dialogs offer the same menu entry, so each row is tried first with the save dialog
        // and then with the import dialog.
        for (const bool import : {false, true}) {
            // The first round may have made the category.
            setUp();
            std::unique_ptr<QDialog> dialog;
            if (import)
                dialog = std::make_unique<VeskNDCategorySelectDialog>(new StoreCategoryModel);
            else
                dialog = saveDialog("Soft", {});
            dialog->setModal(true);
            // Shown rather than executed, so that control returns here and the menu can be driven
            // from the test. The blocking part is the create dialog opened by chooseInMenu(),
            // whose steps must be queued by then.
            dialog->show();
            ModalScript script;
            createCategory(script, typed);
            if (!message.isEmpty())
                script.answer(QMessageBox::Ok);
            chooseInMenu(dialog.get(), "Add New Category...");
            QVERIFY(script.isDone());
            QCOMPARE(script.boxTexts(), message.isEmpty() ? QStringList() : QStringList{message});
            QCOMPARE(script.unexpected(), QStringList());
            auto* button = dialog->findChild<VeskToolButton*>("mCategoryToolButton");
            // The new category becomes the chosen one only if it was made. In the refused rows the
            // button neither shows Travel nor carries a uuid property.
            QCOMPARE(button->text() == "Travel", message.isEmpty());
            QCOMPARE(button->property("uuid").isValid(), message.isEmpty());
        }
    }

    void aCategoryThatCannotBeMadeChangesNothing()
    {
        VeskNDCategorySelectDialog dialog(new RefusingCategoryModel);
        dialog.setModal(true);
        dialog.show();
        ModalScript script;
        createCategory(script, "Travel");
        chooseInMenu(&dialog, "Add New Category...");
        QVERIFY(script.isDone());
        // The button keeps its prompt, and the dialog reports neither uuid nor name, though the
        // typed name was acceptable.
        QCOMPARE(dialog.findChild<VeskToolButton*>("mCategoryToolButton")->text(),
                 "Select Category For Imported Preset");
        QVERIFY(dialog.categoryUUID().empty() && dialog.categoryName().isEmpty());
    }

    void importTakesOnlyAChosenCategory()
    {
        auto* model = new StoreCategoryModel;
        QObject owner;
        // Another object owns the model and outlives the dialog. If the model is gone when the
        // inner block ends, it is the dialog that ended its life and not this owner.
        model->setParent(&owner);
        const QPointer<QAbstractItemModel> watched = model;
        {
            VeskNDCategorySelectDialog dialog(model);
            QCOMPARE(dialog.windowTitle(), "Import Preset");
            ModalScript script;
            bool stayed = false;
            script.on<VeskNDCategorySelectDialog>([&stayed](VeskNDCategorySelectDialog* inDialog) {
                QPushButton* ok = inDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                // The first click comes with nothing chosen and must leave the dialog open. Both
                // clicks belong to one step, since the dialog does not close in between.
                ok->click();
                stayed = inDialog->isVisible() && inDialog->categoryUUID().empty();
                chooseInMenu(inDialog, "Landscapes");
                ok->click();
            });
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
            QCOMPARE(dialog.categoryName(), "Landscapes");
            QCOMPARE(dialog.categoryUUID(), mLandscapes);
            QVERIFY(stayed);
        }
        // QPointer turns null when the object it watches is deleted.
        QVERIFY(!watched);
    }

    // The result column counts only where the message is empty; in refused rows the name must stay
    // "Old". Preset names keep their outer spaces, while category names are trimmed: " Soft "
    // stays as it is, " Travel " becomes "Travel".
    void renamesTakeFreeNames_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");
        QTest::newRow("preset, empty") << false << ""
                                       << "A name requires at least one character."
                                       << "";
        QTest::newRow("preset, taken") << false << "Warm"
                                       << "A preset with this name already exists, please choose another."
                                       << "";
        // The test adds a style named Cool; a preset may still take the name, as only presets are
        // compared with presets.
        QTest::newRow("preset, taken by a style") << false << "Cool"
                                                  << ""
                                                  << "Cool";
        QTest::newRow("preset, spaces kept") << false << " Soft "
                                             << ""
                                             << " Soft ";
        QTest::newRow("category, spaces") << true << "   "
                                          << "A name requires at least one character."
                                          << "";
        // No such category is in the store, yet the name counts as taken.
        QTest::newRow("category, favourites")
            << true << "Favorites"
            << "A Preset Category with this name already exists, please choose another."
            << "";
        QTest::newRow("category, taken") << true << " Landscapes"
                                         << "A Preset Category with this name already exists, please choose another."
                                         << "";
        QTest::newRow("category, trimmed") << true << " Travel "
                                           << ""
                                           << "Travel";
    }

    void renamesTakeFreeNames()
    {
        QFETCH(bool, category);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, result);
        addPreset("Cool", mPortraits, kVXNDUsageStyle);
        std::unique_ptr<QDialog> dialog;
        if (category)
            dialog = std::make_unique<VeskNDRenamePresetCategoryDialog>();
        else
            dialog = std::make_unique<VeskNDRenameDialog>();

        ModalScript script;
        QString offered;
        script.on<QDialog>([&offered, typed](QDialog* inDialog) {
            auto* field = inDialog->findChild<QLineEdit*>("mNameLE");
            // The selected text is read before anything is typed. It must be the whole old name,
            // so that typing replaces it.
            offered = field->selectedText();
            // Without the validator the text reaches the dialog's own checks unaltered;
            // renameFieldsTakeWhatNamesMayHold() covers what the field itself lets through.
            field->setValidator(nullptr);
            field->setText(typed);
            inDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        if (!message.isEmpty()) {
            // Queued only for refusals: the dialog comes back with the refused text fully selected
            // and is then rejected. An accepted name closes the dialog in the first step.
            script.answer(QMessageBox::Ok).on<QDialog>([](QDialog* inDialog) {
                QCOMPARE(inDialog->findChild<QLineEdit*>("mNameLE")->selectedText(),
                         inDialog->findChild<QLineEdit*>("mNameLE")->text());
                inDialog->reject();
            });
        }
        QString name = "Old";
        // The two run() methods take different arguments, so the dialog is cast back to its own
        // type. name goes in as the old name and comes out changed only on acceptance.
        const bool renamed = category ? static_cast<VeskNDRenamePresetCategoryDialog*>(dialog.get())->run(name)
                                      : static_cast<VeskNDRenameDialog*>(dialog.get())->run(kVXNDUsagePreset, name);
        QCOMPARE(offered, "Old");
        QCOMPARE(renamed, message.isEmpty());
        QCOMPARE(name, message.isEmpty() ? result : "Old");
        QCOMPARE(script.boxTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(script.unexpected(), QStringList());
    }

    /// A page that holds the dialog may be torn down while the box over it is open.
    void aRefusalOutlivesItsDialog()
    {
        QWidget page;
        // The page is the parent, but deleting the dialog early is fine: a QObject takes itself
        // off its parent's list, so the page will not delete it twice.
        QPointer<QDialog> dialog = new VeskNDRenamePresetCategoryDialog(&page);
        dialog->show();
        ModalScript script;
        script.on<QMessageBox>([&dialog](QMessageBox* inBox) {
            // The box is used after the dialog is gone, so it must not be a child of the dialog.
            // Once the box closes, control returns into the dialog's own handler, which must not
            // touch its members any more.
            delete dialog.data();
            inBox->button(QMessageBox::Ok)->click();
        });
        // An empty name is what brings up the refusal box.
        dialog->findChild<QLineEdit*>("mNameLE")->clear();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog.isNull());
        QVERIFY(script.isDone());
    }

    void renameTitlesFollowTheUsage()
    {
        VeskNDRenameDialog dialog;
        ModalScript script;
        QStringList titles;
        // One step for each of the three runs below; the same dialog object is used throughout.
        for (int i = 0; i < 3; ++i) {
            script.on<VeskNDRenameDialog>([&titles](VeskNDRenameDialog* inDialog) {
                titles << inDialog->windowTitle();
                inDialog->reject();
            });
        }
        // A usage that is neither keeps the title the dialog has.
        QString name = "Old";
        // The usage that is neither has to come first, because only then is the title still the
        // one the dialog was built with. Later it would show whatever the run before had set.
        for (const VXNDUsage usage : {kVXNDUsageNone, kVXNDUsageStyle, kVXNDUsagePreset})
            dialog.run(usage, name);
        QCOMPARE(titles, (QStringList{"Rename Preset", "Rename Style", "Rename Preset"}));
        // Warm is stored as a preset, so it is taken for presets and free for styles.
        QVERIFY(dialog.isNameTaken("Warm", kVXNDUsagePreset));
        QVERIFY(!dialog.isNameTaken("Warm", kVXNDUsageStyle));
        QCOMPARE(VeskNDRenamePresetCategoryDialog().isNameUnique("Travel"), true);
    }

    void renameFieldsTakeWhatNamesMayHold_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Ten characters are dropped from the preset name, the leading dot among them, and the
        // letters remain. The category field keeps them.
        QTest::newRow("preset, characters of paths") << false << ".a/b\\c:d*e?f\"g<h>i|j"
                                                     << "abcdefghij";
        QTest::newRow("category, characters of paths") << true << ".a/b\\c:d"
                                                       << ".a/b\\c:d";
        // Both fields stop at 128 characters: the 129th x is lost.
        QTest::newRow("preset, too long") << false << QString(129, u'x') << QString(128, u'x');
        QTest::newRow("category, too long") << true << QString(129, u'x') << QString(128, u'x');
    }

    void renameFieldsTakeWhatNamesMayHold()
    {
        QFETCH(bool, category);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        std::unique_ptr<VeskNDNameDialog> dialog;
        if (category)
            dialog = std::make_unique<VeskNDRenamePresetCategoryDialog>();
        else
            dialog = std::make_unique<VeskNDRenameDialog>();
        QVERIFY(showAndActivate(*dialog));
        auto* field = dialog->findChild<QLineEdit*>("mNameLE");
        // Typing key by key passes each character through the field's validator and length limit;
        // setText() would not test the same thing. It needs an active window, hence
        // showAndActivate().
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), kept);
    }

    void categoriesSortWithOffAndFavouritesFirst()
    {
        QStandardItemModel model;
        for (const char* name : {"Preset 10", "Favorites", "off", "Preset 2", "Off", "Alpha"})
            model.appendRow(new QStandardItem(name));
        // Row 0 is "Preset 10". Its children test whether the special order also holds below the
        // top level.
        model.item(0)->appendRow(new QStandardItem("Off"));
        model.item(0)->appendRow(new QStandardItem("Beta"));
        VeskNDSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        // Reads the names in the proxy's current order, for the top level or below a given proxy
        // index.
        const auto rows = [&proxy](const QModelIndex& inParent = {}) {
            QStringList out;
            for (int row = 0; row < proxy.rowCount(inParent); ++row)
                out << proxy.index(row, 0, inParent).data().toString();
            return out;
        };
        proxy.sort(0, Qt::AscendingOrder);
        // Off and Favorites lead, but only in that exact case: "off" takes its place after Alpha.
        // Numbers compare by value, so 2 comes before 10.
        QCOMPARE(rows(), (QStringList{"Off", "Favorites", "Alpha", "off", "Preset 2", "Preset 10"}));
        // Proxy row 5 is "Preset 10" only while the order is ascending, so this must precede the
        // second sort. Below the top level Off has no privilege and follows Beta.
        QCOMPARE(rows(proxy.index(5, 0)), (QStringList{"Beta", "Off"}));
        proxy.sort(0, Qt::DescendingOrder);
        // Descending is the exact reverse, so the two leading names end up last.
        QCOMPARE(rows(), (QStringList{"Preset 10", "Preset 2", "off", "Alpha", "Favorites", "Off"}));
    }
};

} // namespace

VX_TEST_SUITE(StoreDialogsTest)
#include "StoreDialogsTest.moc"
