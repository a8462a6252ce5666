/*
 * Supplies the photo grid's theme and the cell fonts, and stores themes as presets in the shared
 * preset service. saveTheme() serializes a theme into a preset and files it in the category that
 * getThemeCategoryCopy() finds or creates. getThemeCopy() goes the other way and takes the uuid
 * and the name from the preset, since the JSON holds neither. New objects stay in a VXRef until
 * detach() hands them over, so an early return releases them.
 */
#include <vxwidgets/cells/theme/VeskBrowserThemeFactory.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/presets/VXNDService.h>
#include <vxwidgets/theme/VeskFont.h>

namespace {

constexpr int kLargeGlyphSize = 12;
constexpr int kSmallGlyphSize = 10;

struct CategoryID
{
    QLatin1String type;
    const char* pluginID;
};

// New categories get this type, and each saved theme carries this plugin ID, even one that is
// filed under kExportStyles.
constexpr CategoryID kThumbViewStyles{QLatin1String("thumbview_style"), "thumb.view.styles"};
/// Where a host keeps this category, themes are filed in it.
constexpr CategoryID kExportStyles{QLatin1String("export_style"), "export.styles"};

// The service comes with a reference, which adopt() takes over; in a chained call it is given back
// at the end of the statement.
VXRef<VXNDService> presetService()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

void describe(VXNDRecord& outRecord, const QString& inName)
{
    outRecord.setUsage(kVXNDUsageStyle);
    outRecord.setName(inName);
    outRecord.setPluginID({kThumbViewStyles.pluginID});
}

} // namespace

VeskBrowserTheme* VeskBrowserThemeFactory::createTheme(const QString&)
{
    auto* theme = new VeskBrowserTheme;
    theme->setTargetView(VeskBrowserTheme::kBrowseGridTargetView);
    theme->setImplementation(VeskBrowserCellStyle::Rectangle);
    theme->setShowLeftLabel(VeskBrowserTheme::VisibleType::Always);
    theme->setShowRightLabel(VeskBrowserTheme::VisibleType::Always);
    return theme;
}

QFont VeskBrowserThemeFactory::getFont(VeskBrowserTheme::Size inSize, bool inGlyph)
{
    switch (inSize) {
    case VeskBrowserTheme::Size::Large:
        return inGlyph ? VeskFont::glyphFont(kLargeGlyphSize) : VeskFont::largeFont();
    case VeskBrowserTheme::Size::Small:
        return inGlyph ? VeskFont::glyphFont(kSmallGlyphSize) : VeskFont::mainFont();
    }
    // Reached when the size has no enumerator, which can happen because fromJson() casts stored
    // numbers unchecked.
    return {};
}

VXErrorStatus VeskBrowserThemeFactory::getThemeCategoryCopy(VXNDPresetCategory*& outCategory)
{
    outCategory = nullptr;
    const auto service = presetService();
    // Success with a null category means that this one does not exist, and the next is tried. An
    // error ends the search at once, so that a failed lookup does not lead to creating a second
    // category.
    for (const CategoryID& id : {kExportStyles, kThumbViewStyles}) {
        const VXErrorStatus status = service->getCategoryCopy(kVXNDUsageStyle, id.type, id.pluginID, outCategory);
        if (status != kVXSuccess || outCategory)
            return logIfError(status);
    }

    auto category = makeRef<VXNDPresetCategory>();
    describe(*category, QStringLiteral("Thumb View Style"));
    category->setType(kThumbViewStyles.type);
    category->setVisibleToUser(false);
    if (const VXErrorStatus status = service->saveCategory(category.get(), {}))
        return logIfError(status);

    // Handed out only after the save has succeeded, so the caller does not get a category that the
    // service failed to store.
    outCategory = category.detach();
    return kVXSuccess;
}

VXErrorStatus VeskBrowserThemeFactory::getThemeCopy(const std::string& inUuid, VeskBrowserTheme*& outTheme)
{
    outTheme = nullptr;
    if (inUuid.empty())
        return logIfError(kVXErrorBadArgument);

    VXRef<VXNDPresetWrapper> preset;
    // The condition also holds for a successful lookup that found nothing; the status returned is
    // then kVXSuccess and outTheme stays null.
    if (const VXErrorStatus status = presetService()->getPresetCopy(inUuid, *preset.out()); status || !preset)
        return logIfError(status);

    auto theme = makeRef<VeskBrowserTheme>();
    if (const VXErrorStatus status = theme->deserialize(preset->data()))
        return logIfError(status);

    // With the uuid set, a later saveTheme() writes to the same preset.
    theme->setGuid(inUuid);
    theme->setName(preset->name());
    outTheme = theme.detach();
    return kVXSuccess;
}

VXErrorStatus VeskBrowserThemeFactory::saveTheme(VeskBrowserTheme* ioTheme, std::string& outUuid)
{
    if (!ioTheme)
        return logIfError(kVXErrorBadArgument);

    VXRef<VXNDPresetCategory> category;
    if (const VXErrorStatus status = getThemeCategoryCopy(*category.out()))
        return status;

    const auto preset = makeRef<VXNDPresetWrapper>();
    describe(*preset, ioTheme->name());
    preset->setFactory(false);
    preset->setVisibleToUser(true);
    // A theme fresh from createTheme() has no uuid; the preset's own is then read back below.
    if (!ioTheme->guid().empty())
        preset->setUUID(ioTheme->guid());
    preset->setData(VXSharedPtrC<CFDataRef>::adopt(ioTheme->serialize()).get(), true);
    preset->addCategoryMembership(category->uuid());

    const QString caller = QStringLiteral("VeskBrowserThemeFactory::saveTheme");
    if (const VXErrorStatus status = presetService()->savePreset(preset.get(), true, caller))
        return logIfError(status);

    // A failed save has returned by now, leaving the theme's uuid and outUuid as they were.
    outUuid = preset->uuid();
    ioTheme->setGuid(outUuid);
    return kVXSuccess;
}
