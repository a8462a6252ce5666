/*
 * Asks the style for the rectangles of the groove and the handle, in the widget's own coordinates.
 */
#include <vxwidgets/controls/sliders/VeskSliderBase.h>

#include <QStyleOptionSlider>

VeskSliderBase::VeskSliderBase(QWidget* inParent)
    : QSlider(inParent)
{
}

VeskSliderBase::VeskSliderBase(Qt::Orientation inOrientation, QWidget* inParent)
    : QSlider(inOrientation, inParent)
{
}

QRect VeskSliderBase::grooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

QRect VeskSliderBase::handleRect() const
{
    QStyleOptionSlider option;
    // This copies the slider's present range, position and size, so a rectangle kept from earlier
    // goes stale once these change.
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

#include "moc_VeskSliderBase.cpp"
