#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QImage>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class VXNDPresetWrapper;

/// A source of preset categories and items beside the preset store, such as presets recommended for the current
/// photo. A host registers one with VXNDModelAdapter::registerSubModel(); the adapter asks it, in the order of
/// registration and only while it is enabled, whenever it lists categories, builds a scene or meets a key that it
/// doesn't know. VXNDSubModelImpl is the ready-made kind.
///
/// The adapter asks while it holds its sub-model lock: a sub-model must not call back into the adapter's sub-model
/// operations from these calls.
class VXWIDGETS_EXPORT VXNDSubModel : public CBaseCore
{
public:
    const std::string& uuid() const { return mUuid; }
    void setUuid(std::string inUuid) { mUuid = std::move(inUuid); }
    /// For the host; the library doesn't read it.
    int modelType() const { return mModelType; }
    void setModelType(int inType) { mModelType = inType; }
    /// The origin of the keys of the items that this sub-model contributes.
    VXExploreKey::KeyOrigin keyOrigin() const { return mKeyOrigin; }
    void setKeyOrigin(VXExploreKey::KeyOrigin inOrigin) { mKeyOrigin = inOrigin; }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool inEnabled) { mEnabled = inEnabled; }

    /// The categories to list under a parent, with their labels; the empty uuid stands for the top level.
    virtual std::vector<std::pair<QString, VXExploreKey>> getCategories(const std::string& inParentUuid) = 0;
    /// The items of a category, each with one reference for the caller. The count is the number of cells in view. A
    /// message takes the place of the items.
    virtual VXErrorStatus getCategoryItemsCopy(const std::string& inUuid, int inCount,
                                               std::vector<VXNDPresetWrapper*>& outItems, QString& outMessage) = 0;
    /// Empty for a uuid that is not this sub-model's.
    virtual QString label(const std::string& inUuid) = 0;
    /// Whether the uuid is this sub-model's; if so, outIsContainer tells whether it is a category.
    virtual bool isContainer(const std::string& inUuid, bool& outIsContainer) = 0;
    /// A category's picture; null when it has none.
    virtual QImage image(const std::string& inUuid) = 0;
    /// Whether this sub-model decides; if so, outCanShow tells whether a context menu may open.
    virtual bool canShowContextMenu(const std::string& inUuid, bool& outCanShow) = 0;

protected:
    VXNDSubModel() = default;

private:
    std::string mUuid = VXQtStringUtils::createUniqueID().toStdString();
    int mModelType = 0;
    VXExploreKey::KeyOrigin mKeyOrigin = VXExploreKey::kOriginPresets;
    bool mEnabled = true;
};
