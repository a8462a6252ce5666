/*
 * Holds a pane's look and state, and works out what each pane in a layout must know about its
 * neighbours to be drawn next to them. Changes of state go through setPaneState(), which reports
 * just the differences. updatePaneStates() reads the shown panes in layout order and writes the
 * neighbour flags back by way of replaceFlags(). Nothing in setPaneState() informs the neighbours,
 * so updatePaneStates() has to run again after a pane is added, hidden, shown, expanded, selected
 * or targeted.
 */
#include <vxwidgets/controls/frames/VeskFramePane.h>

#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QLayout>
#include <QStylePainter>

namespace {

using namespace VeskPaneKinds;

/// The flags that describe a pane's neighbour on one side.
struct Side
{
    // Set alone, when there is no pane on this side.
    PaneState noNeighbour;
    PaneState expanded;
    PaneState selected;
    PaneState targeted;
};

constexpr Side kBefore{PaneStateFirstPane, PaneStateExpandedBefore, PaneStateSelectedBefore, PaneStateTargetedBefore};
constexpr Side kAfter{PaneStateLastPane, PaneStateExpandedAfter, PaneStateSelectedAfter, PaneStateTargetedAfter};

// A neighbour before the pane that is expanded and selected gives PaneStateExpandedBefore and
// PaneStateSelectedBefore; a null one gives PaneStateFirstPane.
PaneStates neighbourFlags(const Side& inSide, const VeskFramePane* inNeighbour)
{
    if (!inNeighbour)
        return inSide.noNeighbour;
    return PaneStates()
        .setFlag(inSide.expanded, inNeighbour->paneExpanded())
        .setFlag(inSide.selected, inNeighbour->paneSelected())
        .setFlag(inSide.targeted, inNeighbour->paneTargeted());
}

QList<VeskFramePane*> shownPanes(const QLayout& inLayout)
{
    QList<VeskFramePane*> panes;
    for (int index = 0; index < inLayout.count(); ++index) {
        // Spacers and nested layouts have no widget, so the cast gives null and they are passed
        // over; panes inside a nested layout are not searched for.
        auto* pane = qobject_cast<VeskFramePane*>(inLayout.itemAt(index)->widget());
        // isHidden() rather than !isVisible(), so that panes count even while their window is not
        // yet on screen.
        if (pane && !pane->isHidden())
            panes.append(pane);
    }
    return panes;
}

} // namespace

VeskFramePane::VeskFramePane(QWidget* inParent, Qt::WindowFlags inFlags)
    : VeskFrame(inParent, inFlags)
{
}

void VeskFramePane::setPanePart(PanePart inPart)
{
    if (mPanePart == inPart)
        return;
    mPanePart = inPart;
    Q_EMIT panePartChanged(inPart);
    update();
}

void VeskFramePane::setPaneStyle(PaneStyle inStyle)
{
    if (mPaneStyle == inStyle)
        return;
    mPaneStyle = inStyle;
    Q_EMIT paneStyleChanged(inStyle);
    // This overrides corners chosen earlier, so other corners have to be set after the style.
    // Leaving the standard style does not bring the old ones back.
    if (inStyle == PaneStyleStandard)
        setCornerShapes(CornerShapeRoundFull);
    update();
}

void VeskFramePane::setPaneBorderStyle(PaneBorderStyle inStyle)
{
    if (mPaneBorderStyle == inStyle)
        return;
    mPaneBorderStyle = inStyle;
    Q_EMIT paneBorderStyleChanged(inStyle);
    update();
}

void VeskFramePane::setBackgroundPaneRole(VeskPalette::PaletteRole inRole)
{
    if (mBackgroundPaneRole == inRole)
        return;
    mBackgroundPaneRole = inRole;
    update();
}

void VeskFramePane::setPaneState(PaneStates inState)
{
    // The bits that differ: going from selected to selected and hovered leaves only
    // PaneStateHovered, so paneSelectedChanged stays silent.
    const PaneStates changed = mPaneState ^ inState;
    if (!changed)
        return;
    // Stored before the first signal, so that a slot which asks the pane sees the new state.
    mPaneState = inState;

    // A group signal carries all the bits under its mask, even if only one of them changed.
    const auto reportGroup = [&](PaneState inMask, auto inSignal) {
        if (changed.testAnyFlag(inMask))
            Q_EMIT(this->*inSignal)(inState & inMask);
    };
    const auto reportFlag = [&](PaneState inFlag, auto inSignal) {
        if (changed.testFlag(inFlag))
            Q_EMIT(this->*inSignal)(inState.testFlag(inFlag));
    };
    reportGroup(PaneStateSelectionMask, &VeskFramePane::paneSelectionStateChanged);
    reportFlag(PaneStateSelected, &VeskFramePane::paneSelectedChanged);
    reportFlag(PaneStateTargeted, &VeskFramePane::paneTargetedChanged);
    reportFlag(PaneStateHovered, &VeskFramePane::paneHoveredChanged);
    reportGroup(PaneStateExpandedMask, &VeskFramePane::paneExpandedStateChanged);
    reportFlag(PaneStateExpanded, &VeskFramePane::paneExpandedChanged);
    reportGroup(PaneStateSequenceMask, &VeskFramePane::paneSequenceStateChanged);
    reportFlag(PaneStateFirstPane, &VeskFramePane::paneIsFirstChanged);
    reportFlag(PaneStateLastPane, &VeskFramePane::paneIsLastChanged);
    Q_EMIT paneStateChanged(inState);
    update();
}

void VeskFramePane::setFlag(PaneState inFlag, bool inOn)
{
    setPaneState(paneState().setFlag(inFlag, inOn));
}

void VeskFramePane::replaceFlags(PaneStates inMask, PaneStates inFlags)
{
    // Clearing the mask first drops flags that no longer hold, such as PaneStateLastPane once
    // another pane follows. Bits of inFlags outside the mask would be switched on as well.
    setPaneState((mPaneState & ~inMask) | inFlags);
}

VeskPalette::PaletteGroup VeskFramePane::panePaletteGroup() const
{
    return panePaletteGroup(mPaneState, isEnabled());
}

VeskPalette::PaletteGroup VeskFramePane::panePaletteGroup(PaneStates inState, bool inEnabled)
{
    // The qualified name is needed: without it the call would find this method and recurse.
    return VeskPaneKinds::panePaletteGroup(inState, inEnabled);
}

void VeskFramePane::updatePaneStates(QLayout* inLayout)
{
    if (!inLayout)
        return;
    const QList<VeskFramePane*> panes = shownPanes(*inLayout);
    for (qsizetype index = 0; index < panes.size(); ++index) {
        // value() gives null beyond either end of the list, so a single shown pane becomes both
        // first and last.
        const PaneStates before = neighbourFlags(kBefore, panes.value(index - 1));
        const PaneStates after = neighbourFlags(kAfter, panes.value(index + 1));
        panes.at(index)->replaceFlags(PaneStateComputedMask, before | after);
    }
}

void VeskFramePane::initStyleOption(QStyleOptionFrame* outOption) const
{
    VeskFrame::initStyleOption(outOption);
    if (auto* option = qstyleoption_cast<VeskStyleOptionFramePane*>(outOption)) {
        option->paneStyle = mPaneStyle;
        option->panePart = mPanePart;
        option->paneBorderStyle = mPaneBorderStyle;
        option->backgroundPaneRole = mBackgroundPaneRole;
        option->paneState = mPaneState;
    }
}

void VeskFramePane::paintEvent(QPaintEvent*)
{
    // The pane needs its own option type here, as the base's smaller one would leave the pane
    // fields out.
    VeskStyleOptionFramePane option;
    initStyleOption(&option);
    QStylePainter(this).drawControl(QStyle::CE_ShapedFrame, option);
}

#include "moc_VeskFramePane.cpp"
