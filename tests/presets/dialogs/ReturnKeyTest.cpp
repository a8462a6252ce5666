/*
 * Checks that pressing Return in a field of a preset dialog clicks the confirming button once and
 * nothing else. Each data row names a kind of dialog, a field and the text of the expected button.
 * makeDialog() builds that kind from the category, settings and manager prepared in setUp(), and
 * the test records button clicks while it sends the key. The members must outlive the dialog,
 * which keeps to the scope of one test run.
 */
#include <support/Input.h>
#include <support/PhotoFolder.h>
#include <support/ThemedSuite.h>

#include "StoreCategoryModel.h"

#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/dialogs/VeskCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDPasteSettingsDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDRenameDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDSavePresetDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDUpdatePresetDialog.h>
#include <vxwidgets/presets/dialogs/VeskUserPresetDialog.h>

#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/edits/VXCoreStackPresetSettingModel.h>
#include <vxcore/platform/VXProduct.h>
#include <vxcore/presets/VXNDService.h>
#include <vxcore/presets/VXPresetManager.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTreeWidget>

#include <tuple>

namespace {

using namespace Test;

// Adopts the reference that the call has already added, so the temporary gives it back at the end
// of the statement and the count stays balanced.
VXRef<VXNDService> store()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

/// Every preset dialog with a field, each ready to be confirmed: Return in any of its fields must press the button
/// that confirms it, and no other.
class ReturnKeyTest : public ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        // The service is one shared instance, so it is opened anew here and again in tearDown() to
        // keep the "Portraits" category from reaching other suites.
        store()->open({});
        VXNDPresetCategory category;
        category.setName("Portraits");
        category.setType("User");
        category.setUsage(kVXNDUsagePreset);
        store()->saveCategory(&category, "test");
        // Built from the saved category's own uuid, so that the save dialog can be pointed at it.
        mPortraits.set(category.uuid(), false, false, VXExploreKey::KeyOrigin(0));
        mSettings = makeRef<VXCoreStackPresetSettingModel>();
        // One ticked setting gives the save, update and apply dialogs something to act on.
        mSettings->addChild("Light", {}, "bundle_light")->setCheckState(Qt::Checked);

        mRoot = std::make_unique<PhotoFolder>();
        // Set before the manager is made, so that "Film" is created in the suite's folder and not
        // among the user's own data.
        VXQtPathUtils::setUserAppDataRoot(mRoot->path().text());
        mManager = makeRef<VXPresetManager>(QString(kVXProductHalvenor->value));
        mManager->addCategory(VXString("Film"));
    }
    void tearDown() override
    {
        store()->open({});
        VXQtPathUtils::setUserAppDataRoot({});
        mRoot.reset();
    }

    // Fills in what a dialog needs before it can be confirmed, such as the name "Cool" or "Fresh".
    // An unknown kind gives an empty pointer, which the test reports at once, so a misspelt row
    // cannot pass unnoticed.
    std::unique_ptr<QDialog> makeDialog(const QString& inKind)
    {
        if (inKind == "save") {
            auto dialog = std::make_unique<VeskNDSavePresetDialog>();
            dialog->setCategoryModel(new StoreCategoryModel);
            dialog->setCategoryKey(mPortraits);
            dialog->setPresetSettingModel(mSettings.get());
            dialog->findChild<QLineEdit*>("mPresetName")->setText("Cool");
            return dialog;
        }
        if (inKind == "update") {
            auto dialog = std::make_unique<VeskNDUpdatePresetDialog>();
            dialog->setPresetSettingModel(mSettings.get());
            return dialog;
        }
        if (inKind == "apply") {
            auto dialog = std::make_unique<VeskNDPasteSettingsDialog>();
            dialog->setPresetSettingModel(mSettings.get());
            return dialog;
        }
        if (inKind == "rename preset" || inKind == "rename category") {
            // Both rename dialogs are handled through their common base, which has setName().
            std::unique_ptr<VeskNDNameDialog> dialog;
            if (inKind == "rename preset")
                dialog = std::make_unique<VeskNDRenameDialog>();
            else
                dialog = std::make_unique<VeskNDRenamePresetCategoryDialog>();
            dialog->setName("Fresh");
            return dialog;
        }
        if (inKind == "import")
            return std::make_unique<VeskNDCategorySelectDialog>(new StoreCategoryModel);
        if (inKind == "create category") {
            auto dialog = std::make_unique<VeskCategoryCreateDialog>();
            dialog->findChild<QLineEdit*>("mCategory")->setText("Fresh");
            return dialog;
        }
        // The callbacks are stubs that offer just "Film". No category is chosen, so OK would not
        // close this dialog, but the test looks at the click and not at the result.
        if (inKind == "select category")
            return std::make_unique<VeskCategorySelectDialog>(
                nullptr, VeskCategorySelectDialogCallbacks{[](const QString&) { return false; }, [](const QString&) {},
                                                           [] { return QStringList{"Film"}; }});
        if (inKind == "user preset") {
            // The dialog receives plain pointers to the preset and the manager, so both are
            // members and not locals of this function.
            auto dialog = std::make_unique<VeskUserPresetDialog>(nullptr, &mPreset, mManager.get(), "Film", false);
            dialog->findChild<QLineEdit*>("mPresetName")->setText("Cool");
            return dialog;
        }
        return {};
    }

    VXExploreKey mPortraits;
    VXRef<VXCoreStackPresetSettingModel> mSettings;
    std::unique_ptr<PhotoFolder> mRoot;
    VXRef<VXPresetManager> mManager;
    // Stays empty: the user preset dialog needs a preset to work on, but its contents play no part
    // here.
    VXPreset mPreset;

private Q_SLOTS:
    // The columns are the row's name, the kind for makeDialog(), the field's object name and the
    // button's text. A dialog with several fields has a row for each one listed, because each may
    // treat Return in its own way.
    void returnPressesTheConfirmingButton_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("confirm");
        // The settings pane's tree has no object name of its own; "tree" stands for it.
        const std::tuple<const char*, const char*, const char*, const char*> rows[] = {
            {"save, name", "save", "mPresetName", "Save"},
            {"save, category", "save", "mCategoryToolButton", "Save"},
            {"save, settings", "save", "tree", "Save"},
            {"update, settings", "update", "tree", "Update"},
            {"apply, settings", "apply", "tree", "Apply"},
            {"rename preset", "rename preset", "mNameLE", "OK"},
            {"rename category", "rename category", "mNameLE", "OK"},
            {"import", "import", "mCategoryToolButton", "OK"},
            {"create category", "create category", "mCategory", "OK"},
            {"select category", "select category", "mCategory", "OK"},
            {"user preset, name", "user preset", "mPresetName", "Create"},
            {"user preset, category", "user preset", "mCategory", "Create"},
            {"user preset, creator", "user preset", "mAuthor", "Create"},
        };
        for (const auto& [row, dialog, field, confirm] : rows)
            QTest::newRow(row) << QString(dialog) << QString(field) << QString(confirm);
    }

    void returnPressesTheConfirmingButton()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QFETCH(QString, confirm);
        const std::unique_ptr<QDialog> window = makeDialog(dialog);
        QVERIFY(window);
        QStringList pressed;
        // Covers tool buttons as well, so a category button that opened its own menu on Return
        // would show up in the list. The window is the context object, which ends the connections
        // along with it.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            connect(button, &QAbstractButton::clicked, window.get(), [&pressed, button] { pressed << button->text(); });
        // Shown and activated first, since focus and key handling depend on an active window.
        QVERIFY(showAndActivate(*window));

        // The tree is found by its type, the other fields by object name.
        QWidget* input = field == "tree" ? window->findChild<QTreeWidget*>() : window->findChild<QWidget*>(field);
        QVERIFY(input);
        // Gives the focus as the Tab key would, the way a keyboard user arrives at the field.
        input->setFocus(Qt::TabFocusReason);
        QTest::keyClick(input, Qt::Key_Return);
        // Comparing the whole list catches a wrong button, a second click and no click at all.
        QCOMPARE(pressed, QStringList{confirm});
    }
};

} // namespace

// The moc output follows because ReturnKeyTest, a Q_OBJECT class, is defined in this source file.
VX_TEST_SUITE(ReturnKeyTest)
#include "ReturnKeyTest.moc"
