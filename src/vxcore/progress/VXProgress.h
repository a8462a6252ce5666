#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXFoundation.h>
#include <vxcore/base/VXRef.h>

/// What has just happened to a progress, as its callbacks are told.
enum VXProgressCmdType : int {
    kVXProgressCmdBegin,
    kVXProgressCmdBeginStage,
    kVXProgressCmdUpdateStage,
    kVXProgressCmdEndStage,
    kVXProgressCmdEnd,
};

struct __VXProgress;

/// Callbacks run on the reporting thread, and return kVXSuccess to go on or kVXErrorCancelled to stop the work.
using VXProgressOwnerCB = VXErrorStatus (*)(__VXProgress* inProgress, VXProgressCmdType inCommand);
using VXProgressObserverCB = VXErrorStatus (*)(__VXProgress* inProgress, VXProgressCmdType inCommand, void* inContext);

/// How far a piece of work has come: the work reports to it, and whoever shows the progress is called back.
///
/// It is opaque; hold it in a VXSharedPtrC and use the functions below. They may be called on any thread, and given
/// null they do nothing, so work can report without asking whether anybody watches.
struct VXCORE_EXPORT __VXProgress : CBaseCore
{
protected:
    __VXProgress() = default;
};

/// The caller owns one reference.
[[nodiscard]] VXCORE_EXPORT __VXProgress* VXProgressCreate();
VXCORE_EXPORT void VXProgressRetain(__VXProgress* inProgress);
VXCORE_EXPORT void VXProgressRelease(__VXProgress* inProgress);

/// Sets or, with null, clears the owner's callback, which is called before the observers.
/// Waits for calls of the previous one that are running on other threads.
VXCORE_EXPORT void VXProgressSetCB(__VXProgress* inProgress, VXProgressOwnerCB inCallback, void* inContext);
VXCORE_EXPORT void* VXProgressGetContext(__VXProgress* inProgress);

VXCORE_EXPORT void VXProgressAddCB(__VXProgress* inProgress, VXProgressObserverCB inCallback, void* inContext);
/// Waits for calls of the callback that are running on other threads.
VXCORE_EXPORT void VXProgressRemoveCB(__VXProgress* inProgress, VXProgressObserverCB inCallback, void* inContext);

VXCORE_EXPORT void VXProgressSetCancel(__VXProgress* inProgress, bool inCancel);
VXCORE_EXPORT bool VXProgressGetCancel(__VXProgress* inProgress);

/// Null when there is none. The strings come with a reference because the work may replace them at any moment.
VXCORE_EXPORT VXSharedPtrC<CFStringRef> VXProgressGetTitle(__VXProgress* inProgress);
VXCORE_EXPORT VXSharedPtrC<CFStringRef> VXProgressGetStageName(__VXProgress* inProgress);
VXCORE_EXPORT void VXProgressSetStageName(__VXProgress* inProgress, CFStringRef inName);

/// The number of the current stage.
VXCORE_EXPORT int VXProgressGetStage(__VXProgress* inProgress);
/// How many stages there are; 0 when they are not numbered.
VXCORE_EXPORT int VXProgressGetStages(__VXProgress* inProgress);
/// How many steps the current stage has.
VXCORE_EXPORT int VXProgressGetStageCount(__VXProgress* inProgress);
/// The step that the current stage has reached.
VXCORE_EXPORT int VXProgressGetStageValue(__VXProgress* inProgress);

/// The reports of the work. Each calls every callback, and returns kVXErrorCancelled when one of them did or when the
/// cancel flag is set. The opening and closing reports may be left out.
VXCORE_EXPORT VXErrorStatus VXProgressDoProgressBegin(__VXProgress* inProgress, CFStringRef inTitle, int inStages);
VXCORE_EXPORT VXErrorStatus VXProgressDoProgressBeginStage(__VXProgress* inProgress, int inStage, CFStringRef inName,
                                                           int inStepCount);
VXCORE_EXPORT VXErrorStatus VXProgressDoProgressUpdateStage(__VXProgress* inProgress, int inValue);
VXCORE_EXPORT VXErrorStatus VXProgressDoProgressEndStage(__VXProgress* inProgress);
VXCORE_EXPORT VXErrorStatus VXProgressDoProgressEnd(__VXProgress* inProgress);
