/*
 * Sets up a browser view over a list of sample items, with its own library, theme, controller and
 * selection. The constructor builds them in that order, since the controller needs the library and
 * the cells need the theme. The nested Controller connects the library's data with the cells: it
 * finishes each cell, passes clicks on to the library and, for preset tiles, supplies the opacity
 * slider.
 */
#include "SampleBrowser.h"

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/IVeskMasterOpacityHost.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>
#include <vxwidgets/theme/VeskColorLabelColors.h>

namespace Gallery {
namespace {

// Fills the menu of colour labels for a cell. "None" comes last without a swatch or a colour, so
// the five icons keep the same positions as their entries. The unnamed list of key sequences stays
// as it was.
void listColorLabels(QList<std::pair<QString, QString>>& outEntries, QList<QKeySequence>&, QList<QIcon>& outIcons,
                     QMap<QString, QColor>& outColors)
{
    for (const QString name : {"Red", "Yellow", "Green", "Blue", "Purple"}) {
        outEntries.emplaceBack(name, name);
        outColors.insert(name, VeskColorLabelColors::checkedColors().value(name));
        QPixmap swatch(10, 10);
        swatch.fill(outColors.value(name));
        outIcons.append(swatch);
    }
    outEntries.emplaceBack("None", "None");
}

// Decides both the library's flag and the choice of theme, so the two stay in step.
bool isPresetStyle(VeskBrowserCellStyle inStyle)
{
    return inStyle == VeskBrowserCellStyle::PresetTile || inStyle == VeskBrowserCellStyle::PresetList;
}

} // namespace

class SampleBrowser::Controller : public VeskBrowserController, public IVeskMasterOpacityHost
{
public:
    // The spacing is taken off the cell's height here; mCellSpacing comes from the base class,
    // which is already constructed at this point.
    Controller(const Options& inOptions, VeskGraphicsView* inView, SampleLibrary* inLibrary)
        : VeskBrowserController(inOptions.mode, inOptions.columns, inView, inLibrary)
        , mLibrary(inLibrary)
        , mCellHeight(inOptions.cellSize.height() - mCellSpacing)
        , mAdornCell(inOptions.adornCell)
    {
        // sharedInstanceAddRef() hands over a reference of its own, and adopt() takes it without
        // adding another, so the count stays balanced.
        const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
        mSelection = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrivate, 0}));
        setMetadataDelegate(inLibrary);
        setEditHandler(inLibrary);
        // For every other style, the preset list included, mFadeSlider stays null.
        if (inOptions.style == VeskBrowserCellStyle::PresetTile)
            addFadeSlider(inView);
    }

    // Hands itself to the cell, then sets the label menu and the selection signal. The optional
    // adornCell hook runs last, so it sees a cell that is already set up and can change it.
    void finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem) override
    {
        inCell->finishInit(inItem, this);
        inCell->setLabelOptions(listColorLabels);
        connect(this, &VeskBrowserController::browseItemSelectionChanged, inCell, &BrowserItem::onSelectionChanged);
        if (mAdornCell)
            mAdornCell(inCell);
    }

    void stackClicked(const VXExploreKey& inKey) override { mLibrary->toggleStack(inKey); }
    void cullRejectClicked(const VXExploreKey& inKey) override { mLibrary->toggleCullState(inKey); }

    VeskHSliderEditWidgetBase* masterOpacitySlider() const override { return mFadeSlider; }
    QStackedWidget* stackedViewContainer() const override { return nullptr; }
    // A negative value stands for "not given" and is replaced by the slider's: at 100 that is 1.0.
    // A value such as 0.4 is returned as it is. The negative case needs the slider, which exists
    // only for preset tiles.
    float initMasterOpacity(float inOpacity) override
    {
        return inOpacity < 0 ? float(mFadeSlider->value()) / 100 : inOpacity;
    }

protected:
    int calculateVerticalCellHeight(const VeskBrowserInfo&) override { return mCellHeight; }

    void configureBrowserItem(BrowserItem* inCell, VeskBrowserModelItem*) override
    {
        setBrowserItemMetaData(inCell, false);
    }

private:
    // The slider is a child of the view, which deletes it. It starts hidden at full opacity and
    // hides again whenever the selection changes.
    void addFadeSlider(QWidget* inView)
    {
        mFadeSlider = new VeskHSliderEditWidget(inView);
        // Text in the theme's ink would be lost on the darkened picture.
        mFadeSlider->label()->hide();
        mFadeSlider->lineEdit()->hide();
        mFadeSlider->setMinimumHeight(mFadeSlider->sizeHint().height());
        // Set before the value, so that 100 lies within the range.
        mFadeSlider->setMaximum(100);
        mFadeSlider->setValue(100);
        mFadeSlider->hide();
        connect(this, &VeskBrowserController::browseItemSelectionChanged, mFadeSlider, &QWidget::hide);
    }

    // A plain pointer; the browser's own reference has to keep the library alive while the
    // controller uses it.
    SampleLibrary* const mLibrary;
    const int mCellHeight;
    const std::function<void(BrowserItem*)> mAdornCell;
    VeskHSliderEditWidget* mFadeSlider = nullptr;
};

SampleBrowser::SampleBrowser(const Options& inOptions, QList<SampleItem> inItems)
    : mLibrary(makeRef<SampleLibrary>(std::move(inItems), isPresetStyle(inOptions.style)))
{
    setGridMode(GridMode::VerticalGrid);
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wide enough for exactly the given columns: 4 cells of 160 make 640. Without a height above
    // zero, the view is one cell high.
    setFixedSize(inOptions.columns * inOptions.cellSize.width(),
                 inOptions.height > 0 ? inOptions.height : inOptions.cellSize.height());

    const auto theme = VXRef<VeskBrowserTheme>::adopt(isPresetStyle(inOptions.style)
                                                          ? VeskBrowserTheme::createPresetBrowserDefaultTheme()
                                                          : VeskBrowserTheme::createDefaultTheme());
    theme->setImplementation(inOptions.style);
    // Runs after the defaults and the style are set, so the caller's changes have the last word.
    if (inOptions.adjustTheme)
        inOptions.adjustTheme(*theme);

    // The theme goes in before the controller is activated, and the selection below waits until
    // reinitialize() has given it the library's root.
    mController = std::make_unique<Controller>(inOptions, this, mLibrary.get());
    mController->setCellStyle(theme.get());
    mController->activate();
    mController->makeViewCurrent();
    mController->reinitialize(mLibrary->rootKey(), nullptr);

    VXSelectionChanges selection;
    // The first index becomes the most selected item and the rest are plainly selected: {3, 1}
    // makes 3 the leading one. With no indexes the selection is simply cleared.
    for (const int index : inOptions.selected)
        selection.append({SampleLibrary::keyAt(index), selection.isEmpty() ? kVXMostSelected : kVXSelected});
    mController->clearAndSetBrowserSelection(selection);
}

// Defaulted here, where Controller is a complete type, because the unique_ptr must be able to
// delete it.
SampleBrowser::~SampleBrowser() = default;

VeskBrowserController& SampleBrowser::controller() const
{
    return *mController;
}

} // namespace Gallery
