/*
 * Puts a header above a body and keeps the two in step with the pane. Calls about the name, the
 * on/off box and the overflow menu's visibility are passed to the header, and the header's signals
 * come back to the pane, which then shows or hides the body, selects itself in its container or
 * fills a menu. The controls widget is the content: its window title becomes the header name, and
 * it supplies the menu entries. Hovering, expansion and drags together decide whether the header's
 * controls are visible, with drags watched by one event filter on the application.
 */
#include <vxwidgets/panes/panes/VeskPane.h>

#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/panes/panes/PaneSupport_p.h>
#include <vxwidgets/panes/panes/VeskPaneBody.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>
#include <vxwidgets/panes/panes/VeskPaneHeader.h>
#include <vxwidgets/panes/panes/VeskPanes.h>
#include <vxwidgets/panes/subpanes/VeskSubPane.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

/// Reports every step of any drag in the application, during which widgets get no enter and leave events. All panes
/// share one, because it sees every event there is.
class DragWatcher : public QObject
{
    Q_OBJECT

public:
    static DragWatcher* instance()
    {
        // The QPointer goes null when the application object deletes the watcher, so a later
        // application gets a new one.
        static QPointer<DragWatcher> sInstance;
        if (!sInstance)
            sInstance = new DragWatcher(QCoreApplication::instance());
        return sInstance;
    }

Q_SIGNALS:
    void dragged();

private:
    explicit DragWatcher(QObject* inApplication)
        : QObject(inApplication)
    {
        inApplication->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* inEvent) override
    {
        const QEvent::Type type = inEvent->type();
        // This emission comes before the target widget has handled the event, so for a drop it is
        // the queued one below that tells the panes about the result.
        if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::DragLeave || type == QEvent::Drop)
            Q_EMIT dragged();
        // A drop may well rearrange the panes under a pointer that stands still.
        if (type == QEvent::Drop)
            QMetaObject::invokeMethod(this, &DragWatcher::dragged, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

VeskPane::VeskPane(QWidget* inParent)
    : VeskPaneBase(inParent)
    , mOverflowMenu(new VeskMenu)
{
    // Has to come first, since it makes the header and the body that the lines below use.
    buildForm();
    setFrameStyle(StyledPanel | Raised);
    setPaneBorderStyle(PaneBorderStyleStandard);
    PaneSupport::followPane(*this, *mPaneHeader);
    PaneSupport::followPane(*this, *mPaneBody);
    mPaneHeader->overflowMenuButton()->setMenu(mOverflowMenu.get());

    connect(mOverflowMenu.get(), &QMenu::aboutToShow, this, &VeskPane::onHeaderOverflowMenuClicked);
    connect(mOverflowMenu.get(), &QMenu::aboutToHide, this, &VeskPane::onMenuClosed);
    // Expansion runs in a circle: setExpanded() changes the header, whose signal calls
    // setExpanded() again. A change that starts in the header therefore takes the same path as one
    // that starts here.
    connect(mPaneHeader, &VeskPaneHeader::expandedChanged, this, &VeskPane::setExpanded);
    connect(mPaneHeader, &VeskPaneHeader::onOffChanged, this, &VeskPane::onOffChanged);
    connect(mPaneHeader, &VeskPaneHeader::headerClicked, this, &VeskPane::onHeaderClicked);
    connect(mPaneHeader, &VeskPaneHeader::headerNameChanged, this, &VeskPane::headerNameChanged);
    connect(mPaneHeader, &VeskPaneHeader::headerContextMenu, this, &VeskPane::onHeaderContextMenu);
    connect(this, &VeskFramePane::paneSelectionStateChanged, this, &VeskPane::onPaneSelectionStateChanged);
    connect(DragWatcher::instance(), &DragWatcher::dragged, this, &VeskPane::followDrag);
}

// By the time the children are deleted, the VeskPane part of the object is gone, and a header
// signal would run a slot on what is left.
VeskPane::~VeskPane()
{
    // A name that is being edited is committed when ~QWidget takes the focus away.
    mPaneHeader->disconnect(this);
}

void VeskPane::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskPane");
    setWindowTitle(tr("Frame"));
    resize(316, 232);
    // clang-format off
    Column{name("verticalLayout"), margins(0), spacing(0),
        make(mPaneHeader, "mPaneHeader"),
        make(mPaneBody, "mPaneBody").stretched(100),
    }.attachTo(this);
    // clang-format on
}

QWidget* VeskPane::body() const
{
    return mPaneBody->controlsWidget();
}

void VeskPane::setBody(VeskPaneControlsWidget* inWidget)
{
    QWidget* previous = mPaneBody->controlsWidget();
    if (inWidget && inWidget == previous)
        return;
    // Stops the old controls from renaming the pane with a later title change.
    if (previous)
        previous->removeEventFilter(this);

    mPaneBody->setControlsWidget(inWidget);
    if (inWidget) {
        if (!inWidget->windowTitle().isEmpty())
            setHeaderName(inWidget->windowTitle());
        inWidget->installEventFilter(this);
    }
    VeskPaneBase::setControlsWidget(inWidget);
}

void VeskPane::setBodyVisible(bool inVisible)
{
    // Leaves the expanded state alone, so the next setExpanded() decides the visibility anew.
    mPaneBody->setVisible(inVisible);
}

bool VeskPane::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    // A later title change replaces even a name given through setHeaderName().
    if (inEvent->type() == QEvent::WindowTitleChange && inWatched == body())
        setHeaderName(body()->windowTitle());
    return VeskPaneBase::eventFilter(inWatched, inEvent);
}

bool VeskPane::isExpanded() const
{
    return mPaneHeader->isExpanded();
}

void VeskPane::setExpanded(bool expanded)
{
    mPaneHeader->setExpanded(expanded);
    // The header has called back with the change, and a receiver of that may have overruled it.
    const bool outcome = mPaneHeader->isExpanded();
    // From here on outcome counts, not the argument: if a receiver closes the pane again during
    // setExpanded(true), outcome is false and the body ends up hidden.
    mPaneBody->setVisible(outcome);
    VeskPaneBase::setExpanded(outcome);
    if (mHeaderControlsAlwaysVisible || mHeaderControlsVisibleWhenExpanded)
        mPaneHeader->setControlsVisible(headerControlsVisibleWithoutHover());
    update();
}

void VeskPane::setFooter(QWidget* inWidget)
{
    if (!inWidget)
        return;
    layout()->addWidget(inWidget);
    mFooter = inWidget;
    // The minimum is set before the maximum, which builds on it: a minimum of 60 and a base height
    // of 200 give 260. The clamp keeps a very large base height within what Qt accepts as a
    // maximum.
    setMinimumHeight(calculateMinimumHeight());
    if (const VeskPaneControlsWidget* contents = controlsWidget())
        setMaximumHeight(std::clamp(minimumHeight() + contents->baseHeight(), 0, QWIDGETSIZE_MAX));
}

int VeskPane::footerHeight() const
{
    return mFooter ? mFooter->height() : 0;
}

QString VeskPane::headerName() const
{
    return mPaneHeader->headerName();
}

void VeskPane::setHeaderName(const QString& inName)
{
    mPaneHeader->setHeaderName(inName);
}

bool VeskPane::headerNameEditable() const
{
    return mPaneHeader->headerNameEditable();
}

void VeskPane::setHeaderNameEditable(bool inEditable)
{
    mPaneHeader->setHeaderNameEditable(inEditable);
}

bool VeskPane::isOnOffEnabled() const
{
    return mPaneHeader->isOnOffEnabled();
}

void VeskPane::setOnOffEnabled(bool enabled)
{
    mPaneHeader->setOnOffEnabled(enabled);
}

bool VeskPane::isOnOffVisible() const
{
    return mPaneHeader->isOnOffVisible();
}

void VeskPane::setOnOffVisible(bool visible)
{
    mPaneHeader->setOnOffVisible(visible);
}

void VeskPane::setOnOffChecked(bool checked)
{
    mPaneHeader->setOnOffChecked(checked);
}

void VeskPane::setOnOffCheckedAndBlockSignals(bool inChecked)
{
    mPaneHeader->setOnOffCheckedAndBlockSignals(inChecked);
}

void VeskPane::setOnOffRetainSizeWhenHidden(bool inRetain)
{
    mPaneHeader->setOnOffRetainSizeWhenHidden(inRetain);
}

void VeskPane::setOnOffCheckBoxToolTip(QString inToolTip)
{
    mPaneHeader->setOnOffCheckBoxToolTip(std::move(inToolTip));
}

bool VeskPane::overflowMenuVisible() const
{
    return mPaneHeader->overflowMenuVisible();
}

void VeskPane::setOverflowMenuVisible(bool visible)
{
    mPaneHeader->setOverflowMenuVisible(visible);
}

QWidget* VeskPane::leftHeaderWidget() const
{
    return mPaneHeader->leftControlsWidget();
}

QWidget* VeskPane::rightHeaderWidget() const
{
    return mPaneHeader->rightControlsWidget();
}

void VeskPane::setLeftHeaderWidget(QWidget* inWidget)
{
    if (!inWidget)
        return;
    mPaneHeader->setLeftControlWidget(inWidget);
    // The tool tip applies to the whole header, so the left or right widget set last decides it.
    mPaneHeader->setToolTip(inWidget->toolTip());
}

void VeskPane::setRightHeaderWidget(QWidget* inWidget)
{
    if (!inWidget)
        return;
    mPaneHeader->setRightControlWidget(inWidget);
    mPaneHeader->setToolTip(inWidget->toolTip());
}

QWidget* VeskPane::headerWidget() const
{
    return mPaneHeader;
}

int VeskPane::headerHeight() const
{
    return mPaneHeader->height();
}

bool VeskPane::headerVisible() const
{
    return mPaneHeader->isVisible();
}

void VeskPane::setHeaderVisible(bool inVisible)
{
    // Nothing to do if the header is already as asked: a shown header has isHidden() false, which
    // differs from an inVisible of true. Unlike isVisible(), this also works while the pane itself
    // is not on the screen.
    if (mPaneHeader->isHidden() != inVisible)
        return;
    // The height change is reported before the header changes, and only while the pane is visible:
    // hiding a header of 24 gives -24.
    const int increment = inVisible ? headerHeight() : -headerHeight();
    if (isVisible())
        onAutoResizeHeightIncrement(increment);
    mPaneHeader->setVisible(inVisible);
}

void VeskPane::setSelectable(bool inSelectable)
{
    mSelectable = inSelectable;
    setSelectionVisible(inSelectable);
    mHoverSelectionVisible = inSelectable;
    setMouseTracking(inSelectable);
}

void VeskPane::setSelected(bool selected)
{
    if (isSelectable())
        setPaneSelectionState(selected ? PaneStateSelectionMask : PaneStateNone);
}

void VeskPane::setSelectionVisible(bool inSelectionVisible)
{
    if (std::exchange(mSelectionVisible, inSelectionVisible) != inSelectionVisible)
        setSelected(isSelected());
}

void VeskPane::selectInContainer()
{
    // Selection goes through the container rather than straight to setSelected(), so a click does
    // not select a pane that has no container.
    if (VeskPanes* panes = container(); panes && isSelectable())
        panes->setSelectedPane(this);
}

void VeskPane::onPaneSelectionStateChanged(PaneStates inState)
{
    // findChildren() searches at all depths, so sub-panes nested in other widgets follow too.
    for (VeskSubPane* subPane : findChildren<VeskSubPane*>())
        subPane->setPaneSelectionState(inState);
}

void VeskPane::onHeaderClicked()
{
    // A receiver of headerClicked() may delete the pane, and selecting it after that would touch
    // freed memory.
    const QPointer<VeskPane> self(this);
    Q_EMIT headerClicked();
    if (self)
        selectInContainer();
}

void VeskPane::mouseReleaseEvent(QMouseEvent* inEvent)
{
    VeskPaneBase::mouseReleaseEvent(inEvent);
    // The header reports its own clicks. One that is hidden still has its geometry, which the body has taken over.
    const bool onHeader = !mPaneHeader->isHidden() && mPaneHeader->geometry().contains(inEvent->position().toPoint());
    if (inEvent->button() != Qt::LeftButton || onHeader)
        return;
    const QPointer<VeskPane> self(this);
    selectInContainer();
    // Qt would pass an ignored event on to the parent of a pane that the new selection has got rid of.
    if (!self)
        inEvent->accept();
}

bool VeskPane::headerControlsVisibleWithoutHover() const
{
    // With only the when-expanded flag set, the controls stay while the pane is open and need the
    // pointer once it is collapsed.
    return mHeaderControlsAlwaysVisible || (mHeaderControlsVisibleWhenExpanded && isExpanded());
}

void VeskPane::enterEvent(QEnterEvent* inEvent)
{
    VeskPaneBase::enterEvent(inEvent);
    setHovered(true);
}

void VeskPane::leaveEvent(QEvent* inEvent)
{
    VeskPaneBase::leaveEvent(inEvent);
    setHovered(false);
}

void VeskPane::setHovered(bool inHovered)
{
    // Leaving the pane does not have to hide the controls: those that are visible without hover
    // stay. The hover highlight is separate and is changed only for selectable panes.
    mPaneHeader->setControlsVisible(inHovered || headerControlsVisibleWithoutHover());
    if (mHoverSelectionVisible && isSelectable())
        setPaneHovered(inHovered);
}

void VeskPane::followDrag()
{
    // Every pane gets every step of a drag, so this both shows the controls of the pane being
    // entered and hides those of the pane just left.
    mPaneHeader->setControlsVisible(PaneSupport::isUnderPointer(*this) || headerControlsVisibleWithoutHover());
}

// No leave event comes when the pointer goes away by way of a menu.
void VeskPane::onMenuClosed()
{
    if (!PaneSupport::isUnderPointer(*this))
        setHovered(false);
}

void VeskPane::onHeaderOverflowMenuClicked()
{
    if (VeskPaneControlsWidget* contents = controlsWidget()) {
        // The menu is refilled each time it is about to open, so that its entries fit the current
        // contents; without clear() they would pile up.
        mOverflowMenu->clear();
        contents->populateOverflowMenu(mOverflowMenu.get());
    }
}

void VeskPane::onHeaderContextMenu(QContextMenuEvent* inEvent)
{
    if (!controlsWidget() || !overflowMenuVisible())
        return;
    // exec() blocks below until the menu closes. The deferred deletion then keeps the menu object
    // alive until control is back in the event loop.
    const QScopedPointer<QMenu, QScopedPointerDeleteLater> menu(new VeskMenu);
    controlsWidget()->populateOverflowMenu(menu.get());
    connect(menu.get(), &QMenu::aboutToHide, this, &VeskPane::onMenuClosed);
    menu->exec(inEvent->globalPos());
}

QPixmap VeskPane::getWidgetPixmap()
{
    return renderOver(VeskStyleTheme::instance().windowBackgroundColor(QPalette::Active));
}

QSize VeskPane::sizeHint() const
{
    return widenedToBody(VeskPaneBase::sizeHint(), mPaneBody->sizeHint());
}

QSize VeskPane::minimumSizeHint() const
{
    return widenedToBody(VeskPaneBase::minimumSizeHint(), mPaneBody->minimumSizeHint());
}

// The body counts even while it is hidden, so that a panel keeps its width when a pane is collapsed.
QSize VeskPane::widenedToBody(QSize inHint, QSize inBodyHint) const
{
    // A body hint 260 wide with margins of 1 on both sides counts as 262. Against a pane hint of
    // 180 by 24 the result is 262 by 24: only the width grows, so a collapsed pane stays low.
    const int bodyWidth = inBodyHint.grownBy(layout()->contentsMargins() + contentsMargins()).width();
    return {std::max(inHint.width(), bodyWidth), inHint.height()};
}

#include "VeskPane.moc"
#include "moc_VeskPane.cpp"
