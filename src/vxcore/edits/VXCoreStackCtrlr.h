#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/edits/VXCoreStackItem.h>

#include <functional>
#include <mutex>
#include <vector>

/// Holds the edit stack of one photo, or of one layer of it, and tells its followers when the stack changed. The
/// stack's root node is owned. Counted: hold one in a VXRef.
class VXCORE_EXPORT VXCoreStackCtrlr : public virtual CBaseCore
{
public:
    /// Called with the flag of stackChanged().
    using ChangeFn = std::function<void(bool inStructural)>;

    /// Takes a reference to the root; null makes an empty root.
    explicit VXCoreStackCtrlr(VXCoreStackItem* inRoot = nullptr);
    ~VXCoreStackCtrlr() override;

    VXCoreStackItem* root() const { return mRoot.get(); }
    /// The first node of the stack with the class id, or null.
    VXCoreStackItem* nodeWithClassID(int inClassID) const;

    /// Tells the followers that the stack changed: its nodes when inStructural, else only parameters. Counts the calls.
    void stackChanged(bool inStructural);
    int changeCount() const;
    /// Followers are called on the thread that reports the change, in the order in which they were added.
    void addChangeFollower(ChangeFn inFollower);

private:
    VXRef<VXCoreStackItem> mRoot;
    mutable std::mutex mLock;
    std::vector<ChangeFn> mFollowers;
    int mChangeCount = 0;
};

/// The controller of one layer's stack. Edits that apply to the whole photo go to the stack controller that it holds.
class VXCORE_EXPORT VXCoreStackCtrlrLayer : public VXCoreStackCtrlr
{
public:
    /// Takes a reference to the photo's stack controller, which may be null.
    explicit VXCoreStackCtrlrLayer(VXCoreStackCtrlr* inPhotoStack, VXCoreStackItem* inRoot = nullptr);
    ~VXCoreStackCtrlrLayer() override;

    VXCoreStackCtrlr* stackCtrlr() const { return mPhotoStack.get(); }

private:
    VXRef<VXCoreStackCtrlr> mPhotoStack;
};

/// What a view of a document reads its data from: it knows which stack edits go to at present.
class VXCORE_EXPORT VXCoreStackDocCtrlr : public virtual CBaseCore
{
public:
    VXCoreStackDocCtrlr();
    ~VXCoreStackDocCtrlr() override;

    /// The stack that edits go to, or null.
    VXCoreStackCtrlr* targetStackCtrlr() const { return mTarget.get(); }
    /// Takes a reference.
    void setTargetStackCtrlr(VXCoreStackCtrlr* inTarget) { mTarget.reset(inTarget); }

private:
    VXRef<VXCoreStackCtrlr> mTarget;
};
