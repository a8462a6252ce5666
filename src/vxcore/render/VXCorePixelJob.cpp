/*
 * Runs a job and tells its owner when it is done. execute() calls run() without the lock, stores
 * the texture and status under mMutex, then takes the callback out and calls it unlocked, while
 * mCalling and mCallingThread tell cancelCB() whether to wait. VXCorePixelJob::run() renders its
 * image and wraps the pixels in a texture.
 */
#include <vxcore/render/VXCorePixelJob.h>

#include <vxcore/base/VXLog.h>

#include <QElapsedTimer>

VXCorePixelJobBase::~VXCorePixelJobBase() = default;

void VXCorePixelJobBase::setCB(Callback inCallback)
{
    const std::scoped_lock lock(mMutex);
    mCallback = std::move(inCallback);
}

void VXCorePixelJobBase::cancelCB()
{
    std::unique_lock lock(mMutex);
    mCallback = nullptr;
    // Waiting inside the callback would deadlock, as mCalling is cleared after the callback
    // returns.
    if (mCallingThread != std::this_thread::get_id())
        mCallbackDone.wait(lock, [this] { return !mCalling; });
}

VXGPUTexture* VXCorePixelJobBase::texture() const
{
    const std::scoped_lock lock(mMutex);
    return mTexture.get();
}

VXErrorStatus VXCorePixelJobBase::status() const
{
    const std::scoped_lock lock(mMutex);
    return mStatus;
}

void VXCorePixelJobBase::execute()
{
    VXRef<VXGPUTexture> texture;
    const VXErrorStatus status = run(texture);

    std::unique_lock lock(mMutex);
    mTexture = texture;
    mStatus = status;
    // Taken out under the lock: an earlier cancelCB() leaves nothing to call, and a later one
    // finds mCalling set.
    const Callback callback = std::exchange(mCallback, nullptr);
    if (!callback)
        return;
    mCalling = true;
    mCallingThread = std::this_thread::get_id();
    // The callback may call texture(), status() or cancelCB(), which lock this same non-recursive
    // mutex.
    lock.unlock();
    callback(this);
    lock.lock();
    mCalling = false;
    mCallingThread = {};
    mCallbackDone.notify_all();
}

VXErrorStatus VXCorePixelJob::run(VXRef<VXGPUTexture>& outTexture)
{
    if (!mImage || !mContext)
        return kVXErrorMissingObject;
    if (!mContext->isInitialized())
        return kVXErrorNotInitialized;
    // mRenderMode starts at 0, so a job needs setRenderMode(kRenderModeWhole) before it is queued.
    if (mRenderMode != kRenderModeWhole || (mOutputMode != kOutputModeAsRendered && mOutputMode != kOutputModeScreen))
        return kVXErrorNotSupported;

    QElapsedTimer clock;
    clock.start();
    QImage pixels = mImage->render(mContext.get(), graphicsEngine());
    if (pixels.isNull())
        return kVXErrorCreateFailed;
    // The QImage data is shared, and the conversion below detaches from it, so the captured pixels
    // stay as rendered.
    if (mCapture)
        mCaptured = pixels;
    if (mOutputMode == kOutputModeScreen)
        pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    outTexture = makeRef<VXGPUTexture>(pixels, mImage->extent());
    if (mContext->desc().logJobs)
        VXLog("%s: rendered in %lld ms", qUtf8Printable(mContext->name()), static_cast<long long>(clock.elapsed()));
    return kVXSuccess;
}
