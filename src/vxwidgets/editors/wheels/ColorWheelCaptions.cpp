/*
 * Gives wheel captions their shared font and text colour, each time changing a copy and setting it
 * back on the label.
 */
#include <vxwidgets/editors/wheels/ColorWheelCaptions_p.h>

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QWidget>

namespace ColorWheelCaptions {

void makeBold(QWidget* ioLabel)
{
    QFont font = VeskFont::mainFont();
    font.setWeight(QFont::Bold);
    ioLabel->setFont(font);
}

void highlight(QWidget* ioLabel)
{
    const VeskStyleTheme& theme = VeskStyleTheme::instance();
    QPalette palette = ioLabel->palette();
    // The disabled group is left out, so a disabled caption keeps the colour it had.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, theme.highlightedTextColor(group));
    ioLabel->setPalette(palette);
}

} // namespace ColorWheelCaptions
