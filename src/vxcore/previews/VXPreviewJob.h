#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXQtPath.h>
#include <vxcore/imaging/VXDocument.h>
#include <vxcore/presets/VXNDPresetWrapper.h>

#include <QImage>
#include <QSet>

#include <functional>
#include <vector>

/// Both start at 1; 0 names nothing.
using VXPreviewJobID = quint64;
using VXPreviewClientID = quint64;

class VXPreviewSvcRunnable;

/// Bits of VXPreviewSvcParams::fileKindFlags. The service reads the file as a photo whatever they say; they travel
/// for the host's benefit.
enum VXPreviewFileKind : std::uint32_t {
    kVXPreviewFileKindPhoto = 4,
    kVXPreviewFileKindDocument = 1024,
    kVXPreviewFileKindRaw = 512,
};

/// A request for the preview of one photo. It comes in two kinds:
/// - with a path, the file is opened: the result has the upright preview and a document with the photo's size;
/// - without one, the base image, or else the raw data, is rendered with the photo settings and the preset, so the
///   result looks visibly different from the plain photo.
///
/// Fields are added at the end, so that brace initialisations of the first ones keep compiling. The setters are for
/// callers that fill a request step by step.
struct VXPreviewSvcParams
{
    /// The subscription that receives the result.
    VXPreviewClientID clientID = 0;
    VXExploreKey key = {};
    VXQtPath path = {};
    /// In device pixels. The preview fits inside it, and is never larger than the photo. A render without one is made
    /// at kVXPreviewDefaultRenderSize.
    QSize targetSize = {};
    /// The name of a registered colour profile; empty for sRGB.
    QString displayProfile = {};
    /// Higher goes first, among photos that are equally visible.
    int priority = 0;
    /// Written by VXPreviewSvc::queueJob().
    VXPreviewJobID jobID = 0;

    /// Applied on top of the preset: a photo's own edits, or the preset of a preset thumbnail.
    VXRef<VXNDPresetWrapper> photoSettings = {};
    /// Applied first: the edits that lie under a previewed preset.
    VXRef<VXNDPresetWrapper> preset = {};
    /// The pixels that a render starts from.
    VXRef<__VXImage> baseImage = {};
    /// The base image's profile; sRGB when null.
    VXRef<__VXColorProfile> colorProfile = {};
    /// A render starts from these when there is no base image.
    VXRef<__VXDocRawData> rawData = {};
    VXRef<VXCoreStackImageParams> imageParams = {};
    /// Echoed in the result. Base images are upright, so a render does not turn them.
    VXMetaDataOrientation orientation = kVXOrientationUpright;
    _VXRect documentBounds = {};
    /// Echoed in the result, for the caller to compare with what it needs.
    int level = 0;
    /// Echoed in the result: whoever queues renders of changing settings drops results of an older generation.
    std::int32_t settingsGeneration = 0;
    /// VXPreviewFileKind bits.
    std::uint32_t fileKindFlags = 0;
    /// Lets one subscriber tell apart the kinds of job it queues; echoed in the result.
    QString userRequestID = {};
    /// The catalogue's guid of the photo; echoed as the result's photoGuid() only by a job that opens a file.
    QString photoID = {};
    /// Profiles in which the host wants the result; the first is taken when displayProfile is empty.
    QSet<QString> transformsForDisplay = {};
    /// Whether the file is known to be raw, or known not to be. A raw file's document carries its bytes as raw data.
    bool isRaw = false;
    bool isNotRaw = false;
    /// The result carries the document.
    bool keepDocument = true;
    /// The result lists each rendered picture as an output with its attached entries.
    bool attachOutputs = false;
    /// How many threads the host would give the job; the service decides.
    int processorCount = 0;
    /// Host data that the service carries along and does not read.
    VXRef<CBaseCore> calibration = {};
    VXRef<CBaseCore> lensCorrectionData = {};
    VXRef<CBaseCore> diskCacheCollection = {};
    /// Runs on a worker thread when the job is done, before the subscription's callback, and never inside queueJob().
    /// A cancelled job never calls it; closing the subscription waits for a call under way.
    std::function<void(VXPreviewSvcRunnable* inRunnable)> jobDoneCallback = {};

    void setPriority(int inPriority) { priority = inPriority; }
    void setPhotoSettings(VXNDPresetWrapper* inSettings) { photoSettings.reset(inSettings); }
    void setPreset(VXNDPresetWrapper* inPreset) { preset.reset(inPreset); }
    void setBaseImage(__VXImage* inImage) { baseImage.reset(inImage); }
    void setColorProfile(__VXColorProfile* inProfile) { colorProfile.reset(inProfile); }
    void setRawData(__VXDocRawData* inData) { rawData.reset(inData); }
    void setImageParams(VXCoreStackImageParams* inParams) { imageParams.reset(inParams); }
    void setTransformsForDisplay(const QSet<QString>& inProfiles) { transformsForDisplay = inProfiles; }
    void setCalibration(CBaseCore* inCalibration) { calibration.reset(inCalibration); }
    void setLensCorrectionData(CBaseCore* inData) { lensCorrectionData.reset(inData); }
    void setDiskCacheCollection(CBaseCore* inCollection) { diskCacheCollection.reset(inCollection); }

    /// Whether the job renders from pixels in hand rather than opening a file.
    bool isRender() const { return path.isEmpty(); }
    /// The profile that the result is in.
    QString effectiveDisplayProfile() const
    {
        return !displayProfile.isEmpty() || transformsForDisplay.isEmpty() ? displayProfile
                                                                           : *transformsForDisplay.constBegin();
    }
};

/// The longer side of a render for which no target size was asked.
inline constexpr int kVXPreviewDefaultRenderSize = 320;

/// VXPreviewSvcRunnable::resultTag() of a picture that was opened, and of one that was rendered with settings.
inline constexpr int kVXPreviewTagOpened = 0;
inline constexpr int kVXPreviewTagRendered = 1;

/// One picture that a job made, with what the service attaches to it.
struct VXPreviewOutput
{
    VXRef<__VXImage> image;
    /// Never empty: names what the picture is ("preview", "settings", "preset").
    QStringList attached;
};

struct VXPreviewResult
{
    bool success() const { return status == kVXSuccess; }
    bool succeeded() const { return success(); }
    const QString& userRequestID() const { return request.userRequestID; }
    VXPreviewJobID jobID() const { return request.jobID; }
    std::int32_t generation() const { return request.settingsGeneration; }
    VXMetaDataOrientation orientation() const { return request.orientation; }
    const VXExploreKey& exploreKey() const { return request.key; }
    /// Empty for a render: only a job that opened the photo speaks for the photo itself.
    VXQtPath photoPath() const { return request.isRender() ? VXQtPath() : request.path; }
    QString photoGuid() const { return request.isRender() ? QString() : request.photoID; }
    __VXDoc* document() const { return doc.get(); }

    VXPreviewSvcParams request = {};
    VXErrorStatus status = kVXSuccess;
    /// Upright and in the display profile; null after a failure.
    QImage image = {};
    /// Null after a failure, and when the request didn't keep it.
    VXDocRef doc = {};
    std::vector<VXPreviewOutput> outputs = {};
    int resultTag = kVXPreviewTagOpened;
};

using VXPreviewCallback = std::function<void(const VXPreviewResult& inResult)>;

/// What a job-done callback is handed: the finished job and what came of it. It lives for the call only.
class VXPreviewSvcRunnable
{
public:
    explicit VXPreviewSvcRunnable(const VXPreviewResult& inResult)
        : mResult(inResult)
    {
    }

    const VXPreviewSvcParams& params() const { return mResult.request; }
    const VXExploreKey& exploreKey() const { return mResult.request.key; }
    int level() const { return mResult.request.level; }
    VXMetaDataOrientation orientation() const { return mResult.request.orientation; }
    std::int32_t settingsGeneration() const { return mResult.request.settingsGeneration; }
    VXErrorStatus status() const { return mResult.status; }
    /// Null after a failure.
    __VXDoc* document() const { return mResult.document(); }
    int resultTag() const { return mResult.resultTag; }
    const VXPreviewResult& result() const { return mResult; }

private:
    const VXPreviewResult& mResult;
};

/// How the service treats one client's jobs.
struct VXPreviewSvcClientConfig
{
    /// How many of the client's jobs may run at once; 0 sets no limit beyond the service's threads.
    int maxConcurrentJobs = 0;
};
