#pragma once

#include <support/SyntheticBrowserModel.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>

#include <QScrollBar>

namespace Test {

/// The least that a host adds to the controller: it prepares the cells, and has a multiple selection of its own. What
/// tests need of the protected interface is public.
class BrowserController : public VeskBrowserController
{
public:
    BrowserController(VKGVMode inMode, int inColumns, VeskGraphicsView* inView, VeskBrowserModel* inModel);

    void finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem) override;
    /// Takes the view, and shows the top of the model in square cells.
    void open();

    using VeskBrowserController::allCells;
    using VeskBrowserController::getItemByKey;
    using VeskBrowserController::mCellSpacing;
    using VeskBrowserController::mContainerKey;
    using VeskBrowserController::mDescendedContainers;
    using VeskBrowserController::mSelection;
    using VeskBrowserController::usedCells;
};

struct BrowserSetup
{
    int photos = 100;
    /// For a strip, its rows.
    int columns = 4;
    QSize size{640, 400};
    GridMode gridMode = GridMode::VerticalGrid;
    VKGVMode mode = VKGVMode::Photos;
};

/// A window with a browser of made-up photos. Add folders, stacks or banners to the model, then call show().
///
/// The view has no visible scroll bars, so that cells have the same size in every style, and no timer has to run
/// before they have it.
template <typename Controller = BrowserController, typename Model = SyntheticBrowserModel>
struct Browser
{
    explicit Browser(const BrowserSetup& inSetup = {})
        : model(inSetup.photos)
        , controller(inSetup.mode, isStrip(inSetup) ? 0 : inSetup.columns, prepared(view, inSetup), &model)
    {
        if (isStrip(inSetup))
            controller.setNumRows(inSetup.columns);
    }

    void show()
    {
        view.show();
        controller.open();
        // The layout that follows the first resize has just been done, and would come in the middle of a test.
        controller.template findChild<QTimer*>("mResizeTimer")->stop();
    }

    QScrollBar* bar() const { return controller.scrollbar(); }
    /// Null for a photo that is not on screen.
    BrowserItem* cell(int inPhoto) const { return controller.getBrowserItemByID(Model::photoKey(inPhoto)); }
    /// The numbers of the photos on screen, with -1 for anything else.
    QList<int> shownPhotos() const
    {
        QList<int> numbers;
        for (const VXExploreKey& key : controller.visibleKeys())
            numbers.append(Model::photoNumber(key));
        return numbers;
    }

    Model model;
    VeskGraphicsView view;
    Controller controller;

private:
    static bool isStrip(const BrowserSetup& inSetup) { return inSetup.gridMode == GridMode::HorizontalStrip; }
    static VeskGraphicsView* prepared(VeskGraphicsView& ioView, const BrowserSetup& inSetup)
    {
        ioView.setGridMode(inSetup.gridMode);
        ioView.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ioView.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ioView.resize(inSetup.size);
        return &ioView;
    }
};

/// A point of the viewport in the middle of a cell.
QPoint centreOf(const BrowserItem* inCell);

} // namespace Test
