// What the theme answers about frames, group boxes and panes.

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <vxwidgets/theme/VeskStateGroups_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QFrame>

using namespace VeskPaneKinds;
using namespace VeskStateGroups;
using enum VeskPalette::PaletteGroup;
using enum VeskPalette::PaletteRole;

namespace {

// Both the pane's own state flags and the enabled flag of the style option go into the group, so a
// caller has to fill in both.
VeskPalette::PaletteGroup paneGroup(const VeskStyleOptionFramePane* inOption)
{
    return panePaletteGroup(inOption->paneState, inOption->state.testFlag(QStyle::State_Enabled));
}

// Any style other than PaneBorderStyleNone counts as a border, so a style added later would count
// as one too.
bool hasBorder(const VeskStyleOptionFramePane* inOption)
{
    return inOption->paneBorderStyle != PaneBorderStyleNone;
}

/// Only a pane with a border shows its selection on its surface.
VeskPalette::PaletteGroup surfaceGroup(const VeskStyleOptionFramePane* inOption)
{
    const VeskPalette::PaletteGroup group = paneGroup(inOption);
    // Only Highlighted is replaced. A disabled pane without a border, for one, keeps its group.
    return group == Highlighted && !hasBorder(inOption) ? Normal : group;
}

} // namespace

QBrush VeskStyleTheme::frameBrush(const VeskStyleOptionFrame* inOption) const
{
    // The order of the tests is the order of precedence: an overlay wins over raised, and raised
    // over sunken. A frame with none of the three keeps the plain background.
    PaletteRole role = FrameBackground;
    if (inOption->hudOverlay)
        role = FrameOverlayBackground;
    else if (inOption->state.testFlag(QStyle::State_Raised))
        role = FrameRaisedBackground;
    else if (inOption->state.testFlag(QStyle::State_Sunken))
        role = FrameSunkenBackground;
    return brush(groupOf(inOption), role);
}

QPen VeskStyleTheme::frameLinePen(const VeskStyleOptionFrame* inOption) const
{
    // On an overlay the corner shapes alone decide whether there is a line; the frame shape is not
    // looked at. With no corner shapes the width is 0, which pen() turns into no pen.
    if (inOption->hudOverlay)
        return pen(inOption->cornerShapes ? inOption->lineWidth : 0, groupOf(inOption), FrameOverlayLine);
    const QFrame::Shape shape = inOption->frameShape;
    const bool isPanel = shape == QFrame::Panel || shape == QFrame::WinPanel || shape == QFrame::StyledPanel;
    return pen(isPanel ? 0 : inOption->lineWidth, groupOf(inOption), FrameLine);
}

QBrush VeskStyleTheme::groupBoxFrameBrush(const QStyleOption* inOption) const
{
    return brush(groupOf(inOption, QStyle::State_Selected), GroupBoxFrameBackground);
}

QBrush VeskStyleTheme::groupBoxContentsBrush(const QStyleOption* inOption) const
{
    return brush(groupOf(inOption, QStyle::State_Selected), GroupBoxContentsBackground);
}

QPen VeskStyleTheme::groupBoxFramePen(const QStyleOption* inOption) const
{
    // Group boxes take both the width and the colour role of pane borders, so a change to panes
    // shows here as well.
    return pen(paneLineWidth(), groupOf(inOption, QStyle::State_Selected), PaneBorder);
}

QColor VeskStyleTheme::paneBackgroundColor(PaletteGroup inGroup) const
{
    return color(inGroup, PaneBackground);
}

QColor VeskStyleTheme::paneBackgroundColor(const VeskStyleOptionFramePane* inOption) const
{
    // The option may name a background role of its own, with PaneBackground as the fallback. The
    // group comes from surfaceGroup, so a selected pane without a border keeps its normal surface.
    return color(surfaceGroup(inOption), roleOr(inOption->backgroundPaneRole, PaneBackground));
}

QColor VeskStyleTheme::paneBorderColor(const VeskStyleOptionFramePane* inOption) const
{
    return color(surfaceGroup(inOption), PaneBorder);
}

QColor VeskStyleTheme::paneDividerColor(PaletteGroup inGroup) const
{
    return color(inGroup, PaneDivider);
}

QColor VeskStyleTheme::paneDividerColor(const VeskStyleOptionFramePane* inOption) const
{
    // This uses paneGroup and not surfaceGroup, so the divider follows the selection even on a
    // pane without a border, where the background does not.
    return paneDividerColor(paneGroup(inOption));
}

int VeskStyleTheme::paneRadius(const VeskStyleOptionFramePane* inOption) const
{
    return inOption->paneStyle == PaneStyleStandard ? mMetrics.pane.radius : 0;
}

// Sub-panes and other panes follow separate rules. A sub-pane has its line by default and loses it
// in certain states; any other pane has none unless it has a border or is an open container.
int VeskStyleTheme::paneLineWidth(const VeskStyleOptionFramePane* inOption) const
{
    const PaneStates state = inOption->paneState;
    if (inOption->paneStyle == PaneStyleSubPane) {
        // The line below a sub-pane gives way to the outline of a selection.
        const bool meetsSelection =
            hasBorder(inOption) && state.testAnyFlags(PaneStateSelected | PaneStateSelectedAfter);
        // The last sub-pane has no line below it. A selected one in the middle loses its line only
        // if it has a border: with PaneBorderStyleNone no outline is drawn, so the line stays.
        return meetsSelection || state.testFlag(PaneStateLastPane) ? 0 : paneLineWidth();
    }
    // An expanded container of the standard style gets a line even without a border. Collapsed, it
    // falls back to the border style alone.
    const bool isOpenContainer = inOption->paneStyle == PaneStyleStandard && inOption->panePart == PanePartContainer
                                 && state.testFlag(PaneStateExpanded);
    return hasBorder(inOption) || isOpenContainer ? paneLineWidth() : 0;
}

QBrush VeskStyleTheme::subPaneSelectionBrush(const VeskStyleOptionFramePane* inOption) const
{
    // A default QBrush has the style Qt::NoBrush and fills nothing, so callers can paint with the
    // result without checking for a selection first.
    if (!inOption->paneState.testFlag(PaneStateSelected) || !hasBorder(inOption))
        return {};
    const bool rounded = inOption->paneBorderStyle == PaneBorderStyleRounded;
    return brush(paneGroup(inOption), rounded ? SubPaneAccentSelection : PaneBackground);
}

QPen VeskStyleTheme::subPaneSelectionPen(const VeskStyleOptionFramePane* inOption) const
{
    // Only the standard border outlines its selection. A rounded one is shown by the accent fill
    // from subPaneSelectionBrush and gets no pen.
    const bool outlined =
        inOption->paneState.testFlag(PaneStateSelected) && inOption->paneBorderStyle == PaneBorderStyleStandard;
    return pen(outlined ? paneLineWidth() : 0, paneGroup(inOption), PaneBorder);
}

int VeskStyleTheme::subPaneSelectionInset(const VeskStyleOptionFramePane* inOption) const
{
    return inOption->paneBorderStyle == PaneBorderStyleRounded ? mMetrics.pane.selectionInset : 0;
}

// Rounded borders round every corner, and a standard border rounds only the last two corners of
// the last pane, where the selection meets the end of the surrounding pane. Whether the pane is
// selected is not tested here; the brush and the pen decide that.
VeskCornerRadii VeskStyleTheme::subPaneSelectionRadii(const VeskStyleOptionFramePane* inOption) const
{
    const int radius = mMetrics.pane.radius;
    if (inOption->paneBorderStyle == PaneBorderStyleRounded)
        return radius;
    if (inOption->paneBorderStyle == PaneBorderStyleStandard && inOption->paneState.testFlag(PaneStateLastPane))
        return {0, 0, radius, radius};
    return {};
}
