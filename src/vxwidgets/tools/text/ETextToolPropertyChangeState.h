#pragma once

#include <QMetaType>

#include <cstdint>

/// The phase of a change that a slider of the text tool makes: a drag opens a change, moves it and ends it, so that
/// the whole drag becomes one step of undo.
enum ETextToolPropertyChangeState : std::int32_t {
    kTextToolPropertyChangeBegin = 1,
    kTextToolPropertyChanging = 2,
    kTextToolPropertyChangeEnd = 3,
    /// A complete change in one step.
    kTextToolPropertyChangeImmediate = 4,
};

Q_DECLARE_METATYPE(ETextToolPropertyChangeState)
