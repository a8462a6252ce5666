#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXRef.h>

#include <QString>

#include <map>
#include <mutex>
#include <vector>

/// The class ids by which the nodes of an edit stack are found.
namespace TQModel {
enum ClassID : int {
    kClassNone = 0,
    /// The group that holds what applies to the whole photo, such as its blending.
    kGroupOverallSettings = 1,
    /// Inside that group, the bundle of those settings.
    kBundleOverallSettings = 2,
    kGroupAdjustments = 3,
};
}

class VXCoreStackItem;

/// Told when a parameter of a stack item was changed from outside the stack, so that what depends on it follows.
class VXCORE_EXPORT IVXCoreStackItemChangeListener
{
public:
    virtual void stackItemParamChanged(VXCoreStackItem* inItem, const QString& inParamName) = 0;

protected:
    virtual ~IVXCoreStackItemChangeListener() = default;
};

/// One node of a photo's edit stack: a named node with a class id, float parameters and child nodes, which it owns.
/// Counted: hold one in a VXRef. A node may be read and written from any thread; the tree is built before it is shared.
///
///     auto blending = VXRef<VXCoreStackItem>::adopt(new VXCoreStackItem("VXCoreFilterBlendingOptions"));
///     blending->setParamFloat("BlendingOptionsOpacity", 1.0f);
///     bundle->addChild(blending.get());
class VXCORE_EXPORT VXCoreStackItem : public virtual CBaseCore
{
public:
    explicit VXCoreStackItem(const QString& inName, int inClassID = TQModel::kClassNone);
    ~VXCoreStackItem() override;

    QString name() const { return mName; }
    int classID() const { return mClassID; }

    /// The value of a parameter, or inDefault when the node has none of that name.
    float paramFloat(const QString& inName, float inDefault = 0.0f) const;
    void setParamFloat(const QString& inName, float inValue);
    bool hasParam(const QString& inName) const;

    /// Takes a reference. The children keep the order in which they were added.
    void addChild(VXCoreStackItem* inChild);
    const std::vector<VXRef<VXCoreStackItem>>& children() const { return mChildren; }
    /// The first child of that name; null when there is none.
    VXCoreStackItem* item(const QString& inName) const;
    /// This node or the first node below it, depth first, with the class id; null when there is none.
    VXCoreStackItem* nodeWithClassID(int inClassID) const;

    /// Not owned; null by default.
    IVXCoreStackItemChangeListener* changeListener() const { return mChangeListener; }
    void setChangeListener(IVXCoreStackItemChangeListener* inListener) { mChangeListener = inListener; }

private:
    const QString mName;
    const int mClassID;
    mutable std::mutex mParamsLock;
    std::map<QString, float> mParams;
    std::vector<VXRef<VXCoreStackItem>> mChildren;
    IVXCoreStackItemChangeListener* mChangeListener = nullptr;
};

/// A node that groups the filters of one part of the stack. Its items are its children, found by name.
class VXCORE_EXPORT VXCoreStackBundle : public VXCoreStackItem
{
public:
    explicit VXCoreStackBundle(const QString& inName, int inClassID = TQModel::kClassNone);
    ~VXCoreStackBundle() override;
};
