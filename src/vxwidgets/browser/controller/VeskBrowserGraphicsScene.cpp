#include <vxwidgets/browser/controller/VeskBrowserGraphicsScene_p.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>

VeskBrowserGraphicsScene::VeskBrowserGraphicsScene(const VeskBrowserController& inController)
    : mController(inController)
{
    // Every cell moves with every scroll step, so an index would cost more than it saves.
    setItemIndexMethod(NoIndex);
}

QColor VeskBrowserGraphicsScene::backgroundColor() const
{
    const VeskBrowserTheme* style = mController.getCellStyle();
    return style ? style->backgroundColor()
                 : VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, VeskPalette::BrowserBackground);
}

void VeskBrowserGraphicsScene::drawBackground(QPainter* ioPainter, const QRectF& inExposed)
{
    // Looked up at each paint, so that a theme switch reaches the gaps with the cells.
    ioPainter->fillRect(inExposed, backgroundColor());
}
