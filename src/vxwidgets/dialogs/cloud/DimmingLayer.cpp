/*
 * Makes, shows and closes the layer behind a cloud dialog; showing and closing do nothing once the
 * layer is gone and the QPointer reads null.
 */
#include <vxwidgets/dialogs/cloud/DimmingLayer_p.h>

#include <QDialog>

namespace DimmingLayer {

VeskModalBackground* create(QDialog* inDialog)
{
    // Given the dialog's own parent, since stackUnder() works only between siblings.
    auto* layer = new VeskModalBackground(inDialog->parentWidget(), Qt::Widget, false);
    layer->stackUnder(inDialog);
    layer->setAttribute(Qt::WA_DeleteOnClose);
    return layer;
}

void show(const QPointer<VeskModalBackground>& inLayer)
{
    if (inLayer)
        inLayer->show();
}

void close(const QPointer<VeskModalBackground>& inLayer)
{
    if (inLayer) {
        inLayer->setSafeToClose(true);
        inLayer->close();
    }
}

} // namespace DimmingLayer
