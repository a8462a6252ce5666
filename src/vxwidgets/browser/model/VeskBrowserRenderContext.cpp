/*
 * Asks the linked controller anew for the display profile on each call.
 */
#include <vxwidgets/browser/model/VeskBrowserRenderContext.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>

QString VeskBrowserRenderContext::displayProfile() const
{
    return mController ? mController->displayProfile() : QString();
}
