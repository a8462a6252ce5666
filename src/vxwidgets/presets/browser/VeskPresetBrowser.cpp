#include <vxwidgets/presets/browser/VeskPresetBrowser.h>

#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>

#include <QVBoxLayout>

VeskPresetBrowser::VeskPresetBrowser(VeskBrowserModel* inModel, int inNumColumns, QWidget* inParent)
    : QWidget(inParent)
    , mView(new VeskGraphicsView(this))
{
    mView->setGridMode(GridMode::VerticalGrid);
    mController = new VeskPresetBrowserController(inNumColumns, mView, inModel, true, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView);
    setPresetBrowserController(mController);
    mController->activate();
    mController->makeViewCurrent();
}

VeskPresetBrowser::~VeskPresetBrowser() = default;

void VeskPresetBrowser::moveViewToTop()
{
    moveToTopUiWork();
    mController->makeViewCurrent();
}

void VeskPresetBrowser::updateView()
{
    mController->scheduleReinitGrid();
}
