#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxwidgets/controls/base/VeskWidget.h>

/// The base of the strip of controls that an editing tool shows above the canvas. A bar holds no tool logic: the
/// host's tool puts values in with the silent setters and listens to the signals.
///
/// Most bars connect their controls to their signals when they are built, and send them whether they are ordered in or
/// not. VeskMaskingBrushOptionsBar alone sends them only between orderIn() and orderOut(). Call both on every bar as
/// its tool comes and goes, in pairs, and the host works with either kind.
///
/// A bar is both counted and a Qt child, and ends with its last reference or with its parent, whichever goes first.
class VXWIDGETS_EXPORT VeskToolOptionsBar : public VeskWidget, public virtual CBaseCore
{
    Q_OBJECT

public:
    explicit VeskToolOptionsBar(QWidget* inParent = nullptr);

    /// Asks the bar to refresh its controls from the state of its tool.
    virtual void updateControls() {}
    /// The host calls this when the bar's tool becomes the active one.
    virtual void orderIn() {}
    /// The host calls this when the tool stops being active, before the bar is hidden.
    virtual void orderOut() {}
};
