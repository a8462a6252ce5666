#pragma once

class QWidget;
class VeskFrame;
class VeskLabel;

/// The two ways in which a composite joins a caption to its control.
namespace CaptionedForms {

/// The caption to the left of the control, both inside one rounded field.
void layOutBeside(VeskFrame& ioField, VeskLabel* inCaption, QWidget* inControl);

/// The caption above the control.
void layOutAbove(QWidget& ioForm, VeskLabel* inCaption, QWidget* inControl);

} // namespace CaptionedForms
