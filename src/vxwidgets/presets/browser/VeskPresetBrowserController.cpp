#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>

#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItem.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

VeskPresetBrowserController::VeskPresetBrowserController(int inNumColumns, VeskGraphicsView* inView,
                                                         VeskBrowserModel* inModel, QObject* inParent)
    : VeskBrowserController(VKGVMode::Presets, inNumColumns, inView, inModel, inParent)
{
    // A selection of its own: choosing a preset must not change the photo that another browser shows as selected.
    const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
    mSelection = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrivate, 0}));

    // Presets show as tiles; a model of categories alone shows them as thumbnails above their names.
    const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
    style->setImplementation(inModel && inModel->isPresetMode() ? VeskBrowserCellStyle::PresetTile
                                                                : VeskBrowserCellStyle::Rectangle);
    setCellStyle(style.get());
}

VeskPresetBrowserController::~VeskPresetBrowserController() = default;

void VeskPresetBrowserController::finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem)
{
    inCell->finishInit(inItem, this);
    connect(this, &VeskBrowserController::browseItemSelectionChanged, inCell, &BrowserItem::onSelectionChanged);
}

void VeskPresetBrowserController::openCategory(const VXExploreKey& inKey)
{
    if (!inKey.isValid() || !model())
        return;
    if (isContainer(inKey)) {
        openContainer({inKey});
        return;
    }
    clearSelectedBrowseItems(false);
    setBrowserItemSelectedByKeyNoEmit(inKey, kVXMostSelected);
    setLastSelectedKey(inKey);
    clickTimerSlot();
}

std::vector<VXExploreKey> VeskPresetBrowserController::getSortedTopLevelContainersList()
{
    std::vector<VXExploreKey> keys;
    VeskBrowserModel* presets = model();
    if (!presets)
        return keys;
    // The adapter lists its top level apart from its scenes, whose empty key lists only presets.
    if (auto* adapter = dynamic_cast<VXNDModelAdapter*>(presets))
        return adapter->getSortedContainersList();
    VeskBrowserControllerScene* scene = nullptr;
    QString message;
    if (presets->createScene(this, VXExploreKey(), scene, message, false) != kVXSuccess || !scene)
        return keys;
    const auto owned = VXRef<VeskBrowserControllerScene>::adopt(scene);
    std::vector<VeskBrowserModelItem*> items;
    owned->getFlatModel(items, true);
    for (VeskBrowserModelItem* item : items)
        if (item->isContainer())
            keys.push_back(item->key());
    return keys;
}
