#include <vxwidgets/browser/VeskBrowserIconTable.h>

#include <vxwidgets/theme/VXWidgetsImages.h>

namespace {

using enum BrowserIconCode;

struct Artwork
{
    BrowserIconCode code;
    const char* path;
};

constexpr Artwork kArtwork[] = {
    {PaintIn, ":/VXWidgets/BrowserPaintIn"},
    {PaintInList, ":/VXWidgets/BrowserPaintInListV"},
    {GradientIn, ":/VXWidgets/BrowserGradientIn"},
    {GradientInList, ":/VXWidgets/BrowserGradientInListV"},
    {DislikeOffDark, ":/VXWidgets/Browse/Badges/BrowseThumbDislikeOffDark.png"},
    {DislikeOffLight, ":/VXWidgets/Browse/Badges/BrowseThumbDislikeOffLight.png"},
    {DislikeOnDark, ":/VXWidgets/Browse/Badges/BrowseThumbDislikeOnDark.png"},
    {DislikeOnLight, ":/VXWidgets/Browse/Badges/BrowseThumbDislikeOnLight.png"},
    {LikeOffDark, ":/VXWidgets/Browse/Badges/BrowseThumbLikeOffDark.png"},
    {LikeOffLight, ":/VXWidgets/Browse/Badges/BrowseThumbLikeOffLight.png"},
    {LikeOnDark, ":/VXWidgets/Browse/Badges/BrowseThumbLikeOnDark.png"},
    {LikeOnLight, ":/VXWidgets/Browse/Badges/BrowseThumbLikeOnLight.png"},
    {LayeredPhoto, ":/VXWidgets/Browse/Badges/BrowseThumbLayeredPhotoBadgeLight.png"},
    {Rotate90CCWDark, ":/VXWidgets/Browse/Badges/BrowseThumbRotate90CCWDark.png"},
    {Rotate90CCWLight, ":/VXWidgets/Browse/Badges/BrowseThumbRotate90CCWLight.png"},
    {Rotate90CWDark, ":/VXWidgets/Browse/Badges/BrowseThumbRotate90CWDark.png"},
    {Rotate90CWLight, ":/VXWidgets/Browse/Badges/BrowseThumbRotate90CWLight.png"},
    {SmartPhoto, ":/VXWidgets/Browse/Badges/BrowseThumbSmartBadgeLight.png"},
    {StarOffDark, ":/VXWidgets/Browse/Badges/BrowseThumbStarOffDark.png"},
    {StarOffLight, ":/VXWidgets/Browse/Badges/BrowseThumbStarOffLight.png"},
    {StarOnDark, ":/VXWidgets/Browse/Badges/BrowseThumbStarOnDark.png"},
    {StarOnLight, ":/VXWidgets/Browse/Badges/BrowseThumbStarOnLight.png"},
    {UnlikeOffDark, ":/VXWidgets/Browse/Badges/BrowseThumbUnlikeOffDark.png"},
    {UnlikeOffLight, ":/VXWidgets/Browse/Badges/BrowseThumbUnlikeOffLight.png"},
    {UnlikeOnDark, ":/VXWidgets/Browse/Badges/BrowseThumbUnlikeOnDark.png"},
    {UnlikeOnLight, ":/VXWidgets/Browse/Badges/BrowseThumbUnlikeOnLight.png"},
    {Edited, ":/VXWidgets/Browse/Badges/BrowseThumbNDEBadgeLight.png"},
    {CheckMarkOn, ":/VXWidgets/Browse/Badges/BrowseThumbCheckMarkOnLight.png"},
    {CheckMarkOff, ":/VXWidgets/Browse/Badges/BrowseThumbCheckMarkOffLight.png"},
    {Version, ":/VXWidgets/Browse/Badges/BrowseThumbVersionBadgeLight.png"},
    {CloudProxy, ":/VXWidgets/Browse/Badges/BrowseProxyBadgeLight.png"},
    {RawAndJpeg, ":/VXWidgets/Browse/Badges/BrowseThumbGroupRawJpgBadgeLight.png"},
    {Video, ":/VXWidgets/Browse/Badges/BrowseThumbVideoBadgeLight.png"},
    {NoiseReduction, ":/VXWidgets/Browse/Badges/BrowseQuorvelBadgeLight.png"},
    {BaseExposureOff, ":/VXWidgets/Browse/Badges/BrowseHDRBaseExposureOff.png"},
    {BaseExposureOn, ":/VXWidgets/Browse/Badges/BrowseHDRBaseExposureOn.png"},
    {ForeignSettings, ":/VXWidgets/Browse/Badges/BrowseLrSettings.png"},
    {OriginalAvailable, ":/VXWidgets/Browse/Badges/BrowseOriginalBadgeLight.png"},
    {AlreadyImported, ":/VXWidgets/Browse/Badges/BrowseThumbAlreadyImportedLight.png"},
    {EmbeddedPreview, ":/VXWidgets/Browse/Badges/BrowseThumbEmbedBadge.png"},
};

QImage loadArtwork(const QString& inPath)
{
    // The loader finds a high-density twin only by the extension, which the overlays lack.
    const bool needsTwin = !inPath.endsWith(u".png") && VXWidgetsGetDevicePixelRatio() > 1;
    return VXWidgetsLoadImage(needsTwin ? inPath + QStringLiteral("@2x") : inPath);
}

} // namespace

void VeskBrowserIconTable::load()
{
    for (const auto& [code, path] : kArtwork)
        mImages.insert(code, loadArtwork(QString::fromLatin1(path)));
}

QImage VeskBrowserIconTable::image(BrowserIconCode inCode) const
{
    return mImages.value(mImages.contains(inCode) ? inCode : LikeOffLight);
}

BrowserIconCode VeskBrowserIconTable::lightVariant(BrowserIconCode inCode)
{
    switch (inCode) {
    case DislikeOffDark:
        return DislikeOffLight;
    case DislikeOnDark:
        return DislikeOnLight;
    case LikeOffDark:
        return LikeOffLight;
    case LikeOnDark:
        return LikeOnLight;
    case Rotate90CCWDark:
        return Rotate90CCWLight;
    case Rotate90CWDark:
        return Rotate90CWLight;
    case StarOffDark:
        return StarOffLight;
    case StarOnDark:
        return StarOnLight;
    case UnlikeOffDark:
        return UnlikeOffLight;
    case UnlikeOnDark:
        return UnlikeOnLight;
    default:
        return inCode;
    }
}
