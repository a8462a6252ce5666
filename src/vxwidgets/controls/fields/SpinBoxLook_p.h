#pragma once

class QAbstractSpinBox;
class VeskStyleOptionSpinBox;

/// What VeskSpinBox and VeskDateTimeEdit, which have different Qt base classes, do alike.
namespace SpinBoxLook {

/// Has the style paint all of the box: its face, its text and both arrows.
void paint(QAbstractSpinBox& ioBox, const VeskStyleOptionSpinBox& inOption);

} // namespace SpinBoxLook
