/*
 * Loads artwork as images, pixmaps and icons, and recolours it through its alpha. The loaders pass
 * their paths through pathForScreen(), which chooses the name of the high-density twin. Tinting
 * always ends in VXWidgetsGenerateColorPixmap(), whether the source is a loaded image or a pixmap
 * taken back out of an icon with storedPixmap().
 */
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <vxcore/platform/VXDpiUtils.h>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>

namespace {

constexpr int kHighDensityRatio = 2;
constexpr int kUseScreenRatio = -1;

QString pathForScreen(QString inPath)
{
    if (VXDpiUtils::canUseHighDpiImages())
        inPath.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
    return inPath;
}

void addTintedIfValid(QIcon& ioIcon, const QImage& inImage, const QColor& inColor, QIcon::Mode inMode)
{
    if (inColor.isValid())
        ioIcon.addPixmap(VXWidgetsGenerateColorPixmap(inImage, inColor), inMode);
}

/// Asks at ratio 1, or a dense screen would answer every size with the next larger image.
QPixmap storedPixmap(const QIcon& inIcon, const QSize& inPixelSize)
{
    return inIcon.pixmap(inPixelSize, 1.0);
}

} // namespace

QImage VXWidgetsLoadImage(const QString& inPath)
{
    const QString preferred = pathForScreen(inPath);
    return QImage(preferred != inPath && QFile::exists(preferred) ? preferred : inPath);
}

QPixmap VXWidgetsLoadPixmap(const QString& inPath)
{
    // The caching is QPixmap's own: loading by file name goes through QPixmapCache, which QImage
    // does not use.
    return QPixmap(pathForScreen(inPath));
}

QIcon VXWidgetsLoadIcon(const QString& inPath)
{
    return QIcon(QPixmap::fromImage(VXWidgetsLoadImage(inPath)));
}

QIcon VXWidgetsLoadIcon(const QString& inOffPath, const QString& inOnPath)
{
    const QPixmap off = QPixmap::fromImage(VXWidgetsLoadImage(inOffPath));
    QIcon icon(off);
    icon.addPixmap(QPixmap::fromImage(VXWidgetsLoadImage(inOnPath)), QIcon::Normal, QIcon::On);
    // Without pixmaps of its own, the disabled mode would be derived from the normal ones, so a
    // checked button would show a greyed on image.
    icon.addPixmap(off, QIcon::Disabled, QIcon::Off);
    icon.addPixmap(off, QIcon::Disabled, QIcon::On);
    return icon;
}

QIcon VXWidgetsLoadIcon(const QString& inPath, const QColor& inNormal, const QColor& inSelected,
                        const QColor& inDisabled)
{
    const QImage image = VXWidgetsLoadImage(inPath);
    QIcon icon(VXWidgetsGenerateColorPixmap(image, inNormal));
    addTintedIfValid(icon, image, inSelected, QIcon::Selected);
    addTintedIfValid(icon, image, inDisabled, QIcon::Disabled);
    return icon;
}

QIcon VXWidgetsLoadIcon(const QString& inPath, const QColor& inNormal, const QColor& inSelected)
{
    // A default QColor is invalid, so addTintedIfValid() adds nothing for the disabled mode.
    return VXWidgetsLoadIcon(inPath, inNormal, inSelected, QColor());
}

QIcon VXWidgetsLoadSelectableIcon(const QString& inPath, const QColor& inSelected)
{
    QIcon icon(VXWidgetsLoadPixmap(inPath));
    addTintedIfValid(icon, VXWidgetsLoadImage(inPath), inSelected, QIcon::Selected);
    return icon;
}

QPixmap VXWidgetsGenerateColorPixmap(const QImage& inImage, const QColor& inColor)
{
    if (inImage.isNull())
        return {};

    // QPainter can't paint on indexed images, and the composition below needs an alpha channel to
    // read.
    QImage tinted = inImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // At ratio 1 a painter unit is one image pixel, so tinted.rect() is exactly the area to fill.
    tinted.setDevicePixelRatio(1.0);
    {
        QPainter painter(&tinted);
        // SourceIn replaces the colour and multiplies the alphas: opaque red over a pixel of alpha
        // 128 leaves red at alpha 128, and transparent pixels stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(tinted.rect(), inColor);
    }
    tinted.setDevicePixelRatio(inImage.devicePixelRatio());
    return QPixmap::fromImage(std::move(tinted));
}

QIcon VXWidgetsGenerateColorIcon(const QIcon& inIcon, const QColor& inColor)
{
    QIcon tinted;
    // Both availableSizes() and pixmap() default to the normal mode and off state, which is why
    // the others are dropped.
    for (const QSize& size : inIcon.availableSizes())
        tinted.addPixmap(VXWidgetsGenerateColorPixmap(storedPixmap(inIcon, size).toImage(), inColor));
    return tinted;
}

void VXWidgetsGenerateIconSelectedPixmaps(QIcon& ioIcon)
{
    // The list of sizes is a copy taken before the loop, so adding to the icon does not disturb
    // the iteration.
    for (const QSize& size : ioIcon.availableSizes())
        ioIcon.addPixmap(storedPixmap(ioIcon, size), QIcon::Selected);
}

int VXWidgetsGetDevicePixelRatio()
{
    // This follows the files rather than the screen: while the twins are in use, the answer is 2
    // even at a screen ratio of 3.
    return VXDpiUtils::canUseHighDpiImages() ? kHighDensityRatio : VXDpiUtils::devicePixelRatio();
}

float VXWidgetsGetDevicePixelRatioF()
{
    return VXDpiUtils::devicePixelRatioF();
}

QImage VXWidgetsGetAppIconAsImage(int inSize, int inRatio)
{
    const float ratio = inRatio == kUseScreenRatio ? VXDpiUtils::devicePixelRatioF() : float(inRatio);
    // The side in device pixels, with any fraction cut off: 48 at ratio 1.5 gives 72, and 33 at
    // 1.25 gives 41.
    const int side = int(float(inSize) * ratio);
    QImage image = storedPixmap(QGuiApplication::windowIcon(), QSize(side, side)).toImage();
    if (image.isNull())
        return {};

    // An icon never grows by itself, and callers lay out for the size they asked for.
    image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Set last, because scaled() counts device pixels. From here on the 72 pixels of the example
    // measure 48 logical ones.
    image.setDevicePixelRatio(ratio);
    return image;
}
