#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/render/VXCoreContext.h>
#include <vxcore/render/VXCoreImage.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/// A unit of work for the pixel creator, and how its owner hears that it is done. The callback runs once, on the
/// thread that finished the job, and never inside the call that queued it. Counted: hold one in a VXRef.
class VXCORE_EXPORT VXCorePixelJobBase : public CBaseCore
{
public:
    using Callback = std::function<void(VXCorePixelJobBase* inJob)>;

    ~VXCorePixelJobBase() override;

    bool runMainThread() const { return mRunMainThread; }
    /// Runs the job on the GUI thread, for engines whose resources live there. The raster engine needs none.
    void setRunMainThread(bool inOnMain) { mRunMainThread = inOnMain; }
    VXGPUDeviceType graphicsEngine() const { return mEngine; }
    void setGraphicsEngine(VXGPUDeviceType inEngine) { mEngine = inEngine; }

    /// Set it before queueing the job.
    void setCB(Callback inCallback);
    /// Takes the callback away. A call that is running on another thread is waited for, so the callback's owner
    /// may be destroyed straight afterwards; from inside the callback it returns at once.
    void cancelCB();

    /// The pixels, once the job is done; null before, or when it failed.
    VXGPUTexture* texture() const;
    VXErrorStatus status() const;

    /// Does the work on the calling thread, then calls the callback. The pixel creator calls it.
    void execute();

protected:
    /// Makes the texture, or returns a failure.
    virtual VXErrorStatus run(VXRef<VXGPUTexture>& outTexture) = 0;

private:
    bool mRunMainThread = true;
    VXGPUDeviceType mEngine = kVXGPUDeviceTypeRaster;

    mutable std::mutex mMutex;
    std::condition_variable mCallbackDone;
    Callback mCallback;
    std::thread::id mCallingThread;
    bool mCalling = false;
    VXRef<VXGPUTexture> mTexture;
    VXErrorStatus mStatus = kVXSuccess;
};

/// Renders one image of the core into a texture. The job keeps its own references to the image and the context,
/// so its owner may release them as soon as it is queued.
class VXCORE_EXPORT VXCorePixelJob : public VXCorePixelJobBase
{
public:
    enum RenderMode { kRenderModeWhole = 1 };
    enum OutputMode { kOutputModeAsRendered = 0, kOutputModeScreen = 1 };

    void setImage(VXCoreImage* inImage) { mImage.reset(inImage); }
    VXCoreImage* image() const { return mImage.get(); }
    /// Only kRenderModeWhole, the whole extent in one pass, is supported.
    void setRenderMode(int inMode) { mRenderMode = inMode; }
    /// kOutputModeScreen makes the texture premultiplied with eight bits a channel, ready to be drawn as it is, so
    /// that no paint converts it again.
    void setOutputMode(int inMode) { mOutputMode = inMode; }
    /// Keeps the pixels as the image rendered them, before the output's conversion, for tools that inspect a render.
    void setGPUCapture(bool inCapture) { mCapture = inCapture; }
    QImage capturedPixels() const { return mCaptured; }
    /// Needed for every engine of this core; it is where the filters find their threads.
    void setContext(VXCoreContext* inContext) { mContext.reset(inContext); }
    VXCoreContext* context() const { return mContext.get(); }

protected:
    VXErrorStatus run(VXRef<VXGPUTexture>& outTexture) override;

private:
    VXRef<VXCoreImage> mImage;
    VXRef<VXCoreContext> mContext;
    int mRenderMode = 0;
    int mOutputMode = kOutputModeAsRendered;
    bool mCapture = false;
    QImage mCaptured;
};
