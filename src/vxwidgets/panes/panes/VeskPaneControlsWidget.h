#pragma once

#include <vxwidgets/panes/subpanes/VeskSubPanes.h>

class QMenu;
class VeskPane;

/// The base of a pane's contents. It says what its pane should look like, and the pane follows its signals, so it can
/// be written without knowing that pane. Its window title becomes the pane's name. Set up the switch and the overflow
/// menu before handing it to a VeskPanes, which reads them once.
class VXWIDGETS_EXPORT VeskPaneControlsWidget : public VeskSubPanes
{
    Q_OBJECT
    Q_PROPERTY(bool onOffVisible READ isOnOffVisible WRITE setOnOffVisible)
    Q_PROPERTY(bool userHidable READ userHidable WRITE setUserHidable)
    Q_PROPERTY(bool overflowMenuVisible READ overflowMenuVisible WRITE setOverflowMenuVisible)

public:
    static constexpr int kUnsetBaseHeight = -1;

    explicit VeskPaneControlsWidget(QWidget* inParent = nullptr);

    /// The VeskPane in whose body the widget is, if any.
    VeskPane* pane() const;
    int paneID() const { return mPaneID; }
    void setPaneID(int inID) { mPaneID = inID; }

    virtual void didAddToContainer() {}
    virtual void willRemoveFromContainer() {}

    bool isExpanded() const { return mExpanded; }
    /// Records the state without telling the pane.
    void setExpandedValue(bool inExpanded) { mExpanded = inExpanded; }

    /// Without a pane the name is the window title, and the setters do nothing.
    QString headerName() const;
    void setHeaderName(const QString& inName);
    bool headerNameEditable() const;
    void setHeaderNameEditable(bool inEditable);
    void setHeaderVisible(bool inVisible);
    void setSelectionVisible(bool inVisible);

    bool isOnOffVisible() const { return mOnOffVisible; }
    bool isOnOffChecked() const { return mOnOffChecked; }
    void setOnOffCheckedAndBlockSignals(bool inChecked);
    void setOnOffEnabled(bool inEnabled);
    void setOnOffCheckBoxToolTip(QString inToolTip);
    /// Whether a hidden switch keeps its room, as it does by default so that the names of all panes line up.
    bool onOffRetainSizeWhenHidden() const { return mOnOffRetainSizeWhenHidden; }
    void setOnOffRetainSizeWhenHidden(bool inRetain) { mOnOffRetainSizeWhenHidden = inRetain; }

    /// Also true when the switch or the user's right to hide the pane gives the menu an entry.
    bool overflowMenuVisible() const { return mOverflowMenuVisible || mOnOffVisible || mUserHidable; }
    /// Fills an empty menu each time the overflow or the context menu opens.
    virtual void populateOverflowMenu(QMenu* ioMenu);

    bool userHidable() const { return mUserHidable; }
    /// Kept in the preferences under the widget's object name. Without preferences the pane cannot be hidden.
    bool userHidden() const;
    void setUserHidden(bool inHidden);

    /// The height that a pane with a footer allows its contents. Unless set, it is the height at which the widget
    /// came into its pane.
    virtual int baseHeight() const { return mBaseHeight; }
    virtual void setBaseHeight(int inHeight) { mBaseHeight = inHeight; }

    /// Whether the pane asks for its maximum height while expanded, and its minimum while not, in place of the height
    /// that its layout prefers.
    bool isUpdateSizeHint() const { return mUpdateSizeHint; }
    void setUpdateSizeHint(bool inUpdate) { mUpdateSizeHint = inUpdate; }

public Q_SLOTS:
    void setExpanded(bool expanded);
    void toggleExpanded();
    void setOnOffVisible(bool visible) { mOnOffVisible = visible; }
    /// Does nothing without a switch.
    void setOnOffChecked(bool checked);
    void toggleOnOffChecked();
    void setUserHidable(bool hidable) { mUserHidable = hidable; }
    void toggleUserHidden();
    void setOverflowMenuVisible(bool visible) { mOverflowMenuVisible = visible; }

Q_SIGNALS:
    void expandedChanged(bool expanded);
    void onOffChanged(bool checked);
    void onOffEnabledChanged(bool enabled);
    void selectionVisibleChanged(bool visible);
    /// For a subclass to emit, to raise or lower its pane's height limit.
    void autoResizeHeightIncrement(int heightIncrement);
    void headerVisible(bool visible);

protected Q_SLOTS:
    virtual void onOnOffChanged(bool /*checked*/) {}
    virtual void onHeaderNameChanged(const QString& /*headerName*/) {}

protected:
    /// Widgets for the right of the pane's header and for below its body. The pane takes ownership.
    virtual QWidget* createHeader() { return nullptr; }
    virtual QWidget* createFooter() { return nullptr; }

private:
    friend class VeskPanes;

    int mPaneID = 0;
    int mBaseHeight = kUnsetBaseHeight;
    bool mExpanded = false;
    bool mOnOffVisible = false;
    bool mOnOffChecked = false;
    bool mOnOffRetainSizeWhenHidden = true;
    bool mUserHidable = false;
    bool mOverflowMenuVisible = false;
    bool mUpdateSizeHint = false;
};
