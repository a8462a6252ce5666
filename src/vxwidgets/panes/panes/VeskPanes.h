#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXRef.h>
#include <vxwidgets/controls/frames/VeskFramePane.h>
#include <vxwidgets/panes/panes/IVeskPanePreferences.h>
#include <vxwidgets/panes/panes/VeskPane.h>

#include <QPointer>

class QRubberBand;
class QScrollArea;
class VeskPanesLayout;

/// The column of collapsible panes in a side panel, usually the widget of a scroll area. Hand it the contents, and it
/// wraps each in a pane and wires the two together:
///
///     auto* panes = new VeskPanes;
///     panes->setPreferences(preferences);
///     panes->addControlsWidget(new ToneControls);
///     panes->addControlsWidget(new DetailControls, false);
///     panes->restoreState(savedState);
///
/// Its panes take on its pane style and border style.
class VXWIDGETS_EXPORT VeskPanes : public VeskFramePane
{
    Q_OBJECT
    Q_PROPERTY(bool soloPaneEnabled READ isSoloPaneEnabled WRITE setSoloPaneEnabled)

public:
    explicit VeskPanes(QWidget* inParent = nullptr);
    ~VeskPanes() override;

    /// Takes a reference. Only contents that are added afterwards receive the preferences.
    void setPreferences(IVeskPanePreferences* inPreferences) { mPreferences.reset(inPreferences); }

    /// Appends a new VeskPane around inWidget.
    VeskPaneBase* addControlsWidget(VeskPaneControlsWidget* inWidget, bool inExpanded = true);
    /// Takes ownership of a pane, which should hold its contents by now. An index of -1 appends.
    VeskPaneBase* insertPane(VeskPaneBase* inPane, int inIndex, bool inExpanded);
    void addPane(VeskPaneBase* inPane) { insertPane(inPane, paneCount(), true); }

    /// Puts the pane before the one that is now at inIndex; with inExpand, also opens it and scrolls to it.
    void movePane(VeskPaneBase* inPane, int inIndex, bool inExpand);

    /// Both delete the pane. Its contents live on as a hidden child of the container, and can be added again.
    void removePane(VeskPaneBase* inPane);
    void removeControlsWidget(VeskPaneControlsWidget* inWidget);

    int paneCount() const;
    VeskPaneBase* paneAtIndex(int inIndex) const;
    VeskPaneControlsWidget* controlsWidgetAtIndex(int inIndex) const;
    int indexOfPaneWithID(int inID) const;
    VeskPaneBase* paneWithID(int inID) const { return paneAtIndex(indexOfPaneWithID(inID)); }

    void setPaneVisible(VeskPaneControlsWidget* inWidget, bool inVisible);
    /// Whether the last pane, while expanded, reaches down to the bottom of the container.
    void setSizeLastPaneToBottom(bool inEnabled);

    /// Whether expanding a pane collapses the others. Turning it on leaves the selected or else the first pane open.
    bool isSoloPaneEnabled() const { return mSoloPaneEnabled; }
    void setSoloPaneEnabled(bool inEnabled);

    /// Whether the container keeps a selection. Each pane that is to take part needs VeskPane::setSelectable().
    bool arePanesSelectable() const { return mPanesSelectable; }
    void setPanesSelectable(bool inSelectable) { mPanesSelectable = inSelectable; }
    VeskPane* getSelectedPane() const;
    /// Ignored when called from one of the signals that report a change of the selection.
    void setSelectedPane(VeskPane* inPane);
    void setPaneSelectionVisible(bool inVisible);
    bool expandSelectedPanes() const { return mExpandSelectedPanes; }
    void setExpandSelectedPanes(bool inExpand) { mExpandSelectedPanes = inExpand; }

    /// Whether the container follows drags and shows the drop line. Each pane that is to take part needs
    /// VeskPaneBase::setMoveable(), and a receiver for its VeskPaneBase::paneMoved().
    bool arePanesMoveable() const { return mPanesMoveable; }
    void setPanesMoveable(bool inMoveable) { mPanesMoveable = inMoveable; }
    VeskPaneBase* getDraggedSrcPane() const;
    void setDraggedSrcPane(VeskPaneBase* inPane) { setDraggedPane(mDraggedSrcPane, inPane); }
    VeskPaneBase* getDraggedDestPane() const;
    void setDraggedDestPane(VeskPaneBase* inPane) { setDraggedPane(mDraggedDestPane, inPane); }
    void updateDraggedRubberBand();

    /// Scrolls the pane to the top of the view in half a second, when the column has settled.
    void ensurePaneVisible(VeskPaneBase* inPane);
    /// Scrolls at once, and only as far as it takes to show the pane's header.
    void ensureWidgetVisible(VeskPaneBase* inPane);

    /// Which panes are expanded, by position. Their order, visibility and selection are not saved.
    VXErrorStatus saveState(QByteArray& outState) const;
    /// Restores all panes or none: kVXErrorBadState for a state that is damaged or has another number of panes.
    /// An empty state is not an error.
    VXErrorStatus restoreState(const QByteArray& inState);

Q_SIGNALS:
    /// With null as the selection leaves a pane, and with the new pane just before that is selected.
    void targetPaneChanged(VeskPaneBase* inPane);
    /// The selected pane has been chosen again.
    void targetPaneRefocus(VeskPaneBase* inPane);
    void selectedPaneChanged(VeskPaneBase* inSelectedPane, VeskPaneBase* inDeselectedPane);
    void paneAdded(VeskPaneBase* inPane);
    /// The pane has given up its contents and is about to be deleted.
    void paneRemoved(VeskPaneBase* inPane);
    void paneHeightChanged(VeskPaneBase* inPane, int inNewHeight, int inOldHeight);
    void updateGeometryComplete();

protected:
    bool event(QEvent* inEvent) override;
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    /// A snapshot, for loops whose signals may change the column.
    QList<QPointer<VeskPaneBase>> panes() const;
    VeskPaneBase* paneHolding(const VeskPaneControlsWidget* inWidget) const;
    void updatePaneStates();

    void connectPane(VeskPaneBase* inPane);
    void connectContents(VeskPaneBase* inPane, VeskPaneControlsWidget* inContents);
    static void connectHeader(VeskPane* inPane, VeskPaneControlsWidget* inContents);
    void destroyPane(QPointer<VeskPaneBase> inPane);
    void forgetChild(QObject* inChild);

    static void expandPane(VeskPaneBase* ioPane, bool inExpanded);
    void collapseAllBut(const QWidget* inPane);
    void replaceSelection(QPointer<VeskPane> inPane);
    void onHeaderClicked(VeskPane* inPane);
    void onExpandedChanged(QWidget* inSender, bool inExpanded);
    void onPaneStyleChanged(PaneStyle inStyle);
    void onPaneBorderStyleChanged(PaneBorderStyle inStyle);

    void setDraggedPane(QPointer<VeskPaneBase>& outMember, VeskPaneBase* inPane);
    QRect dropLineGeometry(const VeskPaneBase& inDestination) const;
    void watchMainWindow();
    void scrollToFollowDrag(QPoint inWindowPosition);
    void scrollToTopOf(QWidget* inPane);
    QScrollArea* ownScrollArea() const;

    static int sNextPaneID;

    VeskPanesLayout* mLayout;
    VXRef<IVeskPanePreferences> mPreferences;
    bool mSoloPaneEnabled = false;

    bool mPanesSelectable = false;
    bool mExpandSelectedPanes = true;
    bool mChangingSelection = false;
    QPointer<VeskPane> mSelectedPane;

    bool mPanesMoveable = false;
    QPointer<VeskPaneBase> mDraggedSrcPane;
    QPointer<VeskPaneBase> mDraggedDestPane;
    QPointer<QWindow> mWindowHandle;
    QRubberBand* mDropLine = nullptr;
};
