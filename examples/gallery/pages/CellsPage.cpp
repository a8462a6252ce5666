#include "Page.h"
#include "samples/SampleBrowser.h"

namespace {

using namespace Gallery;
using Style = VeskBrowserCellStyle;

QList<SampleItem> photos()
{
    return {
        {.name = "Iceland", .metadata{.colorName = "Green"}, .type = kExploreItemFolder},
        {.name = "IMG_2041.dng",
         .metadata{.rating = 4, .userFlag = BrowserItemUserFlagLike, .nonDestructiveSettings = 1}},
        {.name = "IMG_2042.dng",
         .metadata{.rating = 2, .label = "Blue", .versioned = true, .rawJpgGrouped = true},
         .isPortrait = true},
        {.name = "Harbour at dawn, second take.mov",
         .metadata{.video = true, .duration = "1:24"},
         .type = kExploreItemVideo},
        {.name = "IMG_2050.dng", .metadata{.rating = 3, .cullState = BrowserItemCullRejectStateKept}, .stack = "Dusk"},
        {.name = "IMG_2051.dng", .stack = "Dusk"},
        {.name = "IMG_2052.dng", .stack = "Dusk"},
        {.name = "IMG_2063.dng", .metadata{.stackPosition = 1}, .stack = "Ridge"},
        {.name = "IMG_2064.dng", .metadata{.rating = 5, .cloud = true}, .stack = "Ridge"},
        {.name = "IMG_2071.dng",
         .metadata{.userFlag = BrowserItemUserFlagDislike,
                   .cullState = BrowserItemCullRejectStateRejected,
                   .cullTraits = 3}},
        {.name = "Panorama.tif", .metadata{.rating = 5, .label = "Yellow", .layered = true}},
        {.name = "IMG_2088.jpg", .metadata{.noiseReductionNotPreviewed = true, .previewKind = 6}, .hasCheckBox = true},
    };
}

void labelsOnHover(VeskBrowserTheme& ioTheme)
{
    ioTheme.setSize(VeskBrowserTheme::Size::Small);
    ioTheme.setShowLeftLabel(VeskBrowserTheme::VisibleType::OnHover);
    ioTheme.setShowRightLabel(VeskBrowserTheme::VisibleType::OnHover);
    ioTheme.setShowBottomLabel(VeskBrowserTheme::VisibleType::OnHover);
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    const auto add = [sheet](const QString& inHeading, const SampleBrowser::Options& inOptions,
                             const QList<SampleItem>& inItems) {
        sheet->addSection(inHeading);
        sheet->addWide(new SampleBrowser(inOptions, inItems));
    };

    add("Rectangle cells", {.style = Style::Rectangle, .height = 360, .selected = {1, 10}}, photos());
    add("Square cells", {.style = Style::Square, .height = 360, .selected = {1, 10}}, photos());
    add("Square cells with small labels, on hover", {.style = Style::Square, .adjustTheme = labelsOnHover}, photos());
    add("Tiny cells", {.style = Style::Square, .columns = 10, .cellSize{90, 90}}, photos());
    add("Plain cells", {.mode = VKGVMode::Presets, .cellSize{180, 140}},
        {{"Landscape"}, {"Golden hour"}, {"Matte"}, {"Night"}, {"Haze and mist in the early morning"}});
    return sheet;
}

const Page kPage(Area::Browser, "Cells", createPage);

} // namespace
