#include "Page.h"
#include "samples/Landscape.h"

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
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

VXRef<VXNDService> store()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

/// The user's presets kept as files, in a folder of the gallery's own, with a few categories and a file to import.
struct FilePresets
{
    FilePresets()
    {
        VXQtPathUtils::setUserAppDataRoot(folder.path());
        manager = makeRef<VXPresetManager>(kProduct);
        for (const char* category : {"Portraits", "Landscapes", "Film 2", "Film 10", "Recently Used"})
            manager->addCategory(VXString(category));
        preset.setName(VXString("Golden Hour"));
        preset.setAuthor(VXString("Sam Lindqvist"));
        preset.setDescription(VXString("Warm highlights and soft shadows for the last light of the day."));
        preset.setSettings({{"Temperature", 18}, {"Shadows", 25}});
        manager->savePreset(VXString("Landscapes"), preset);
        importFile = QDir(folder.path()).filePath("Warm Light.vxpreset");
        VXPreset imported;
        imported.setName(VXString("Warm Light"));
        imported.setSettings({{"Temperature", 12}});
        imported.writeFile(importFile);
        ui = std::make_unique<VeskPresetManagerUI>(manager.get());
    }

    QTemporaryDir folder;
    VXRef<VXPresetManager> manager;
    VXPreset preset;
    QString importFile;
    std::unique_ptr<VeskPresetManagerUI> ui;
};

FilePresets& filePresets()
{
    static FilePresets sPresets;
    return sPresets;
}

/// A host's model of the store's categories, with sub-categories as children, as the save and import dialogs take it.
class CategoryModel : public IVXNDServiceQItemModel
{
public:
    CategoryModel() { reload(); }

    QModelIndex index(int inRow, int inColumn, const QModelIndex& inParent) const override
    {
        const std::vector<int>& rows = rowsUnder(inParent);
        if (inColumn != 0 || inRow < 0 || inRow >= int(rows.size()))
            return {};
        return createIndex(inRow, 0, quintptr(rows[std::size_t(inRow)]));
    }

    QModelIndex parent(const QModelIndex& inIndex) const override
    {
        const int parent = inIndex.isValid() ? mNodes[inIndex.internalId()].parent : -1;
        if (parent < 0)
            return {};
        const int grandParent = mNodes[std::size_t(parent)].parent;
        const std::vector<int>& siblings = grandParent < 0 ? mTop : mNodes[std::size_t(grandParent)].rows;
        return createIndex(int(std::find(siblings.begin(), siblings.end(), parent) - siblings.begin()), 0,
                           quintptr(parent));
    }

    int rowCount(const QModelIndex& inParent) const override { return int(rowsUnder(inParent).size()); }
    int columnCount(const QModelIndex&) const override { return 1; }

    QVariant data(const QModelIndex& inIndex, int inRole) const override
    {
        return inIndex.isValid() && inRole == Qt::DisplayRole ? QVariant(mNodes[inIndex.internalId()].name)
                                                              : QVariant();
    }

    std::string categoryUuid(const QModelIndex& inIndex) const override
    {
        return inIndex.isValid() ? mNodes[inIndex.internalId()].uuid : std::string();
    }

    VXExploreKey createCategory(const QModelIndex& inParent, const QString& inName) override
    {
        VXNDPresetCategory category;
        category.setName(inName);
        category.setType(QStringLiteral("User"));
        category.setUsage(kVXNDUsagePreset);
        category.setParentUUID(categoryUuid(inParent));
        if (store()->saveCategory(&category, QStringLiteral("gallery")) != kVXSuccess)
            return {};
        reload();
        return VXExploreKey(category.uuid());
    }

    VXExploreKey findCategory(const QModelIndex& inParent, const QString& inName) const override
    {
        for (int row = 0; row < rowCount(inParent); ++row) {
            if (index(row, 0, inParent).data().toString() == inName)
                return VXExploreKey(categoryUuid(index(row, 0, inParent)));
        }
        return {};
    }

private:
    struct Node
    {
        std::string uuid;
        QString name;
        int parent;
        std::vector<int> rows;
    };

    void reload()
    {
        beginResetModel();
        mNodes.clear();
        mTop.clear();
        add(-1, {});
        endResetModel();
    }

    void add(int inParent, const std::string& inParentUuid)
    {
        for (const auto& category : store()->categoriesIn(inParentUuid)) {
            const int node = int(mNodes.size());
            mNodes.push_back({category->uuid(), category->name(), inParent, {}});
            (inParent < 0 ? mTop : mNodes[std::size_t(inParent)].rows).push_back(node);
            add(node, category->uuid());
        }
    }

    const std::vector<int>& rowsUnder(const QModelIndex& inIndex) const
    {
        return inIndex.isValid() ? mNodes[inIndex.internalId()].rows : mTop;
    }

    std::vector<Node> mNodes;
    std::vector<int> mTop;
};

/// Gives the store a few categories when no other page has filled it.
std::string sampleCategory()
{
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

/// The settings of a photo's edits, as the dialogs offer them. The page keeps it for as long as the gallery runs.
VXCoreStackPresetSettingModel* settings()
{
    static const VXRef<VXCoreStackPresetSettingModel> sModel = [] {
        auto model = makeRef<VXCoreStackPresetSettingModel>();
        VXCoreStackPresetSetting* light = model->addChild("Light", {}, "bundle_light");
        light->setCheckState(Qt::Checked);
        for (const char* name : {"Exposure", "Contrast", "Highlights", "Shadows"})
            light->addChild(name, {}, name)->setCheckState(Qt::Checked);
        VXCoreStackPresetSetting* color = model->addChild("Color", {}, "bundle_color");
        color->setTriState(true);
        color->addChild("Temperature", {}, "Temperature")->setCheckState(Qt::Checked);
        color->addChild("Tint", {}, "Tint");
        color->addChild("Vibrance", {}, "Vibrance")->setCheckState(Qt::Checked);
        VXCoreStackPresetSetting* detail = model->addChild("Detail", {}, "bundle_detail");
        detail->addChild("Sharpening", {}, "Sharpening");
        detail->addChild("Noise Reduction", {}, "NoiseReduction")->setEnabled(false);
        model->addChild("Crop", {}, "bundle_crop");
        return model;
    }();
    return sModel.get();
}

VeskNDSavePresetDialog* createSave(QWidget* inParent = nullptr)
{
    auto* dialog = new VeskNDSavePresetDialog(inParent);
    dialog->setCategoryModel(new CategoryModel);
    dialog->setCategoryKey(categoryKey(sampleCategory()));
    dialog->findChild<QLineEdit*>("mPresetName")->setText("Evening Glow");
    dialog->setPresetSettingModel(settings());
    dialog->findChild<QTreeWidget*>()->expandAll();
    return dialog;
}

VeskNDUpdatePresetDialog* createUpdate(QWidget* inParent = nullptr)
{
    auto* dialog = new VeskNDUpdatePresetDialog(inParent);
    dialog->setPresetName("Golden Hour");
    dialog->setPresetSettingModel(settings());
    return dialog;
}

VeskNDPasteSettingsDialog* createPaste(QWidget* inParent = nullptr)
{
    auto* dialog = new VeskNDPasteSettingsDialog(inParent);
    dialog->setPresetSettingModel(settings());
    return dialog;
}

VeskCategorySelectDialog* createFileCategories(QWidget* inParent = nullptr)
{
    VXPresetManager* manager = filePresets().manager.get();
    return new VeskCategorySelectDialog(
        inParent, {[manager](const QString& inName) { return manager->categoryExists(VXString(inName)); },
                   [manager](const QString& inName) { manager->addCategory(VXString(inName)); },
                   [manager] {
                       QStringList names;
                       for (const VXString& name : manager->getCategories())
                           names << VXQtStringUtils::createQStringFromCFStringRef(name.toCFString());
                       return names;
                   }});
}

template <typename Dialog>
QWidget* renameDialog(const QString& inName)
{
    auto* dialog = new Dialog;
    dialog->setName(inName);
    return embedded(dialog);
}

/// One category of looks for the quick look, each a wash of colour over the sample photo.
class QuickLookModel : public VeskBrowserModel
{
public:
    static VXExploreKey keyOf(const std::string& inUuid)
    {
        VXExploreKey key;
        key.set(inUuid, false, true, VXExploreKey::kOriginPresets);
        return key;
    }

    static VXExploreKey category() { return keyOf("quicklook-category"); }

    using VeskBrowserModel::createScene;
    VXErrorStatus createScene(VeskBrowserController*, const VXExploreKey& inContainer,
                              VeskBrowserControllerScene*& outScene, QString&, bool) override
    {
        outScene = new VeskBrowserControllerScene;
        if (inContainer != category())
            return kVXSuccess;
        for (int index = 0; index < int(kLooks.size()); ++index) {
            auto item = makeRef<VeskBrowserModelItemPreset>();
            item->setKey(keyOf("quicklook-preset-" + std::to_string(index)));
            outScene->push_back(item.get());
        }
        return kVXSuccess;
    }

    using VeskBrowserModel::parent;
    VXExploreKey parent(const VXExploreKey& inKey) override
    {
        return inKey == category() ? VXExploreKey() : category();
    }
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType) override
    {
        const int index = indexOf(inKey);
        return index < 0 ? QStringLiteral("Landscapes") : QString::fromUtf8(kLooks[index]);
    }
    QString getTooltipByID(const VXExploreKey& inKey) override { return labelForItem(inKey, {}); }
    VXQtPath getObjectPathByID(const VXExploreKey&) override { return {}; }
    bool isPresetMode() override { return true; }
    void invalidateFullThumbnail(const VXExploreKey&) override {}
    void clearThumbnailProcessing() override {}

    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool) override
    {
        if (inSize.isEmpty())
            return {};
        QImage image = landscape(3, inSize).convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SoftLight);
        painter.fillRect(image.rect(), QColor::fromHsv(std::max(0, indexOf(inKey)) * 30 % 360, 200, 230));
        return image;
    }

private:
    static constexpr std::array<const char*, 12> kLooks{"Soft",   "Crisp", "Warm", "Cool",   "Faded", "Bold",
                                                        "Golden", "Misty", "Deep", "Bright", "Quiet", "Vivid"};

    static int indexOf(const VXExploreKey& inKey)
    {
        const std::string& value = inKey.value();
        const std::string prefix = "quicklook-preset-";
        return value.starts_with(prefix) ? std::stoi(value.substr(prefix.size())) : -1;
    }
};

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
    FilePresets& files = filePresets();
    sampleCategory();
    auto* sheet = new Sheet;

    sheet->addSection("Save, update and apply settings");
    sheet->addRow({}, {embedded(createSave()), opener("Open as a window", [](QWidget* inWindow) {
                           std::unique_ptr<VeskNDSavePresetDialog>(createSave(inWindow))->run(settings());
                       })});
    sheet->addRow({}, {embedded(createUpdate()), opener("Open as a window", [](QWidget* inWindow) {
                           std::unique_ptr<VeskNDUpdatePresetDialog>(createUpdate(inWindow))->run(settings());
                       })});
    sheet->addRow({}, {embedded(createPaste()), opener("Open as a window", [](QWidget* inWindow) {
                           std::unique_ptr<VeskNDPasteSettingsDialog>(createPaste(inWindow))->run(settings());
                       })});

    sheet->addSection("Rename");
    sheet->addRow({},
                  {renameDialog<VeskNDRenameDialog>("Golden Hour"), opener("Open as a window", [](QWidget* inWindow) {
                       QString name = "Golden Hour";
                       VeskNDRenameDialog(inWindow).run(kVXNDUsagePreset, name);
                   })});
    sheet->addRow({}, {renameDialog<VeskNDRenamePresetCategoryDialog>("Landscapes"),
                       opener("Open as a window", [](QWidget* inWindow) {
                           QString name = "Landscapes";
                           VeskNDRenamePresetCategoryDialog(inWindow).run(name);
                       })});

    sheet->addSection("Categories");
    sheet->addRow("Import into", {embedded(new VeskNDCategorySelectDialog(new CategoryModel)),
                                  opener("Open as a window", [](QWidget* inWindow) {
                                      VeskNDCategorySelectDialog(new CategoryModel, inWindow).exec();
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
