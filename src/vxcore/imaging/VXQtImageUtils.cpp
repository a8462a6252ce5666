/*
 * Converts single colours by sending a one-pixel image through the profile conversion; the two
 * public functions share one helper and swap its source and target names.
 */
#include <vxcore/imaging/VXQtImageUtils.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/imaging/VXColorProfile.h>

#include <QGuiApplication>

namespace {

QString displayProfileName()
{
    return VXColorProfileNameForScreen(QGuiApplication::primaryScreen());
}

QColor converted(const QColor& inColor, const QString& inSourceName, const QString& inTargetName)
{
    // Equal names, as on a screen whose profile name is that of sRGB, need no image and no
    // profiles.
    if (!inColor.isValid() || inSourceName == inTargetName)
        return inColor;

    // Sixteen bits a channel round more finely than eight would.
    QImage pixel(1, 1, QImage::Format_RGBA64);
    pixel.setPixelColor(0, 0, inColor);
    const auto image = makeRef<__VXImage>(pixel);
    const auto source = VXRef<__VXColorProfile>::adopt(VXColorProfileCreateDeviceNamed(inSourceName));
    const auto target = VXRef<__VXColorProfile>::adopt(VXColorProfileCreateDeviceNamed(inTargetName));
    // The image is both source and destination, so the result replaces its pixel.
    const VXErrorStatus status =
        VXColorProfileConvertProfile2(source.get(), target.get(), image.get(), image.get(), pixel.rect());
    // A failed conversion falls back to the colour as it came in.
    return status == kVXSuccess ? image->pixels.pixelColor(0, 0) : inColor;
}

} // namespace

QColor VXQtImageUtils::displayColorFromWorkingColor(const QColor& inColor)
{
    return converted(inColor, QLatin1String(kVXColorProfileDisplayNameSRGB), displayProfileName());
}

QColor VXQtImageUtils::workingColorFromDisplayColor(const QColor& inColor)
{
    return converted(inColor, displayProfileName(), QLatin1String(kVXColorProfileDisplayNameSRGB));
}
