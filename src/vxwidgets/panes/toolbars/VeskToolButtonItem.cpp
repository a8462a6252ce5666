/*
 * Reports a value, mUUID, when clicked, or lets the user choose one from a menu once
 * initOverflowMenu has run. The menu's entries are requested through the createArrayMenu signal at
 * each opening. Hovering over an entry emits valueChanging as a preview, closing the menu emits
 * dismissMenu, and choosing an entry stores its value and emits valueChanged.
 */
#include <vxwidgets/panes/toolbars/VeskToolButtonItem.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/panes/toolbars/VeskToolButtonMenuEntry.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

namespace {

QAction* firstChoiceAfter(const QList<QAction*>& inActions, const QAction* inCurrent)
{
    // The search wraps round: with four actions and the last one current, step 1 gives (3 + 1) % 4
    // = 0. If inCurrent is not in the list, its index is -1 and the search starts at 0. Separators
    // have no text and are passed over, and an empty list gives null.
    const qsizetype current = inActions.indexOf(inCurrent);
    for (qsizetype step = 1; step <= inActions.size(); ++step) {
        QAction* action = inActions[(current + step) % inActions.size()];
        if (action != inCurrent && action->isEnabled() && !action->text().isEmpty())
            return action;
    }
    return nullptr;
}

} // namespace

VeskToolButtonItem::VeskToolButtonItem(QWidget* inParent)
    : VeskToolButton(inParent)
{
    connect(this, &QAbstractButton::clicked, this, &VeskToolButtonItem::onButtonClicked);
}

VeskToolButtonItem::~VeskToolButtonItem()
{
    // An open menu hides as it is deleted, by which time this is no more than a QWidget.
    if (mMenu)
        mMenu->disconnect(this);
}

void VeskToolButtonItem::initOverflowMenu()
{
    // The pop-up mode must be set beforehand, and a second call does nothing.
    if (popupMode() != InstantPopup || mMenu)
        return;

    setButtonStyle(IconStyle);
    mMenu = new VeskMenu(this);
    setMenu(mMenu);
    connect(mMenu, &QMenu::hovered, this, &VeskToolButtonItem::onMenuHovered);
    connect(mMenu, &QMenu::aboutToHide, this, &VeskToolButtonItem::onMenuAboutToHide);
    connect(mMenu, &QMenu::aboutToShow, this, &VeskToolButtonItem::onMenuAboutToShow);
    connect(this, &QToolButton::triggered, this, &VeskToolButtonItem::onMenuTriggered);
    mMenu->installEventFilter(this);
}

void VeskToolButtonItem::onButtonClicked(bool)
{
    // With a menu, values are reported by the menu's handlers instead.
    if (mMenu)
        return;
    Q_EMIT valueChanging(mUUID);
    Q_EMIT valueChanged(mUUID);
}

void VeskToolButtonItem::onMenuAboutToShow()
{
    const auto entries = VXSharedPtrC<CFArrayRef>::adopt(Q_EMIT createArrayMenu());
    // A null or empty answer leaves the entries from the previous opening in place.
    if (!mMenu || !entries || entries->value.isEmpty())
        return;

    mMenu->clear();
    for (const VXRef<CBaseCore>& element : entries->value) {
        if (const auto* entry = dynamic_cast<const VeskToolButtonMenuEntry*>(element.get()))
            addMenuEntry(*entry);
    }
}

void VeskToolButtonItem::onMenuAboutToHide()
{
    // Hovering does not touch mUUID, so this carries the value held before any preview.
    Q_EMIT dismissMenu(mUUID);
    // macOS does not report that the pointer left the button while the menu had it.
    if (VXQtSysInfo::isMacPlatform())
        QCoreApplication::postEvent(this, new QEvent(QEvent::Leave));
}

void VeskToolButtonItem::onMenuTriggered(QAction* inAction)
{
    if (!inAction)
        return;
    // The value is copied first because a slot of triggerMenu might delete the action. If
    // triggerMenu returns true, the choice has been dealt with, and mUUID stays as it was.
    const QString uuid = inAction->data().toString();
    if (Q_EMIT triggerMenu(inAction))
        return;
    mUUID = uuid;
    Q_EMIT valueChanged(mUUID);
}

void VeskToolButtonItem::onMenuHovered(QAction* inAction)
{
    if (!inAction)
        return;
    // A disabled entry is skipped in the direction of the last key press. If no other entry can be
    // chosen, the highlight stays where it is.
    if (inAction->isEnabled())
        Q_EMIT valueChanging(inAction->data().toString());
    else if (QAction* next = mUpKeyPressed ? findPrevEnabledAction(inAction) : findNextEnabledAction(inAction))
        mMenu->setActiveAction(next);
}

QAction* VeskToolButtonItem::findNextEnabledAction(QAction* inCurrent) const
{
    return firstChoiceAfter(menuActions(), inCurrent);
}

QAction* VeskToolButtonItem::findPrevEnabledAction(QAction* inCurrent) const
{
    QList<QAction*> actions = menuActions();
    // The previous entry is the next one in the reversed list: for A, B, C with B current, the
    // order C, B, A leads to A.
    std::ranges::reverse(actions);
    return firstChoiceAfter(actions, inCurrent);
}

bool VeskToolButtonItem::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    // The filter sees the key before the menu does, so the direction is known by the time hovered
    // arrives. Any key other than Up resets it to forwards.
    if (inEvent->type() == QEvent::KeyPress && inWatched == mMenu)
        mUpKeyPressed = static_cast<QKeyEvent*>(inEvent)->key() == Qt::Key_Up;
    return VeskToolButton::eventFilter(inWatched, inEvent);
}

QList<QAction*> VeskToolButtonItem::menuActions() const
{
    return mMenu ? mMenu->actions() : QList<QAction*>();
}

void VeskToolButtonItem::addMenuEntry(const VeskToolButtonMenuEntry& inEntry)
{
    // An entry without text stands for a separator.
    if (inEntry.text().isEmpty()) {
        mMenu->addSeparator();
        return;
    }
    QAction* action = mMenu->addAction(inEntry.text());
    action->setData(inEntry.uuid());
    action->setCheckable(true);
    action->setEnabled(inEntry.enabled());
    action->setChecked(inEntry.checked());
    // The checked entry becomes the held value as the menu is filled. If several are checked, the
    // last one counts.
    if (inEntry.checked())
        mUUID = inEntry.uuid();
}

#include "moc_VeskToolButtonItem.cpp"
