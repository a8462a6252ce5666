#pragma once

#include <vxcore/text/VXTextToolUiProperties.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QColor>

/// What the text edit on the canvas asks of the host's text tool: the canvas's scale, the box's background and the
/// tool's properties. The host implements it; the edit does not own it.
class VXWIDGETS_EXPORT IVXScreenTextEditToolToToolController
{
public:
    virtual ~IVXScreenTextEditToolToToolController() = default;

    /// The magnification at which the canvas shows the photo.
    virtual float getScreenMag() = 0;
    virtual float getDevicePixelRatio() = 0;
    /// Percentages.
    virtual float getTextOpacity() = 0;
    virtual float getBackgroundOpacity() = 0;
    virtual QColor getBackgroundColor() = 0;

    /// The edit's own undo and redo of the box's background tell the tool through these.
    virtual void setIsBackgroundFillChecked(bool inChecked) = 0;
    virtual void setBackgroundColor(const QColor& inWorkingColor) = 0;
    virtual void setBackgroundOpacity(int inPercent) = 0;

    /// The properties with which a new text starts.
    virtual void getTextToolUiProperties(VXTextToolUiProperties& outProperties) = 0;
    /// The properties at the cursor when editing ends accepted.
    virtual void setTextToolUiProperties(const VXTextToolUiProperties& inProperties) = 0;
};
