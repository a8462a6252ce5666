#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/presets/VXNDPresetWrapper.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QImage>
#include <QString>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

/// A source of preset categories and items that the preset store does not hold, such as presets recommended for the
/// photo in view. A host registers one with a preset model adapter, which then lists its categories beside the
/// store's, fills scenes with its items and asks it about the uuids it does not know itself.
///
/// The adapter calls a sub-model with its own sub-model lock held, so a sub-model must not call back into the
/// adapter's sub-model operations. VXNDSubModelImpl is the implementation to choose unless a host has its own tree.
class VXWIDGETS_EXPORT VXNDSubModel : public CBaseCore
{
public:
    using CategoryList = std::vector<std::pair<QString, VXExploreKey>>;

    /// With a fresh uuid, enabled, issuing keys of the preset store's origin.
    VXNDSubModel();

    const std::string& uuid() const { return mUuid; }
    void setUuid(const std::string& inUuid) { mUuid = inUuid; }
    /// Kept for the host; the library does not read it.
    int modelType() const { return mModelType; }
    void setModelType(int inModelType) { mModelType = inModelType; }
    /// The origin of the keys of the items that the sub-model contributes, by which the adapter routes them back.
    VXExploreKey::KeyOrigin keyOrigin() const { return mKeyOrigin; }
    void setKeyOrigin(VXExploreKey::KeyOrigin inKeyOrigin) { mKeyOrigin = inKeyOrigin; }
    /// May change at any time, from any thread; the adapter skips a disabled sub-model from its next question on.
    bool enabled() const { return mEnabled; }
    void setEnabled(bool inEnabled) { mEnabled = inEnabled; }

    /// The categories to list under the parent, by label and key; an empty parent uuid means the top level.
    virtual CategoryList getCategories(const std::string& inParentUuid) const = 0;
    /// The items of the category, each with one reference for the caller. inCount is the number of cells that the
    /// browser expects to show. A message, when one is given, is shown in place of the items.
    virtual VXErrorStatus getCategoryItemsCopy(const std::string& inCategoryUuid, int inCount,
                                               std::vector<VXNDPresetWrapper*>& outItems,
                                               QString& outMessage) const = 0;
    /// The label of one of the sub-model's categories; empty for other uuids.
    virtual QString label(const std::string& inUuid) const = 0;
    /// Returns whether the uuid is the sub-model's; outIsContainer tells whether it is a category.
    virtual bool isContainer(const std::string& inUuid, bool& outIsContainer) const = 0;
    /// The picture of one of its categories; null when there is none.
    virtual QImage image(const std::string& inUuid) const = 0;
    /// Returns whether the sub-model decides; outCanShow tells whether a context menu may open on the uuid.
    virtual bool canShowContextMenu(const std::string& inUuid, bool& outCanShow) const = 0;

private:
    std::string mUuid;
    int mModelType = 0;
    VXExploreKey::KeyOrigin mKeyOrigin = VXExploreKey::kOriginPresets;
    std::atomic<bool> mEnabled = true;
};
