#pragma once

#include <vxcore/text/VXTextToolUiProperties.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/tools/text/ETextToolPropertyChangeState.h>

#include <QColor>
#include <QString>

/// What the text tool's bar tells the host's text tool controller when the user changes a control. The bar holds
/// the controller through retain() and release().
class VXWIDGETS_EXPORT IVXTextToolBarToTextToolController
{
public:
    virtual ~IVXTextToolBarToTextToolController() = default;

    virtual bool isTextToolActive() = 0;
    virtual void setTextBold(bool inBold) = 0;
    virtual void setTextUnderline(bool inUnderline) = 0;
    virtual void setTextItalics(bool inItalic) = 0;
    virtual void setTextFamily(const QString& inFamily) = 0;
    /// The bar passes 0 as inFlags.
    virtual void setTextSize(float inPoints, int inFlags) = 0;
    /// A display colour.
    virtual void setTextColor(QColor inColor) = 0;
    virtual void setTextAlign(EVeskTextToolAlignText inAlignment) = 0;
    virtual void setTextOpacity(int inPercent, ETextToolPropertyChangeState inState) = 0;
    virtual void setIsBackgroundFillChecked(bool inChecked) = 0;
    virtual void setBackgroundColor(QColor inColor) = 0;
    virtual void setBackgroundOpacity(int inPercent, ETextToolPropertyChangeState inState) = 0;
    virtual void setLineSpacing(double inSpacing, ETextToolPropertyChangeState inState) = 0;
    virtual void setCharacterSpacing(int inSpacing, ETextToolPropertyChangeState inState) = 0;
    virtual void retain() = 0;
    virtual void release() = 0;
};
