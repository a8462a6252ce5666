/*
 * Shows one page at a time under a row of tab buttons. The button row, mButtons, is asked for
 * everything about selection, enabling and visibility, while mTabPages maps each tab's name to its
 * page. A new selection comes back from mButtons as selectedTabChanged, and onSelectedTabChanged
 * then swaps the page through setCurrentWidget and emits tabSelected. Folding works apart from
 * selection: the mouse, show and click handlers hide or show the whole stack according to
 * mCollapseMode. Pages may be deleted elsewhere, so lookups can yield null for a tab that still
 * has a button.
 */
#include <vxwidgets/panes/tabs/VeskTabbedWidget.h>

#include <vxwidgets/controls/containers/VeskStackedWidget.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/panes/PaneSupport_p.h>
#include <vxwidgets/panes/tabs/VeskTabDraggableWidget.h>
#include <vxwidgets/panes/toolbars/VeskHToolbar.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsStrings.h>

#include <QEvent>
#include <QShortcut>

#include <algorithm>

namespace {

VeskButton::ButtonStyleFlag buttonStyleFor(VeskTabbedWidget::TabStyle inStyle)
{
    switch (inStyle) {
    case VeskTabbedWidget::SegmentedTabs:
        return VeskButton::SegmentedButtonStyle;
    case VeskTabbedWidget::TransparentTabs:
        return VeskButton::TransparentTabButtonStyle;
    default:
        return VeskButton::TabButtonStyle;
    }
}

/// Fills a row anew, with room that grows in place of each null.
void refill(QBoxLayout& ioRow, std::initializer_list<QWidget*> inWidgets)
{
    // Deleting a layout item leaves its widget alive and in the same parent, so the same widgets
    // can be added again below. takeAt returns null once the row is empty, which ends the loop.
    while (const QLayoutItem* item = ioRow.takeAt(0))
        delete item;
    for (QWidget* widget : inWidgets) {
        if (widget)
            ioRow.addWidget(widget);
        else
            ioRow.addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Preferred));
    }
}

} // namespace

VeskTabbedWidget::VeskTabbedWidget(QWidget* inParent)
    : QWidget(inParent)
{
    buildForm();
    mIconButtons->hide();
    // The filter brings the overflow button out when the pointer enters the row and hides it when
    // the pointer leaves.
    mTopWidget->installEventFilter(this);

    mOverflowMenu = new VeskMenu(this);
    mOverflowButton->setMenu(mOverflowMenu);
    mOverflowButton->hide();

    connect(mOverflowMenu, &QMenu::aboutToShow, this, &VeskTabbedWidget::onOverflowMenuClicked);
    // The row is not told when the pointer leaves it by way of the menu.
    connect(mOverflowMenu, &QMenu::aboutToHide, mOverflowButton, [this] {
        if (mOverflowVisible && !PaneSupport::isUnderPointer(*mTopWidget))
            mOverflowButton->hide();
    });
    connect(mButtons, &VeskTabDraggableWidget::tabButtonClicked, this, &VeskTabbedWidget::onTabButtonClicked);
    connect(mButtons, &VeskTabDraggableWidget::selectedTabChanged, this, &VeskTabbedWidget::onSelectedTabChanged);
    // buildForm places the row's widgets without any stretch between them, so the default
    // alignment has to be applied here to take effect.
    setTabAlignment(AlignCenter);
}

VeskTabbedWidget::~VeskTabbedWidget()
{
    mTopWidget->removeEventFilter(this);
    // The aboutToHide lambda has the button as its context, so Qt would keep it connected until
    // the button goes. The children are deleted after this class's members, and a menu that hides
    // at that point would run the lambda on a widget already torn down.
    mOverflowMenu->disconnect(mOverflowButton);
}

void VeskTabbedWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskTabbedWidget");
    setWindowTitle(tr("VeskTabbedWidget"));
    resize(301, 326);

    // clang-format off
    Column{name("verticalLayout"), margins(0), spacing(0),
        make(mTopWidget, "mTopWidget").containing(
            Row{name("mButtonsLayout"), store(mButtonsLayout), margins(5, 0, 5, 0),
                make(mButtons, "mButtons"),
                make(mIconButtons, "mIconButtons"),
                make(mOverflowButton, "mOverflowButton"),
            }),
        make(mStackedWidget, "mStackedWidget").stretched(100),
        stretch(),
    }.attachTo(this);
    // clang-format on
}

void VeskTabbedWidget::addTab(const QString& inName, const QString& inText, QWidget* inWidget, bool inSelected,
                              const QKeySequence& inShortcut, bool inCreateShortcut)
{
    // This is read before the old button is replaced, so adding a selected tab again keeps it
    // selected even when inSelected is false.
    const bool selected = inSelected || isTabSelected(inName);
    mTabPages.insert(inName, inWidget);
    // The page on show already sits in the stack, and hiding it here would blank the widget. Any
    // other page waits as a hidden child until it is selected.
    if (inWidget && inWidget != mStackedWidget->currentWidget()) {
        inWidget->setParent(mStackedWidget);
        inWidget->hide();
    }
    // The page appears here without tabSelected, which is emitted from onSelectedTabChanged.
    if (inWidget && selected)
        setCurrentWidget(inWidget);

    auto* button = new VeskButton(inText, this);
    button->setObjectName(inName);
    if (!inShortcut.isEmpty()) {
        // The tool tip shows the name, not the button's text: a tab named Layers on Ctrl+L gives
        // "Layers (Ctrl+L)". Passing both values to one arg call keeps a percent sign in the name
        // from being taken for a place marker.
        button->setToolTip(VXWidgetsPlainToolTip(QStringLiteral("%1 (%2)").arg(inName, inShortcut.toString())));
        if (inCreateShortcut)
            createShortcut(inShortcut, button);
    }

    // The old button must be looked up before the new one takes over its name. It is deleted last,
    // and its shortcut goes with it. The QPointer turns null if the button has been deleted in the
    // meantime.
    const QPointer replaced(tabButton(inName));
    mButtons->addTabButton(inName, button, selected);
    delete replaced;
}

void VeskTabbedWidget::createShortcut(const QKeySequence& inKeys, VeskButton* inButton)
{
    // The shortcut belongs to this widget and not to the button, so a hidden button does not
    // silence it. click() does nothing while the button is disabled.
    auto* shortcut = new QShortcut(inKeys, this);
    connect(shortcut, &QShortcut::activated, inButton, &QAbstractButton::click);
    // At once, for two shortcuts on one key cancel each other out, and the tab may be added again straight away.
    connect(inButton, &QObject::destroyed, shortcut, [shortcut] { delete shortcut; });
}

void VeskTabbedWidget::removeTab(const QString& inName)
{
    // The button lives until this method returns, after its name has been removed from both
    // places, and takes its shortcut with it.
    const std::unique_ptr<VeskButton> button(tabButton(inName));
    mButtons->removeTabButton(inName, button.get());
    mTabPages.remove(inName);
}

VeskButton* VeskTabbedWidget::tabButton(const QString& inName) const
{
    return mButtons->tabButton(inName);
}

QWidget* VeskTabbedWidget::tabWidget(const QString& inName) const
{
    // The result is null for an unknown name, for a tab added without a page and for a page that
    // has since been deleted.
    return containsTab(inName) ? mTabPages.value(inName).get() : nullptr;
}

QString VeskTabbedWidget::tabNameForWidget(const QWidget* inWidget) const
{
    // This is a linear search by value. Entries of deleted pages read as null, so without the test
    // of inWidget a null argument would match one of them and return its name.
    const auto page = std::ranges::find(mTabPages, inWidget, &QPointer<QWidget>::get);
    return inWidget && page != mTabPages.end() ? page.key() : QString();
}

QString VeskTabbedWidget::getSelectedTabName() const
{
    return mButtons->getSelectedTabName();
}

bool VeskTabbedWidget::isTabSelected(const QString& inName) const
{
    const VeskButton* button = tabButton(inName);
    return button && button->isChecked();
}

void VeskTabbedWidget::selectTab(const QString& inName)
{
    if (containsTab(inName))
        mButtons->selectTab(inName);
}

void VeskTabbedWidget::onSelectedTabChanged(const QString& inTabName)
{
    // A tab with no living page changes nothing here: the previous page stays and tabSelected is
    // not emitted.
    if (QWidget* page = tabWidget(inTabName)) {
        setCurrentWidget(page);
        Q_EMIT tabSelected(inTabName);
    }
}

void VeskTabbedWidget::setCurrentWidget(QWidget* inPage)
{
    if (QWidget* current = mStackedWidget->currentWidget(); current != inPage) {
        // The outgoing page remains a child of the stack after its removal, so it is hidden first
        // or it could stay on screen beneath the new one.
        if (current) {
            current->hide();
            mStackedWidget->removeWidget(current);
        }
        mStackedWidget->setCurrentIndex(mStackedWidget->addWidget(inPage));
    }
    inPage->show();

    // This runs even when the page was already current, so didAdjustSize follows each call.
    mStackedWidget->updateGeometry();
    updateGeometry();
    Q_EMIT didAdjustSize();
}

bool VeskTabbedWidget::isTabEnabled(const QString& inName) const
{
    return mButtons->isTabButtonEnabled(inName);
}

void VeskTabbedWidget::setTabEnabled(const QString& inName, bool inEnabled)
{
    mButtons->setTabButtonEnabled(inName, inEnabled);
}

void VeskTabbedWidget::setTabsEnabled(bool inEnabled)
{
    mButtons->setEnabled(inEnabled);
}

bool VeskTabbedWidget::isTabVisible(const QString& inName) const
{
    return mButtons->isTabButtonVisible(inName);
}

void VeskTabbedWidget::setTabVisible(const QString& inName, bool inVisible)
{
    mButtons->setTabButtonVisible(inName, inVisible);
}

void VeskTabbedWidget::setTabAlignment(TabAlignment inAlignment)
{
    mTabAlignment = inAlignment;
    // The null entries become stretches. Centred tabs have one on either side, so they sit in the
    // middle of the space that the buttons at the end leave over. Right alignment mirrors the left
    // one, which puts the overflow button at the far left.
    if (inAlignment == AlignLeft)
        refill(*mButtonsLayout, {mButtons, nullptr, mIconButtons, mOverflowButton});
    else if (inAlignment == AlignRight)
        refill(*mButtonsLayout, {mOverflowButton, mIconButtons, nullptr, mButtons});
    else
        refill(*mButtonsLayout, {nullptr, mButtons, nullptr, mIconButtons, mOverflowButton});
}

void VeskTabbedWidget::setTabStyle(TabStyle inStyle)
{
    // The exchange stores the new style and yields the old one, so setting the same style again
    // emits nothing.
    if (std::exchange(mTabStyle, inStyle) == inStyle)
        return;
    mButtons->setTabButtonStyle(buttonStyleFor(inStyle));
    Q_EMIT tabStyleChanged(inStyle);
}

void VeskTabbedWidget::setCollapseMode(CollapseMode inMode)
{
    // The mode is stored before either test can return. Until the widget is first shown nothing
    // else happens, and showEvent then applies the stored mode.
    if (std::exchange(mCollapseMode, inMode) == inMode || !mWasShown)
        return;
    // The page folds at once, even under the pointer, and the next enterEvent opens it.
    if (inMode == CollapseOnLeave) {
        mStackedWidget->hide();
    } else if (inMode == NeverCollapse || inMode == CollapseOnClick) {
        // Clearing the flag keeps an earlier fold from coming back at the next showEvent.
        mCollapsed = false;
        mStackedWidget->show();
    }
}

bool VeskTabbedWidget::isCollapsed() const
{
    return isVisible() && mStackedWidget->isHidden();
}

void VeskTabbedWidget::setCollapsed(bool inCollapsed)
{
    if (mCollapseMode != CollapseOnClick)
        return;
    // The state is kept even while the widget is off screen, for showEvent to apply later.
    mCollapsed = inCollapsed;
    if (isVisible())
        mStackedWidget->setHidden(inCollapsed);
}

void VeskTabbedWidget::onTabButtonClicked(const QString& inTabName)
{
    if (mCollapseMode != CollapseOnClick)
        return;
    // A folded page opens on a click on any tab. An open one folds when the clicked tab's page is
    // the current one: the stack is visible, so setCollapsed(true) runs and the signal carries
    // true. The next click finds it hidden and gives false. A tab whose page is not current at
    // this point leaves an open page alone.
    if (isCollapsed() || tabWidget(inTabName) == mStackedWidget->currentWidget()) {
        setCollapsed(mStackedWidget->isVisible());
        Q_EMIT tabCollapseDidChange(mCollapsed);
    }
}

IVeskTabbedWidgetPreferences* VeskTabbedWidget::preferences() const
{
    return mButtons->preferences();
}

void VeskTabbedWidget::setPreferences(IVeskTabbedWidgetPreferences* inPreferences)
{
    mButtons->setPreferences(objectName(), inPreferences);
}

void VeskTabbedWidget::onOverflowMenuClicked()
{
    // The menu is built anew at each opening, since tabs may have been added, removed or hidden
    // since the last one.
    mOverflowMenu->clear();
    mButtons->populateOverflowMenu(mOverflowMenu);
}

QSize VeskTabbedWidget::sizeHint() const
{
    // The hint follows the present width of the stack, not the hint of the page, and -1 states no
    // preferred height. The stack is null until buildForm has made it.
    return mStackedWidget ? QSize(mStackedWidget->width(), -1) : QWidget::sizeHint();
}

bool VeskTabbedWidget::mouseInside() const
{
    return PaneSupport::isUnderPointer(*this);
}

bool VeskTabbedWidget::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inWatched == mTopWidget && mOverflowVisible) {
        // The button needs at least two visible tabs: with two it appears on entry, with one it
        // stays hidden.
        if (inEvent->type() == QEvent::Enter)
            mOverflowButton->setVisible(mButtons->visibleCount() > 1);
        else if (inEvent->type() == QEvent::Leave)
            mOverflowButton->hide();
    }
    return QWidget::eventFilter(inWatched, inEvent);
}

void VeskTabbedWidget::enterEvent(QEnterEvent* inEvent)
{
    QWidget::enterEvent(inEvent);
    if (mCollapseMode == CollapseOnLeave)
        mStackedWidget->show();
}

void VeskTabbedWidget::leaveEvent(QEvent* inEvent)
{
    QWidget::leaveEvent(inEvent);
    // A pop-up that opens from the page also counts as leaving, though the pointer has gone nowhere.
    if (mCollapseMode == CollapseOnLeave && !mouseInside())
        mStackedWidget->hide();
}

void VeskTabbedWidget::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
    // From now on setCollapseMode acts at once. Visibility is worked out afresh at each showing,
    // because the pointer, the mode or the fold may have changed while the widget was hidden.
    mWasShown = true;
    if (mCollapseMode == CollapseOnLeave)
        mStackedWidget->setVisible(mouseInside());
    else
        mStackedWidget->setHidden(mCollapseMode == CollapseOnClick && mCollapsed);
}

#include "moc_VeskTabbedWidget.cpp"
