#include <vxwidgets/browser/controller/VeskBrowserGraphicsScene_p.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>

VeskBrowserGraphicsScene::VeskBrowserGraphicsScene(const VeskBrowserController& inController)
    : mController(inController)
{
    // Every cell moves with every scroll step, so an index would cost more than it saves.
    setItemIndexMethod(NoIndex);
}

void VeskBrowserGraphicsScene::drawBackground(QPainter* ioPainter, const QRectF& inExposed)
{
    // The items come next. A cell that holds all its parts, shown or not, lets the paint pass over them whenever the
    // cell lies outside what is painted, as most cells do in a scroll frame; a cell with a part that reaches out has
    // each part looked at. Qt keeps the parts' extent until one of them moves or changes its size, so asking at every
    // paint costs next to nothing.
    for (BrowserItem* cell : mController.usedCells()) {
        const bool holdsItsParts = cell->boundingRect().contains(cell->childrenBoundingRect());
        cell->setFlag(QGraphicsItem::ItemContainsChildrenInShape, holdsItsParts);
    }

    // Looked up at each paint, so that a theme switch reaches the gaps with the cells.
    const VeskBrowserTheme* style = mController.getCellStyle();
    const QColor color =
        style ? style->backgroundColor()
              : VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, VeskPalette::BrowserBackground);
    ioPainter->fillRect(inExposed, color);
}
