#pragma once

#include <vxwidgets/panes/panes/VeskPaneBase.h>

class QMenu;
class VeskPaneBody;
class VeskPaneHeader;

/// The collapsible pane of a side panel: a VeskPaneHeader over a VeskPaneControlsWidget, with an optional footer.
/// VeskPanes::addControlsWidget() makes one for you; make your own to insert it elsewhere than at the end.
class VXWIDGETS_EXPORT VeskPane : public VeskPaneBase
{
    Q_OBJECT
    Q_PROPERTY(bool headerNameEditable READ headerNameEditable WRITE setHeaderNameEditable)
    Q_PROPERTY(QString headerName READ headerName WRITE setHeaderName NOTIFY headerNameChanged)
    Q_PROPERTY(bool onOffVisible READ isOnOffVisible WRITE setOnOffVisible)
    Q_PROPERTY(bool overflowMenuVisible READ overflowMenuVisible WRITE setOverflowMenuVisible)
    Q_PROPERTY(bool headerControlsAlwaysVisible READ headerControlsAlwaysVisible WRITE setHeaderControlsAlwaysVisible)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setSelected)

public:
    explicit VeskPane(QWidget* inParent = nullptr);
    ~VeskPane() override;

    /// The contents; an empty widget until some are set.
    virtual QWidget* body() const;
    /// Takes ownership of inWidget and deletes the previous contents. Null instead hands those back to the caller.
    virtual void setBody(VeskPaneControlsWidget* inWidget);
    void setBodyVisible(bool inVisible);

    bool isExpanded() const override;

    /// Set the contents first: their base height becomes the limit of the body's.
    void setFooter(QWidget* inWidget) override;
    int footerHeight() const override;

    /// These follow the functions of VeskPaneHeader.
    QString headerName() const;
    void setHeaderName(const QString& inName);
    bool headerNameEditable() const;
    void setHeaderNameEditable(bool inEditable);
    bool isOnOffEnabled() const;
    bool isOnOffVisible() const;
    void setOnOffCheckedAndBlockSignals(bool inChecked);
    void setOnOffRetainSizeWhenHidden(bool inRetain);
    void setOnOffCheckBoxToolTip(QString inToolTip);
    bool overflowMenuVisible() const;
    QWidget* leftHeaderWidget() const override;
    QWidget* rightHeaderWidget() const override;
    /// With either, the whole header takes on the widget's tool tip.
    void setLeftHeaderWidget(QWidget* inWidget) override;
    void setRightHeaderWidget(QWidget* inWidget) override;

    QWidget* headerWidget() const override;
    int headerHeight() const override;
    bool headerVisible() const;
    void setHeaderVisible(bool inVisible) override;

    /// The controls on the right of the header show only under the pointer, unless one of these says otherwise. They
    /// take effect at the next setExpanded().
    bool headerControlsAlwaysVisible() const { return mHeaderControlsAlwaysVisible; }
    void setHeaderControlsAlwaysVisible(bool inVisible) { mHeaderControlsAlwaysVisible = inVisible; }
    void setHeaderControlsVisibleWhenExpanded(bool inVisible) { mHeaderControlsVisibleWhenExpanded = inVisible; }

    /// Whether a click selects the pane. See VeskPanes::setPanesSelectable() too.
    virtual bool isSelectable() const { return mSelectable; }
    virtual void setSelectable(bool inSelectable);
    bool isSelected() const { return paneSelected(); }
    /// While this is off, a click on the selected pane selects it anew instead of merely refocusing it.
    bool isSelectionVisible() const { return mSelectionVisible; }
    /// Whether a selectable pane takes the hovered state under the pointer.
    bool isHoverSelectionVisible() const { return mHoverSelectionVisible; }
    void setHoverSelectionVisible(bool inVisible) { mHoverSelectionVisible = inVisible; }

    QPixmap getWidgetPixmap() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setExpanded(bool expanded) override;
    void setOnOffVisible(bool visible);
    void setOnOffEnabled(bool enabled);
    void setOnOffChecked(bool checked);
    void setOverflowMenuVisible(bool visible);
    /// Changes only the look. To move the selection, call VeskPanes::setSelectedPane().
    void setSelected(bool selected);
    void setSelectionVisible(bool inSelectionVisible);

Q_SIGNALS:
    void onOffChanged(bool on);
    void headerClicked();
    void headerNameChanged(QString headerName);

protected:
    bool headerControlsVisibleWithoutHover() const;

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;

private:
    void buildForm();
    QSize widenedToBody(QSize inHint, QSize inBodyHint) const;
    void setHovered(bool inHovered);
    void followDrag();
    void onMenuClosed();
    void selectInContainer();
    void onHeaderClicked();
    void onHeaderOverflowMenuClicked();
    void onHeaderContextMenu(QContextMenuEvent* inEvent);
    void onPaneSelectionStateChanged(PaneStates inState);

    VeskPaneHeader* mPaneHeader = nullptr;
    VeskPaneBody* mPaneBody = nullptr;
    QPointer<QWidget> mFooter;
    /// Not a child, for one of its entries may remove the pane while the menu is open.
    QScopedPointer<QMenu, QScopedPointerDeleteLater> mOverflowMenu;

    bool mSelectable = false;
    bool mSelectionVisible = false;
    bool mHoverSelectionVisible = false;
    bool mHeaderControlsAlwaysVisible = false;
    bool mHeaderControlsVisibleWhenExpanded = false;
};
