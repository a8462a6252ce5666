#pragma once

#include <vxwidgets/presets/model/VXNDModelAdapter.h>

/// The preset model adapter for the styles of one plug-in: it lists the store's style categories of that plug-in in
/// place of the preset category tree, and keeps its favourites in a style category. Choose it to browse the looks of
/// one tool or view; everything else, scenes and thumbnails included, works as in VXNDModelAdapter.
class VXWIDGETS_EXPORT VXNDStylesModelAdapter : public VXNDModelAdapter
{
    Q_OBJECT

public:
    explicit VXNDStylesModelAdapter(IVXHostConfig* inHostConfig);
    ~VXNDStylesModelAdapter() override;

    /// The plug-in whose styles are listed, from the next listing on.
    void setPluginID(const std::string& inPluginID);

    using VXNDModelAdapter::getSortedContainersList;
    std::vector<VXExploreKey> getNonContainerIDList() override;
    std::vector<VXExploreKey> getSortedContainersList() override;
    /// Every style category of the plug-in, whether or not the listings show it.
    VXErrorStatus getAllItemsList(std::vector<VXExploreKey>& outKeys) override;

protected:
    std::string getOrCreateFavoritesCategory() override;
    VXErrorStatus getFavoritesCategoryCopy(VXNDUsage inUsage, VXNDPresetCategory*& outCategory) override;

private:
    std::string mPluginID;
};
