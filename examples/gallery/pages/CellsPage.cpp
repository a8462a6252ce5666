/*
 * Fills two gallery pages with browsers that show the same kinds of sample items in different cell
 * styles. Functions such as photos and bracket build lists of SampleItem, and add puts each list
 * under a heading in a new SampleBrowser together with its options. Special cases enter through
 * hooks: makeItem chooses the model item for one entry, adjustTheme edits a browser's theme and
 * adornCell adds controls to its cells. Selections are positions in the list passed in, so the
 * order of the samples matters.
 */
#include "Page.h"
#include "samples/SampleBrowser.h"

#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/elements/BItemLikeControls.h>
#include <vxwidgets/cells/elements/VeskBrowserBackgroundBar.h>
#include <vxwidgets/cells/kinds/VeskListBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskSimilarGroupBrowserItem.h>

namespace {

using namespace Gallery;
using Style = VeskBrowserCellStyle;

// Sets its height in the constructor because makeItem names only a type and leaves no place for
// further settings.
struct SlimBanner : VeskBrowserModelItemBanner
{
    SlimBanner() { setPreferredHeight(26); }
};

// Enables three buttons of the group header and leaves the other elements as the base class sets
// them. The using enum brings the names into this constructor alone.
struct EditableGroup : VeskBrowserModelItemSimilarGroup
{
    EditableGroup()
    {
        using enum VeskSimilarGroupBrowserItem::Element;
        for (const int button : {NewSubfolderElement, DeleteMarkedElement, DeleteAllElement})
            setElementEnabled(button, true);
    }
};

// Callers depend on the positions. The folder is first so that mid(1) can drop it, and the
// selection {1, 10} means IMG_2041.dng and Panorama.tif; an entry inserted between them would move
// the second selection. Entries with the same stack name stand next to each other, three for Dusk
// and two for Ridge.
QList<SampleItem> photos()
{
    // Designated initialisers must follow the order in which the fields are declared, also inside
    // metadata. A field left out keeps its default.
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
         .metadata{
             .userFlag = BrowserItemUserFlagDislike, .cullState = BrowserItemCullRejectStateRejected, .cullTraits = 3}},
        {.name = "Panorama.tif", .metadata{.rating = 5, .label = "Yellow", .layered = true}},
        {.name = "IMG_2088.jpg", .metadata{.noiseReductionNotPreviewed = true, .previewKind = 6}, .hasCheckBox = true},
    };
}

QList<SampleItem> groups()
{
    return {
        {.name = "Saturday, 14 June", .type = kExploreItemNone, .makeItem = itemOf<SlimBanner>},
        {.name = "Group 1", .type = kExploreItemNone, .makeItem = itemOf<EditableGroup>},
        {.name = "IMG_3101.dng", .hasCheckBox = true},
        {.name = "IMG_3102.dng", .metadata{.checked = false}, .hasCheckBox = true},
        {.name = "IMG_3103.dng", .metadata{.checked = false}, .hasCheckBox = true},
    };
}

// One set of five shots serves several task styles: exposure runs from -2 to +2 while focus
// distance grows from 0.35 to 15.
QList<SampleItem> bracket()
{
    const auto shot = [](const QString& inName, const QString& inExposure, float inDistance) {
        return SampleItem{inName, {.exposureText = inExposure, .focusDistance = inDistance, .hasFocusDistance = true}};
    };
    QList<SampleItem> shots{shot("IMG_4201.dng", "-2", 0.35f), shot("IMG_4202.dng", "-1", 0.5f),
                            shot("IMG_4203.dng", "0", 1.2f), shot("IMG_4204.dng", "+1", 4),
                            shot("IMG_4205.dng", "+2", 15)};
    // These go by position: the first shot is unchecked and already imported, and the third, with
    // exposure 0, is the base of the bracket.
    shots[0].metadata.checked = false;
    shots[0].metadata.alreadyImported = true;
    shots[2].metadata.baseExposure = true;
    return shots;
}

QList<SampleItem> resizedPhotos()
{
    QList<SampleItem> items = photos().mid(1);
    for (SampleItem& item : items)
        item.metadata.pixelSize = item.isPortrait ? QSize(1280, 1920) : QSize(1920, 1280);
    return items;
}

// One category followed by four presets. The preset list on the page is five rows high to match,
// and its selection {2} is Matte.
QList<SampleItem> presets()
{
    const auto preset = itemOf<VeskBrowserModelItemPreset>;
    return {
        {.name = "Landscape", .type = kExploreItemFolder, .makeItem = itemOf<VeskBrowserModelItemPresetCategory>},
        {.name = "Golden hour", .makeItem = preset, .isFavorite = true},
        {.name = "Matte", .makeItem = preset},
        {.name = "Night", .makeItem = preset},
        {.name = "Haze and mist in the early morning", .makeItem = preset},
    };
}

/// Lays a like control over a cell. Icons are white and need a dark bar; glyphs take the theme's ink.
template <typename Control, bool kOnBar>
void addLikeControl(BrowserItem* ioCell)
{
    // The bar is compiled in only for the icon variants. It covers 6 to 29 vertically, so its
    // middle lies at 17.5, close to the line at 18 on which the control is centred below.
    if constexpr (kOnBar)
        (new VeskBrowserBackgroundBar(ioCell))->setGeometry(4, 6, 172, 23);

    auto* control = new Control(ioCell, ioCell);
    // Reads the flag afresh on each call. The size is adjusted before the position because the
    // position depends on the height: a control 20 high goes to y = 8 and ends at 28.
    const auto showFlag = [ioCell, control] {
        control->setState(ioCell->getMetadata().userFlag);
        control->adjustSize();
        control->setPos(QPoint(12, 18 - int(control->size().height() / 2)));
    };
    // Naming the control as context ends the connection when the control is destroyed, so the
    // callback can't reach a dead pointer to it.
    QObject::connect(ioCell, &BrowserItem::metadataModified, control, showFlag);
    // The signal reports later changes only, so the starting state has to be shown by hand.
    showFlag();
}

// The control types differ, but each addLikeControl instance has the same signature, so a plain
// function pointer can hold any of them and the table can be constexpr.
struct LikeSample
{
    const char* name;
    BrowserItemUserFlag flag;
    void (*addControl)(BrowserItem*);
};

// The row order links two functions: likedPhotos makes one item for each row, and
// addSampleLikeControl finds the row again from the item's position.
constexpr LikeSample kLikeSamples[] = {
    {"Three icons", BrowserItemUserFlagLike, addLikeControl<BItemUserFlagControl, true>},
    {"Two icons", BrowserItemUserFlagDislike, addLikeControl<BItemLikeDualControl, true>},
    {"One icon", BrowserItemUserFlagNone, addLikeControl<BItemLikeControl, true>},
    {"Two glyphs", BrowserItemUserFlagLike, addLikeControl<BItemLikeDualControl2, false>},
    {"One glyph", BrowserItemUserFlagNone, addLikeControl<BItemLikeControl2, false>},
};

QList<SampleItem> likedPhotos()
{
    QList<SampleItem> items;
    for (const LikeSample& sample : kLikeSamples)
        items.append({.name = sample.name, .metadata{.userFlag = sample.flag}});
    return items;
}

// Finds the table row whose position gives the cell's cache key, then adds that row's control. A
// cell with the key for position 2 gets the single icon; a cell that matches no row stays as it
// is. The index must advance on every pass, matched or not, which is why the increment sits in the
// condition.
void addSampleLikeControl(BrowserItem* ioCell)
{
    for (int index = 0; const LikeSample& sample : kLikeSamples) {
        if (ioCell->getCacheKey() == SampleLibrary::keyAt(index++))
            sample.addControl(ioCell);
    }
}

void labelsOnHover(VeskBrowserTheme& ioTheme)
{
    ioTheme.setSize(VeskBrowserTheme::Size::Small);
    ioTheme.setShowLeftLabel(VeskBrowserTheme::VisibleType::OnHover);
    ioTheme.setShowRightLabel(VeskBrowserTheme::VisibleType::OnHover);
    ioTheme.setShowBottomLabel(VeskBrowserTheme::VisibleType::OnHover);
}

// Each call creates its own browser, so selection and theme changes in one section do not carry
// over to another.
void add(Sheet* ioSheet, const QString& inHeading, const SampleBrowser::Options& inOptions,
         const QList<SampleItem>& inItems)
{
    ioSheet->addSection(inHeading);
    ioSheet->addWide(new SampleBrowser(inOptions, inItems));
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    add(sheet, "Rectangle cells", {.style = Style::Rectangle, .height = 360, .selected = {1, 10}}, photos());
    add(sheet, "Square cells", {.style = Style::Square, .height = 360, .selected = {1, 10}}, photos());
    add(sheet, "Square cells with small labels, on hover", {.style = Style::Square, .adjustTheme = labelsOnHover},
        photos());
    add(sheet, "Tiny cells", {.style = Style::Square, .columns = 10, .cellSize{90, 90}}, photos());
    add(sheet, "Banner and group header", {.height = 238}, groups());
    add(sheet, "Recent photos", {.style = Style::Recent}, photos().mid(1));
    add(sheet, "Plain cells", {.mode = VKGVMode::Presets, .cellSize{180, 140}}, presets());
    add(sheet, "Preset tiles; point at the selected one to fade it",
        {.style = Style::PresetTile, .mode = VKGVMode::Presets, .cellSize{180, 140}, .selected = {2}}, presets());
    // Five rows for the five items of presets(); adding an entry there means raising this factor
    // to keep them all in view.
    add(sheet, "Preset list",
        {.style = Style::PresetList,
         .mode = VKGVMode::Presets,
         .columns = 1,
         .cellSize{360, VeskListBrowserItem::listRowHeight()},
         .height = 5 * VeskListBrowserItem::listRowHeight(),
         .selected = {2}},
        presets());
    return sheet;
}

QWidget* createTaskPage()
{
    auto* sheet = new Sheet;
    add(sheet, "HDR bracket", {.style = Style::HdrBracket, .selected = {3}}, bracket());
    add(sheet, "Focus stack", {.style = Style::FocusStack}, bracket());
    add(sheet, "Import", {.style = Style::Import, .selected = {0}}, bracket());
    add(sheet, "Print", {.style = Style::Print}, bracket());
    // The selection counts from the shortened list, so {1} is IMG_2042.dng here, the portrait
    // photo, and not IMG_2041.dng as on the first page.
    add(sheet, "Film strip", {.style = Style::StandaloneFilmStrip, .selected = {1}}, photos().mid(1));
    add(sheet, "Film strip with sizes", {.style = Style::ResizeFilmstrip, .selected = {1}}, resizedPhotos());
    add(sheet, "Film strip without sizes", {.style = Style::ResizeFilmstripWithoutSizes, .selected = {1}},
        resizedPhotos());
    // The hook and the list belong together, since both follow kLikeSamples; another list would
    // put the controls on unrelated items.
    add(sheet, "Like controls and the background bar, for a host's own cells",
        {.style = Style::Recent, .adornCell = addSampleLikeControl}, likedPhotos());
    return sheet;
}

const Page kPage(Area::Browser, "Cells", createPage);
// Within one source file constants are initialised in the order written, so this page is
// constructed after the one above.
const Page kTaskPage(Area::Browser, "Cells for tasks", createTaskPage);

} // namespace
