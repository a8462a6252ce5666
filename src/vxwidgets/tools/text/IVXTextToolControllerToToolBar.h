#pragma once

#include <vxcore/text/VXTextToolUiProperties.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

class QWidget;

/// How the host's text tool controller drives the text tool's bar.
class VXWIDGETS_EXPORT IVXTextToolControllerToToolBar
{
public:
    virtual ~IVXTextToolControllerToToolBar() = default;

    /// Shows the properties of the text at the edit's cursor, without telling the controller.
    virtual void onCurrentTextPropertiesChanged(VXTextToolUiProperties inProperties) = 0;
    virtual void onCurrentTextAlignmentChanged(EVeskTextToolAlignText inAlignment) = 0;
    virtual QWidget* toolbarAsWidget() = 0;
    /// The widget that gets the keyboard back after a click on the bar, and over which its colour dialogs open.
    virtual void setEditingTextWidget(QWidget* inWidget) = 0;
    /// Enables the controls while the tool is active.
    virtual void textToolStatusChanged() = 0;
    virtual void setBackgroundColorEyeDropperChecked(bool inChecked) = 0;
    virtual void setTextColorEyeDropperChecked(bool inChecked) = 0;
};

/// Lets qobject_cast() and inherits() find the bar part of a widget by its name.
Q_DECLARE_INTERFACE(IVXTextToolControllerToToolBar, "IVXTextToolControllerToToolBar")
