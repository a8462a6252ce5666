/*
 * Turns ICC data into profiles, registers them by name and converts pixels between them with
 * Little CMS. Data becomes a profile only when a trial transform to sRGB can be built from it. The
 * registry is made on first use and holds sRGB from the start, so the fallback for screens can be
 * looked up like any other name. A screen's file is loaded at the first request for its name and
 * registered under its path.
 */
#include <vxcore/imaging/VXColorProfile.h>

#include <vxcore/base/VXFileLog_p.h>
#include <vxcore/base/VXRef.h>

#include <QHash>
#include <QScreen>

#include <lcms2.h>

#include <memory>
#include <mutex>

namespace {

// Bounds the memory that one file can take; of a larger file only this much is read.
constexpr qint64 kMaxProfileBytes = 32 * 1024 * 1024;
// The array's size counts the closing zero, so the name has 5 - 1 = 4 characters.
constexpr QLatin1StringView kSRgbName(kVXColorProfileDisplayNameSRGB, sizeof(kVXColorProfileDisplayNameSRGB) - 1);

using ProfileHandle = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
using TransformHandle = std::unique_ptr<void, decltype(&cmsDeleteTransform)>;

/// Little CMS fills a profile handle lazily, so each use opens its own rather than sharing one between threads.
ProfileHandle openProfile(const QByteArray& inIccData)
{
    return {cmsOpenProfileFromMem(inIccData.constData(), cmsUInt32Number(inIccData.size())), cmsCloseProfile};
}

TransformHandle makeTransform(const QByteArray& inSource, cmsUInt32Number inSourceLayout, const QByteArray& inTarget,
                              cmsUInt32Number inTargetLayout, int inIntent, cmsUInt32Number inFlags)
{
    // Both profiles close on return, which is fine because a Little CMS transform does not need
    // them once it is made.
    const ProfileHandle source = openProfile(inSource);
    const ProfileHandle target = openProfile(inTarget);
    if (!source || !target)
        return {nullptr, cmsDeleteTransform};
    return {cmsCreateTransform(source.get(), inSourceLayout, target.get(), inTargetLayout, inIntent, inFlags),
            cmsDeleteTransform};
}

const QByteArray& sRgbData()
{
    static const QByteArray data = [] {
        const ProfileHandle profile(cmsCreate_sRGBProfile(), cmsCloseProfile);
        cmsUInt32Number size = 0;
        // Without a buffer this call only reports the size, which the second call then fills.
        cmsSaveProfileToMem(profile.get(), nullptr, &size);
        QByteArray bytes(size, Qt::Uninitialized);
        cmsSaveProfileToMem(profile.get(), bytes.data(), &size);
        return bytes;
    }();
    return data;
}

cmsUInt32Number layoutOf(const QImage& inPixels)
{
    // Qt stores a 64-bit pixel as four 16-bit channels in the order RGBA on any machine. A 32-bit
    // pixel is one number, 0xAARRGGBB, so its bytes lie as B, G, R, A on a little-endian machine
    // and as A, R, G, B on a big-endian one.
    if (inPixels.depth() == 64)
        return TYPE_RGBA_16;
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TYPE_BGRA_8 : TYPE_ARGB_8;
}

struct ScreenProfile
{
    QString path;
    /// Empty until the file has been read.
    QString name = {};
};

struct Registry
{
    // Runs while registry() is still making its instance, so nothing called from here may call
    // registry() again.
    Registry() { profiles.insert(kSRgbName, VXRef<__VXColorProfile>::adopt(VXColorProfileCreateFromData(sRgbData()))); }

    std::mutex lock;
    QHash<QString, VXRef<__VXColorProfile>> profiles;
    /// Held while a screen's file is read, and so taken before the other lock.
    std::mutex screensLock;
    // Keyed by QScreen::name().
    QHash<QString, ScreenProfile> screens;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

bool canConvert(const QByteArray& inSource, const QByteArray& inTarget)
{
    // Creating the transform fails when a profile is not RGB, since the layouts name RGB channels.
    // No pixels are run through it, so optimizing it would be wasted work.
    return bool(makeTransform(inSource, TYPE_RGB_8, inTarget, TYPE_RGB_8, INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE));
}

/// Registers the file's profile under its path.
VXErrorStatus loadScreenProfile(const QString& inPath)
{
    const auto profile = VXRef<__VXColorProfile>::adopt(VXColorProfileCreateFromDisk(inPath));
    // A camera's or a scanner's profile may only lead away from its device.
    if (profile && !canConvert(sRgbData(), profile->iccData))
        return logFileError(kVXErrorBadData, inPath, QStringLiteral("not a profile for a display"));
    // A profile that failed to load is null here, and registering refuses it, so the caller has
    // one status to test.
    return VXColorRegisterProfile(inPath, profile.get());
}

} // namespace

__VXColorProfile::__VXColorProfile(const QByteArray& inIccData)
    : iccData(inIccData)
{
}

__VXColorProfile* VXColorProfileCreateFromData(const QByteArray& inIccData)
{
    // Opening a profile reads only its header; building a transform shows whether the tables are sound and RGB.
    return canConvert(inIccData, sRgbData()) ? new __VXColorProfile(inIccData) : nullptr;
}

__VXColorProfile* VXColorProfileCreateFromDisk(const QString& inPath)
{
    QFile file(inPath);
    if (openForReading(file) != kVXSuccess)
        return nullptr;
    __VXColorProfile* profile = VXColorProfileCreateFromData(file.read(std::min(file.size(), kMaxProfileBytes)));
    if (!profile)
        logFileError(kVXErrorBadData, inPath, QStringLiteral("not an RGB colour profile"));
    return profile;
}

__VXColorProfile* VXColorProfileCreateDeviceNamed(const QString& inName)
{
    const std::scoped_lock lock(registry().lock);
    // The copy is taken under the lock, so another thread that replaces the entry cannot free the
    // profile first. An unknown name gives null.
    return registry().profiles.value(inName).detach();
}

void VXColorProfileRetain(__VXColorProfile* inProfile)
{
    if (inProfile)
        inProfile->AddRef();
}

void VXColorProfileRelease(__VXColorProfile* inProfile)
{
    if (inProfile)
        inProfile->Release();
}

VXErrorStatus VXColorRegisterProfile(const QString& inName, __VXColorProfile* inProfile)
{
    // The name of sRGB has to keep its meaning because VXColorProfileNameForScreen falls back on
    // it.
    if (!inProfile || inName.isEmpty() || inName == kSRgbName)
        return kVXErrorBadArgument;
    const std::scoped_lock lock(registry().lock);
    registry().profiles[inName].reset(inProfile);
    return kVXSuccess;
}

void VXColorSetScreenProfileFile(const QString& inScreenName, const QString& inPath)
{
    const std::scoped_lock lock(registry().screensLock);
    // Replaces the whole entry, which empties the name and so makes the next request read the
    // file.
    registry().screens.insert(inScreenName, {inPath});
}

QString VXColorProfileNameForScreen(const QScreen* inScreen)
{
    if (!inScreen)
        return kSRgbName;

    const std::scoped_lock lock(registry().screensLock);
    // An unknown screen gets an entry with no path here. The name is kept even when it is the
    // fallback, so a file that fails to load is not tried again until its path is set anew.
    auto& [path, name] = registry().screens[inScreen->name()];
    if (name.isEmpty())
        name = !path.isEmpty() && loadScreenProfile(path) == kVXSuccess ? path : kSRgbName;
    return name;
}

VXErrorStatus VXColorProfileConvertProfile2(const __VXColorProfile* inSourceProfile,
                                            const __VXColorProfile* inTargetProfile, const __VXImage* inSource,
                                            __VXImage* ioTarget, const _VXRect& inArea, int inIntent,
                                            bool inCompensateBlackPoint)
{
    // A null image has empty bounds, which contain no area, so this also refuses null images.
    if (!inSourceProfile || !inTargetProfile || inArea.isEmpty() || !VXImageGetBounds(inSource).contains(inArea)
        || !VXImageGetBounds(ioTarget).contains(inArea))
        return kVXErrorBadArgument;

    const QImage& source = inSource->pixels;
    QImage& target = ioTarget->pixels;
    // Alpha is copied as it is, and an opaque Qt format expects 0xFF in that byte. The other way
    // round works, as the filler of an opaque source makes the target opaque.
    if (source.hasAlphaChannel() && !target.hasAlphaChannel())
        return kVXErrorBadArgument;

    const cmsUInt32Number flags = cmsFLAGS_COPY_ALPHA | (inCompensateBlackPoint ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0);
    const TransformHandle transform = makeTransform(inSourceProfile->iccData, layoutOf(source),
                                                    inTargetProfile->iccData, layoutOf(target), inIntent, flags);
    if (!transform)
        return kVXErrorBadData;

    // Goes row by row because the area may be narrower than the image and rows may end in padding.
    for (int y = inArea.top(); y <= inArea.bottom(); ++y) {
        // The offset is in bytes: a left edge of 10 lies 10 * 8 = 80 bytes into a row of a 64-bit
        // image, and 40 into one of a 32-bit image. Taking a writable row also detaches pixels
        // shared with another QImage, which keeps its own.
        uchar* to = target.scanLine(y) + qsizetype(inArea.left()) * (target.depth() / 8);
        const uchar* from = source.constScanLine(y) + qsizetype(inArea.left()) * (source.depth() / 8);
        cmsDoTransform(transform.get(), from, to, inArea.width());
    }
    return kVXSuccess;
}
