/*
 * Turns a photo in memory into a core image whose scaling and colour conversion wait until a pixel
 * job asks for them. createImage() checks the request, settles the display profile and target
 * size, and wraps them with the photo in a ScaledPhoto, to which the returned image refers.
 * Rendering then scales, changes the pixel format and converts to the display profile, in that
 * order. The ScaledPhoto holds its own QImage, so a later setPhoto() does not reach it.
 */
#include <vxcore/render/VXCoreImageSource.h>

#include <vxcore/imaging/VXColorProfile.h>
#include <vxcore/render/VXCoreContext.h>

#include <cmath>
#include <vector>

namespace {

/// The photo scaled and converted when a job asks for its pixels.
class ScaledPhoto : public VXCoreImageProducer
{
public:
    ScaledPhoto(const QImage& inPhoto, const QSize& inSize, const VXCoreStackCreateImageParams& inParams,
                VXRef<__VXColorProfile> inProfile)
        : mPhoto(inPhoto)
        , mSize(inSize)
        , mParams(inParams)
        , mProfile(std::move(inProfile))
    {
    }

    QImage producePixels(VXCoreContext* inContext, VXGPUDeviceType inEngine) const override
    {
        // At full size the photo's data is shared, and copied only if a later step has to write to
        // it.
        QImage pixels;
        if (mSize == mPhoto.size())
            pixels = mPhoto;
        else if (sampled(inContext))
            pixels = sampleNearest(*inContext, inEngine);
        else
            pixels = mPhoto.scaled(mSize, Qt::IgnoreAspectRatio,
                                   mParams.fastScaling ? Qt::FastTransformation : Qt::SmoothTransformation);
        // Does nothing when the pixels have this format already. It comes before the profile
        // conversion, which therefore works at the requested depth.
        pixels.convertTo(format());
        if (mProfile)
            convertToDisplay(pixels);
        return pixels;
    }

    // Rows can be handed over straight from sampling only if no step follows it. An ARGB32 photo
    // without keepAlpha, for example, must still become RGB32, so it goes through the base class,
    // which finishes the whole image first.
    QImage producePixelsInBands(VXCoreContext* inContext, VXGPUDeviceType inEngine,
                                const RowsDone& inRowsDone) const override
    {
        // Sampled rows that need no conversion afterwards are final as soon as their band is done.
        if (mSize == mPhoto.size() || !sampled(inContext) || mPhoto.format() != format() || mProfile)
            return VXCoreImageProducer::producePixelsInBands(inContext, inEngine, inRowsDone);
        return sampleNearest(*inContext, inEngine, &inRowsDone);
    }

private:
    bool sampled(const VXCoreContext* inContext) const
    {
        // Sampling copies pixels as 32-bit QRgb values and needs a context for its threads;
        // otherwise Qt does the scaling.
        return mParams.fastScaling && inContext && mPhoto.depth() == 32;
    }

    QImage::Format format() const
    {
        return mParams.highBitDepth ? (mParams.keepAlpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64)
                                    : (mParams.keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }

    /// The pixel nearest the centre of each target pixel, in bands of rows on the context's threads: a large photo
    /// is read once, a few rows by each core.
    QImage sampleNearest(VXCoreContext& inContext, VXGPUDeviceType inEngine, const RowsDone* inRowsDone = nullptr) const
    {
        QImage pixels(mSize, mPhoto.format());
        // Source columns are the same for every row, so they are worked out once, as (x + 0.5) *
        // photo width / width rounded down. From 6000 to 1500 columns, x = 0 reads column 2 and x
        // = 1499 reads 5998. The result stays below the photo's width, and qint64 keeps the
        // products from overflowing.
        std::vector<int> columns(mSize.width());
        for (int x = 0; x < mSize.width(); ++x)
            columns[x] = int((2 * qint64(x) + 1) * mPhoto.width() / (2 * qint64(mSize.width())));
        // Reached once here: scanLine() detaches, and bumps the image's shared bookkeeping from every thread.
        uchar* const bits = pixels.bits();
        const qsizetype stride = pixels.bytesPerLine();
        const uchar* const photoBits = mPhoto.constBits();
        const qsizetype photoStride = mPhoto.bytesPerLine();
        // Bands write separate rows, so they need no lock. The lambda refers to locals of this
        // method, which relies on forEachBand() returning after the last band.
        inContext.forEachBand(mSize.height(), inEngine, [&](int inFirstRow, int inEndRow, int) {
            for (int y = inFirstRow; y < inEndRow; ++y) {
                const int sourceRow = int((2 * qint64(y) + 1) * mPhoto.height() / (2 * qint64(mSize.height())));
                const auto* source = reinterpret_cast<const QRgb*>(photoBits + sourceRow * photoStride);
                auto* target = reinterpret_cast<QRgb*>(bits + y * stride);
                for (int x = 0; x < mSize.width(); ++x)
                    target[x] = source[columns[x]];
            }
            if (inRowsDone)
                (*inRowsDone)(pixels, inFirstRow, inEndRow);
        });
        return pixels;
    }

    void convertToDisplay(QImage& ioPixels) const
    {
        const VXRef<__VXColorProfile> working = VXRef<__VXColorProfile>::adopt(
            VXColorProfileCreateDeviceNamed(QString::fromLatin1(kVXColorProfileDisplayNameSRGB)));
        // Takes its share of the pixels before ioPixels lets go of them; a reference left there
        // would make a write to the image copy them first.
        const auto image = makeRef<__VXImage>(ioPixels);
        // Converted in place: the image shares the pixels that are then handed back.
        ioPixels = QImage();
        VXColorProfileConvertProfile2(working.get(), mProfile.get(), image.get(), image.get(), image->pixels.rect());
        ioPixels = image->pixels;
    }

    const QImage mPhoto;
    const QSize mSize;
    const VXCoreStackCreateImageParams mParams;
    const VXRef<__VXColorProfile> mProfile;
};

} // namespace

VXCorePhotoImageSource::VXCorePhotoImageSource(const QImage& inPhoto)
    : mPhoto(inPhoto)
{
}

void VXCorePhotoImageSource::setPhoto(const QImage& inPhoto)
{
    mPhoto = inPhoto;
}

_VXRectF VXCorePhotoImageSource::bounds() const
{
    return VXRectFMake(0, 0, float(mPhoto.width()), float(mPhoto.height()));
}

VXErrorStatus VXCorePhotoImageSource::createImage(const VXCoreStackCreateImageParams& inParams, VXCoreImage*& outImage)
{
    outImage = nullptr;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(inParams.scale > 0.0f && inParams.scale <= 1.0f))
        return kVXErrorBadArgument;
    if (inParams.imageKey != QLatin1String("full_stack"))
        return kVXErrorNotFound;
    if (mPhoto.isNull())
        return kVXErrorMissingObject;

    // Stays null when no conversion is wanted or the name is sRGB, the photo's own space. An
    // unknown name fails here, before a job is queued.
    VXRef<__VXColorProfile> profile;
    const QString& profileName = inParams.displayProfileName();
    if (inParams.applyDisplayProfile() && !profileName.isEmpty()
        && profileName != QLatin1String(kVXColorProfileDisplayNameSRGB)) {
        profile = VXRef<__VXColorProfile>::adopt(VXColorProfileCreateDeviceNamed(profileName));
        if (!profile)
            return kVXErrorNotFound;
    }

    // Rounds to the nearest pixel but keeps at least one: 3000 x 4 at a scale of 0.1 gives 300 x
    // 1, as 0.4 rounds to 0.
    const QSize size(std::max(1, int(std::lround(mPhoto.width() * inParams.scale))),
                     std::max(1, int(std::lround(mPhoto.height() * inParams.scale))));
    const auto photo = makeRef<ScaledPhoto>(mPhoto, size, inParams, std::move(profile));
    outImage = new VXCoreImage(photo.get(), VXRectFMake(0, 0, float(size.width()), float(size.height())));
    return kVXSuccess;
}
