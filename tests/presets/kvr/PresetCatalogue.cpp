/*
 * Keeps a small tree of categories and presets in maps keyed by uuid and serves it through the
 * browser model interface, next to a recorder of what a stacked view is told. Adding an entry
 * fills the name, parent and child maps together, and the scene, parent and label queries read
 * them back. An empty uuid stands for the top level in the parent and child maps. Parents are
 * added first, since a child needs its parent's key.
 */
#include "PresetCatalogue.h"

#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>

#include <vxcore/presets/VXNDService.h>

#include <QImage>

namespace Test {

VXExploreKey PresetCatalogue::keyOf(const std::string& inUuid)
{
    VXExploreKey key;
    key.set(inUuid, false, true, VXExploreKey::kOriginPresets);
    return key;
}

VXExploreKey PresetCatalogue::addCategory(const QString& inName, const VXExploreKey& inParent)
{
    // One counter serves categories and presets, so a category followed by a preset gets "c0" and
    // then "p1".
    const std::string uuid = "c" + std::to_string(mCount++);
    mNames.insert(uuid, inName);
    mParents.insert(uuid, inParent.isValid() ? inParent.value() : std::string());
    mChildren[mParents.value(uuid)].push_back(uuid);
    addContainer(keyOf(uuid));
    // The store knows the categories too, as it does those of a real preset model.
    const auto store = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    auto category = makeRef<VXNDPresetCategory>();
    category->setUUID(uuid);
    category->setName(inName);
    category->setParentUUID(mParents.value(uuid));
    store->saveCategory(category.get(), "test");
    return keyOf(uuid);
}

VXExploreKey PresetCatalogue::addPreset(const QString& inName, const VXExploreKey& inCategory)
{
    // Unlike a category, a preset is not saved to the store, and its category key is used without
    // a validity check.
    const std::string uuid = "p" + std::to_string(mCount++);
    mNames.insert(uuid, inName);
    mParents.insert(uuid, inCategory.value());
    mChildren[inCategory.value()].push_back(uuid);
    return keyOf(uuid);
}

VXErrorStatus PresetCatalogue::createScene(VeskBrowserController*, const VXExploreKey& inContainer,
                                           VeskBrowserControllerScene*& outScene, QString&, bool)
{
    const std::string container = inContainer.isValid() ? inContainer.value() : std::string();
    outScene = new VeskBrowserControllerScene;
    // Children come in the order they were added; a key without children yields an empty scene and
    // still success.
    for (const std::string& uuid : mChildren[container]) {
        VXRef<VeskBrowserModelItem> item;
        // The first letter, given when the uuid was made, tells the two kinds apart.
        if (uuid.starts_with('c'))
            item = makeRef<VeskBrowserModelItemPresetCategory>();
        else
            item = makeRef<VeskBrowserModelItemPreset>();
        item->setKey(keyOf(uuid));
        outScene->push_back(item.get());
    }
    return kVXSuccess;
}

VXExploreKey PresetCatalogue::parent(const VXExploreKey& inKey)
{
    // Top-level and unknown keys both give an empty uuid here, and so an invalid key.
    const std::string parentUuid = mParents.value(inKey.value());
    return parentUuid.empty() ? VXExploreKey() : keyOf(parentUuid);
}

QString PresetCatalogue::labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType)
{
    return mNames.value(inKey.value()) + (mFavorites.contains(inKey.value()) ? QStringLiteral(" ♥") : QString());
}

QImage PresetCatalogue::imageForItem(const VXExploreKey&, VeskBrowserRenderContext*, const QSize& inSize, bool)
{
    // A QImage of an empty size would be null, hence the fallback to 8 by 8.
    QImage image(inSize.isEmpty() ? QSize(8, 8) : inSize, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 150));
    return image;
}

void PresetCatalogue::toggleFavorite(const VXExploreKey& inKey)
{
    // erase returns 0 when the uuid was not in the set, and then it is added; a second call undoes
    // the first.
    if (!mFavorites.erase(inKey.value()))
        mFavorites.insert(inKey.value());
}

void StackedViewLog::activateItem(const VXExploreKey& inKey)
{
    calls << "activate " + QString::fromStdString(inKey.value());
}

void StackedViewLog::onSubviewShowQvb(const VXExploreKey& inKey)
{
    calls << "qvb " + QString::fromStdString(inKey.value());
}

void StackedViewLog::onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition)
{
    calls << QStringLiteral("right %1 %2,%3")
                 .arg(QString::fromStdString(inKey.value()))
                 .arg(inPosition.x())
                 .arg(inPosition.y());
}

void StackedViewLog::toggleFavorite(const VXExploreKey& inKey)
{
    calls << "favorite " + QString::fromStdString(inKey.value());
    // Without a model the call is recorded and changes nothing else.
    if (model)
        model->toggleFavorite(inKey);
}

} // namespace Test
