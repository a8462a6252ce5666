#pragma once

#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackedView.h>

#include <QPoint>
#include <QStringList>

#include <map>
#include <set>

namespace Test {

/// A preset model in memory: named categories at the top, each with presets and perhaps sub-categories. Keys are
/// preset keys of uuids "c0", "c1", ... and "p0", "p1", ...; a favourite's label ends in " ♥", so that a refresh of
/// the texts shows.
class PresetCatalogue : public VeskBrowserModel
{
public:
    PresetCatalogue() = default;

    /// Under an invalid parent, at the top.
    VXExploreKey addCategory(const QString& inName, const VXExploreKey& inParent = {});
    VXExploreKey addPreset(const QString& inName, const VXExploreKey& inCategory);
    static VXExploreKey keyOf(const std::string& inUuid);

    using VeskBrowserModel::createScene;
    VXErrorStatus createScene(VeskBrowserController*, const VXExploreKey& inContainer,
                              VeskBrowserControllerScene*& outScene, QString&, bool) override;
    VXExploreKey parent(const VXExploreKey& inKey) override;
    using VeskBrowserModel::parent;
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType) override;
    QString getTooltipByID(const VXExploreKey& inKey) override { return mNames.value(inKey.value()); }
    VXQtPath getObjectPathByID(const VXExploreKey&) override { return {}; }
    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool) override;
    void invalidateFullThumbnail(const VXExploreKey&) override {}
    void clearThumbnailProcessing() override {}
    bool isPresetMode() override { return mPresetMode; }
    bool needsFavoriteIcon(const VXExploreKey& inKey) override { return mFavorites.contains(inKey.value()); }
    void toggleFavorite(const VXExploreKey& inKey) override;

    bool mPresetMode = true;

private:
    QHash<std::string, QString> mNames;
    std::map<std::string, std::vector<std::string>> mChildren;
    QHash<std::string, std::string> mParents;
    std::set<std::string> mFavorites;
    int mCount = 0;
};

/// Stands in for the preset browser's stacked views: it records every report, and toggles favourites in the model.
class StackedViewLog : public IVeskKVRStackedView
{
public:
    VeskPresetBrowserController* presetBrowserController() override { return controller; }
    void activateItem(const VXExploreKey& inKey) override;
    void onSubviewShowQvb(const VXExploreKey& inKey) override;
    void onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition) override;
    bool isQvbAvailable() override { return qvbAvailable; }
    bool needsFavoriteIcon(const VXExploreKey& inKey) override { return model && model->needsFavoriteIcon(inKey); }
    void toggleFavorite(const VXExploreKey& inKey) override;
    void onClickedBack() override { calls << "back"; }

    /// The calls so far, as "activate c1", "qvb c1", "right c1 10,20" or "favorite p3", and forgets them.
    QStringList take() { return std::exchange(calls, {}); }

    VeskPresetBrowserController* controller = nullptr;
    VeskBrowserModel* model = nullptr;
    bool qvbAvailable = true;
    QStringList calls;
};

} // namespace Test
