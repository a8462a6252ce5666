#pragma once

#include <vxwidgets/theme/VeskToolButtonKinds.h>

#include <QCheckBox>
#include <QObject>

class VeskBrushSizePopupSliderEditWidget;
class VeskCheckBox;
class VeskPopupSliderBase;
class VeskTobIconButton;

/// The rows that most bars share: a brush size over the standard sizes, pop-up sliders whose Changing and Changed
/// become the bar's own, and a "Pressure Adjusts ..." check box. Each bar keeps its public names, one line over these.
namespace ToolBarRows {

void setUpSlider(VeskPopupSliderBase* ioSlider, const QString& inLabel, const QString& inToolTip);
/// A check box that stands behind its text, as in a bar's pop-up.
void setUpTabletCheckBox(VeskCheckBox* ioBox);
/// Gives one of the bar's round buttons its picture and its background: the plain one, or the accent for the button
/// that ends the tool.
void setUpRoundButton(VeskTobIconButton* ioButton, const QString& inImage,
                      VeskToolButtonKinds::BackgroundStyle inBackground);

/// These change the sizes offered. Rebuilding the steps passes through the first size before it puts the value back,
/// so they do it silently and report only a size that a new bound moved.
void useStandardBrushSizes(VeskBrushSizePopupSliderEditWidget* ioSize);
void setMaximumBrushSize(VeskBrushSizePopupSliderEditWidget* ioSize, int inMaximum);
void setMinimumBrushSize(VeskBrushSizePopupSliderEditWidget* ioSize, int inMinimum);

/// Passes a slider's Changing and Changed on as the bar's, from now on.
template <typename Slider, typename Bar>
void forwardSlider(const Slider* inSlider, const Bar* inBar, void (Bar::*inChanging)(int), void (Bar::*inChanged)(int))
{
    QObject::connect(inSlider, &Slider::valueChanging, inBar, inChanging);
    QObject::connect(inSlider, &Slider::valueChanged, inBar, inChanged);
}

/// Passes a check box's state on as the bar's, as a Qt::CheckState in an int. Qt 6.4 has no checkStateChanged().
template <typename Bar>
void forwardCheckState(const QCheckBox* inBox, const Bar* inBar, void (Bar::*inChanged)(int))
{
    QObject::connect(inBox, &QCheckBox::stateChanged, inBar, inChanged);
}

} // namespace ToolBarRows
