#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>
#include <vxwidgets/theme/VeskPalette.h>
#include <vxwidgets/theme/VeskPaneKinds.h>

/// The frame from which panes, their headers and their bodies are made. It knows which part of a pane it is and how
/// the pane stands to its neighbours; the theme decides what each combination looks like. Left at its defaults it is
/// a rounded card, which also suits the body of a pop-up.
class VXWIDGETS_EXPORT VeskFramePane : public VeskFrame
{
    Q_OBJECT
    Q_PROPERTY(VeskPaneKinds::PanePart panePart READ panePart WRITE setPanePart NOTIFY panePartChanged)
    Q_PROPERTY(VeskPaneKinds::PaneStyle paneStyle READ paneStyle WRITE setPaneStyle NOTIFY paneStyleChanged)
    Q_PROPERTY(VeskPaneKinds::PaneBorderStyle paneBorderStyle READ paneBorderStyle WRITE setPaneBorderStyle NOTIFY
                   paneBorderStyleChanged)
    Q_PROPERTY(VeskPalette::PaletteRole backgroundPaneRole READ backgroundPaneRole WRITE setBackgroundPaneRole)
    Q_PROPERTY(VeskPaneKinds::PaneStates paneState READ paneState WRITE setPaneState NOTIFY paneStateChanged)
    Q_PROPERTY(VeskPaneKinds::PaneStates paneSelectionState READ paneSelectionState WRITE setPaneSelectionState NOTIFY
                   paneSelectionStateChanged)
    Q_PROPERTY(bool paneSelected READ paneSelected WRITE setPaneSelected NOTIFY paneSelectedChanged)
    Q_PROPERTY(bool paneTargeted READ paneTargeted WRITE setPaneTargeted NOTIFY paneTargetedChanged)
    Q_PROPERTY(bool paneHovered READ paneHovered WRITE setPaneHovered NOTIFY paneHoveredChanged)
    Q_PROPERTY(VeskPaneKinds::PaneStates paneExpandedState READ paneExpandedState WRITE setPaneExpandedState NOTIFY
                   paneExpandedStateChanged)
    Q_PROPERTY(bool paneExpanded READ paneExpanded WRITE setPaneExpanded NOTIFY paneExpandedChanged)
    Q_PROPERTY(VeskPaneKinds::PaneStates paneSequenceState READ paneSequenceState WRITE setPaneSequenceState NOTIFY
                   paneSequenceStateChanged)
    Q_PROPERTY(bool paneIsFirst READ paneIsFirst WRITE setPaneIsFirst NOTIFY paneIsFirstChanged)
    Q_PROPERTY(bool paneIsLast READ paneIsLast WRITE setPaneIsLast NOTIFY paneIsLastChanged)

public:
    using PanePart = VeskPaneKinds::PanePart;
    using PaneStyle = VeskPaneKinds::PaneStyle;
    using PaneBorderStyle = VeskPaneKinds::PaneBorderStyle;
    using PaneState = VeskPaneKinds::PaneState;
    using PaneStates = VeskPaneKinds::PaneStates;
    using enum VeskPaneKinds::PanePart;
    using enum VeskPaneKinds::PaneStyle;
    using enum VeskPaneKinds::PaneBorderStyle;
    using enum VeskPaneKinds::PaneState;

    /// The margins of a sub-pane's body. Their difference is one level of indentation.
    static constexpr int kSubPaneMargin = 10;
    static constexpr int kIndentedSubPaneMargin = 32;

    explicit VeskFramePane(QWidget* inParent = nullptr, Qt::WindowFlags inFlags = {});

    PanePart panePart() const { return mPanePart; }
    void setPanePart(PanePart inPart);

    PaneStyle paneStyle() const { return mPaneStyle; }
    /// Changing to the standard style also rounds all four corners.
    void setPaneStyle(PaneStyle inStyle);

    PaneBorderStyle paneBorderStyle() const { return mPaneBorderStyle; }
    void setPaneBorderStyle(PaneBorderStyle inStyle);

    VeskPalette::PaletteRole backgroundPaneRole() const { return mBackgroundPaneRole; }
    void setBackgroundPaneRole(VeskPalette::PaletteRole inRole);

    /// All the flags; the accessors below are views of parts of it.
    PaneStates paneState() const { return mPaneState; }
    void setPaneState(PaneStates inState);

    PaneStates paneSelectionState() const { return mPaneState & PaneStateSelectionMask; }
    void setPaneSelectionState(PaneStates inState) { replaceFlags(PaneStateSelectionMask, inState); }
    bool paneSelected() const { return mPaneState.testFlag(PaneStateSelected); }
    void setPaneSelected(bool inState) { setFlag(PaneStateSelected, inState); }
    bool paneTargeted() const { return mPaneState.testFlag(PaneStateTargeted); }
    void setPaneTargeted(bool inState) { setFlag(PaneStateTargeted, inState); }

    bool paneHovered() const { return mPaneState.testFlag(PaneStateHovered); }
    void setPaneHovered(bool inState) { setFlag(PaneStateHovered, inState); }

    PaneStates paneExpandedState() const { return mPaneState & PaneStateExpandedMask; }
    void setPaneExpandedState(PaneStates inState) { replaceFlags(PaneStateExpandedMask, inState); }
    bool paneExpanded() const { return mPaneState.testFlag(PaneStateExpanded); }
    void setPaneExpanded(bool inState) { setFlag(PaneStateExpanded, inState); }

    PaneStates paneSequenceState() const { return mPaneState & PaneStateSequenceMask; }
    void setPaneSequenceState(PaneStates inState) { replaceFlags(PaneStateSequenceMask, inState); }
    bool paneIsFirst() const { return mPaneState.testFlag(PaneStateFirstPane); }
    void setPaneIsFirst(bool inState) { setFlag(PaneStateFirstPane, inState); }
    bool paneIsLast() const { return mPaneState.testFlag(PaneStateLastPane); }
    void setPaneIsLast(bool inState) { setFlag(PaneStateLastPane, inState); }

    /// The palette group in which the pane, and whatever lies in it, is painted.
    VeskPalette::PaletteGroup panePaletteGroup() const;
    static VeskPalette::PaletteGroup panePaletteGroup(PaneStates inState, bool inEnabled);

    /// Tells each pane of the layout that is not hidden about its neighbours. A container calls this whenever its
    /// panes change in order, visibility, expansion or selection.
    static void updatePaneStates(QLayout* inLayout);

Q_SIGNALS:
    void panePartChanged(VeskPaneKinds::PanePart inPart);
    void paneStyleChanged(VeskPaneKinds::PaneStyle inStyle);
    void paneBorderStyleChanged(VeskPaneKinds::PaneBorderStyle inStyle);

    /// Comes last, after the signals for the parts of the state that have changed.
    void paneStateChanged(VeskPaneKinds::PaneStates inState);
    void paneSelectionStateChanged(VeskPaneKinds::PaneStates inState);
    void paneSelectedChanged(bool inState);
    void paneTargetedChanged(bool inState);
    void paneHoveredChanged(bool inState);
    void paneExpandedStateChanged(VeskPaneKinds::PaneStates inState);
    void paneExpandedChanged(bool inState);
    void paneSequenceStateChanged(VeskPaneKinds::PaneStates inState);
    void paneIsFirstChanged(bool inState);
    void paneIsLastChanged(bool inState);

protected:
    void initStyleOption(QStyleOptionFrame* outOption) const override;
    void paintEvent(QPaintEvent* inEvent) override;

private:
    void setFlag(PaneState inFlag, bool inOn);
    void replaceFlags(PaneStates inMask, PaneStates inFlags);

    PanePart mPanePart = PanePartContainer;
    PaneStyle mPaneStyle = PaneStyleStandard;
    PaneBorderStyle mPaneBorderStyle = PaneBorderStyleNone;
    VeskPalette::PaletteRole mBackgroundPaneRole = VeskPalette::DefaultRole;
    PaneStates mPaneState = PaneStateExpanded;
};
