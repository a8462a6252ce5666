#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <string>

class IVxPresetBrowser;

/// What a host hears from a preset browser that it drives through IVxPresetBrowser. All calls come on the GUI thread.
class VXWIDGETS_EXPORT IVxPresetBrowserListener
{
public:
    /// The values of modifierKeyEvent().
    static constexpr int kAltPressed = 3;
    static constexpr int kAltReleased = 4;
    /// The modifier value of presetHovered() while Alt is held.
    static constexpr int kAltHeld = 3;

    IVxPresetBrowserListener() = default;
    IVxPresetBrowserListener(const IVxPresetBrowserListener&) = default;
    IVxPresetBrowserListener& operator=(const IVxPresetBrowserListener&) = default;
    virtual ~IVxPresetBrowserListener();

    virtual void presetActivated(IVxPresetBrowser* inBrowser, const std::string& inUuid, bool inDoubleClicked) = 0;
    virtual void modifierKeyEvent(int inEvent) = 0;
    /// The Fade slider was released at a new value.
    virtual void masterOpacityUndo(float inOldOpacity, float inNewOpacity) = 0;
    virtual void presetHovered(const std::string& inUuid, bool inInSelection, int inModifiers) = 0;
    virtual void browserLeft() = 0;
    virtual void browserEntered() = 0;
};
