/*
 * Gives grabber drags an empty default, so the caller's outPosition keeps its value.
 */
#include <vxwidgets/editors/editcolor/IVXColorEditWidgetController.h>

void IVXColorEditWidgetController::calculateNewHueRange(VeskEditColorGraphicsItem*, const QPointF&, const QPointF&,
                                                        QPointF&, bool)
{
}
