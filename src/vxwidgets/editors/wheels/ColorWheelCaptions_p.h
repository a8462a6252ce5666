#pragma once

class QWidget;

/// The look of the captions above and beside the colour wheels.
namespace ColorWheelCaptions {

/// The main font in bold.
void makeBold(QWidget* ioLabel);

/// Gives a caption the theme's highlighted text colour; run it again when the theme changes.
void highlight(QWidget* ioLabel);

} // namespace ColorWheelCaptions
