/*
 * Builds and searches a tree of settings in which each node owns its children and points back at
 * its parent. The link to the parent is set by addChild, and the searches recurse from a node down
 * through its children.
 */
#include <vxcore/edits/VXCoreStackPresetSettingModel.h>

#include <algorithm>

VXCoreStackPresetSetting::VXCoreStackPresetSetting(const QString& inText, const QString& inValue, const QString& inKey)
    : mText(inText)
    , mValue(inValue)
    , mKey(inKey)
{
}

VXCoreStackPresetSetting::~VXCoreStackPresetSetting() = default;

void VXCoreStackPresetSetting::setCheckState(Qt::CheckState inState)
{
    // The tri-state flag is read here only, so it must be set first: a partial state stored before
    // it has already become checked.
    mCheckState = inState == Qt::PartiallyChecked && !mTriState ? Qt::Checked : inState;
}

bool VXCoreStackPresetSetting::atLeastOneChecked() const
{
    // A parent's state is not updated from its children, so they are asked too.
    return mCheckState != Qt::Unchecked || std::any_of(mChildren.begin(), mChildren.end(), [](const auto& inChild) {
               return inChild->atLeastOneChecked();
           });
}

VXCoreStackPresetSetting* VXCoreStackPresetSetting::child(int inIndex) const
{
    return inIndex >= 0 && inIndex < childCount() ? mChildren[size_t(inIndex)].get() : nullptr;
}

VXCoreStackPresetSetting* VXCoreStackPresetSetting::addChild(std::unique_ptr<VXCoreStackPresetSetting> inChild)
{
    if (!inChild)
        return nullptr;
    inChild->mParent = this;
    // The returned pointer outlasts growth of the vector, which moves only the owning pointers.
    mChildren.push_back(std::move(inChild));
    return mChildren.back().get();
}

VXCoreStackPresetSetting* VXCoreStackPresetSetting::addChild(const QString& inText, const QString& inValue,
                                                             const QString& inKey)
{
    return addChild(std::make_unique<VXCoreStackPresetSetting>(inText, inValue, inKey));
}

VXCoreStackPresetSetting* VXCoreStackPresetSetting::findByKey(const QString& inKey)
{
    if (mKey == inKey)
        return this;
    for (const auto& child : mChildren)
        if (VXCoreStackPresetSetting* found = child->findByKey(inKey))
            return found;
    return nullptr;
}
