#include "SampleBrowser.h"

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>
#include <vxwidgets/theme/VeskColorLabelColors.h>

namespace Gallery {
namespace {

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

bool isPresetStyle(VeskBrowserCellStyle inStyle)
{
    return inStyle == VeskBrowserCellStyle::PresetTile || inStyle == VeskBrowserCellStyle::PresetList;
}

} // namespace

class SampleBrowser::Controller : public VeskBrowserController
{
public:
    Controller(const Options& inOptions, VeskGraphicsView* inView, SampleLibrary* inLibrary)
        : VeskBrowserController(inOptions.mode, inOptions.columns, inView, inLibrary)
        , mLibrary(inLibrary)
        , mCellHeight(inOptions.cellSize.height() - mCellSpacing)
    {
        const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
        mSelection = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrivate, 0}));
        setMetadataDelegate(inLibrary);
        setEditHandler(inLibrary);
    }

    void finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem) override
    {
        inCell->finishInit(inItem, this);
        inCell->setLabelOptions(listColorLabels);
        connect(this, &VeskBrowserController::browseItemSelectionChanged, inCell, &BrowserItem::onSelectionChanged);
    }

    void stackClicked(const VXExploreKey& inKey) override { mLibrary->toggleStack(inKey); }
    void cullRejectClicked(const VXExploreKey& inKey) override { mLibrary->toggleCullState(inKey); }

protected:
    int calculateVerticalCellHeight(const VeskBrowserInfo&) override { return mCellHeight; }

    void configureBrowserItem(BrowserItem* inCell, VeskBrowserModelItem*) override
    {
        setBrowserItemMetaData(inCell, false);
    }

private:
    SampleLibrary* const mLibrary;
    const int mCellHeight;
};

SampleBrowser::SampleBrowser(const Options& inOptions, QList<SampleItem> inItems)
    : mLibrary(makeRef<SampleLibrary>(std::move(inItems), isPresetStyle(inOptions.style)))
{
    setGridMode(GridMode::VerticalGrid);
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedSize(inOptions.columns * inOptions.cellSize.width(),
                 inOptions.height > 0 ? inOptions.height : inOptions.cellSize.height());

    const auto theme = VXRef<VeskBrowserTheme>::adopt(isPresetStyle(inOptions.style)
                                                          ? VeskBrowserTheme::createPresetBrowserDefaultTheme()
                                                          : VeskBrowserTheme::createDefaultTheme());
    theme->setImplementation(inOptions.style);
    if (inOptions.adjustTheme)
        inOptions.adjustTheme(*theme);

    mController = std::make_unique<Controller>(inOptions, this, mLibrary.get());
    mController->setCellStyle(theme.get());
    mController->activate();
    mController->makeViewCurrent();
    mController->reinitialize(mLibrary->rootKey(), nullptr);

    VXSelectionChanges selection;
    for (const int index : inOptions.selected)
        selection.append({SampleLibrary::keyAt(index), selection.isEmpty() ? kVXMostSelected : kVXSelected});
    mController->clearAndSetBrowserSelection(selection);
}

SampleBrowser::~SampleBrowser() = default;

VeskBrowserController& SampleBrowser::controller() const
{
    return *mController;
}

} // namespace Gallery
