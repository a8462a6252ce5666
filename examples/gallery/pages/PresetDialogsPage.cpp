/*
 * Lays out preset dialogs on one page, embedded in place beside buttons that open a fresh instance
 * as a window. The create functions build and fill a dialog for both uses, taking a parent only
 * for the window. Two sources feed them: the shared store, which sampleCategory fills when it is
 * empty, and the presets kept as files, whose manager and UI back the category chooser and the
 * file dialogs. The quick look has a small model of its own, with one category of twelve looks
 * drawn as tinted copies of one landscape.
 */
#include "Page.h"
#include "samples/Landscape.h"
#include "samples/SamplePresets.h"

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/edits/VXCoreStackPresetSettingModel.h>
#include <vxcore/platform/VXProduct.h>
#include <vxcore/presets/VXNDService.h>
#include <vxcore/presets/VXPresetManager.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/fields/VeskLineEdit.h>
#include <vxwidgets/presets/dialogs/IVXNDServiceQItemModel.h>
#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/dialogs/VeskCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDPasteSettingsDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDRenameDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDSavePresetDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDUpdatePresetDialog.h>
#include <vxwidgets/presets/dialogs/VeskUserPresetDialog.h>
#include <vxwidgets/presets/manager/VeskPresetManagerUI.h>
#include <vxwidgets/presets/quicklook/VeskBrowserPreviewDialog.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <memory>

namespace {

using namespace Gallery;

const QString kProduct = kVXProductCorvane->value;

// The shared instance comes with a reference already added for the caller. Adopting it, instead of
// taking another, lets the returned VXRef give back exactly that one.
VXRef<VXNDService> store()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

/// Gives the store a few categories when no other page has filled it.
std::string sampleCategory()
{
    // A store that already has categories is left as it is and its first one is used, so repeated
    // calls add nothing.
    const auto categories = store()->categoriesIn({});
    if (!categories.empty())
        return categories.front()->uuid();
    std::string first;
    for (const char* name : {"Portraits", "Landscapes", "Black & White"}) {
        VXNDPresetCategory category;
        category.setName(name);
        category.setType(QStringLiteral("User"));
        category.setUsage(kVXNDUsagePreset);
        store()->saveCategory(&category, QStringLiteral("gallery"));
        // Read after the save, and kept only for the first name, so a store filled here gives the
        // uuid of "Portraits".
        if (first.empty())
            first = category.uuid();
    }
    return first;
}

VXExploreKey categoryKey(const std::string& inUuid)
{
    VXExploreKey key;
    key.set(inUuid, false, false, VXExploreKey::KeyOrigin(0));
    return key;
}

// Used both for the embedded copy, without a parent, and for the window, with one. The name field
// is found by its object name "mPresetName" and the tree by its type, so the dialog must contain
// both: findChild returns null when nothing matches.
VeskNDSavePresetDialog* createSave(QWidget* inParent = nullptr)
{
    auto* dialog = new VeskNDSavePresetDialog(inParent);
    dialog->setCategoryModel(new StoreCategoryModel);
    dialog->setCategoryKey(categoryKey(sampleCategory()));
    dialog->findChild<QLineEdit*>("mPresetName")->setText("Evening Glow");
    dialog->setPresetSettingModel(dialogSettings());
    // Must follow the call that sets the settings, as expandAll opens only the rows that exist at
    // that moment.
    dialog->findChild<QTreeWidget*>()->expandAll();
    return dialog;
}

VeskNDUpdatePresetDialog* createUpdate(QWidget* inParent = nullptr)
{
    auto* dialog = new VeskNDUpdatePresetDialog(inParent);
    dialog->setPresetName("Golden Hour");
    dialog->setPresetSettingModel(dialogSettings());
    return dialog;
}

VeskNDPasteSettingsDialog* createPaste(QWidget* inParent = nullptr)
{
    auto* dialog = new VeskNDPasteSettingsDialog(inParent);
    dialog->setPresetSettingModel(dialogSettings());
    return dialog;
}

// The dialog knows nothing of the preset manager: it works through three callbacks that test for a
// name, add one and list them all. They hold a plain pointer to the manager of filePresets(),
// which therefore has to outlive the dialog.
VeskCategorySelectDialog* createFileCategories(QWidget* inParent = nullptr)
{
    VXPresetManager* manager = filePresets().manager.get();
    return new VeskCategorySelectDialog(
        inParent, {[manager](const QString& inName) { return manager->categoryExists(VXString(inName)); },
                   [manager](const QString& inName) { manager->addCategory(VXString(inName)); },
                   [manager] {
                       // The list is built anew at each call, so a category added through the
                       // callback above is in the next one.
                       QStringList names;
                       for (const VXString& name : manager->getCategories())
                           names << VXQtStringUtils::createQStringFromCFStringRef(name.toCFString());
                       return names;
                   }});
}

// Works for a dialog type that has a default constructor and a setName taking a QString; the type
// cannot be deduced from the argument, so the caller names it.
template <typename Dialog>
QWidget* renameDialog(const QString& inName)
{
    auto* dialog = new Dialog;
    dialog->setName(inName);
    return embedded(dialog);
}

/// One category of looks for the quick look, each a wash of colour over the sample photo.
class QuickLookModel : public MemoryPresetModel
{
public:
    static VXExploreKey category() { return presetKey("quicklook-category"); }

    using VeskBrowserModel::createScene;
    // Any container gets a new scene and a success code, but only the category's scene has items;
    // for another key it stays empty. The preset keys run from "quicklook-preset-0" to
    // "quicklook-preset-11", and indexOf reads the number back for the label and the picture.
    VXErrorStatus createScene(VeskBrowserController*, const VXExploreKey& inContainer,
                              VeskBrowserControllerScene*& outScene, QString&, bool) override
    {
        outScene = new VeskBrowserControllerScene;
        if (inContainer != category())
            return kVXSuccess;
        for (int index = 0; index < int(kLooks.size()); ++index) {
            auto item = makeRef<VeskBrowserModelItemPreset>();
            item->setKey(presetKey("quicklook-preset-" + std::to_string(index)));
            outScene->push_back(item.get());
        }
        return kVXSuccess;
    }

    using VeskBrowserModel::parent;
    // Two levels only: the category has no parent, which the default key says, and any other key
    // is taken for a preset inside it. The using line above keeps the base's other overloads
    // visible, which this declaration would hide.
    VXExploreKey parent(const VXExploreKey& inKey) override
    {
        return inKey == category() ? VXExploreKey() : category();
    }
    // A key without the preset prefix, such as the category's own, has index -1 and gets the
    // category's label, so kLooks is never read at a negative index.
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType) override
    {
        const int index = indexOf(inKey);
        return index < 0 ? QStringLiteral("Landscapes") : QString::fromUtf8(kLooks[index]);
    }
    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool) override
    {
        // An empty size would give an image with no pixels, on which a QPainter cannot begin.
        if (inSize.isEmpty())
            return {};
        QImage image = landscape(3, inSize).convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SoftLight);
        // Each look is 30 degrees of hue from the next: "Warm", index 2, gets 60 and "Vivid",
        // index 11, gets 330. The category's -1 is raised to 0, so it is tinted like "Soft".
        painter.fillRect(image.rect(), QColor::fromHsv(std::max(0, indexOf(inKey)) * 30 % 360, 200, 230));
        return image;
    }

private:
    // The size and the names have to change together: with fewer names the array would end in null
    // pointers. Twelve steps of 30 degrees also fill the colour circle exactly, so a thirteenth
    // look would repeat the first one's tint.
    static constexpr std::array<const char*, 12> kLooks{"Soft",   "Crisp", "Warm", "Cool",   "Faded", "Bold",
                                                        "Golden", "Misty", "Deep", "Bright", "Quiet", "Vivid"};

    // "quicklook-preset-7" gives 7 and "quicklook-category" gives -1. What follows the prefix must
    // be a number, as std::stoi throws otherwise; createScene makes such keys only. It also relies
    // on presetKey keeping its text as the key's value.
    static int indexOf(const VXExploreKey& inKey)
    {
        const std::string& value = inKey.value();
        const std::string prefix = "quicklook-preset-";
        return value.starts_with(prefix) ? std::stoi(value.substr(prefix.size())) : -1;
    }
};

// Made on first use and kept until the program ends, because dialogs are given a plain pointer to
// it and the embedded one lives as long as its page.
QuickLookModel& quickLookModel()
{
    static QuickLookModel sModel;
    return sModel;
}

VeskBrowserPreviewDialog* createQuickLook(QWidget* inParent = nullptr)
{
    return new VeskBrowserPreviewDialog(&quickLookModel(), QuickLookModel::category(), 4, QString(), inParent, nullptr,
                                        Qt::Dialog | Qt::FramelessWindowHint);
}

QWidget* createPage()
{
    // The buttons' lambdas capture this reference by reference and so refer to the object itself,
    // not to the local name. They run long after this function has returned, which needs
    // filePresets() to return something that lasts.
    FilePresets& files = filePresets();
    // Called for its effect alone: the category dialogs below read the store, which should not be
    // empty by then.
    sampleCategory();
    auto* sheet = new Sheet;

    sheet->addSection("Save, update and apply settings");
    // The window is a second instance, not the embedded one moved. The unique_ptr deletes it when
    // run returns; without that it would stay with its parent window, one more for each click.
    // Deleting a child also takes it off its parent's list, so it is not deleted twice.
    sheet->addRow({}, {embedded(createSave()), opener("Open as a window", [](QWidget* inWindow) {
                           std::unique_ptr<VeskNDSavePresetDialog>(createSave(inWindow))->run(dialogSettings());
                       })});
    sheet->addRow({}, {embedded(createUpdate()), opener("Open as a window", [](QWidget* inWindow) {
                           std::unique_ptr<VeskNDUpdatePresetDialog>(createUpdate(inWindow))->run(dialogSettings());
                       })});
    sheet->addRow({}, {embedded(createPaste()), opener("Open as a window", [](QWidget* inWindow) {
                           std::unique_ptr<VeskNDPasteSettingsDialog>(createPaste(inWindow))->run(dialogSettings());
                       })});

    sheet->addSection("Rename");
    sheet->addRow({},
                  {renameDialog<VeskNDRenameDialog>("Golden Hour"), opener("Open as a window", [](QWidget* inWindow) {
                       // A local copy, dropped when the window closes: whatever is typed, the next
                       // opening starts from "Golden Hour" again.
                       QString name = "Golden Hour";
                       VeskNDRenameDialog(inWindow).run(kVXNDUsagePreset, name);
                   })});
    sheet->addRow({}, {renameDialog<VeskNDRenamePresetCategoryDialog>("Landscapes"),
                       opener("Open as a window", [](QWidget* inWindow) {
                           QString name = "Landscapes";
                           VeskNDRenamePresetCategoryDialog(inWindow).run(name);
                       })});

    sheet->addSection("Categories");
    sheet->addRow("Import into", {embedded(new VeskNDCategorySelectDialog(new StoreCategoryModel)),
                                  opener("Open as a window", [](QWidget* inWindow) {
                                      VeskNDCategorySelectDialog(new StoreCategoryModel, inWindow).exec();
                                  })});
    sheet->addRow("Create", {embedded(new VeskCategoryCreateDialog), opener("Open as a window", [](QWidget* inWindow) {
                                 VeskCategoryCreateDialog(inWindow).exec();
                             })});
    sheet->addRow("Choose", {embedded(createFileCategories()), opener("Open as a window", [](QWidget* inWindow) {
                                 std::unique_ptr<VeskCategorySelectDialog>(createFileCategories(inWindow))->exec();
                             })});

    sheet->addSection("Presets kept as files");
    sheet->addRow("New", {embedded(new VeskUserPresetDialog(nullptr, &files.preset, files.manager.get(), {}, false)),
                          opener("Save a preset", [&files](QWidget* inWindow) {
                              // The chosen category ends up in a local that nothing reads
                              // afterwards; the call only needs somewhere to put it.
                              QString category;
                              files.ui->launchSavePresetDialog(inWindow, files.preset, &category);
                          })});
    sheet->addRow("Edit",
                  {embedded(new VeskUserPresetDialog(nullptr, &files.preset, files.manager.get(), "Landscapes", true)),
                   opener("Edit the preset", [&files](QWidget* inWindow) {
                       QString category = "Landscapes";
                       files.ui->launchEditPresetDialog(inWindow, files.preset, &category);
                   })});
    sheet->addRow("Import", {opener("Import a preset file",
                                    [&files](QWidget* inWindow) {
                                        files.ui->launchImportPresetDialog(inWindow, nullptr, {files.importFile},
                                                                           kProduct, "Presets (*.vxpreset)");
                                    }),
                             opener("Choose files to import", [&files](QWidget* inWindow) {
                                 files.ui->launchImportPresetDialog(inWindow, nullptr, {}, kProduct,
                                                                    "Presets (*.vxpreset)");
                             })});
    sheet->addSection("Quick look");
    // Created outside the row because its opening size has to be read before embedded() takes the
    // dialog into the page.
    auto* quickLook = createQuickLook();
    // Inside the page the dialog would shrink to its layout's least size; give it the size it opens with.
    quickLook->setFixedSize(quickLook->size());
    sheet->addRow({}, {embedded(quickLook), opener("Open as a window", [](QWidget* inWindow) {
                           const std::unique_ptr<VeskBrowserPreviewDialog> dialog(createQuickLook(inWindow));
                           dialog->setModal(true);
                           dialog->exec();
                       })});
    return sheet;
}

const Page kPage(Area::Presets, "Preset dialogs", createPage);

} // namespace
