#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskPalette.h>

#include <QObject>

/// The parts, looks and states of a pane. VeskFramePane re-exports these names.
namespace VeskPaneKinds {
Q_NAMESPACE_EXPORT(VXWIDGETS_EXPORT)

enum PanePart { PanePartContainer, PanePartHeader, PanePartBody, PanePartNone };
Q_ENUM_NS(PanePart)

enum PaneStyle { PaneStyleStandard, PaneStyleList, PaneStyleSubPane };
Q_ENUM_NS(PaneStyle)

enum PaneBorderStyle { PaneBorderStyleNone, PaneBorderStyleStandard, PaneBorderStyleRounded };
Q_ENUM_NS(PaneBorderStyle)

/// A pane's own state, and how it stands to the visible panes before and after it in its layout.
enum PaneState {
    PaneStateNone = 0,
    PaneStateSelectedBefore = 0x001,
    PaneStateSelected = 0x002,
    PaneStateTargeted = 0x004,
    PaneStateSelectedAfter = 0x008,
    PaneStateHovered = 0x010,
    PaneStateExpandedBefore = 0x020,
    PaneStateExpanded = 0x040,
    PaneStateExpandedAfter = 0x080,
    PaneStateFirstPane = 0x100,
    PaneStateLastPane = 0x200,
    PaneStateTargetedBefore = 0x400,
    PaneStateTargetedAfter = 0x800,

    PaneStateSelectionMask = PaneStateSelected | PaneStateTargeted,
    PaneStateExpandedMask = PaneStateExpandedBefore | PaneStateExpanded | PaneStateExpandedAfter,
    PaneStateSequenceMask = PaneStateFirstPane | PaneStateLastPane,
    /// Everything that follows from the neighbours.
    PaneStateComputedMask = PaneStateSelectedBefore | PaneStateSelectedAfter | PaneStateExpandedBefore
                            | PaneStateExpandedAfter | PaneStateTargetedBefore | PaneStateTargetedAfter
                            | PaneStateSequenceMask,
};
Q_DECLARE_FLAGS(PaneStates, PaneState)
Q_DECLARE_OPERATORS_FOR_FLAGS(PaneStates)
Q_FLAG_NS(PaneStates)

/// The palette group in which a pane in this state is painted.
constexpr VeskPalette::PaletteGroup panePaletteGroup(PaneStates inState, bool inEnabled)
{
    if (!inEnabled)
        return VeskPalette::Disabled;
    if (inState.testFlag(PaneStateSelected))
        return VeskPalette::Highlighted;
    return inState.testFlag(PaneStateTargeted) ? VeskPalette::Targeted : VeskPalette::Normal;
}

} // namespace VeskPaneKinds
