/*
 * Maps each key sequence to the object to fire and to the menu to tell. The registered menus and
 * shortcuts are listed separately, and refresh() rebuilds both maps from those lists when they are
 * stale. Lookups and changes call refresh() first.
 */
#include <vxwidgets/panes/windows/VeskShortcutTable_p.h>

#include <vxcore/base/VXLog.h>

#include <QMenu>
#include <QShortcut>

#include <utility>

namespace {

constexpr char kTakenMessage[] =
    "VeskMainWindow::registerAboutToTriggerShortcut(), mKeySequenceToActionOrShortcutMap contains";

struct MenuKey
{
    QKeySequence sequence;
    QAction* action;
    QMenu* menu;
};

QList<MenuKey> keysBelow(QMenu* inTopMenu)
{
    QList<MenuKey> keys;
    // Sub-menus are found as QObject descendants of the top menu, at any depth; each key names the
    // menu that holds the action directly.
    for (QMenu* menu : QList{inTopMenu} + inTopMenu->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            for (const QKeySequence& sequence : action->shortcuts()) {
                if (!sequence.isEmpty())
                    keys.append({sequence, action, menu});
            }
        }
    }
    return keys;
}

} // namespace

void VeskShortcutTable::add(QMenu* inMenu)
{
    // Has to come before the append, or a stale table would enter the new menu twice and log its
    // own sequences as taken.
    refresh();
    if (!mRegisteredMenus.contains(inMenu))
        mRegisteredMenus.append(inMenu);
    enter(inMenu);
}

void VeskShortcutTable::add(QShortcut* inShortcut)
{
    refresh();
    if (!mRegisteredShortcuts.contains(inShortcut))
        mRegisteredShortcuts.append(inShortcut);
    enter(inShortcut);
}

void VeskShortcutTable::remove(QMenu* inMenu)
{
    // keysBelow() reads the shortcuts as they are now, so the maps must match them, or an old
    // sequence would stay behind.
    refresh();
    for (const MenuKey& key : keysBelow(inMenu))
        forget(key.sequence);
    mRegisteredMenus.removeOne(inMenu);
}

void VeskShortcutTable::remove(QShortcut* inShortcut)
{
    refresh();
    forget(inShortcut->key());
    mRegisteredShortcuts.removeOne(inShortcut);
}

const VeskShortcutTable::MenuMap& VeskShortcutTable::menus()
{
    refresh();
    return mMenus;
}

VeskShortcutTable::MenuMap VeskShortcutTable::takeMenus()
{
    refresh();
    return std::exchange(mMenus, {});
}

QObject* VeskShortcutTable::owner(const QKeySequence& inSequence)
{
    refresh();
    return mOwners.value(inSequence);
}

void VeskShortcutTable::refresh()
{
    if (!std::exchange(mStale, false))
        return;

    mMenus.clear();
    mOwners.clear();
    // Null entries have to go before the loops, as enter() dereferences each one.
    mRegisteredMenus.removeAll(nullptr);
    mRegisteredShortcuts.removeAll(nullptr);
    // Menus go first, so after a rebuild a menu's action owns a sequence that a QShortcut shares,
    // whichever was registered earlier.
    for (QMenu* menu : std::as_const(mRegisteredMenus))
        enter(menu);
    for (QShortcut* shortcut : std::as_const(mRegisteredShortcuts))
        enter(shortcut);
}

void VeskShortcutTable::enter(QMenu* inTopMenu)
{
    for (const auto& [sequence, action, menu] : keysBelow(inTopMenu)) {
        if (!claim(sequence, action, menu))
            VXLog("%s (%s, %s)", kTakenMessage, qUtf8Printable(sequence.toString()), qUtf8Printable(action->text()));
    }
}

void VeskShortcutTable::enter(QShortcut* inShortcut)
{
    if (!claim(inShortcut->key(), inShortcut, nullptr))
        VXLog("%s (%s)", kTakenMessage, qUtf8Printable(inShortcut->key().toString()));
}

bool VeskShortcutTable::claim(const QKeySequence& inSequence, QObject* inOwner, QMenu* inMenu)
{
    // The last menu replaces the earlier one, while the first owner stays. If an action and then a
    // QShortcut claim Ctrl+S, the action is fired and the menu entry is null.
    mMenus.insert(inSequence, inMenu);
    if (mOwners.value(inSequence))
        return false;
    mOwners.insert(inSequence, inOwner);
    return true;
}

void VeskShortcutTable::forget(const QKeySequence& inSequence)
{
    mMenus.remove(inSequence);
    mOwners.remove(inSequence);
}
