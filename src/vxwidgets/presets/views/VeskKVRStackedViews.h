#pragma once

#include <vxwidgets/presets/kvr/IVeskKVRStackedView.h>

class VeskPresetBrowserViewController;

/// What the category overview, list or table, reports to: opening a category goes through the view controller so
/// that the category's contents come to the top. Favourites and back steps mean nothing here.
class VXWIDGETS_EXPORT VeskCategoryStackedView : public IVeskKVRStackedView
{
public:
    explicit VeskCategoryStackedView(VeskPresetBrowserViewController* inViewController);
    ~VeskCategoryStackedView() override;

    VeskPresetBrowserController* presetBrowserController() override;
    void activateItem(const VXExploreKey& inKey) override;
    void onSubviewShowQvb(const VXExploreKey& inKey) override;
    void onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition) override;
    bool isQvbAvailable() override;
    bool needsFavoriteIcon(const VXExploreKey& inKey) override;
    void toggleFavorite(const VXExploreKey& inKey) override;
    void onClickedBack() override;

private:
    VeskPresetBrowserViewController* mViewController;
};

/// What the contents list of a category reports to: a row opens its preset in the controller without changing the
/// face on top; favourites and back steps go to the browser. It offers no quick view.
class VXWIDGETS_EXPORT VeskContentsStackedView : public IVeskKVRStackedView
{
public:
    explicit VeskContentsStackedView(VeskPresetBrowserViewController* inViewController);
    ~VeskContentsStackedView() override;

    VeskPresetBrowserController* presetBrowserController() override;
    void activateItem(const VXExploreKey& inKey) override;
    void onSubviewShowQvb(const VXExploreKey& inKey) override;
    void onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition) override;
    bool isQvbAvailable() override;
    bool needsFavoriteIcon(const VXExploreKey& inKey) override;
    void toggleFavorite(const VXExploreKey& inKey) override;
    void onClickedBack() override;

private:
    VeskPresetBrowserViewController* mViewController;
};
