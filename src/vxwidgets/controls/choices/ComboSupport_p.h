#pragma once

class QComboBox;
class QSize;
class QStyleOptionComboBox;

/// What VeskComboBoxBase and VeskFontComboBox, which have different Qt base classes, do alike.
namespace ComboSupport {

/// The main font, and a frameless list that is as long as the screen allows.
void applyLook(QComboBox& ioCombo);

/// Lets the list be as wide as its rows need, up to the combo box's maximum width. Call it before the list opens.
void releasePopupWidth(QComboBox& ioCombo);

/// Paints the face no larger than its size hint. The hint follows the text shown, which can change unannounced, so
/// this also alerts the layout when it differs from ioLastHint.
void paintFace(QComboBox& ioCombo, QStyleOptionComboBox& ioOption, QSize& ioLastHint);

} // namespace ComboSupport
