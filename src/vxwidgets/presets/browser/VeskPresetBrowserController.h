#pragma once

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <string>
#include <vector>

/// The grid controller of a preset browser: it runs in mode Presets over a preset model, opens categories and presets
/// for the category faces, and knows which plug-in the browser serves.
class VXWIDGETS_EXPORT VeskPresetBrowserController : public VeskBrowserController
{
    Q_OBJECT

public:
    VeskPresetBrowserController(int inNumColumns, VeskGraphicsView* inView, VeskBrowserModel* inModel,
                                QObject* inParent = nullptr);
    ~VeskPresetBrowserController() override;

    /// A category becomes the open container; a preset is selected, without a selection signal, and clicked.
    void openCategory(const VXExploreKey& inKey);

    std::string pluginID() const { return mPluginID; }
    void setPluginID(const std::string& inPluginID) { mPluginID = inPluginID; }

    /// The categories at the model's top level, in the model's order.
    std::vector<VXExploreKey> getSortedTopLevelContainersList();

    void finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem) override;

private:
    std::string mPluginID;
};
