/*
 * Manages a row of checkable buttons by name: which are shown, which is selected, and what is
 * stored about them. mTabs holds the buttons present, while the order, the history and the hidden
 * names are kept apart from it and can name absent tabs. Clicks enter at onTabButtonClicked() and
 * selections made in code at selectTab(); both end in announceSelection(), which reports a name
 * only when it differs from the last. The exclusive button group holds the actual selection.
 */
#include <vxwidgets/panes/tabs/VeskTabDraggableWidget.h>

#include <vxwidgets/panes/tabs/IVeskTabbedWidgetPreferences.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QButtonGroup>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

VeskTabDraggableWidget::VeskTabDraggableWidget(QWidget* inParent, Qt::WindowFlags inFlags)
    : QWidget(inParent, inFlags)
    , mButtonGroup(new QButtonGroup(this))
{
    setAcceptDrops(true);
    setMouseTracking(true);
}

VeskTabDraggableWidget::~VeskTabDraggableWidget()
{
    // The buttons outlive this part of the object.
    for (const Tab& tab : std::as_const(mTabs)) {
        // As children they are deleted by the base class, when their destroyed signal would still
        // reach forgetTab() and the members it uses would be gone.
        tab.button->removeEventFilter(this);
        tab.button->disconnect(this);
    }
}

void VeskTabDraggableWidget::addTabButton(const QString& inName, VeskButton* inButton, bool inSelected)
{
    if (!inButton)
        return;
    // The other methods use layout() unchecked, which works because no tab exists before this has
    // run.
    if (!layout())
        Forms::Row{Forms::margins(0), Forms::spacing(0)}.attachTo(this);

    // A replacement takes over whether its predecessor was on offer, so a withdrawn tab stays
    // withdrawn. A new name starts on offer.
    const Tab earlier = mTabs.value(inName, {.offered = true});
    if (earlier.button) {
        releaseButton(*earlier.button);
        earlier.button->hide();
    }
    mTabs.insert(inName, {inButton, earlier.offered});
    if (!mTabOrder.contains(inName))
        mTabOrder << inName;
    // Behind the tabs that have been clicked, since being selected from code is no click.
    if (inSelected && !mTabHistory.contains(inName))
        mTabHistory << inName;
    // Or the first click on a tab that returns unselected would go unannounced.
    if (!inSelected && inName == mSelectedTab)
        mSelectedTab.clear();

    // Both connections have this object as their context, which lets releaseButton() cut them with
    // a single disconnect().
    connect(inButton, &QAbstractButton::clicked, this, [this, inName] { onTabButtonClicked(inName); });
    connect(inButton, &QObject::destroyed, this, [this, inName] { forgetTab(inName); });
    inButton->setParent(this);
    inButton->installEventFilter(this);
    // Must come before setChecked(), which has no effect on a button that is not checkable.
    inButton->setCheckable(true);
    inButton->setChecked(inSelected);
    // Joining the group with its check mark set makes the button uncheck the one selected so far.
    mButtonGroup->addButton(inButton);
    layout()->addWidget(inButton);
    applyVisibility(inName);
    updateTabButtonStyles();

    if (inSelected)
        selectTab(inName);
}

void VeskTabDraggableWidget::removeTabButton(const QString& inName, VeskButton* inButton)
{
    // The button must match as well as the name, so that a button that has since been replaced
    // cannot take its successor out of the row.
    if (!inButton || inButton != tabButton(inName))
        return;
    releaseButton(*inButton);
    inButton->setParent(nullptr);
    forgetTab(inName);
}

void VeskTabDraggableWidget::releaseButton(VeskButton& ioButton)
{
    ioButton.disconnect(this);
    ioButton.removeEventFilter(this);
    mButtonGroup->removeButton(&ioButton);
    layout()->removeWidget(&ioButton);
}

void VeskTabDraggableWidget::forgetTab(const QString& inName)
{
    // Goes first, because the button may be in the middle of its deletion and
    // updateTabButtonStyles() goes through mTabs.
    mTabs.remove(inName);
    mHiddenByUser.erase(inName);
    mTabOrder.removeAll(inName);
    mTabHistory.removeAll(inName);
    updateTabButtonStyles();
}

QString VeskTabDraggableWidget::nameOf(const QObject* inButton) const
{
    // Iterates over the map's values. No tab has a null button, so a null argument, as from a
    // group with nothing checked, gives an empty name.
    const auto tab = std::ranges::find(mTabs, inButton, &Tab::button);
    return tab == mTabs.end() ? QString() : tab.key();
}

QList<VeskButton*> VeskTabDraggableWidget::buttonsInRow() const
{
    QList<VeskButton*> buttons;
    for (const Tab& tab : mTabs)
        buttons << tab.button;
    // The map is sorted by name; the index in the layout gives the order on display.
    std::ranges::sort(buttons, {}, [this](const QWidget* inButton) { return layout()->indexOf(inButton); });
    return buttons;
}

QString VeskTabDraggableWidget::getSelectedTabName() const
{
    return nameOf(mButtonGroup->checkedButton());
}

void VeskTabDraggableWidget::selectTab(const QString& inName)
{
    if (const Tab selected = mTabs.value(inName); selected.button) {
        selected.button->setChecked(true);
        // Leaves mHiddenByUser out of account, which is what brings out a hidden tab. The loop
        // below applies it to the other tabs again, so one that was out only for being selected
        // disappears.
        selected.button->setVisible(selected.offered);
    }
    for (const QString& name : mTabs.keys()) {
        if (name != inName)
            applyVisibility(name);
    }
    announceSelection(inName);
}

void VeskTabDraggableWidget::onTabButtonClicked(const QString& inTabName)
{
    // Moves the name to the front: with the history b, a, a click on a gives a, b.
    mTabHistory.removeAll(inTabName);
    mTabHistory.prepend(inTabName);
    savePreferences();

    // A receiver may select another tab, remove this one, or delete the whole row.
    const QPointer self(this);
    Q_EMIT tabButtonClicked(inTabName);
    if (self && getSelectedTabName() == inTabName)
        announceSelection(inTabName);
}

void VeskTabDraggableWidget::announceSelection(const QString& inName)
{
    // The new name is in place before the signal goes out, so a receiver that selects the same tab
    // again causes no second signal.
    if (std::exchange(mSelectedTab, inName) != inName)
        Q_EMIT selectedTabChanged(inName);
}

bool VeskTabDraggableWidget::isTabButtonVisible(const QString& inName) const
{
    const VeskButton* button = tabButton(inName);
    return button && button->isVisible();
}

void VeskTabDraggableWidget::setTabButtonVisible(const QString& inName, bool inVisible)
{
    VeskButton* button = tabButton(inName);
    // The button is tested first, or mTabs[] would create an entry for an unknown name.
    if (!button || std::exchange(mTabs[inName].offered, inVisible) == inVisible)
        return;
    applyVisibility(inName);

    // A selected tab that is now out of sight needs a successor. An unselected one that has come
    // into sight may be preferred to the selected one, so the choice is made afresh.
    QString successor;
    if (button->isChecked() && !button->isVisible())
        successor = preferredTab({});
    else if (!button->isChecked() && button->isVisible())
        successor = preferredTab(getSelectedTabName());

    // With no successor, the checked button is shown even if it has just been withdrawn.
    if (!successor.isEmpty())
        selectTab(successor);
    else if (button->isChecked())
        button->show();
}

// The first tab on offer, by history and then by order, with those that the user has hidden as a last resort.
// The search ends at inIncumbent, which need not be selected again.
QString VeskTabDraggableWidget::preferredTab(const QString& inIncumbent) const
{
    QString lastResort;
    // Take the history c, a, the order a, b, c, the incumbent a and no hidden tabs: c is returned
    // while it is on offer, and otherwise the search stops at a with an empty name.
    for (const QString& name : mTabHistory + mTabOrder) {
        // A name without a button gets a default Tab, which is not on offer.
        if (!mTabs.value(name).offered)
            continue;
        if (!mHiddenByUser.contains(name))
            return name == inIncumbent ? lastResort : name;
        if (lastResort.isEmpty())
            lastResort = name;
    }
    return lastResort;
}

int VeskTabDraggableWidget::visibleCount() const
{
    return int(std::ranges::count_if(mTabs, &Tab::offered));
}

void VeskTabDraggableWidget::applyVisibility(const QString& inName)
{
    if (const Tab tab = mTabs.value(inName); tab.button)
        tab.button->setVisible(tab.offered && !mHiddenByUser.contains(inName));
}

bool VeskTabDraggableWidget::isTabButtonEnabled(const QString& inName) const
{
    const VeskButton* button = tabButton(inName);
    return button && button->isEnabled();
}

void VeskTabDraggableWidget::setTabButtonEnabled(const QString& inName, bool inEnabled)
{
    if (VeskButton* button = tabButton(inName))
        button->setEnabled(inEnabled);
}

void VeskTabDraggableWidget::setTabButtonStyle(VeskButton::ButtonStyleFlag inStyle)
{
    if (std::exchange(mTabButtonStyle, inStyle) != inStyle)
        updateTabButtonStyles();
}

void VeskTabDraggableWidget::updateTabButtonStyles()
{
    QList<VeskButton*> buttons = buttonsInRow();
    VeskButton::updateTabButtonStyles(buttons, mTabButtonStyle);
}

void VeskTabDraggableWidget::populateOverflowMenu(QMenu* ioMenu)
{
    for (const QString& name : std::as_const(mTabOrder)) {
        const Tab tab = mTabs.value(name);
        // A tab on offer has a button, so it can be used unchecked from here on.
        if (!tab.offered)
            continue;
        const bool shown = !mHiddenByUser.contains(name);
        // A lone ampersand marks a shortcut letter in a menu, so "R&D" goes in as "R&&D".
        QAction* action = ioMenu->addAction(tab.button->text().replace(u'&', QStringLiteral("&&")));
        action->setCheckable(true);
        action->setChecked(shown);
        // The selected tab cannot be hidden, but one that is selected in spite of being hidden can
        // be ticked again.
        action->setDisabled(shown && tab.button->isChecked());
        connect(action, &QAction::triggered, this, [this, name] { toggleHiddenByUser(name); });
    }
}

void VeskTabDraggableWidget::toggleHiddenByUser(const QString& inName)
{
    // The menu may still be open when its tab has gone.
    if (!mTabs.contains(inName))
        return;
    if (mHiddenByUser.erase(inName) == 0)
        mHiddenByUser.insert(inName);
    applyVisibility(inName);
    savePreferences();
}

void VeskTabDraggableWidget::setPreferences(const QString& inName, IVeskTabbedWidgetPreferences* inPreferences)
{
    mPreferencesName = inName;
    mPreferences = inPreferences;
    loadPreferences();
}

void VeskTabDraggableWidget::loadPreferences()
{
    if (!mPreferences)
        return;
    if (QStringList order; mPreferences->loadTabOrder(mPreferencesName, order)) {
        // The stored names lead, and duplicates keep their first place: stored c, a before present
        // a, b, c gives c, a, b.
        mTabOrder = order + mTabOrder;
        mTabOrder.removeDuplicates();
        reorderTabs();
    }
    if (QStringList history; mPreferences->loadTabHistory(mPreferencesName, history))
        mTabHistory = history;
    // Adds to the names already hidden, whereas the stored history replaces the present one.
    if (QStringList hidden; mPreferences->loadHiddenTabs(mPreferencesName, hidden))
        mHiddenByUser.insert(hidden.cbegin(), hidden.cend());
}

void VeskTabDraggableWidget::savePreferences()
{
    if (!mPreferences)
        return;
    mPreferences->saveTabOrder(mPreferencesName, mTabOrder);
    mPreferences->saveTabHistory(mPreferencesName, mTabHistory);
    mPreferences->saveHiddenTabs(mPreferencesName, QStringList(mHiddenByUser.begin(), mHiddenByUser.end()));
}

void VeskTabDraggableWidget::reorderTabs()
{
    for (const QString& name : std::as_const(mTabOrder)) {
        if (VeskButton* button = tabButton(name)) {
            // Each button in turn goes to the end, so after the loop the layout follows mTabOrder,
            // which holds the name of every button.
            layout()->removeWidget(button);
            layout()->addWidget(button);
        }
    }
    updateTabButtonStyles();
}

bool VeskTabDraggableWidget::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    switch (inEvent->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // Restyles the row whenever a button is shown or hidden, so the methods that do so need
        // not.
        updateTabButtonStyles();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // A drag runs an event loop, and no event must go on to a button that was deleted in it.
        const QPointer button(static_cast<QWidget*>(inWatched));
        trackMouse(*button, static_cast<const QMouseEvent&>(*inEvent));
        return button.isNull();
    }
    default:
        break;
    }
    return false;
}

#include "moc_VeskTabDraggableWidget.cpp"
