#include <vxcore/edits/VXCoreStackItem.h>

VXCoreStackItem::VXCoreStackItem(const QString& inName, int inClassID)
    : mName(inName)
    , mClassID(inClassID)
{
}

VXCoreStackItem::~VXCoreStackItem() = default;

float VXCoreStackItem::paramFloat(const QString& inName, float inDefault) const
{
    const std::scoped_lock lock(mParamsLock);
    const auto found = mParams.find(inName);
    return found == mParams.end() ? inDefault : found->second;
}

void VXCoreStackItem::setParamFloat(const QString& inName, float inValue)
{
    const std::scoped_lock lock(mParamsLock);
    mParams[inName] = inValue;
}

bool VXCoreStackItem::hasParam(const QString& inName) const
{
    const std::scoped_lock lock(mParamsLock);
    return mParams.contains(inName);
}

void VXCoreStackItem::addChild(VXCoreStackItem* inChild)
{
    if (inChild && inChild != this)
        mChildren.emplace_back(inChild);
}

VXCoreStackItem* VXCoreStackItem::item(const QString& inName) const
{
    for (const VXRef<VXCoreStackItem>& child : mChildren)
        if (child->name() == inName)
            return child.get();
    return nullptr;
}

VXCoreStackItem* VXCoreStackItem::nodeWithClassID(int inClassID) const
{
    if (mClassID == inClassID)
        return const_cast<VXCoreStackItem*>(this);
    for (const VXRef<VXCoreStackItem>& child : mChildren)
        if (VXCoreStackItem* found = child->nodeWithClassID(inClassID))
            return found;
    return nullptr;
}

VXCoreStackBundle::VXCoreStackBundle(const QString& inName, int inClassID)
    : VXCoreStackItem(inName, inClassID)
{
}

VXCoreStackBundle::~VXCoreStackBundle() = default;
