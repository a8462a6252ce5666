/*
 * Shows browsing widgets in fixed sample states, with all their values written as literals. Each
 * small factory allocates a widget, puts it into a state through its setters and returns it
 * without a parent. createPage calls the factories, passes some results through helpers that size,
 * outline or disable them, and lays everything out on the Sheet it returns. The page constant at
 * the end receives createPage as a function, not a finished widget.
 */
#include "Page.h"

#include <vxwidgets/browse/catalogue/VeskLabelDropTarget.h>
#include <vxwidgets/browse/info/VeskInfoBrowser.h>
#include <vxwidgets/browse/info/VeskInfoNavigator.h>
#include <vxwidgets/browse/info/VeskMetaDataBlockSelectionWidget.h>
#include <vxwidgets/browse/info/VeskRGBWidget.h>
#include <vxwidgets/browse/location/VeskBreadcrumbBar.h>
#include <vxwidgets/browse/location/VeskBrowseBreadcrumbBar.h>
#include <vxwidgets/browse/location/VeskBrowseOptionsBar.h>
#include <vxwidgets/browse/marks/VeskColorLabelsWidget.h>
#include <vxwidgets/browse/marks/VeskLikeDislikeWidget.h>
#include <vxwidgets/browse/marks/VeskRatingWidget.h>
#include <vxwidgets/browse/views/VeskSortComboBox.h>
#include <vxwidgets/browse/views/VeskViewModeWidgetWithPopup.h>
#include <vxwidgets/controls/buttons/VeskColorButton.h>

#include <QDir>

namespace {

using namespace Gallery;

// The swatches to tick come in as pointers to const accessor members, so a caller can name them
// before any widget exists. An empty list ticks nothing and leaves the widget as constructed.
VeskColorLabelsWidget* colorLabels(std::initializer_list<VeskColorButton* (VeskColorLabelsWidget::*)() const> inChecked)
{
    auto* labels = new VeskColorLabelsWidget;
    // The brackets around labels->*button are required, since a call binds more tightly than ->*
    // does.
    for (auto button : inChecked)
        (labels->*button)()->setChecked(true);
    return labels;
}

VeskRatingWidget* rating(int inRating)
{
    auto* widget = new VeskRatingWidget;
    widget->setRating(inRating);
    return widget;
}

VeskLikeDislikeWidget* verdict(BrowserItemUserFlag inState)
{
    auto* widget = new VeskLikeDislikeWidget;
    widget->setLikeDislikeState(inState);
    return widget;
}

VeskViewModeWidgetWithPopup* viewModes(ViewMode inMode)
{
    auto* widget = new VeskViewModeWidgetWithPopup;
    widget->setViewModeButtonChecked(inMode, false);
    return widget;
}

VeskSortComboBox* sortCombo(VXExploreSortParams::SortType inKey, bool inAscending)
{
    auto* combo = new VeskSortComboBox;
    combo->setSortParams(VXExploreSortParams(inKey, inAscending));
    return combo;
}

// Turns forward slashes into the platform's separator: /Photos/2024 gets backslashes on Windows
// and stays unchanged elsewhere. The input is read as Latin-1, so a UTF-8 literal with accented
// letters would come out garbled.
QString nativePath(const char* inPath)
{
    return QDir::toNativeSeparators(QLatin1String(inPath));
}

VeskBreadcrumbBar* trail()
{
    auto* bar = new VeskBreadcrumbBar;
    bar->setRootPath(nativePath("/Photos"));
    bar->setBreadcrumbsByPath(nativePath("/Photos/2024/Rock & Roll/Night"));
    // Adds to the text of an existing tab, so it has to follow the calls that fill the bar. The
    // leading space keeps the count apart from the folder name.
    bar->appendTabText(1, QStringLiteral(" (12)"));
    return bar;
}

// Each crumb pairs a visible label with a path held in a QVariant. The current location repeats
// the label of the crumb added last, so those two strings have to change together.
VeskBrowseBreadcrumbBar* locationBar(bool inOnlyBack)
{
    auto* bar = new VeskBrowseBreadcrumbBar;
    bar->setEnsureAtLeastOneTabVisible(true);
    bar->addBreadcrumb(QStringLiteral("Photos"), QVariant(nativePath("/Photos")));
    bar->addBreadcrumb(QStringLiteral("2024"), QVariant(nativePath("/Photos/2024")));
    bar->setCurrentLocation(QStringLiteral("2024"));
    bar->setCurrentFilename(QStringLiteral("Harbour at dusk.jpg"));
    if (inOnlyBack)
        bar->showOnlyBackButton();
    return bar;
}

VeskBrowseOptionsBar* optionsBar(bool inArrows)
{
    auto* bar = new VeskBrowseOptionsBar;
    bar->addBreadcrumb(QStringLiteral("Pictures"), VXExploreKey("pictures"));
    bar->setCurrentLocation(QStringLiteral("Pictures"));
    bar->setNumberOfItemsText(QStringLiteral("248 photos"));
    if (inArrows) {
        // The container is looked up by object name, so this line depends on the bar having a
        // QWidget child called exactly that. The child appears on screen only once the bar itself
        // is shown.
        bar->findChild<QWidget*>(QStringLiteral("mArrowButtonsWidget"))->show();
        bar->setLeftButtonEnabled(false);
    }
    return bar;
}

VeskMetaDataBlockSelectionWidget* blockSelection()
{
    auto* widget = new VeskMetaDataBlockSelectionWidget;
    VXExploreMetadataBlocks blocks;
    blocks[VXExploreMetadataBlocks::kKeywords] = true;
    blocks[VXExploreMetadataBlocks::kEXIFGPS] = true;
    widget->setSelectedBlocks(blocks);
    return widget;
}

VeskInfoBrowser* fileInfo()
{
    auto* pane = new VeskInfoBrowser;
    pane->setCreated(QStringLiteral("12 May 2024, 19:42"));
    pane->setLastModified(QStringLiteral("14 May 2024, 08:05"));
    pane->setColorSpace(QStringLiteral("sRGB IEC61966-2.1"));
    pane->setExposure(QStringLiteral("1/250 s at f/5.6, ISO 200"), false);
    pane->setFileSize(QStringLiteral("6.2 MB"));
    return pane;
}

// Describes the same shot as fileInfo: the capture time, shutter speed, aperture, ISO and file
// size agree, so edit both together.
VeskInfoNavigator* navigatorInfo()
{
    auto* navigator = new VeskInfoNavigator;
    navigator->setCameraMakeModel(QStringLiteral("Field Camera X2"));
    navigator->setFocalLengthAndLens(QStringLiteral("35 mm, 24-70 mm f/2.8"));
    navigator->setCaptureDateTime(QStringLiteral("12 May 2024, 19:42"));
    navigator->setDimensions(QStringLiteral("6000 x 4000"));
    navigator->setFileSize(QStringLiteral("6.2 MB"));
    navigator->setFileType(QStringLiteral("JPEG"));
    navigator->setISO(QStringLiteral("ISO 200"));
    navigator->setShutterSpeed(QStringLiteral("1/250 s"));
    navigator->setAperture(QStringLiteral("f/5.6"));
    navigator->setExposure(QStringLiteral("0 EV"));
    navigator->setUserRating(4);
    navigator->setColorLabel(QStringLiteral("Green"));
    navigator->setLikeDislike(BrowserItemUserFlagLike);
    return navigator;
}

VeskRGBWidget* rgbReadOut(int inRed, int inGreen, int inBlue)
{
    auto* readOut = new VeskRGBWidget;
    readOut->setValues(inRed, inGreen, inBlue);
    return readOut;
}

// Each cell calls its factory again, even for equal settings, because a QWidget can sit in only
// one place at a time.
QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Location");
    sheet->addRow("Crumbs", {trail()});
    sheet->addRow("Location bar", {locationBar(false), locationBar(true)});
    sheet->addRow("Options bar", {sized(optionsBar(false), 520)});
    sheet->addRow("With arrows", {sized(optionsBar(true), 520)});

    sheet->addSection("Information");
    sheet->addColumns({{"File info", outlined(sized(fileInfo(), 260))}, {"Metadata blocks", blockSelection()}});
    // The second navigator has no setter called on it, so the filled and the untouched state stand
    // side by side at the same width.
    sheet->addColumns({{"Navigator info", outlined(sized(navigatorInfo(), 260))},
                       {"Empty", outlined(sized(new VeskInfoNavigator, 260))}});
    sheet->addRow("Pixel", {rgbReadOut(212, 96, 0), rgbReadOut(-1, -1, -1)});
    sheet->addRow("Drop target",
                  {sized(new VeskLabelDropTarget, 320, 60), disabled(sized(new VeskLabelDropTarget, 320, 60))});

    sheet->addSection("Marks");
    sheet->addRow("Colour labels",
                  {colorLabels({}),
                   colorLabels({&VeskColorLabelsWidget::colorRedButton, &VeskColorLabelsWidget::colorBlueButton,
                                &VeskColorLabelsWidget::colorNoneButton}),
                   disabled(colorLabels({&VeskColorLabelsWidget::colorGreenButton}))});
    sheet->addRow("Rating", {rating(0), rating(3), rating(5), disabled(rating(2))});
    sheet->addRow("Like", {verdict(BrowserItemUserFlagNone), verdict(BrowserItemUserFlagLike),
                           verdict(BrowserItemUserFlagDislike), disabled(verdict(BrowserItemUserFlagLike))});

    sheet->addSection("Views");
    sheet->addRow("View mode", {viewModes(kViewModeGrid), viewModes(kViewModeFilmstrip), viewModes(kViewModeMap),
                                with(viewModes(kViewModeGrid), [](auto* inWidget) {
                                    // Runs after viewModes has checked Grid, so this one button is
                                    // both checked and disabled.
                                    inWidget->setViewModeButtonEnabled(kViewModeGrid, false);
                                })});
    sheet->addRow("Sort", {sortCombo(VXExploreSortParams::kSortByFileName, true),
                           sortCombo(VXExploreSortParams::kSortByRating, false),
                           disabled(sortCombo(VXExploreSortParams::kSortByDateCaptured, true))});
    return sheet;
}

// Nothing here reads this constant; its effect comes from its constructor, which runs during
// static initialisation. The unnamed namespace gives it internal linkage, so other pages can reuse
// the name.
const Page kPage(Area::Browse, "Browse widgets", createPage);

} // namespace
