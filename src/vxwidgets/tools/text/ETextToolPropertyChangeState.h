#pragma once

#include <QMetaType>

#include <cstdint>

/// The phase of a change that a slider of the text tool makes, so that the whole drag becomes one step of undo.
///
/// A drag of the text opacity, background opacity or character spacing row reports Begin with -1 at the press,
/// Changing with each value on the way, Begin again with the slider's position at the release, and End with the value
/// last of all; a click on the track reports the two Begins, then one Changing and End. Line spacing reports its first
/// move as Begin, with the value, and the end of the drag as End. So a receiver opens a change at a Begin or a Changing
/// that comes while none is open, takes a Begin that comes while one is open as a part of it, and closes it at End.
/// A number typed into a row's field reports End alone. A double click on a row's label resets it: the text opacity
/// reports End, when the value changes, then Immediate; the other rows report Begin, then End.
enum ETextToolPropertyChangeState : std::int32_t {
    kTextToolPropertyChangeBegin = 1,
    kTextToolPropertyChanging = 2,
    kTextToolPropertyChangeEnd = 3,
    /// A complete change in one step.
    kTextToolPropertyChangeImmediate = 4,
};

Q_DECLARE_METATYPE(ETextToolPropertyChangeState)
