/*
 * Times three ways of redrawing a grid of decorated photo cells: a plain repaint, a jump between
 * the two ends and a scroll in small steps. Each benchmark builds its Screenful before the timed
 * loop, so theme, cell style, metadata delegate and the first round of events stay out of the
 * measurement. Ornaments derives the decorations from the photo's number alone, so they are the
 * same in each run.
 */
#include "Targets.h"

#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QCoreApplication>

namespace {

/// A library in which some photos are rated, liked, labelled, edited, stacked or culled.
class Ornaments : public VeskBrowserMetadataDelegate
{
public:
    VXErrorStatus fillMetadata(const VXExploreKey& inKey, BItemMetadataParams& outMetadata) override
    {
        const int number = Test::SyntheticBrowserModel::photoNumber(inKey);
        // Divisors without a common factor mix the decorations differently from photo to photo.
        // Photo 21 gets the rating 2 (21 % 3 is 0, 21 % 5 is 1) and the label, but no like.
        outMetadata.rating = number % 3 ? 0 : 1 + number % 5;
        outMetadata.userFlag = number % 5 ? BrowserItemUserFlagNone : BrowserItemUserFlagLike;
        outMetadata.label = number % 7 ? "" : "Green";
        outMetadata.nonDestructiveSettings = number % 2;
        outMetadata.stackCount = number % 11 ? BItemMetadataParams::kNotSet : 4;
        outMetadata.stackFilled = true;
        outMetadata.cullState = number % 3 == 1 ? BrowserItemCullRejectStateKept : BrowserItemCullRejectStateNone;
        outMetadata.cullTraits = number % 13 ? 0 : BrowserItemCullTraitOutOfFocus;
        return kVXSuccess;
    }
    void attach(VeskBrowserController*) override {}
    void detach(VeskBrowserController*) override {}
};

/// Some fifty cells of the default style.
struct Screenful : Test::Browser<>
{
    Screenful()
        : Browser({.photos = 160, .columns = 8, .size = {1620, 1000}})
    {
        Test::applyTheme();
        controller.setCellStyle(VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme()).get());
        controller.setMetadataDelegate(makeRef<Ornaments>().get());
        show();
        QCoreApplication::processEvents();
    }
};

void paintCells(benchmark::State& ioState)
{
    Screenful browser;
    // repaint() paints before it returns, so this loop needs no turn of the event loop.
    for (auto _ : ioState)
        browser.view.viewport()->repaint();
}
BENCHMARK(paintCells)->Unit(benchmark::kMillisecond);

/// Jumps so far that every cell turns to another photo.
void recycleCells(benchmark::State& ioState)
{
    Screenful browser;
    for (auto _ : ioState) {
        // Any value but 0 goes back to the top, so the jumps alternate between the ends.
        browser.bar()->setValue(browser.bar()->value() ? 0 : browser.bar()->maximum());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(recycleCells)->Unit(benchmark::kMillisecond);

void scrollCells(benchmark::State& ioState)
{
    Screenful browser;
    int step = 40;
    for (auto _ : ioState) {
        QScrollBar* bar = browser.bar();
        // Turns round before a step would leave the range, where the bar would clamp it to a
        // shorter move or none. With a maximum of 100, the values from 0 run 40, 80, 40, 0.
        if (bar->value() + step < 0 || bar->value() + step > bar->maximum())
            step = -step;
        bar->setValue(bar->value() + step);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(scrollCells)->Unit(benchmark::kMillisecond);

} // namespace
