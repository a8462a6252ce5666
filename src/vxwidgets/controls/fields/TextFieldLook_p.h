#pragma once

#include <QPalette>

class QEvent;
class QStyleOption;

/// The text colour that line edits and text edits share: brighter under the mouse, dimmer when disabled.
namespace TextFieldLook {

QPalette withTextColor(QPalette inPalette, bool inHighlighted, bool inDisabled);
void setTextColor(QStyleOption& ioOption);

/// Whether a field has to look its text colour up again after this event.
bool changesTextColor(const QEvent& inEvent);

} // namespace TextFieldLook
