#pragma once

#include <vxwidgets/presets/kvr/IVeskKVRStackedViewController.h>

class VeskPresetBrowser;

/// Hands what the faces report to the preset browser that shows them. It lets the view controller reach the
/// browser's own handling through the interface the faces know; without a browser it does nothing.
class VXWIDGETS_EXPORT VeskPresetBrowserStackedViewController : public IVeskKVRStackedViewController
{
public:
    explicit VeskPresetBrowserStackedViewController(VeskPresetBrowser* inPresetBrowser);
    ~VeskPresetBrowserStackedViewController() override;

    void moveToTopUiWorkCategoryListView(QWidget* inWidget) override;
    void moveToTopUiWorkCategoryContentsView(QWidget* inWidget) override;
    void onClickedBack() override;
    void onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition) override;
    void onSubviewShowQvb(const VXExploreKey& inKey) override;
    bool needsFavoriteIcon(const VXExploreKey& inKey) override;
    void toggleFavorite(const VXExploreKey& inKey) override;
    bool isQvbAvailable() override;
    VeskPresetBrowserController* presetBrowserController() const override;

private:
    VeskPresetBrowser* mPresetBrowser;
};
