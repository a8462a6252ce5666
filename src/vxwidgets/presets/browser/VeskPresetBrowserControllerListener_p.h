#pragma once

#include <vxcore/presets/VXNDServiceMsg.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>

#include <QMetaObject>

/// Hears the preset store on the store's own thread and hands each batch to the controller's thread, where the
/// controller reads its grid and selection undisturbed. A batch still under way when the controller goes is dropped
/// with the controller's posted events.
class VeskPresetBrowserController::Listener final : public VXNDServiceListener
{
public:
    explicit Listener(VeskPresetBrowserController* inController)
        : mController(inController)
    {
    }

    void message(const std::vector<VXNDServiceMsg>& inMessages) override
    {
        // The controller clears the pointer only after the store has stopped delivering to this listener.
        VeskPresetBrowserController* controller = mController;
        if (!controller)
            return;
        QMetaObject::invokeMethod(
            controller, [controller, inMessages] { controller->message(inMessages); }, Qt::QueuedConnection);
    }

    void forgetController() { mController = nullptr; }

private:
    VeskPresetBrowserController* mController;
};
