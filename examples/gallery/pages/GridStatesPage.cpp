/*
 * Puts browser grids into states that are usually passing or need a drag: empty with a message,
 * covered by a message, and marked as drop targets. The helpers make browsers from a fixed list of
 * samples, and createPage sets the state of each through its view or its controller before it goes
 * onto the sheet. Nothing here reacts to input afterwards.
 */
#include "Page.h"
#include "samples/SampleBrowser.h"

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/BrowserItem.h>

namespace {

using namespace Gallery;
using Style = VeskBrowserCellStyle;

QList<SampleItem> items()
{
    return {{.name = "Iceland", .type = kExploreItemFolder},
            {.name = "IMG_2041.dng"},
            {.name = "IMG_2042.dng", .isPortrait = true},
            {.name = "IMG_2043.dng"},
            {.name = "IMG_2044.dng"}};
}

SampleBrowser* smallBrowser(const QList<SampleItem>& inItems = {})
{
    return new SampleBrowser({.style = Style::Square, .columns = 2, .cellSize{140, 140}}, inItems);
}

/// Shows at once what a drag shows on one cell at a time.
SampleBrowser* dropMarkers(Style inStyle)
{
    using enum BrowserItemInsertHoverType;
    auto* browser = new SampleBrowser({.style = inStyle}, items());
    // The numbers are places in items(), so that list needs at least four entries for index 3 to
    // name a cell.
    for (const auto& [index, marker] : {std::pair(0, Onto), {2, Before}, {3, After}})
        browser->controller().getBrowserItemByID(SampleLibrary::keyAt(index))->setDragHovering(marker, true);
    return browser;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;

    sheet->addSection("An empty grid says why");
    sheet->addColumns(
        {{"After a search",
          outlined(with(smallBrowser(), [](auto* inView) { inView->setShowNoSearchResultMessage(true); }))},
         {"Without a selection",
          outlined(with(smallBrowser(), [](auto* inView) { inView->setShowNoSelectionMessage(true); }))},
         {"The model's own words", outlined(with(smallBrowser(), [](auto* inView) {
              inView->setMessage("The drive Photos is not connected.");
          }))}});

    sheet->addSection("A message covers the cells");
    // This browser has items, unlike the three above, and its message goes through the controller
    // instead of the view.
    sheet->addColumns({{"While the model works", outlined(with(smallBrowser(items()), [](auto* inView) {
                            inView->controller().setMessage("Sorting…");
                        }))}});

    sheet->addSection("Drop markers: onto, before and after");
    sheet->addWide(dropMarkers(Style::Rectangle));
    sheet->addWide(dropMarkers(Style::Square));
    return sheet;
}

// Passes createPage itself without calling it.
const Page kPage(Area::Browser, "Grid states", createPage);

} // namespace
