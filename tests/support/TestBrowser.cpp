/*
 * Gives the controller its selection and square cell style during construction, so both are in
 * place before open() loads the model's root. Cells hear of selection changes through the
 * connection that finishItemInit() makes for each cell it is handed.
 */
#include <support/TestBrowser.h>

#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

namespace Test {

BrowserController::BrowserController(VKGVMode inMode, int inColumns, VeskGraphicsView* inView,
                                     VeskBrowserModel* inModel)
    : VeskBrowserController(inMode, inColumns, inView, inModel)
{
    const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
    mSelection = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrivate, 0}));

    const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
    style->setImplementation(VeskBrowserCellStyle::Square);
    setCellStyle(style.get());
}

void BrowserController::finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem)
{
    inCell->finishInit(inItem, this);
    // With the cell as receiver, Qt drops the connection when the cell is destroyed, so no signal
    // reaches a dead cell.
    connect(this, &VeskBrowserController::browseItemSelectionChanged, inCell, &BrowserItem::onSelectionChanged);
}

void BrowserController::open()
{
    activate();
    makeViewCurrent();
    reinitialize(model()->rootKey(), nullptr);
}

QPoint centreOf(const BrowserItem* inCell)
{
    return inCell->geometry().center().toPoint();
}

} // namespace Test
