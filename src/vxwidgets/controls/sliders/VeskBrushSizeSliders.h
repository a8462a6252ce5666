#pragma once

#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidgetBase.h>
#include <vxwidgets/controls/sliders/VeskSteppedPopupSliderEditWidget.h>

/// A slider row over the standard brush sizes, from 1 to 5000 pixels. Forms use VeskBrushSizeHSliderEditWidget.
class VXWIDGETS_EXPORT VeskBrushSizeHSliderEditWidgetBase : public VeskSteppedHSliderEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskBrushSizeHSliderEditWidgetBase(QWidget* inParent = nullptr);

    /// Puts the standard sizes back, and keeps the value.
    void useStandardBrushSizes();

    /// The nearest standard size above or below inSize, for a tool's shortcuts. Both stop at the ends of the table.
    static int nextBrushSizeIncremented(int inSize);
    static int nextBrushSizeDecremented(int inSize);
};

/// The brush-size slider of panels and dialogs.
class VXWIDGETS_EXPORT VeskBrushSizeHSliderEditWidget : public VeskBrushSizeHSliderEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskBrushSizeHSliderEditWidget(QWidget* inParent = nullptr);
};

/// The brush-size slider of option bars, which a tool can narrow to the sizes that it supports.
class VXWIDGETS_EXPORT VeskBrushSizePopupSliderEditWidget : public VeskSteppedPopupSliderEditWidget
{
    Q_OBJECT

public:
    explicit VeskBrushSizePopupSliderEditWidget(QWidget* inParent = nullptr);

    /// The bounds become steps even if they are no standard sizes. A value outside them moves to the nearer one.
    void setMinimumBrushSize(int inSize);
    void setMaximumBrushSize(int inSize);
    void useStandardBrushSizes();

    /// As in VeskBrushSizeHSliderEditWidgetBase.
    static int nextBrushSizeIncremented(int inSize);
    static int nextBrushSizeDecremented(int inSize);

private:
    void updateBrushSizeValues();

    int mMinimumBrushSize;
    int mMaximumBrushSize;
};
