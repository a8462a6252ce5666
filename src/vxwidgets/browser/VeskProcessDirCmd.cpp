/*
 * Scans a folder on a worker thread while the calling thread waits behind a progress dialog.
 * process() checks its arguments, obtains access to the folder and makes sure that the catalogue
 * is up, then copies the request into members, which is how it reaches run() on the worker. run()
 * leaves its status and key in members too, and process() reads them once the dialog returns. One
 * object therefore handles one scan at a time.
 */
#include <vxwidgets/browser/VeskProcessDirCmd.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/platform/VXBookmarkManager.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/services/progress/ThreadUnderProgress_p.h>
#include <vxwidgets/theme/VXWidgetsStrings.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <QFileDialog>

namespace {

/// What the user knows a folder by: on macOS, the root of a volume goes by the volume's name.
QString folderName(const VXQtPath& inFolder)
{
    // An empty name, which is also what every platform but macOS gets here, falls back to the full
    // path.
    const QString volume = VXQtSysInfo::isMacPlatform() ? VXQtPathUtils::getPrettyVolumeName(inFolder) : QString();
    return volume.isEmpty() ? inFolder.text() : volume;
}

} // namespace

VeskProcessDirCmd::VeskProcessDirCmd()
    : VeskProcessDirCmd(VXQtPathFilter())
{
}

VeskProcessDirCmd::VeskProcessDirCmd(VXQtPathFilter inFilter)
    : mFilter(std::move(inFilter))
{
    // Qt names the thread after this object when it starts, so the name has to be set before then.
    setObjectName("VeskProcessDirCmd");
}

VXErrorStatus VeskProcessDirCmd::process(const VXQtPath& inPath, VeskBrowserModel* inModel, VXExploreKey& outKey)
{
    // Cleared first, so that a caller who reuses a key doesn't find the last scan's folder in it
    // after a failure.
    outKey.clear();
    if (!inModel)
        return kVXErrorBadArgument;
    if (!getSandboxAccess(inPath))
        return kVXErrorNoAccess;

    // Keeps the catalogue alive for the worker, even through a shutdown.
    const auto catalogue = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef());
    if (!catalogue || VXExploreService::isShutdown())
        return kVXErrorServiceUnavailable;

    mPath = inPath;
    mModel = inModel;
    mFoundKey.clear();
    const ThreadUnderProgress dialog{
        .title = tr("Scanning..."), .parent = VXWidgetsActiveMainWindow(), .allowsCancel = mCancelEnabled};
    // A cancel outranks the result: even a scan that succeeded just before it leaves outKey empty.
    if (const bool outerWasCancelled = dialog.run(*this, mProgress); outerWasCancelled)
        return kVXErrorCancelled;
    if (mResult == kVXSuccess)
        outKey = mFoundKey;
    return mResult;
}

void VeskProcessDirCmd::run()
{
    const auto stageName = VXQtStringUtils::createCFStringSharedFromQString(tr("Scanning Files..."));
    VXProgressDoProgressBeginStage(mProgress.get(), 0, stageName.get(), 0);

    // Decoding previews would compete with the scan for the disk.
    const std::shared_ptr<VXPreviewSvc> previews = VXPreviewSvc::instance();
    if (previews)
        previews->pause();
    mResult = mModel->explorePath(mPath, mFilter, mTimeLimit, mRecursive, mRecursionDepth, mFindFirstPreview,
                                  mFindFirstPreviewTimeLimit, mProgress.get(), mFoundKey);
    // explorePath() reports failure through its status, so this also runs after a failed scan;
    // previews would stay paused otherwise.
    if (previews)
        previews->resume();
}

bool VeskProcessDirCmd::getSandboxAccess(VXQtPath inPath)
{
    if (!VXQtSysInfo::isMacPlatform() || inPath.isEmpty())
        return true;

    VXBookmarkManager* bookmarks = VXBookmarkManager::sharedInstance();
    if (bookmarks->hasSandboxAccess(inPath) || bookmarks->restoreAccess(inPath))
        return true;
    // A refusal in the dialog ends as kVXErrorNoAccess in process(), not as kVXErrorCancelled.
    if (promptForAccess(inPath, inPath) != kVXSuccess)
        return false;
    bookmarks->addEntitledPath(inPath);
    return true;
}

VXErrorStatus VeskProcessDirCmd::promptForAccess(const VXQtPath& inPath, const VXQtPath& inStartFolder)
{
    if (inPath.isEmpty())
        return kVXErrorNoAccess;

    const QString name = inPath.isFolder() ? folderName(inPath) : inPath.filename();
    const QString caption =
        inPath.isFolder() ? tr("Locate the folder: %1").arg(name) : tr("Locate the file: %1").arg(inPath.text());
    while (true) {
        const QString picked =
            QFileDialog::getExistingDirectory(VXWidgetsActiveMainWindow(), caption, inStartFolder.text(),
                                              QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        if (picked.isEmpty())
            return kVXErrorCancelled;
        // The match is by exact text, so a parent doesn't count: if /Photos/Trip is wanted,
        // picking /Photos brings the warning and then the dialog again. DontResolveSymlinks keeps
        // a link's own path, which could otherwise differ from the one asked for.
        if (picked == inPath.text())
            return kVXSuccess;
        const QString advice = tr("To browse '%1' you need to select it in the open dialog.").arg(name);
        VeskMessageBox::warning(VXWidgetsActiveMainWindow(), tr("Wrong Path"), VXWidgetsPlainToolTip(advice));
    }
}

#include "moc_VeskProcessDirCmd.cpp"
