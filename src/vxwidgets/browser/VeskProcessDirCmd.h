#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXQtPath.h>
#include <vxcore/catalogue/VXQtPathFilter.h>
#include <vxcore/progress/VXProgress.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QThread>

class VeskBrowserModel;

/// Has a browser model scan a folder on a worker thread, behind the progress manager's dialog. Use it to open a folder
/// that the catalogue may not know yet:
///
///     VeskProcessDirCmd scan(filter);
///     scan.setCancelEnabled(true);
///     if (VeskBrowserOpenParams_t folder; scan.process(path, model, folder.key) == kVXSuccess)
///         browser->openContainer(folder);
class VXWIDGETS_EXPORT VeskProcessDirCmd : public QThread
{
    Q_OBJECT

public:
    VeskProcessDirCmd();
    explicit VeskProcessDirCmd(VXQtPathFilter inFilter);

    // These are handed to VeskBrowserModel::explorePath().
    void setFilterTypes(VXQtPathFilter inFilter) { mFilter = std::move(inFilter); }
    void setRecursive(bool inRecursive) { mRecursive = inRecursive; }
    void setRecursionDepth(int inDepth) { mRecursionDepth = inDepth; }
    void setTimeLimit(int inLimit) { mTimeLimit = inLimit; }
    void setFindFirstPreview(bool inFind) { mFindFirstPreview = inFind; }
    void setFindFirstPreviewTimeLimit(int inLimit) { mFindFirstPreviewTimeLimit = inLimit; }

    /// Has no effect on the scan.
    void setQueueForMetaDataExtraction(bool inQueue) { mQueueForMetaDataExtraction = inQueue; }
    /// Off by default.
    void setCancelEnabled(bool inEnabled) { mCancelEnabled = inEnabled; }

    /// Call it on the GUI thread. It returns when the worker has finished, with the model's status or with
    /// kVXErrorCancelled, kVXErrorNoAccess or kVXErrorServiceUnavailable. Only a success sets outKey.
    VXErrorStatus process(const VXQtPath& inPath, VeskBrowserModel* inModel, VXExploreKey& outKey);

protected:
    /// In a sandbox on macOS, this asks the user for a folder that the application has not been granted.
    bool getSandboxAccess(VXQtPath inPath);
    /// Asks until the user picks that very path in a file dialog, or cancels.
    VXErrorStatus promptForAccess(const VXQtPath& inPath, const VXQtPath& inStartFolder);

    void run() override;

private:
    VXQtPath mPath;
    VeskBrowserModel* mModel = nullptr;
    VXSharedPtrC<__VXProgress*> mProgress;
    VXQtPathFilter mFilter;
    int mRecursionDepth = 0;
    int mTimeLimit = 0;
    int mFindFirstPreviewTimeLimit = 0;
    bool mRecursive = false;
    bool mFindFirstPreview = false;
    bool mQueueForMetaDataExtraction = false;
    bool mCancelEnabled = false;

    // Written by the worker, and read once it has finished.
    VXErrorStatus mResult = kVXSuccess;
    VXExploreKey mFoundKey;
};
