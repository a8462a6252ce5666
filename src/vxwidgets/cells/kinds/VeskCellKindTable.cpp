/*
 * Finds the kind of cell for given circumstances. find() first reduces the model item, mode,
 * preset flag and explore type to one Subject, then scans a fixed table for the first row that
 * fits both subject and style. A row carries the kind's meta-object and a function that creates
 * it, so callers can compare and build kinds without knowing their classes.
 */
#include <vxwidgets/cells/kinds/VeskCellKindTable_p.h>

#include <vxwidgets/browser/model/VeskBrowserModelItem.h>
#include <vxwidgets/cells/kinds/VeskBannerBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskFocusStackBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskHdrBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskImportBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskKVRBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskListBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskPresetBrowserItem2.h>
#include <vxwidgets/cells/kinds/VeskPrintBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskRecentBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskRectBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskResizeFilmstripBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskSimilarGroupBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskSquareFolderBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskSquarePhotoBrowserItem.h>
#include <vxwidgets/cells/kinds/VeskStandaloneFilmStripBrowserItem.h>

#include <algorithm>

namespace VeskCellKindTable {
namespace {

template <typename Kind>
Row row(Subject inSubject, std::optional<VeskBrowserCellStyle> inStyle = {})
{
    // The lambda captures nothing, so it converts to the plain function pointer that Row::create
    // holds.
    const auto create = [](BrowserItem* inCell, [[maybe_unused]] VeskBrowserTheme* inTheme,
                           QGraphicsLinearLayout* inLayout) -> IBrowserItemImpl* {
        // Kinds differ in their constructors: some take the cell and the layout, others want the
        // theme in between. The branch that doesn't apply is discarded at compile time, so a kind
        // needs only one of the two.
        if constexpr (std::is_constructible_v<Kind, BrowserItem*, QGraphicsLinearLayout*>)
            return new Kind(inCell, inLayout);
        else
            return new Kind(inCell, inTheme, inLayout);
    };
    return {inSubject, inStyle, &Kind::staticMetaObject, create};
}

/// The first row that matches wins.
const std::vector<Row>& rows()
{
    using Style = VeskBrowserCellStyle;
    // A row without a style matches any style, so VeskRectBrowserItem has to stay below the other
    // Photo rows; above them it would take their photos. Preset has no such fallback, so a preset
    // in a style other than the two listed finds nothing.
    static const std::vector<Row> sRows{
        row<VeskBannerBrowserItem>(Subject::Banner),
        row<VeskSimilarGroupBrowserItem>(Subject::SimilarGroup),
        row<VeskSquareFolderBrowserItem>(Subject::Folder),

        row<VeskSquarePhotoBrowserItem>(Subject::Photo, Style::Square),
        row<VeskHdrBrowserItem>(Subject::Photo, Style::HdrBracket),
        row<VeskFocusStackBrowserItem>(Subject::Photo, Style::FocusStack),
        row<VeskImportBrowserItem>(Subject::Photo, Style::Import),
        row<VeskPrintBrowserItem>(Subject::Photo, Style::Print),
        row<VeskRecentBrowserItem>(Subject::Photo, Style::Recent),
        row<VeskStandaloneFilmStripBrowserItem>(Subject::Photo, Style::StandaloneFilmStrip),
        row<VeskResizeFilmstripBrowserItem>(Subject::Photo, Style::ResizeFilmstrip),
        row<VeskResizeFilmstripBrowserItem>(Subject::Photo, Style::ResizeFilmstripWithoutSizes),
        row<VeskRectBrowserItem>(Subject::Photo),

        row<VeskPresetBrowserItem2>(Subject::Preset, Style::PresetTile),
        row<VeskListBrowserItem>(Subject::Preset, Style::PresetList),
        row<VeskKVRBrowserItem>(Subject::PlainItem),
    };
    return sRows;
}

Subject subjectInPhotoGrid(ExploreItemType inType)
{
    switch (inType) {
    case kExploreItemFolder:
    case kExploreItemAlbum:
    case kExploreItemSmartAlbum:
        return Subject::Folder;
    case kExploreItemPhoto:
    case kExploreItemVersion:
    case kExploreItemVideo:
    case kExploreItemStack:
        return Subject::Photo;
    // No row has this subject, so find() returns null for the remaining types.
    default:
        return Subject::Nothing;
    }
}

Subject subjectOf(const VeskBrowserModelItem* inItem, VKGVMode inMode, bool inPresetMode, ExploreItemType inType)
{
    // Headers are recognised before the mode is looked at, so they look the same in all modes.
    // Without an item, the mode and type decide alone.
    if (inItem && inItem->type() == VeskBrowserModelItemType::Banner)
        return Subject::Banner;
    if (inItem && inItem->type() == VeskBrowserModelItemType::SimilarGroup)
        return Subject::SimilarGroup;

    switch (inMode) {
    case VKGVMode::Photos:
        return subjectInPhotoGrid(inType);
    case VKGVMode::Plain:
    case VKGVMode::QuickView:
    case VKGVMode::Presets:
        // The flag decides here, not the mode: VKGVMode::Presets without it still gives a plain
        // item. In a photo grid the flag has no effect.
        return inPresetMode ? Subject::Preset : Subject::PlainItem;
    }
    return Subject::Nothing;
}

} // namespace

const Row* find(const VeskBrowserModelItem* inItem, VKGVMode inMode, bool inPresetMode, VeskBrowserCellStyle inStyle,
                ExploreItemType inType)
{
    const Subject subject = subjectOf(inItem, inMode, inPresetMode, inType);
    // For a row without a style, value_or() compares inStyle with itself, which is always true.
    // For a video in a photo grid with Style::Print, the subject is Photo, the rows for Square to
    // Import fail on style, and the Print row is taken.
    const auto found = std::ranges::find_if(
        rows(), [&](const Row& inRow) { return inRow.subject == subject && inRow.style.value_or(inStyle) == inStyle; });
    // The pointer leads into the static table, so the caller must not delete it.
    return found == rows().end() ? nullptr : &*found;
}

} // namespace VeskCellKindTable
