/*
 * Completes the result of an opened photo, and renders previews from pixels in hand.
 * finishOpened() adds a document and outputs to a result that already has its image. render() runs
 * the whole way itself: it takes the starting pixels, shrinks them, tints them once for the preset
 * and once for the photo settings, converts them to the display profile and packs the result. The
 * tint comes from tintOf(), which derives a colour from the bytes of the settings, so equal
 * settings look equal.
 */
#include <vxcore/previews/VXPreviewRender_p.h>

#include <vxcore/base/VXLog.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace {

/// How much of the tint a render lays over the pixels.
constexpr qreal kTintStrength = 0.4;

QSize uprightSize(const QString& inPath)
{
    QImageReader reader(inPath);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // size() reports the stored size, before any turn. A photo stored as 4000 x 3000 with a
    // quarter turn gives 3000 x 4000. The 270 degree turn contains this bit too, so one test
    // covers both.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return size;
}

VXRef<__VXImage> imageOf(const QImage& inPixels)
{
    return inPixels.isNull() ? nullptr : makeRef<__VXImage>(inPixels);
}

// Needs a base image or raw data in the request. Raw bytes that cannot be decoded give a null
// image, which render() reports as kVXErrorBadData.
QImage startingPixels(const VXPreviewSvcParams& inRequest)
{
    if (inRequest.baseImage)
        return inRequest.baseImage->pixels;
    QBuffer bytes;
    bytes.setData(inRequest.rawData->bytes);
    QImageReader reader(&bytes);
    reader.setAutoTransform(true);
    return reader.read();
}

void applyTint(QImage& ioPixels, const QColor& inTint)
{
    QPainter painter(&ioPixels);
    painter.setOpacity(kTintStrength);
    // Keeps the alpha of the picture, so transparent parts stay transparent. On an opaque pixel a
    // channel of 100 under a tint of 200 becomes 0.6 * 100 + 0.4 * 200 = 140.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(ioPixels.rect(), inTint);
}

} // namespace

void VXPreviewRender::finishOpened(VXPreviewResult& ioResult)
{
    const VXPreviewSvcParams& request = ioResult.request;
    // A job-done callback can ask for the document, so one is made for it even when the request
    // does not keep it.
    if (!ioResult.success() || !(request.keepDocument || request.jobDoneCallback))
        return;

    auto doc = makeRef<__VXDoc>();
    doc->path = request.path;
    doc->intermediatePreview = imageOf(ioResult.image);
    doc->colorProfile = VXRef<__VXColorProfile>::adopt(VXColorProfileCreateDeviceNamed(request.displayProfile));
    if (!doc->colorProfile)
        doc->colorProfile =
            VXRef<__VXColorProfile>::adopt(VXColorProfileCreateDeviceNamed(kVXColorProfileDisplayNameSRGB));
    doc->metaData = makeRef<__VXMetaData>();
    // The photo's own size, read from the file, not that of the smaller preview.
    doc->metaData->dimensions = uprightSize(request.path.text());
    doc->metaData->orientation = request.orientation;
    doc->bounds = _VXRect(QPoint(), doc->metaData->dimensions);
    if (request.isRaw) {
        QFile file(request.path.text());
        // A raw file that cannot be opened leaves rawData null, and the result still counts as a
        // success.
        if (file.open(QIODevice::ReadOnly)) {
            doc->rawData = makeRef<__VXDocRawData>();
            doc->rawData->bytes = file.readAll();
        }
    }
    ioResult.doc = std::move(doc);
    // The local doc is empty after the move, hence the access through the result.
    if (request.attachOutputs && ioResult.doc->intermediatePreview)
        ioResult.outputs.push_back({ioResult.doc->intermediatePreview, {QStringLiteral("preview")}});
}

VXPreviewResult VXPreviewRender::render(const VXPreviewSvcParams& inRequest)
{
    VXPreviewResult result{.request = inRequest};
    // Set before anything can fail, so a failed render is tagged as a render too.
    result.resultTag = kVXPreviewTagRendered;
    QImage pixels = startingPixels(inRequest);
    if (pixels.isNull()) {
        result.status = logIfError(kVXErrorBadData);
        return result;
    }

    const QSize bounds = inRequest.targetSize.isEmpty()
                             ? QSize(kVXPreviewDefaultRenderSize, kVXPreviewDefaultRenderSize)
                             : inRequest.targetSize;
    // Only ever shrinks: 1600 x 1200 within 320 x 320 becomes 320 x 240, while 200 x 100 stays as
    // it is.
    if (pixels.width() > bounds.width() || pixels.height() > bounds.height())
        pixels = pixels.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // QPainter cannot paint on every image format, indexed ones for example, so the pixels get one
    // that applyTint() can use.
    pixels = pixels.convertToFormat(pixels.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);

    QStringList applied;
    // The order matters, for the later tint covers the earlier one in part. The names are
    // collected in the same order for the outputs.
    for (const auto& [settings, name] : {std::pair(inRequest.preset.get(), QStringLiteral("preset")),
                                         std::pair(inRequest.photoSettings.get(), QStringLiteral("settings"))}) {
        if (settings) {
            applyTint(pixels, tintOf(*settings));
            applied.append(name);
        }
    }

    const VXRef<__VXColorProfile> display =
        VXRef<__VXColorProfile>::adopt(VXColorProfileCreateDeviceNamed(inRequest.effectiveDisplayProfile()));
    VXRef<__VXImage> image = makeRef<__VXImage>(pixels);
    // Converts in place, and only between two profiles that are different objects. After a failure
    // the result's image stays null, because it is set further down.
    if (inRequest.colorProfile && display && inRequest.colorProfile != display.get()) {
        if (const VXErrorStatus status = VXColorProfileConvertProfile2(inRequest.colorProfile.get(), display.get(),
                                                                       image.get(), image.get(), image->pixels.rect());
            status != kVXSuccess) {
            result.status = logIfError(status);
            return result;
        }
    }

    result.image = image->pixels;
    if (inRequest.keepDocument || inRequest.jobDoneCallback) {
        auto doc = makeRef<__VXDoc>();
        doc->intermediatePreview = image;
        doc->colorProfile = display ? display : inRequest.colorProfile;
        doc->metaData = makeRef<__VXMetaData>();
        // The size comes from the bounds given by the caller, since the pixels in hand may be a
        // reduced copy.
        doc->metaData->dimensions = inRequest.documentBounds.size();
        doc->metaData->orientation = inRequest.orientation;
        doc->bounds = inRequest.documentBounds;
        doc->rawData = inRequest.rawData;
        result.doc = std::move(doc);
    }
    if (inRequest.attachOutputs) {
        // With both kinds of settings the list reads "preview", "preset", "settings".
        applied.prepend(QStringLiteral("preview"));
        result.outputs.push_back({image, applied});
    }
    return result;
}

// Settings without data are told apart by their uuid instead.
QColor VXPreviewRender::tintOf(const VXNDPresetWrapper& inSettings)
{
    const QByteArrayView data =
        inSettings.data() ? QByteArrayView(CFDataGetBytePtr(inSettings.data()), CFDataGetLength(inSettings.data()))
                          : QByteArrayView(inSettings.uuid().data(), qsizetype(inSettings.uuid().size()));
    // Qt seeds its own hashes anew in every process, which would give a preset another tint at each launch, and let
    // two presets look alike in one launch only. A digest of the bytes is the same everywhere, and spreads
    // neighbouring data round the colour wheel, so that two presets rarely look alike.
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    // A fixed byte order gives the same number on every machine: 00 00 03 E8 is 1000 everywhere.
    const quint32 hash = qFromBigEndian<quint32>(digest.constData());
    // Only the hue varies: 1000 % 360 gives 280. The fixed saturation and brightness keep every
    // tint away from grey and black, where it would hardly show.
    return QColor::fromHsv(int(hash % 360), 200, 230);
}
